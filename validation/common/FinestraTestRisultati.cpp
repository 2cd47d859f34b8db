// What follows a test window's calculation: showing its results and printing its report, both
// from the window's description of its results.
#include "validation/common/FinestraTest.h"

#include "frame/Clessidra.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "validation/common/Controlli.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/common/ToolbarMenus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

void FinestraTest::calcola()
{
    EsitoCalcolo esito;
    {
        Clessidra attesa;
        esito = calcolaRisultati();
    }
    if (esito.stato != EsitoCalcolo::Stato::Calcolato) {
        TestoConclusioni = {};
        svuotaRisultati();
    }
    switch (esito.stato) {
    case EsitoCalcolo::Stato::Fermato:
        return;
    case EsitoCalcolo::Stato::Rifiutato:
        Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg, esito.messaggio);
        if (esito.riga > 0) {
            if (SpreadGrid *grid = griglieDati().value(esito.griglia))
                grid->setActiveCell(esito.colonna, esito.riga);
        }
        return;
    case EsitoCalcolo::Stato::Calcolato:
        break;
    }
    Clessidra attesa;
    TestoConclusioni = esito.conclusioni;
    mostraTesti(esito.testi);
    mostraConclusioni();
    ImpostaToolTip(this);
    m_grafici.riempi();
    risultatiMostrati();
    risultatiCalcolati();
}

void FinestraTest::svuotaRisultati()
{
    if (cConcl)
        cConcl->clear();
    risultatiVuoti();
    m_grafici.azzera();
}

void FinestraTest::mostraConclusioni()
{
    if (cConcl)
        cConcl->setPlainText(TestoPerCasella(TestoConclusioni[0]));
}

void FinestraTest::mostraTesti(const TestiRisultati &testi)
{
    m_testi.insert(testi);
    const DescrizioneRisultati &descrizione = descrizioneRisultati();
    for (const RigaRisultato &riga : descrizione.righe) {
        if (QLabel *label = findChild<QLabel *>(riga.nome); label && testi.contains(riga.nome))
            label->setText(testi.value(riga.nome));
    }
    for (const FoglioRisultati &foglio : descrizione.fogli) {
        auto *sheet = findChild<FoglioVarianza *>(foglio.nome);
        for (qsizetype r = 0; r < foglio.righe.size(); ++r) {
            const QList<CellaFoglio> &celle = foglio.righe.at(r).celle;
            for (qsizetype c = 0; c < celle.size(); ++c) {
                const CellaFoglio &cella = celle.at(c);
                if (cella.grigia() || !testi.contains(cella.nome))
                    continue;
                if (sheet)
                    sheet->impostaCella(int(c) + 2, int(r) + 2, testi.value(cella.nome));
                else if (QLabel *label = findChild<QLabel *>(cella.nome))
                    label->setText(testi.value(cella.nome));
            }
        }
    }
}

void FinestraTest::iniziaNuovoDocumento(int interi, int decimali)
{
    impostaNomeDocumento(QString());
    for (QLineEdit *field : std::as_const(aInputData))
        field->clear();
    FormatoNumeri = CreaFormatoNumeri(interi, decimali);
    if (cConcl)
        cConcl->clear();
    m_grafici.azzera();
    IsModify = false;
}

// ---- The report

ReportStaging FinestraTest::stagingReport(int lingua) const
{
    return StagingRisultati(descrizioneRisultati(), intestazione(), campiReport(lingua), m_testi,
                            conclusioneReport(lingua), righeReport());
}

QString FinestraTest::conclusioneReport(int lingua) const
{
    return lingua == 0 || lingua == 1 ? TestoConclusioni[std::size_t(lingua)] : QString();
}

int FinestraTest::decimaliReport() const
{
    const QList<SpreadGrid *> griglie = griglieDati();
    return griglie.isEmpty() ? 3 : griglie.first()->decimals();
}

// The report takes the texts of the last calculation, as the window shows them.
void FinestraTest::stampaReport()
{
    MostraMyPrintLanDlg(this);
    StampaReport(this, stagingReport(define().LinguaReport), definizioneReport(), decimaliReport(),
                 sogliaReport());
}
