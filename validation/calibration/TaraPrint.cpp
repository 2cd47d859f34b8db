#include "validation/calibration/TaraPrint.h"

#include "frame/Define.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "validation/calibration/CRTara.h"
#include "validation/calibration/Tara.h"

#include <QLabel>
#include <QLineEdit>

DatiStampaTara DatiStampa(const Tara &w)
{
    DatiStampaTara d;
    d.intestazione = w.intestazione();
    d.Regr = w.Regr->text();
    d.CoeffA = w.CoeffA->text();
    d.CoeffB = w.CoeffB->text();
    d.Sa = w.Sa->text();
    d.Sb = w.Sb->text();
    d.ConfLim1 = w.ConfLim1->text();
    d.ConfLim2 = w.ConfLim2->text();
    d.TestoConclusioni = w.TestoConclusioni;
    const int colonne[4] = {5, 5, 3, 2};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < colonne[r]; ++c)
            d.Foglio[std::size_t(r)][std::size_t(c)] = w.SprLinearita->cellText(c + 2, r + 2);
    }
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
