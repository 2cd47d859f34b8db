/*
 * Checks the printed precision report, from the records staged in a fresh database, through the
 * page text compared with stored files, to a full print command driven from the window. Test data
 * are built by dati(n), which calculates a case of n determinations the way the window does and
 * collects what it prints. prepara then sets the report language and a fixed print date before
 * laying the report out. The database folder, the decimal separator and the print settings are
 * shared global state, set once in initTestCase and again in init before each test.
 */
#include "autotests/TestSupport.h"
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "app/Startup.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/frmRepView.h"
#include "frame/TestWindowRegistry.h"
#include "validation/common/ReportRisultati.h"
#include "validation/precision/CRPrec.h"
#include "validation/precision/Prec.h"
#include "validation/precision/PrecCalc.h"
#include "validation/precision/PrecConclusions.h"

#include <QImage>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// What the repeatability window prints: its description, size, results, conclusions and cells.
struct DatiStampaPrec {
    // The description whose method, analyte and sample are staged; its fourth value is set empty
    // here.
    Intestazione intestazione;
    QString NDet;
    // The figures are already formatted, keyed by result row name as RighePrec produces them.
    TestiRisultati Risultati;
    // Conclusions indexed by report language, 0 for Italian and 1 for English; StagingPrec picks
    // one with the language.
    std::array<QString, 2> TestoConclusioni;
    // One cell text per determination, in the decimal separator current when dati ran.
    QStringList Celle;
    int Decimali = 3;
};

// The records the window stages for the language.
ReportStaging StagingPrec(const DatiStampaPrec &d, int lingua)
{
    // Every cell becomes one row with a COLA field, including any empty one.
    const QList<CampiStaging> righe = RigheColonna(d.Celle, u"COLA"_s);
    return StagingRisultati(DescrizionePrec(), d.intestazione, {{u"NDET"_s, ValoreConteggio(d.NDet)}},
                            d.Risultati, d.TestoConclusioni.at(std::size_t(lingua)), righe);
}

// Case 1 of n determinations (10.1, 10.2, ... cycling), calculated, as the window hands it over.
DatiStampaPrec dati(int n)
{
    std::vector<std::optional<double>> x;
    // Values cycle with period 6: for n = 16 they run 10.1 to 10.6 twice, then 10.1 to 10.4.
    for (int i = 0; i < n; ++i)
        x.push_back(10.1 + (i % 6) / 10.0);
    const RisultatoPrec r = CalcolaPrecisione(x, 3);
    DatiStampaPrec d;
    d.intestazione = {u"HPLC, metodo interno MI-12"_s, u"Paracetamolo"_s, u"Compresse lotto 24/117"_s, {}};
    d.NDet = QString::number(n);
    d.Risultati = RighePrec().testi(r, u"##0.000"_s);
    d.TestoConclusioni = ConclusioniPrec(r, u"##0.000"_s);
    for (const auto &v : x)
        d.Celle << QString::number(*v, 'f', 3).replace(u'.', define().SepDecimale);
    d.Decimali = 3;
    return d;
}

// 99 determinations with a method of 69 characters and a sample of 59.
DatiStampaPrec datiLunghi()
{
    DatiStampaPrec d = dati(99);
    // The method and sample are long enough to wrap in their box, as testoReport checks for the 99
    // case.
    d.intestazione.metodo = u"HPLC-UV con rivelatore a serie di diodi, colonna C18, iniezione 25 µg"_s;
    d.intestazione.campione = u"Compresse rivestite di paracetamolo da 500 mg, lotto 23B114"_s;
    return d;
}

} // namespace

class TestPrecReport : public QObject
{
    Q_OBJECT

private:
    // A temporary folder that holds the databases, the document folder and the logo for the whole
    // test run.
    QTemporaryDir m_dir;

    std::unique_ptr<Report> prepara(const DatiStampaPrec &d, int lingua)
    {
        // The language is set both globally and in the staged conclusion, so the two agree.
        define().LinguaReport = qint16(lingua);
        auto report = PreparaStampa(nullptr, StagingPrec(d, lingua), CRPrec(), d.Decimali,
                                    SogliaPrec(d.NDet));
        if (report)
            report->setPrintDate(QDate(2024, 5, 17));
        return report;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        InizializzaCostanti();
        // Documents and databases go to the temporary folder, so no run touches real files.
        define().CartellaDoc = m_dir.path() + u"/"_s;
        // Registers the test windows, so that onModal can catch the dialogs comandoStampa opens.
        registerTestWindows();
    }

    void init()
    {
        define().SepDecimale = u"."_s;
        impostazioniStampaDiProva();
    }

    // The Prec record as the labels show the figures, one PrecTabella row per determination.
    void staging()
    {
        // A comma separator is set before dati(6), so both the labels and the cells are staged as
        // "10,350" and "10,100".
        define().SepDecimale = u","_s;
        const QString path = nuovoDatabase(m_dir);
        const DatiStampaPrec d = dati(6);
        // Preparing the report stores the Prec and PrecTabella records in the database just
        // created.
        QVERIFY(PreparaStampa(nullptr, StagingPrec(d, 1), CRPrec(), d.Decimali, SogliaPrec(d.NDet)));
        const auto record = rows(path, u"SELECT ID, METODO, CAMPIONE, NDET, MEDIA, LIMCONFINF, LIMCONFSUP, "
                                       u"INTERVALLOCONF, STDEV, CV, GDL, T, P, CONCLUSIONI FROM Prec"_s);
        QCOMPARE(record.size(), 1);
        QStringList r;
        for (const QVariant &v : record.first())
            r << v.toString();
        // The first 13 columns are checked: ID 1, as in a fresh database, then each value exactly
        // as the labels show it.
        QCOMPARE(r.mid(0, 13), (QStringList{u"1"_s, u"HPLC, metodo interno MI-12"_s,
                                            u"Compresse lotto 24/117"_s, u"6"_s, u"10,350"_s,
                                            u"10,154"_s, u"10,546"_s, u"0,392"_s, u"0,187"_s,
                                            u"1,808"_s, u"5"_s, u"2,571"_s, u"0,050"_s}));
        // Language 1 was staged, so CONCLUSIONI holds the English text.
        QVERIFY(r.at(13).startsWith(u"V A L I D A T I O N"_s));
        const auto tabella = rows(path, u"SELECT ID, NDATI, COLA FROM PrecTabella ORDER BY rowid"_s);
        QCOMPARE(tabella.size(), 6);
        for (int i = 0; i < 6; ++i) {
            // NDATI counts the determinations from 1, in insertion order.
            QCOMPARE(tabella.at(i).at(1).toInt(), i + 1);
            QCOMPARE(tabella.at(i).at(2).toString(), QString::number(10.1 + i / 10.0, 'f', 3).replace(u'.', u','));
        }
    }

    // The English texts of the report, in the order they are set; CV, t and P stay Italian.
    void englishTexts()
    {
        QStringList inglese;
        QStringList soloItaliano;
        for (const ReportText &t : CRPrec().texts)
            t.english.isEmpty() ? soloItaliano << t.italian : inglese << t.english;
        QCOMPARE(inglese, (QStringList{
            u"VALIDATION OF ANALYTICAL METHOD"_s, u"PRECISION"_s, u"Analytical method"_s,
            u"Analyte"_s, u"Sample"_s, u"Data"_s, u"Results"_s, u"Results:"_s, u"Mean"_s,
            u"Standard dev."_s, u"DF"_s, u"Confidence limits for the mean:"_s, u"Lower"_s,
            u"Higher"_s, u"Confidence interval"_s, u"Conclusions:"_s, u"Precision"_s}));
        QCOMPARE(soloItaliano, (QStringList{u"CV"_s, u"t (p;n-1)"_s, u"P"_s}));
    }

    // The laid-out report against the stored pages: Italian and English with six determinations,
    // 15 in one column group and 16 in two.
    void testoReport_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("file");
        QTest::newRow("Italian") << 0 << 6 << u"CRPrec-it.txt"_s;
        QTest::newRow("English") << 1 << 6 << u"CRPrec-en.txt"_s;
        QTest::newRow("15 determinations") << 0 << 15 << u"CRPrec-it-15.txt"_s;
        QTest::newRow("16 determinations") << 0 << 16 << u"CRPrec-it-16.txt"_s;
        QTest::newRow("99 determinations, long method and sample")
            << 1 << 99 << u"CRPrec-en-99.txt"_s;
    }

    void testoReport()
    {
        QFETCH(int, lingua);
        QFETCH(int, n);
        QFETCH(QString, file);
        nuovoDatabase(m_dir);
        ScriptedDialogsGuard dialogs;
        // Only the 99 case uses the long method and sample; the rest use the short description.
        const auto report = prepara(n == 99 ? datiLunghi() : dati(n), lingua);
        QVERIFY(report);
        // Preparing the report must show no message to the user.
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(report->data().rows.size(), n);
        // The report keeps one data row per determination.
        if (n == 99) {
            // The method and the sample print whole, wrapped inside their box.
            const QString pagine = allPages(*report);
            QVERIFY(pagine.contains(u"lotto 23B114\n"_s));
            QVERIFY(pagine.contains(u"iniezione 25 µg\n"_s));
        }
        // A failed comparison also names a PDF under /tmp, built from the file name without its
        // ".txt".
        QVERIFY(confrontaPagine(*report, dataPath(u"report/"_s + file),
                                u"/tmp/"_s + file.chopped(4) + u".pdf"_s));
    }

    // "&Stampa..." end to end from a calculated window: the language dialog, the staging, the viewer.
    void comandoStampa()
    {
        const QString path = nuovoDatabase(m_dir);
        Prec w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Column 1, rows 1 to 6, hold 10.1 to 10.6, the same values as dati(6).
        for (int r = 1; r <= 6; ++r)
            w.GridData->setCellValue(1, r, 10 + r / 10.0);
        // The grid is marked as changed before calculating.
        w.GridData->ChangeMade = true;
        w.CalcPrec();
        QStringList pagina;
        // The handlers are queued before FileStampa_Click opens the dialogs. The viewer handler
        // runs while the language dialog is open, reads page 0, and closes the viewer; only then
        // is the language dialog rejected.
        onModal<MyPrintLanDlg>([&](MyPrintLanDlg *dialog) {
            onModal<frmRepView>([&](frmRepView *viewer) {
                if (const Report *report = viewer->CRViewer1()->report())
                    pagina = report->pageText(0);
                viewer->cmdChiudi()->click();
            });
            dialog->reject();
        });
        ScriptedDialogsGuard dialogs;
        w.FileStampa_Click();
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(pagina.contains(u"PRECISION"_s));
        QVERIFY(pagina.contains(u"Mean | 10.350"_s));
        // The command stages the six cells, and the stored conclusion is the window's English text
        // at index 1, matching the English page.
        QCOMPARE(rows(path, u"SELECT COUNT(*) FROM PrecTabella"_s).value(0).value(0).toInt(), 6);
        QCOMPARE(rows(path, u"SELECT CONCLUSIONI FROM Prec"_s).value(0).value(0).toString(),
                 w.TestoConclusioni[1]);
        // Clears the window's changes before it is destroyed at the end of the test.
        w.azzeraModifiche();
    }

    // PDFs to look at, with a logo, in both languages.
    void pdf()
    {
        const QString folder = qEnvironmentVariable("QUORIN_SCREENSHOTS");
        // This test only writes files to look at, and runs only when a folder is given.
        if (folder.isEmpty())
            QSKIP("QUORIN_SCREENSHOTS not set");
        const QString path = nuovoDatabase(m_dir);
        QImage logo(600, 150, QImage::Format_RGB32);
        logo.fill(QColor(20, 90, 160));
        const QString logoPath = m_dir.filePath(u"logo.png"_s);
        QVERIFY(logo.save(logoPath));
        // Clearing NOLOGOFLAG on Anagrafica record 1 lets the logo set just below appear on the
        // pages.
        Database(path).exec(u"UPDATE Anagrafica SET NOLOGOFLAG = 0 WHERE ID = 1"_s, {});
        define().PathLogo = logoPath;
        define().StampaData = true;
        for (int lingua : {0, 1}) {
            for (const bool lunghi : {false, true}) {
                // The short English report uses 16 determinations to show the two-group layout,
                // while Italian uses 6. The long case adds -99 to the file name.
                const auto report = prepara(lunghi ? datiLunghi() : dati(lingua ? 16 : 6), lingua);
                QVERIFY(report);
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(folder + u"/CRPrec-%1%2.pdf"_s.arg(lingua).arg(lunghi ? u"-99"_s : QString()));
                QVERIFY(report->print(&printer));
            }
        }
    }
};

QTEST_MAIN(TestPrecReport)
#include "tst_precreport.moc"
