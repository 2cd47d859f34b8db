/*
 * Collects the calibration window's shown texts into DatiStampaTara and prints them. StampaTara
 * shows the language dialog first and reads define().LinguaReport only afterwards, when it holds
 * the choice.
 */
#include "validation/calibration/TaraPrint.h"

#include "frame/Define.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "validation/calibration/CRTara.h"
#include "validation/calibration/Tara.h"

#include <QLineEdit>

DatiStampaTara DatiStampa(const Tara &w)
{
    DatiStampaTara d;
    d.intestazione = w.intestazione();
    d.Risultati = TestiRisultatiTara(w.ultimiTesti());
    d.TestoConclusioni = w.TestoConclusioni;
    d.Foglio = w.ultimiTesti().celle;
    // Grid columns are the levels, counted from 1. Each column header is the concentration and
    // each row one response, so Risposte holds one list per column.
    for (int j = 1; j <= w.GridData->MaxCols(); ++j) {
        d.Concentrazioni << w.GridData->columnHeader(j);
        QStringList risposte;
        for (int i = 1; i <= w.GridData->MaxRows(); ++i)
            risposte << w.GridData->cellText(j, i);
        d.Risposte << risposte;
    }
    d.Decimali = w.GridData->decimals();
    return d;
}

void StampaTara(Tara &window)
{
    MostraMyPrintLanDlg(&window);
    const DatiStampaTara dati = DatiStampa(window);
    StampaReport(&window, StagingTara(dati, define().LinguaReport), CRTara(), dati.Decimali, false);
}
