/*
 * Turns a test's staged records into a laid-out report and shows it in the print preview.
 * PreparaStampa first writes and reads back the records through ReportDatabase, and stops with a
 * message on error. It then builds the report from the shared settings, attaches the data and lays
 * it out. StampaReport hands the result to frmRepView, which frees it once the window closes. The
 * last two functions supply the head texts and the description rows, whose field names match those
 * CampiDescrizione stages.
 */
#include "reports/StampaReport.h"

#include "frame/Clessidra.h"

#include "frame/Define.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDatabase.h"
#include "platform/report/ReportView.h"
#include "reports/ReportLogo.h"
#include "reports/frmRepView.h"

#include <QDir>
#include <QGuiApplication>

using namespace Qt::Literals::StringLiterals;

namespace {

void messaggioErrore(QWidget *parent, const QString &testo)
{
    Dialogs::message(parent, Dialogs::Icon::Critical, define().TitoloMsg,
                     u"Impossibile preparare il report.\r\n\r\n"_s + testo);
}

// A new report of the definition with every setting of a print command, before its data.
std::unique_ptr<Report> nuovoReport(QWidget *parent, const ReportDefinition &definizione,
                                    int decimali, bool soglia)
{
    const Define &d = define();
    auto report = std::make_unique<Report>(definizione);
    report->setDatabasePath(d.PathDB);
    report->setPrintDateSuppressed(!d.StampaData);
    // Any value other than 1 keeps the definition's own texts.
    if (d.LinguaReport == 1)
        report->setEnglishTexts();
    report->setNumericFormat(decimali, d.SepDecimale);
    // Only an unreadable logo file is reported. A missing one goes on silently with the band
    // settings the definition already has.
    if (ImpostaLogoReport(*report) == EsitoLogo::NonLeggibile) {
        Dialogs::message(parent, Dialogs::Icon::Exclamation, d.TitoloMsg,
                         u"Il file del logo %1 non contiene un'immagine leggibile: "
                         u"il report sarà stampato senza logo."_s
                             .arg(QDir::toNativeSeparators(d.PathLogo)));
    }
    report->setThresholdSection(soglia);
    return report;
}

} // namespace

std::unique_ptr<Report> PreparaStampa(QWidget *parent, const ReportStaging &staging,
                                      const ReportDefinition &definizione, int decimali,
                                      bool soglia)
{
    // Staged and read back in one transaction: another copy of the program printing at the
    // same time cannot slip its records in between.
    ReportDatabase::Data dati;
    std::optional<ReportDatabase::Error> errore;
    {
        // Clessidra lives only for the database call, so it is gone before messaggioErrore can
        // run.
        Clessidra clessidra;
        errore = ReportDatabase::stageAndRead(define().PathDB, staging.TabellaRisultati,
                                              staging.Risultati, staging.TabellaDati,
                                              staging.Righe, definizione, dati);
    }
    if (errore) {
        messaggioErrore(parent, errore->text);
        return nullptr;
    }
    // The report is built only after a successful read, so the logo warning never comes before an
    // error message.
    std::unique_ptr<Report> report = nuovoReport(parent, definizione, decimali, soglia);
    report->setData(std::move(dati));
    {
        Clessidra clessidra;
        // Asking for the page count lays the report out while this second Clessidra exists, before
        // the viewer opens. The returned value is not used.
        report->pageCount();
    }
    return report;
}

bool StampaReport(QWidget *parent, const ReportStaging &staging,
                  const ReportDefinition &definizione, int decimali, bool soglia)
{
    std::unique_ptr<Report> report = PreparaStampa(parent, staging, definizione, decimali, soglia);
    if (!report)
        return false;
    ModalDialog<frmRepView> viewer(parent);
    // The PDF name is taken from the window that issued the print command.
    viewer->CRViewer1()->setPdfName(TestWindowRegistry::printName(parent));
    // MyShow takes the report by reference and resets it after the viewer closes, so the report is
    // gone when StampaReport returns.
    viewer->MyShow(report);
    return true;
}

QList<ReportText> TestiIntestazioneReport(const QString &nomeTest, const QString &testName,
                                          bool conUnita)
{
    // Each entry is a name, its Italian text and its English text. NomeTest takes the two test
    // names passed in.
    QList<ReportText> texts{
        {u"Titolo"_s, u"CONVALIDA DEL METODO ANALITICO"_s, u"VALIDATION OF ANALYTICAL METHOD"_s},
        {u"NomeTest"_s, nomeTest, testName},
        {u"LblMetodo"_s, u"Metodo analitico"_s, u"Analytical method"_s},
        {u"LblAnalita"_s, u"Analita"_s, u"Analyte"_s},
        {u"LblCampione"_s, u"Campione"_s, u"Sample"_s},
    };
    if (conUnita)
        texts.append({u"LblUM"_s, u"U.M. della concentrazione dell'analita"_s,
                      u"Measure unit of the analyte concentration"_s});
    return texts;
}

ReportFieldsBlock BloccoDescrizioneReport(bool conUnita)
{
    // Each row pairs a label text with a staged field. The first member is left empty.
    ReportFieldsBlock block{{},
                            {{u"LblMetodo"_s, u"METODO"_s},
                             {u"LblAnalita"_s, u"ANALITA"_s},
                             {u"LblCampione"_s, u"CAMPIONE"_s}}};
    if (conUnita)
        block.rows.append({u"LblUM"_s, u"UM"_s});
    return block;
}
