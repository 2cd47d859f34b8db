// The window's results: its calculation and what follows it (showing, keeping, staging and
// printing its results, all from the window's description of them), and the commands that run
// them.
#include "validation/common/FinestraTest.h"

#include "frame/Clessidra.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "validation/common/Controlli.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/common/ReportRisultati.h"
#include "validation/common/ToolbarMenus.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

// Runs calcolaRisultati under an hourglass. Any outcome other than Calcolato clears the
// conclusions and the shown results first. Fermato then returns silently; Rifiutato points at the
// refused cell; Interrotto beeps twice and shows a critical message. Only Calcolato fills the
// texts, conclusions, tooltips and charts.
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
    case EsitoCalcolo::Stato::Rifiutato: {
        // The cell to mend is in sight, behind the message and after it.
        QPointer<SpreadGrid> grid = esito.riga > 0 ? griglieDati().value(esito.griglia) : nullptr;
        if (grid)
            mostraCella(grid, esito.colonna, esito.riga);
        Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg, esito.messaggio);
        if (grid)
            mostraCella(grid, esito.colonna, esito.riga);
        return;
    }
    case EsitoCalcolo::Stato::Interrotto:
        QApplication::beep();
        QApplication::beep();
        Dialogs::message(this, Dialogs::Icon::Critical, esito.titolo, esito.messaggio);
        return;
    case EsitoCalcolo::Stato::Calcolato:
        break;
    }
    Clessidra attesa;
    // The conclusions are stored before mostraConclusioni reads TestoConclusioni[0].
    TestoConclusioni = esito.conclusioni;
    mostraTesti(esito.testi);
    mostraConclusioni();
    // Tooltips are set after mostraTesti, so they follow the new label texts.
    ImpostaToolTip(this);
    m_grafici.riempi();
    risultatiMostrati();
    risultatiCalcolati();
}

void FinestraTest::mostraCella(SpreadGrid *grid, int col, int row)
{
    // Every tab is checked, and the one whose page contains the grid becomes current.
    for (int tab = 0; tab < SSTab1->count(); ++tab) {
        if (SSTab1->widget(tab)->isAncestorOf(grid))
            SSTab1->setCurrentIndex(tab);
    }
    grid->setActiveCell(col, row);
    portaFuoco(MossaFuoco::Comando, grid);
}

void FinestraTest::svuotaRisultati()
{
    if (cConcl)
        cConcl->clear();
    risultatiVuoti();
    // No tooltip keeps a result the label no longer shows.
    ImpostaToolTip(this);
    m_grafici.azzera();
}

void FinestraTest::mostraConclusioni()
{
    if (cConcl)
        cConcl->setPlainText(TestoPerCasella(TestoConclusioni[0]));
}

void FinestraTest::mostraTesti(const TestiRisultati &testi)
{
    // Merges the new texts into m_testi, replacing entries with the same name and keeping the
    // others; the report is staged from m_testi.
    m_testi.insert(testi);
    const DescrizioneRisultati &descrizione = descrizioneRisultati();
    for (const RigaRisultato &riga : descrizione.righe) {
        if (QLabel *label = findChild<QLabel *>(riga.nome); label && testi.contains(riga.nome))
            label->setText(testi.value(riga.nome));
    }
    for (const FoglioRisultati &foglio : descrizione.fogli) {
        // If no sheet has the name, each cell falls back to a label named after the cell.
        auto *sheet = findChild<FoglioVarianza *>(foglio.nome);
        for (qsizetype r = 0; r < foglio.righe.size(); ++r) {
            const QList<CellaFoglio> &celle = foglio.righe.at(r).celle;
            for (qsizetype c = 0; c < celle.size(); ++c) {
                const CellaFoglio &cella = celle.at(c);
                // Grey cells and cells without a text keep their current content.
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

// ---- The prints

ReportStaging FinestraTest::stagingReport(int lingua) const
{
    return StagingRisultati(descrizioneRisultati(), intestazione(), campiReport(lingua), m_testi,
                            conclusioneReport(lingua), righeReport());
}

QString FinestraTest::conclusioneReport(int lingua) const
{
    // Any language other than 0 or 1 gets an empty conclusion.
    return lingua == 0 || lingua == 1 ? TestoConclusioni[std::size_t(lingua)] : QString();
}

int FinestraTest::decimaliReport() const
{
    const QList<SpreadGrid *> griglie = griglieDati();
    // Reports use the first data grid's decimals, or 3 when the window has no grid.
    return griglie.isEmpty() ? 3 : griglie.first()->decimals();
}

// The report takes the texts of the last calculation, as the window shows them.
void FinestraTest::stampaReport()
{
    // The dialog comes first; the report language is read from define().LinguaReport only after it
    // returns.
    MostraMyPrintLanDlg(this);
    StampaReport(this, stagingReport(define().LinguaReport), definizioneReport(), decimaliReport(),
                 sogliaReport());
}

void FinestraTest::FileStampa_Click()
{
    // Pending typing is taken in first, so the check of current results sees it.
    if (applicaInSospeso() && risultatiPerStampa())
        stampaReport();
}

void FinestraTest::FileStampaGrafico_Click()
{
    if (applicaInSospeso() && risultatiPerStampa())
        m_grafici.stampa();
}

// Clears the flag before calculating, so the result is true only if this calculation set
// m_risultatiAttuali back.
bool FinestraTest::ricalcola()
{
    m_risultatiAttuali = false;
    calcola();
    return m_risultatiAttuali;
}

// Current results are printed as they are; otherwise the window recalculates. The message count
// taken before recalculating shows whether the calculation already explained itself, so the user
// never gets two messages.
bool FinestraTest::risultatiPerStampa()
{
    if (m_risultatiAttuali)
        return true;
    const int messaggi = Dialogs::messagesShown();
    if (ricalcola())
        return true;
    // A calculation that stopped without a word of its own still tells the user why nothing is
    // printed.
    if (Dialogs::messagesShown() == messaggi)
        Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg,
                         u"Con i dati inseriti non si possono calcolare i risultati: "
                         u"non c'è nulla da stampare."_s);
    return false;
}

void FinestraTest::FileImpostaStampante_Click()
{
    // The printer setup acts on the shared StampanteCorrente.
    Dialogs::service().printerSetup(this, &StampanteCorrente());
}

void FinestraTest::StrumentiCalcola_Click()
{
    // Pending typing is taken in first; if it is refused, nothing is calculated.
    if (applicaInSospeso())
        ricalcola();
}
