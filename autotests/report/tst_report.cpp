/*
 * Qt Test cases for the report pipeline of the validation program: staging a limits test into the
 * database, laying out and printing reports, sizing the logo, formatting numbers, and the print
 * dialogs and viewer windows. Most tests create a fresh database in the shared temporary folder
 * m_dir with nuovoDatabase and fill its laboratory record with fillLaboratory. They then prepare a
 * report through limitsReport, which stages the data and calls PreparaStampa with the CRLimi
 * definition, and check its pages, items or text. Layout tests instead build a ReportDefinition by
 * hand and feed data straight to Report, measuring items with find, textWidth and inkRight. The
 * global define() settings are shared by all tests: initTestCase sets them up once, init calls
 * impostazioniStampaDiProva before every test function, and some tests change the language, date,
 * logo or separator. ScriptedDialogsGuard records message boxes and supplies file-dialog answers
 * instead of showing windows.
 */
#include "autotests/TestSupport.h"
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Anagrafica.h"
#include "frame/Define.h"
#include "platform/files/FileWrite.h"
#include "platform/db/Database.h"
#include "platform/dialogs/PdfOutput.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/DecimalText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDatabase.h"
#include "platform/report/ReportView.h"
#include "validation/calibration/CRTara.h"
#include "validation/common/ReportRisultati.h"
#include "validation/limits/CRLimi.h"
#include "validation/precision/CRPrec.h"
#include "validation/limits/Limi.h"
#include "validation/limits/LimiCalc.h"
#include "validation/limits/LimiConclusions.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/ReportLogo.h"
#include "reports/StampaReport.h"
#include "reports/frmRepView.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <latch>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The conclusion texts and the staged records separate their lines with a carriage return and a
// line feed, so expected strings built here must use the same pair to compare equal.
const QString CrLf = u"\r\n"_s;

QString expectedFile(const QString &name)
{
    // Expected page dumps live in the report folder of the test data, resolved through dataPath.
    return dataPath(u"report/"_s + name);
}

// The four conclusion texts of a limits calculation with unit µg/l, 0,004 and 0,016.
std::array<QString, 4> testoConclusioni()
{
    // Entries 0 and 1 are the Italian pair and entries 2 and 3 the English pair; stagingConclusion
    // picks them by these indexes. The numbers 0,004 and 0,016 match the LimRil and LimDet results
    // that datiLimi stages.
    return {
        u"LIMITE DI RILEVAZIONE"_s + CrLf
            + u"La più piccola concentrazione ( µg/l ) dell'analita che può essere distinta dal "
              u"bianco con il 95% di probabilità è pari a :"_s
            + CrLf + CrLf + u"0,004"_s,
        u"LIMITE DI DETERMINAZIONE"_s + CrLf
            + u"La più piccola concentrazione ( µg/l ) dell'analita determinabile con accettabile "
              u"precisione e accuratezza è pari a :"_s
            + CrLf + CrLf + u"0,016"_s,
        u"DETECTION LIMIT"_s + CrLf
            + u"The smallest concentration ( µg/l ) of the analyte that it can be distinguished "
              u"from the white reference with probability of 95% is :"_s
            + CrLf + CrLf + u"0,004"_s,
        u"QUANTITATION LIMIT"_s + CrLf
            + u"The smallest concentration ( µg/l ) of the analyte determinable with acceptable "
              u"precision and accuracy is :"_s
            + CrLf + CrLf + u"0,016"_s,
    };
}

// What the limits window prints: its description, size, results, conclusions and cells.
struct DatiStampaLimi {
    Intestazione intestazione;
    // Kept as text because SogliaLimi and ValoreConteggio both take the count as a string, blanks
    // included.
    QString NDet;
    TestiRisultati Risultati;
    std::array<QString, 4> TestoConclusioni;
    // One measurement per entry; StagingLimi turns each into a staged row under column COLA, in
    // list order.
    QStringList Celle;
    // Passed to PreparaStampa as the number of decimals for the numeric field.
    int Decimali = 3;
};

// The records the window stages for the language.
ReportStaging StagingLimi(const DatiStampaLimi &d, int lingua)
{
    // The row order follows the list order, which is why the staging test can compare rows by
    // rowid with the list index.
    const QList<CampiStaging> righe = RigheColonna(d.Celle, u"COLA"_s);
    // NDET goes through ValoreConteggio, and the conclusions are picked for the requested
    // language, so the same data stages differently for 0, 1 and other languages.
    return StagingRisultati(DescrizioneLimi(), d.intestazione, {{u"NDET"_s, ValoreConteggio(d.NDet)}},
                            d.Risultati, ConclusioniReportLimi(d.TestoConclusioni, lingua), righe);
}

// With the default of 10 measurements the report fits on one page; callers pass 13, 40 or 99 to
// reach the threshold section or a second page.
DatiStampaLimi datiLimi(int n = 10)
{
    DatiStampaLimi d;
    d.intestazione.metodo = u"HPLC-UV, metodo interno MI-07"_s;
    d.intestazione.analita = u"Piombo"_s;
    d.intestazione.campione = u"Acqua potabile"_s;
    d.intestazione.unita = u" µg/l "_s;
    d.NDet = QString::number(n);
    d.Risultati = {{u"StDev"_s, u"0,002"_s}, {u"LimRil"_s, u"0,004"_s}, {u"LimDet"_s, u"0,016"_s}};
    d.TestoConclusioni = testoConclusioni();
    for (int i = 1; i <= n; ++i)
        d.Celle << u"0,%1"_s.arg(10 + i, 3, 10, QChar(u'0'));
    d.Decimali = 3;
    return d;
}

QImage picture(int width, int height)
{
    // A plain filled picture; only its pixel size matters to the logo tests.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(20, 90, 160));
    return image;
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run holding databases, logos and PDFs; QTemporaryDir removes it
    // when the test object is destroyed.
    QTemporaryDir m_dir;

    void fillLaboratory(const QString &path, bool noLogo = false)
    {
        Database db(path);
        // Only the record with ID 1 is changed, so laboratoryRecordOfAnyId, which moves the record
        // to ID 7, writes it through ScriviAnagrafica instead of this helper. noLogo is stored as
        // 1 or 0 in NOLOGOFLAG.
        QVERIFY(db.exec(u"UPDATE Anagrafica SET AZIENDA = ?, TITOLARE = ?, RESPONSABILECHIMICO = ?, "
                        u"VIA = ?, CITTA = ?, CAP = ?, TEL = ?, FAX = ?, EMAIL = ?, INTERNET = ?, "
                        u"NOLOGOFLAG = ? WHERE ID = 1"_s,
                        {u"Laboratorio Analisi Rossi S.r.l."_s, u"Mario Rossi"_s,
                         u"Dott.ssa Anna Bianchi"_s, u"Via Roma 12"_s, u"Milano"_s, u"20100"_s,
                         u"02 1234567"_s, u"02 7654321"_s, u"info@rossi.it"_s, u"www.rossi.it"_s,
                         noLogo ? 1 : 0}));
    }

    QString logoFile(int width, int height)
    {
        // The file name carries the pixel size, so each size is written once and every later call
        // for that size reuses it.
        const QString path = m_dir.filePath(u"logo%1x%2.png"_s.arg(width).arg(height));
        if (!QFile::exists(path))
            picture(width, height).save(path);
        return path;
    }

    // A definition whose first block is a text of filler lines ("riga 0", "riga 1", ...).
    static ReportDefinition fillerDefinition()
    {
        ReportDefinition definition;
        definition.name = u"Prova"_s;
        definition.resultsTable = u"Prova"_s;
        // These texts are the labels and headings that tableKeptWhole and headingKeptWithNext look
        // up by name.
        definition.texts = {{u"Variazione"_s, u"Variazione"_s, {}}, {u"Devianza"_s, u"Devianza"_s, {}},
                            {u"Regressione"_s, u"Regressione"_s, {}}, {u"Curvatura"_s, u"Curvatura"_s, {}},
                            {u"Errore"_s, u"Errore"_s, {}}, {u"Totali"_s, u"Totali"_s, {}},
                            {u"Anova"_s, u"AN.O.VA."_s, {}}};
        // The single starting block prints the TESTO result, which laidOut fills with the filler
        // lines.
        definition.blocks = {ReportMemoBlock{{}, u"TESTO"_s}};
        return definition;
    }

    // The definition laid out with a filler text of the given number of lines.
    static std::unique_ptr<Report> laidOut(const ReportDefinition &definition, int lines)
    {
        auto report = std::make_unique<Report>(definition);
        // No date is printed, so only the filler length decides where later blocks fall.
        report->setPrintDateSuppressed(true);
        ReportDatabase::Data data;
        QStringList testo;
        for (int i = 0; i < lines; ++i)
            testo << u"riga %1"_s.arg(i);
        // The lines are joined with carriage return and line feed so each "riga i" prints as its
        // own item that find can locate. DEV, R, A and CONCL feed the sheet and field blocks that
        // the callers append.
        data.results = {{u"TESTO"_s, testo.join(u"\r\n"_s)}, {u"DEV"_s, u"1,0"_s},
                        {u"R"_s, u"0.999"_s}, {u"A"_s, u"-1.102"_s},
                        {u"CONCL"_s, u"TEST DELLA PRECISIONE INTERMEDIA\r\n\r\n"
                                     u"la deviazione standard è :\r\n0.055"_s}};
        // setData lays out the report, so the returned object already holds its pages.
        report->setData(data);
        return report;
    }

    struct Found {
        // -1 means the text was not found; callers compare pages and test for values below 0.
        int page = -1;
        ReportItem item;
    };

    // The first printed item with exactly this text, and its page.
    static Found find(const Report &report, const QString &text)
    {
        // Pages and their items are scanned in order, so the earliest match wins; pictures and
        // other kinds are skipped.
        for (int p = 0; p < report.pageCount(); ++p) {
            for (const ReportItem &item : report.pages()[p].items) {
                if (item.kind == ReportItem::Kind::Text && item.text == text)
                    return {p, item};
            }
        }
        return {};
    }

    static double textWidth(const ReportItem &item)
    {
        // Measured with the item's own font and scale, in the same units as item.rect, as the
        // comparisons with rect edges below assume.
        return QFontMetricsF(reportFont(item.font, item.fontScale)).horizontalAdvance(item.text);
    }

    // Where the printed text of an item ends on the right.
    static double inkRight(const ReportItem &item)
    {
        // Right-aligned text ends at the rect's right edge. Centred text ends half its width right
        // of the centre: a 400-wide text in a rect centred at 3000 ends at 3200. Otherwise it ends
        // at the left edge plus its width.
        if (item.alignment & Qt::AlignRight)
            return item.rect.right();
        if (item.alignment & Qt::AlignHCenter)
            return item.rect.center().x() + textWidth(item) / 2;
        return item.rect.left() + textWidth(item);
    }

    // Stages the limits test and prepares its report as the print command does.
    std::unique_ptr<Report> limitsReport(const DatiStampaLimi &dati)
    {
        // No parent widget is given; the language comes from define().LinguaReport, and the
        // threshold flag is derived from the measurement count, so 13 or more measurements select
        // the threshold section.
        auto report = PreparaStampa(nullptr, StagingLimi(dati, define().LinguaReport), CRLimi(),
                                    dati.Decimali, SogliaLimi(dati.NDet));
        // The print date is fixed only when preparation succeeded, which keeps the page dumps
        // independent of the day the test runs; a failed preparation returns a null pointer.
        if (report)
            report->setPrintDate(QDate(2024, 5, 17));
        return report;
    }

    // A limits report with its laboratory, in the viewer; no view when it cannot be prepared.
    struct ViewedReport {
        // report is declared before view, so the view is destroyed first while the report it
        // points to is still alive.
        std::unique_ptr<Report> report;
        std::unique_ptr<ReportView> view;
    };
    ViewedReport viewedReport()
    {
        // Each call builds a fresh database and laboratory, so viewer tests do not see records
        // left by earlier tests.
        fillLaboratory(nuovoDatabase(m_dir, false));
        ViewedReport viewed{limitsReport(datiLimi()), nullptr};
        // The view is created only for a prepared report; callers check view to detect a failed
        // preparation.
        if (viewed.report) {
            viewed.view = std::make_unique<ReportView>();
            viewed.view->setReport(viewed.report.get());
        }
        return viewed;
    }

private slots:
    void initTestCase()
    {
        // Every database, logo and PDF is written under m_dir, so the suite cannot run without it.
        QVERIFY(m_dir.isValid());
        // Constants are set up before any define() field is changed below.
        InizializzaCostanti();
        // The comma separator is the default that most expected values assume; limitsNumericField
        // switches it for a moment and puts it back.
        define().SepDecimale = u","_s;
        // CartellaDoc is a folder prefix, hence the trailing slash.
        define().CartellaDoc = m_dir.path() + u"/"_s;
        // The template must be present before any test builds its database.
        QVERIFY(QFile::exists(templateDb()));
    }

    void init()
    {
        // Runs before every test function, once for each data row.
        impostazioniStampaDiProva();
    }

    // --- staging ---

    void staging_data()
    {
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("unita");
        QTest::addColumn<QStringList>("celle");
        QTest::addColumn<int>("vecchiRecord");
        QTest::addColumn<QString>("metodoAtteso");
        QTest::addColumn<QString>("unitaAttesa");

        const QString sessanta = u"Metodo di prova per la determinazione del piombo nelle acque"_s;
        // Guards the row name below: the description really is 60 characters long.
        QCOMPARE(sessanta.size(), 60);
        const QString lunga = u"milligrammi per litro di campione, riferiti al volume iniziale"_s;
        QTest::newRow("plain") << u"HPLC"_s << u"mg/l"_s << QStringList{u"1,000"_s, u"2,000"_s}
                               << 0 << u"HPLC"_s << u"mg/l"_s;
        QTest::newRow("description of 60 characters, whole")
            << sessanta << u"mg/l"_s << QStringList{u"1,000"_s} << 0 << sessanta << u"mg/l"_s;
        // The description keeps its leading and trailing blanks while the unit loses them.
        QTest::newRow("blanks kept in a description, trimmed off the unit")
            << u"  GC  "_s << u"  µg/kg  "_s << QStringList{u"1,000"_s} << 0 << u"  GC  "_s
            << u"µg/kg"_s;
        // A long unit wrapped in blanks comes back trimmed but with every character kept.
        QTest::newRow("long unit trimmed, not shortened")
            << u"GC"_s << u" "_s + lunga + u" "_s << QStringList{u"1,000"_s} << 0 << u"GC"_s
            << lunga;
        // A null cell in row 4 must still produce a row, stored as empty text; a null unit is
        // stored as an empty string.
        QTest::newRow("blank cell in row 4")
            << u"GC"_s << QString()
            << QStringList{u"1,0"_s, u"2,0"_s, u"3,0"_s, QString(), u"5,0"_s, u"6,0"_s,
                           u"7,0"_s, u"8,0"_s, u"9,0"_s, u"10,0"_s}
            << 0 << u"GC"_s << u""_s;
        // Records left by an earlier staging must be replaced rather than added to.
        QTest::newRow("two old results records and old rows")
            << u"GC"_s << u"mg/l"_s << QStringList{u"1,5"_s, u"2,5"_s, u"3,5"_s} << 2 << u"GC"_s
            << u"mg/l"_s;
    }

    void staging()
    {
        QFETCH(QString, metodo);
        QFETCH(QString, unita);
        QFETCH(QStringList, celle);
        QFETCH(int, vecchiRecord);
        QFETCH(QString, metodoAtteso);
        QFETCH(QString, unitaAttesa);

        const QString path = nuovoDatabase(m_dir, false);
        {
            Database db(path);
            // Each pass adds one Limi record and two LimiTabella rows numbered i, so 2 leaves two
            // old records and four old rows for staging to clear.
            for (int i = 0; i < vecchiRecord; ++i) {
                QVERIFY(db.exec(u"INSERT INTO Limi (ID, METODO) VALUES (1, ?)"_s, {u"vecchio"_s}));
                QVERIFY(db.exec(u"INSERT INTO LimiTabella (ID, NDATI, COLA) VALUES (1, ?, '9')"_s, {i}));
                QVERIFY(db.exec(u"INSERT INTO LimiTabella (ID, NDATI, COLA) VALUES (1, ?, '9')"_s, {i}));
            }
        }
        DatiStampaLimi dati = datiLimi();
        dati.intestazione.metodo = metodo;
        dati.intestazione.unita = unita;
        dati.Celle = celle;
        // NDET is set to the cell count so the stored NDET can be checked against the rows.
        dati.NDet = QString::number(celle.size());
        ScriptedDialogsGuard dialogs;
        // No parent widget and language 0; preparation must succeed with no message.
        QVERIFY(PreparaStampa(nullptr, StagingLimi(dati, 0), CRLimi(), dati.Decimali,
                              SogliaLimi(dati.NDet)));
        QVERIFY(dialogs->messages.isEmpty());

        // typeof(UM) checks that the unit is stored with the text storage class.
        const auto limi = rows(path, u"SELECT ID, METODO, ANALITA, CAMPIONE, UM, NDET, STDEV, "
                                     u"LIMRIL, LIMDET, typeof(UM) FROM Limi"_s);
        // Exactly one record after staging, whatever was there before.
        QCOMPARE(limi.size(), 1);
        const QVariantList &r = limi.first();
        QCOMPARE(r[0].toInt(), 1);
        QCOMPARE(r[1].toString(), metodoAtteso);
        QCOMPARE(r[2].toString(), u"Piombo"_s);
        QCOMPARE(r[3].toString(), u"Acqua potabile"_s);
        QCOMPARE(r[4].toString(), unitaAttesa);
        QCOMPARE(r[5].toInt(), int(celle.size()));
        QCOMPARE(r[6].toString(), u"0,002"_s);
        QCOMPARE(r[7].toString(), u"0,004"_s);
        QCOMPARE(r[8].toString(), u"0,016"_s);
        QCOMPARE(r[9].toString(), u"text"_s);

        const auto tabella =
            rows(path, u"SELECT ID, NDATI, COLA, typeof(COLA) FROM LimiTabella ORDER BY rowid"_s);
        // The table holds only the new cells, numbered from 1 in rowid order, each stored as text
        // and a null cell as an empty string.
        QCOMPARE(tabella.size(), celle.size());
        for (int i = 0; i < celle.size(); ++i) {
            QCOMPARE(tabella[i][0].toInt(), 1);
            QCOMPARE(tabella[i][1].toInt(), i + 1);
            QCOMPARE(tabella[i][2].toString(), celle[i].isNull() ? u""_s : celle[i]);
            QCOMPARE(tabella[i][3].toString(), u"text"_s);
        }
    }

    void stagingConclusion_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("atteso");
        // Italian uses entries 0 and 1 and English entries 2 and 3, each pair below a spaced title
        // and a test name.
        const auto t = testoConclusioni();
        QTest::newRow("Italian")
            << 0
            << u"C O N V A L I D A  D E L   M E T O D O   A N A L I T I C O"_s + CrLf + CrLf
                   + u"TEST LIMITI DI RILEVAZIONE / DETERMINAZIONE"_s + CrLf + CrLf + CrLf + t[0]
                   + CrLf + CrLf + t[1];
        QTest::newRow("English")
            << 1
            << u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D"_s + CrLf + CrLf
                   + u"DETECTION AND QUANTITATION LIMITS"_s + CrLf + CrLf + CrLf + t[2] + CrLf
                   + CrLf + t[3];
        // A language other than 0 and 1 stages an empty conclusion.
        QTest::newRow("another language") << 2 << u""_s;
    }

    void stagingConclusion()
    {
        QFETCH(int, lingua);
        QFETCH(QString, atteso);
        const QString path = nuovoDatabase(m_dir, false);
        const DatiStampaLimi dati = datiLimi();
        QVERIFY(PreparaStampa(nullptr, StagingLimi(dati, lingua), CRLimi(), dati.Decimali,
                              SogliaLimi(dati.NDet)));
        // Only the single staged record is read; its CONCLUSIONI must be text.
        const auto limi = rows(path, u"SELECT CONCLUSIONI, typeof(CONCLUSIONI) FROM Limi"_s);
        QCOMPARE(limi.size(), 1);
        QCOMPARE(limi[0][0].toString(), atteso);
        QCOMPARE(limi[0][1].toString(), u"text"_s);
    }

    void threshold_data()
    {
        QTest::addColumn<QString>("nDet");
        QTest::addColumn<bool>("soglia");
        // The rows place the threshold between 12 and 13: 12 gives false and 13 or more gives
        // true.
        QTest::newRow("12") << u"12"_s << false;
        QTest::newRow("13") << u"13"_s << true;
        // A leading blank does not stop the count from being read; 5 is below the threshold.
        QTest::newRow("5 with blanks") << u" 5"_s << false;
        QTest::newRow("99") << u"99"_s << true;
    }

    void threshold()
    {
        QFETCH(QString, nDet);
        QFETCH(bool, soglia);
        QCOMPARE(SogliaLimi(nDet), soglia);
    }

    void stagingFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");   // the message's last paragraph; PATH: the database
        // PATH is replaced with the database path before comparing.
        QTest::newRow("missing database") << u"missing"_s << u"Il database PATH non esiste. Riavviando il programma, il database viene copiato di "
                                           u"nuovo dal modello del programma."_s;
        QTest::newRow("not a database")
            << u"garbage"_s << u"Il file non è un database del programma o è danneggiato."_s;
        QTest::newRow("missing data table")
            << u"notable"_s << u"Il database non contiene le tabelle o i campi attesi."_s;
    }

    // A database that cannot take the staging gives a message that ends with the reason in
    // Italian, not in the driver's words, and changes nothing.
    void stagingFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = nuovoDatabase(m_dir, false);
        {
            Database db(path);
            // A previous record is stored first so the missing-table case can check that a failed
            // staging leaves it untouched.
            QVERIFY(db.exec(u"INSERT INTO Limi (ID, METODO) VALUES (1, 'precedente')"_s));
        }
        // Three ways to break the database: remove the file, overwrite it with 4096 bytes of 'x',
        // or drop the data table.
        if (kind == u"missing"_s) {
            QFile::remove(path);
        } else if (kind == u"garbage"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
        } else {
            Database db(path);
            QVERIFY(db.exec(u"DROP TABLE LimiTabella"_s));
        }
        ScriptedDialogsGuard dialogs;
        // Printing fails and shows exactly one critical message.
        QVERIFY(!StampaReport(nullptr, StagingLimi(datiLimi(), 0), CRLimi(), 3, false));
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Critical);
        QVERIFY(dialogs->messages[0].text.contains(path));
        // reason is this row's fetched copy, so replacing PATH changes nothing else; the message
        // must end with a blank line followed by the reason.
        QVERIFY2(dialogs->messages[0].text.endsWith(u"\r\n\r\n"_s + reason.replace(u"PATH"_s, path)),
                 qPrintable(dialogs->messages[0].text));
        // A missing database is not recreated by the failed attempt.
        QVERIFY(!QFile::exists(path) || kind != u"missing"_s);
        // Without LimiTabella the staging changes nothing, so the earlier Limi record is still the
        // only one.
        if (kind == u"notable"_s) {
            const auto limi = rows(path, u"SELECT METODO FROM Limi"_s);
            QCOMPARE(limi.size(), 1);
            QCOMPARE(limi[0][0].toString(), u"precedente"_s);
        }
    }

    // --- the limits report ---

    void limitsReportText_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<int>("misure");
        QTest::addColumn<QString>("file");
        // The rows vary language, date line, logo and measurement count; each has its own expected
        // page dump.
        QTest::newRow("Italian") << 0 << false << false << 10 << u"CRLimi-it.txt"_s;
        QTest::newRow("English with date") << 1 << true << false << 10 << u"CRLimi-en-data.txt"_s;
        QTest::newRow("Italian with logo and date") << 0 << true << true << 10 << u"CRLimi-it-logo-data.txt"_s;
        QTest::newRow("English with logo") << 1 << false << true << 10 << u"CRLimi-en-logo.txt"_s;
        QTest::newRow("13 measurements") << 0 << false << false << 13 << u"CRLimi-it-13.txt"_s;
        QTest::newRow("99 measurements") << 1 << true << false << 99 << u"CRLimi-en-99.txt"_s;
    }

    void limitsReportText()
    {
        QFETCH(int, lingua);
        QFETCH(bool, data);
        QFETCH(bool, logo);
        QFETCH(int, misure);
        QFETCH(QString, file);

        // Each row writes the language, the date flag and the logo path from its data before
        // preparing the report.
        fillLaboratory(nuovoDatabase(m_dir, false));
        define().LinguaReport = qint16(lingua);
        define().StampaData = data;
        define().PathLogo = logo ? logoFile(300, 100) : QString();
        ScriptedDialogsGuard dialogs;
        const auto report = limitsReport(datiLimi(misure));
        QVERIFY(report);
        QVERIFY(dialogs->messages.isEmpty());
        // chopped(4) drops ".txt", so the PDF written for inspection has the dump's name with a
        // ".pdf" extension.
        QVERIFY(confrontaPagine(*report, expectedFile(file), u"/tmp/"_s + file.chopped(4) + u".pdf"_s));
    }

    // A second print replaces the staging of the first.
    void limitsReportPrintsTheLastStaging()
    {
        fillLaboratory(nuovoDatabase(m_dir, false));
        // The first staging has 10 measurements of the default analyte; the second has 6 of
        // another analyte.
        QVERIFY(limitsReport(datiLimi(10)));
        DatiStampaLimi dati = datiLimi(6);
        dati.intestazione.analita = u"Cadmio"_s;
        const auto report = limitsReport(dati);
        QVERIFY(report);
        const QString text = allPages(*report);
        QVERIFY(text.contains(u"Analita | Cadmio"_s));
        QVERIFY(!text.contains(u"Piombo"_s));
        // Six rows prove that the first staging's ten rows were replaced, not added to.
        QCOMPARE(report->data().rows.size(), 6);
    }

    // A test without a unit prints neither the unit's label nor its line, in either language.
    void headWithoutUnit()
    {
        fillLaboratory(nuovoDatabase(m_dir, false));
        ReportDefinition d = CRLimi();
        // The first six texts are replaced with header texts built without a unit, and mid(6)
        // keeps the rest of the definition's texts.
        d.texts = TestiIntestazioneReport(u"PRECISIONE"_s, u"PRECISION"_s, false) + d.texts.mid(6);
        // Block 1 is the description block, here built without the unit line.
        d.blocks[1] = BloccoDescrizioneReport(false);
        for (int lingua : {0, 1}) {
            define().LinguaReport = lingua;
            // The staging is always language 0, while define().LinguaReport chooses the printed
            // language.
            const auto report = PreparaStampa(nullptr, StagingLimi(datiLimi(6), 0), d, 3, false);
            QVERIFY(report);
            const QString text = allPages(*report);
            QVERIFY(text.contains(lingua ? u"Sample | Acqua potabile"_s : u"Campione | Acqua potabile"_s));
            QVERIFY(!text.contains(u"U.M."_s));
            QVERIFY(!text.contains(u"Measure unit"_s));
        }
    }

    // --- numeric fields ---

    void decimalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("expected");
        // Only the decimal symbol changes when the decimals already match.
        QTest::newRow("same decimals, other symbol") << u"12.345"_s << 3 << u","_s << u"12,345"_s;
        QTest::newRow("padded") << u"1,5"_s << 3 << u","_s << u"1,500"_s;
        // 12,125 to two places rounds the half away from zero to 12,13.
        QTest::newRow("half away from zero") << u"12,125"_s << 2 << u","_s << u"12,13"_s;
        // 0.0625 to three places rounds up to 0.063.
        QTest::newRow("small half") << u"0.0625"_s << 3 << u"."_s << u"0.063"_s;
        // -2.5 with no decimals gives -3, away from zero.
        QTest::newRow("negative half") << u"-2.5"_s << 0 << u"."_s << u"-3"_s;
        // 9,9996 carries into the integer part: 10,000.
        QTest::newRow("carry") << u"9,9996"_s << 3 << u","_s << u"10,000"_s;
        // A value that rounds to zero prints without a minus sign.
        QTest::newRow("negative zero") << u"-0,0004"_s << 3 << u","_s << u"0,000"_s;
        QTest::newRow("whole number") << u"1"_s << 3 << u","_s << u"1,000"_s;
        QTest::newRow("blank cell") << u""_s << 3 << u","_s << u""_s;
        // Text that is not a number comes back as it is, blanks included.
        QTest::newRow("not a number") << u"  (S)"_s << 3 << u","_s << u"  (S)"_s;
        // Decimals of -1 leave the text untouched.
        QTest::newRow("format unset") << u"1,5"_s << -1 << u","_s << u"1,5"_s;
    }

    void decimalText()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(QString, symbol);
        QFETCH(QString, expected);
        QCOMPARE(reformatDecimalText(text, decimals, symbol), expected);
    }

    // The numeric field of the limits report follows the grid's decimals and SepDecimale.
    void limitsNumericField()
    {
        fillLaboratory(nuovoDatabase(m_dir, false));
        // The point separator applies only while this report is prepared.
        define().SepDecimale = u"."_s;
        DatiStampaLimi dati = datiLimi(5);
        // With two decimals, 1,5 prints 1.50, 2 prints 2.00 and 0,0625 prints 0.06; the empty
        // fourth cell prints only its row number.
        dati.Celle = {u"1,5"_s, u"2"_s, u"0,0625"_s, u""_s, u"7,25"_s};
        dati.Decimali = 2;
        const auto report = limitsReport(dati);
        // Restored before any check, so a failing QVERIFY, which returns from the test, cannot
        // leave later tests with the point.
        define().SepDecimale = u","_s;
        QVERIFY(report);
        const QStringList page = report->pageText(0);
        for (const QString &line : {u"1 | 1.50"_s, u"2 | 2.00"_s, u"3 | 0.06"_s, u"4"_s, u"5 | 7.25"_s})
            QVERIFY2(page.contains(line), qPrintable(line));
    }

    // --- the logo ---

    void logoTwips_data()
    {
        QTest::addColumn<int>("hiMetricWidth");
        QTest::addColumn<int>("hiMetricHeight");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The factor is 0.55: 20000 HiMetric is 11000 twips.
        QTest::newRow("20000 x 10000") << 20000 << 10000 << 11000 << 5500;
        QTest::newRow("2000 x 1000") << 2000 << 1000 << 1100 << 550;
        // 1001 × 0.55 is 550.55 and the expected 550 shows that the fraction is dropped, not
        // rounded.
        QTest::newRow("1001") << 1001 << 1001 << 550 << 550;
        // Width and height convert independently with the same factor.
        QTest::newRow("12000 x 2000") << 12000 << 2000 << 6600 << 1100;
    }

    void logoTwips()
    {
        QFETCH(int, hiMetricWidth);
        QFETCH(int, hiMetricHeight);
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(TwipsDaHiMetric(hiMetricWidth), width);
        QCOMPARE(TwipsDaHiMetric(hiMetricHeight), height);
    }

    void logoSizing_data()
    {
        QTest::addColumn<int>("pixelWidth");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<int>("boxHeight");
        // 96 pixels to the inch: 1 pixel is 2540 / 96 HiMetric, then × 0.55 twips.
        QTest::newRow("wide") << 2000 << 200 << 5700 << 1425;
        // 60 pixels is about 873 twips wide; 1500 pixels far exceeds the height cap of 1425.
        QTest::newRow("tall") << 60 << 1500 << 873 << 1425;
        // 3 × 2 pixels give 43 × 29 twips, the fractions dropped.
        QTest::newRow("tiny") << 3 << 2 << 43 << 29;
        // 200 × 50 pixels give 2910 × 727, under both caps of 5700 and 1425, so the box is the
        // picture's own size.
        QTest::newRow("fits") << 200 << 50 << 2910 << 727;
        // A width past 16 bits is still capped at 5700, while the 3-pixel height converts to 43.
        QTest::newRow("wider than 16 bits") << 40000 << 3 << 5700 << 43;
    }

    // Picture1 is capped side by side; the picture is drawn inside it, its proportions kept.
    void logoSizing()
    {
        QFETCH(int, pixelWidth);
        QFETCH(int, pixelHeight);
        QFETCH(int, boxWidth);
        QFETCH(int, boxHeight);

        fillLaboratory(nuovoDatabase(m_dir, false));
        define().PathLogo = logoFile(pixelWidth, pixelHeight);
        const auto report = limitsReport(datiLimi());
        QVERIFY(report);
        // The logo band is printed when the picture loads.
        QVERIFY(!report->section1().suppress);
        QCOMPARE(report->section1().width, boxWidth);
        QCOMPARE(report->section1().height, boxHeight);

        // The logo is the first item of the first page.
        const ReportItem &logo = report->pages().first().items.first();
        QCOMPARE(logo.kind, ReportItem::Kind::Picture);
        QCOMPARE(logo.rect.size(), QSizeF(boxWidth, boxHeight));
        // The drawn picture fits within the capped box.
        QVERIFY(logo.rect.contains(logo.pictureRect));
        const double aspect = double(pixelWidth) / pixelHeight;
        // The drawn picture keeps the pixel aspect within a relative tolerance of 1e-9.
        QVERIFY(qAbs(logo.pictureRect.width() / logo.pictureRect.height() - aspect) < 1e-9 * aspect);
        // The picture fills the box along at least one side.
        QVERIFY(qFuzzyCompare(logo.pictureRect.width(), logo.rect.width())
                || qFuzzyCompare(logo.pictureRect.height(), logo.rect.height()));
        // The page dump shows the logo as a bracketed box size, not as picture content.
        QCOMPARE(report->pageText(0).first(), u"[logo %1 x %2]"_s.arg(boxWidth).arg(boxHeight));
    }

    void logoAbsent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("suppress");
        // No path suppresses the band without a message.
        QTest::newRow("no logo path") << u"empty"_s << 0 << true;
        // A path to a file that does not exist keeps the band and shows no message.
        QTest::newRow("missing file") << u"missing"_s << 0 << false;
        // A file that is not a picture shows one message and suppresses the band.
        QTest::newRow("not a picture") << u"garbage"_s << 1 << true;
        // The laboratory's no-logo flag with a valid picture keeps the band and shows no message.
        QTest::newRow("no-logo choice of the laboratory") << u"nologo"_s << 0 << false;
    }

    // Without a picture to show the report prints without a logo band.
    void logoAbsent()
    {
        QFETCH(QString, kind);
        QFETCH(int, messages);
        QFETCH(bool, suppress);

        // The no-logo flag is stored only for the nologo row.
        fillLaboratory(nuovoDatabase(m_dir, false), kind == u"nologo"_s);
        if (kind == u"missing"_s) {
            // This file is never created.
            define().PathLogo = m_dir.filePath(u"nessuno.png"_s);
        } else if (kind == u"garbage"_s) {
            define().PathLogo = m_dir.filePath(u"rotto.png"_s);
            QFile file(define().PathLogo);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Plain text bytes, so loading the picture fails.
            file.write("not a picture");
        } else if (kind == u"nologo"_s) {
            define().PathLogo = logoFile(300, 100);
        }
        ScriptedDialogsGuard dialogs;
        const auto report = limitsReport(datiLimi());
        QVERIFY(report);
        QCOMPARE(report->section1().suppress, suppress);
        QCOMPARE(dialogs->messages.size(), messages);
        if (messages) {
            QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
            // The message names the broken file.
            QVERIFY(dialogs->messages[0].text.contains(u"rotto.png"_s));
        }
        // In every case the first text line is the laboratory name, so no logo box comes before
        // it.
        QCOMPARE(report->pageText(0).first(), u"Laboratorio Analisi Rossi S.r.l."_s);
    }

    // Method and sample longer than 50 characters print whole, wrapped inside the value box.
    void longHeaderTextsPrintWhole()
    {
        fillLaboratory(nuovoDatabase(m_dir, false));
        DatiStampaLimi dati = datiLimi();
        dati.intestazione.metodo = u"HPLC-UV con rivelatore a serie di diodi, colonna C18, iniezione 25 µg"_s;
        dati.intestazione.campione = u"Compresse rivestite di paracetamolo da 500 mg, lotto 23B114"_s;
        ScriptedDialogsGuard dialogs;
        const auto report = limitsReport(dati);
        QVERIFY(report);
        QString values;
        // Only value items are checked; labels use other fonts.
        for (const ReportItem &item : report->pages().first().items) {
            if (item.font != ReportFont::Value)
                continue;
            // Each line of a wrapped value ends inside the right margin.
            QVERIFY(item.rect.left() + textWidth(item) <= ReportPageSize::Width - ReportPageSize::MarginRight);
            values += item.text + u' ';
        }
        // The method's last words followed by the analyte show the wrapped method printed to its
        // end with nothing dropped.
        QVERIFY2(values.contains(u"iniezione 25 µg Piombo "_s), qPrintable(values));
        QVERIFY2(values.contains(u"lotto 23B114 "_s), qPrintable(values));
        // The full method never appears as one item, so it was wrapped.
        QVERIFY(find(*report, u"HPLC-UV con rivelatore a serie di diodi, colonna C18, iniezione 25 µg"_s).page < 0);
    }

    // A table that fits on a page is never split: a filler text of growing length pushes a
    // sheet with its heading across the foot of the first page, and the sheet (heading, column
    // headings and its four rows) moves whole to the top of the next page.
    void tableKeptWhole()
    {
        ReportDefinition definition = fillerDefinition();
        ReportSheetBlock sheet;
        sheet.heading = u"Anova"_s;
        // The second column is right-aligned; both columns are 2000 wide.
        sheet.columns = {{u"Variazione"_s, {}, 2000}, {u"Devianza"_s, {}, 2000, Qt::AlignRight}};
        // Every row shows the DEV result in its value column.
        for (const QString &row : {u"Regressione"_s, u"Curvatura"_s, u"Errore"_s, u"Totali"_s})
            sheet.rows.append({row, {u"DEV"_s}});
        definition.blocks.append(sheet);

        int moved = 0;
        // Filler lengths of 40 to 79 lines move the sheet's place across the foot of the first
        // page for some of the counts.
        for (int lines = 40; lines < 80; ++lines) {
            const auto report = laidOut(definition, lines);
            const auto heading = find(*report, u"AN.O.VA."_s);
            QVERIFY(heading.page >= 0);
            for (const QString &text : {u"Variazione"_s, u"Devianza"_s, u"Regressione"_s,
                                        u"Curvatura"_s, u"Errore"_s, u"Totali"_s})
                QVERIFY2(find(*report, text).page == heading.page, qPrintable(u"%1 lines: %2"_s.arg(lines).arg(text)));
            // Where the text ends on the page before, the sheet starts at the top margin.
            if (find(*report, u"riga %1"_s.arg(lines - 1)).page < heading.page) {
                // Counts the filler lengths where the sheet left the page on which the filler
                // ends.
                ++moved;
                QCOMPARE(heading.item.rect.top(), ReportPageSize::MarginTop);
            }
            QVERIFY(noHeadingLast(*report));
        }
        // At least one length made the sheet move, so the loop really covered the page break.
        QVERIFY(moved > 0);
    }

    // A heading is never the last thing on a page: a heading alone (no rows), a heading over
    // rows and the heading of a text each go onto the page of what follows them.
    void headingKeptWithNext()
    {
        ReportDefinition definition = fillerDefinition();
        // Labels for the two field blocks and the memo appended below.
        definition.texts += {{u"Risultati"_s, u"Risultati:"_s, {}}, {u"Retta"_s, u"Retta"_s, {}},
                             {u"LblR"_s, u"r ="_s, {}}, {u"LblA"_s, u"a ="_s, {}},
                             {u"Conclusioni"_s, u"Conclusioni:"_s, {}}};
        // A heading with no fields, a heading over two right-aligned fields, and a memo with its
        // own heading, after the filler.
        definition.blocks += {
            ReportFieldsBlock{u"Risultati"_s, {}},
            ReportFieldsBlock{u"Retta"_s, {{u"LblR"_s, u"R"_s}, {u"LblA"_s, u"A"_s}}, Qt::AlignRight},
            ReportMemoBlock{u"Conclusioni"_s, u"CONCL"_s},
        };
        int apart = 0;
        for (int lines = 40; lines < 80; ++lines) {
            const auto report = laidOut(definition, lines);
            const QString at = u"%1 lines"_s.arg(lines);
            const int risultati = find(*report, u"Risultati:"_s).page;
            // The heading without rows and the next block's heading and last field share a page.
            QVERIFY2(risultati == find(*report, u"Retta"_s).page, qPrintable(at));
            QVERIFY2(risultati == find(*report, u"a ="_s).page, qPrintable(at));
            const auto conclusioni = find(*report, u"Conclusioni:"_s);
            // The conclusions heading shares a page with both lines of its text.
            QVERIFY2(conclusioni.page == find(*report, u"la deviazione standard è :"_s).page, qPrintable(at));
            QVERIFY2(conclusioni.page == find(*report, u"0.055"_s).page, qPrintable(at));
            // When the conclusions moved past the fields, they start at the top margin of the new
            // page.
            if (find(*report, u"a ="_s).page < conclusioni.page)
                QCOMPARE(conclusioni.item.rect.top(), ReportPageSize::MarginTop);
            // Counts lengths where the results heading went to a page after the filler's start, so
            // the page break passed through this part.
            apart += risultati != find(*report, u"riga 0"_s).page;
            QVERIFY2(noHeadingLast(*report), qPrintable(at));
        }
        // The loop must have reached such a length at least once.
        QVERIFY(apart > 0);
    }

    // A table longer than a page breaks between rows, in one column group or in two: every row
    // prints once, in order; every page the table continues on starts with its column headings
    // at the top margin; nothing runs below the foot; its last row never goes alone.
    void longTableRepeatsHeadings_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("groups");
        QTest::newRow("99 rows") << 99 << false;
        // setThresholdSection(true) lays the 250 rows out in two column groups.
        QTest::newRow("250 rows in two groups") << 250 << true;
    }

    void longTableRepeatsHeadings()
    {
        QFETCH(int, rows);
        QFETCH(bool, groups);
        ReportDefinition definition;
        definition.name = u"Prova"_s;
        definition.texts = {{u"Titolo"_s, u"Dati"_s, {}}, {u"N"_s, u"N."_s, {}},
                            {u"Valori"_s, u"Valori"_s, {}}};
        ReportTableBlock table;
        table.heading = u"Titolo"_s;
        // N right-aligned at 1000 wide; Valori right-aligned at 1800 wide.
        table.columns = {{u"N"_s, u"NDATI"_s, 1000, Qt::AlignRight},
                         {u"Valori"_s, u"COLA"_s, 1800, Qt::AlignRight, true}};
        // Used only when the threshold section is set.
        table.groupsOverThreshold = 2;
        definition.blocks = {table};
        Report report(definition);
        report.setThresholdSection(groups);
        report.setPrintDateSuppressed(true);
        ReportDatabase::Data data;
        for (int i = 1; i <= rows; ++i)
            data.rows.append({{u"NDATI"_s, i}, {u"COLA"_s, u"%1.5"_s.arg(i)}});
        report.setData(data);
        // The rows must spill onto more than one page for the checks to mean anything.
        QVERIFY(report.pageCount() > 1);

        QList<int> seen;
        for (int p = 0; p < report.pageCount(); ++p) {
            QList<ReportItem> cells;
            // Starts far below any page so std::min finds the topmost text.
            double top = 1e9;
            for (const ReportItem &item : report.pages()[p].items) {
                // Pictures and footers are left out of the bounds and row checks.
                if (item.kind != ReportItem::Kind::Text || item.font == ReportFont::Footer)
                    continue;
                // No text runs below the content area.
                QVERIFY(item.rect.bottom() <= ReportPageSize::ContentBottom);
                top = std::min(top, item.rect.top());
                // Keeps only the row-number cells: values contain a point, and the headings use
                // other fonts.
                if (item.font == ReportFont::Cell && !item.text.contains(u'.'))
                    cells.append(item);
            }
            // The first line of a continued page is the column headings' line.
            const auto firstLine = [&](const QString &text) {
                for (const ReportItem &item : report.pages()[p].items) {
                    // Compares the top with qFuzzyCompare, as top came from the same rect values.
                    if (item.text == text && qFuzzyCompare(item.rect.top(), top))
                        return item.font == ReportFont::ColumnHeading;
                }
                return false;
            };
            if (p > 0) {
                // Continued pages start 60 units below the top margin.
                QCOMPARE(top, ReportPageSize::MarginTop + 60);
                QVERIFY(firstLine(u"N."_s) && firstLine(u"Valori"_s));
            }
            // Down the first group, then the next.
            std::sort(cells.begin(), cells.end(), [](const ReportItem &a, const ReportItem &b) {
                return a.rect.left() != b.rect.left() ? a.rect.left() < b.rect.left()
                                                      : a.rect.top() < b.rect.top();
            });
            for (const ReportItem &item : cells)
                seen << item.text.toInt();
            // The last page holds at least two rows, so the final row never stands alone.
            if (p == report.pageCount() - 1)
                QVERIFY(cells.size() >= 2);
        }
        QList<int> all;
        for (int i = 1; i <= rows; ++i)
            all << i;
        // Every row number prints once and in ascending order across all pages.
        QCOMPARE(seen, all);
        QVERIFY(noHeadingLast(report));
    }

    // The numbers of a column share one right edge: values of blocks of fields whose labels
    // differ in length, and the cells of a sheet with their column heading; the headings "F"
    // and "Ft" of neighbouring columns stay apart.
    void numbersShareRightEdge()
    {
        ReportDefinition definition;
        definition.name = u"Prova"_s;
        definition.texts = {{u"Trat"_s, u"Deviazione std. tra serie"_s, {}}, {u"STrat"_s, u"s trat"_s, {}},
                            {u"Stima"_s, u"(stima sulle medie, molto lunga)"_s, {}},
                            {u"Prec"_s, u"Precisione"_s, {}}, {u"P"_s, u"P % = ±"_s, {}},
                            {u"Var"_s, u"Variazione"_s, {}}, {u"F"_s, u"F"_s, {}}, {u"Ft"_s, u"Ft"_s, {}},
                            {u"Tra"_s, u"Tratt."_s, {}}, {u"Err"_s, u"Errore"_s, {}}};
        ReportSheetBlock anova;
        // F and Ft are neighbouring right-aligned columns of 1700 and 1338 width.
        anova.columns = {{u"Var"_s, {}, 3000}, {u"F"_s, {}, 1700, Qt::AlignRight},
                         {u"Ft"_s, {}, 1338, Qt::AlignRight}};
        // The error row leaves its Ft cell empty.
        anova.rows = {{u"Tra"_s, {u"F1"_s, u"FT1"_s}}, {u"Err"_s, {u"F2"_s, {}}}};
        definition.blocks = {
            ReportFieldsBlock{u"Trat"_s, {{u"STrat"_s, u"STRAT"_s}, {u"Stima"_s, {}}}, Qt::AlignRight},
            ReportFieldsBlock{u"Prec"_s, {{u"P"_s, u"PREC"_s}}, Qt::AlignRight},
            anova,
        };
        Report report(definition);
        ReportDatabase::Data data;
        data.results = {{u"STRAT"_s, u"0.055"_s}, {u"PREC"_s, u"12.787"_s}, {u"F1"_s, u"0.150"_s},
                        {u"FT1"_s, u"5.20 (NS)"_s}, {u"F2"_s, u"139.000"_s}};
        report.setData(data);
        // Each call finds the item by text and returns where its ink ends on the right.
        const auto right = [&](const QString &text) { return inkRight(find(report, text).item); };
        // Labels of different lengths in the two field blocks do not shift the values: 0.055 and
        // 12.787 end together.
        QCOMPARE(right(u"0.055"_s), right(u"12.787"_s));
        QCOMPARE(right(u"0.150"_s), right(u"139.000"_s));
        // Cells end at the right edge of their column heading.
        QCOMPARE(right(u"0.150"_s), right(u"F"_s));
        QCOMPARE(right(u"5.20 (NS)"_s), right(u"Ft"_s));
        const ReportItem ft = find(report, u"Ft"_s).item;
        // The left edge of the Ft text lies more than 400 units right of where F ends.
        QVERIFY(inkRight(ft) - textWidth(ft) - right(u"F"_s) > 400);
    }

    // A number never breaks inside its cell: the F of a nearly perfect calibration line prints
    // on one line in either language, its column widened inside the page, and the words of
    // the sheet's labels and headings stay whole. Numbers too wide for the page together print
    // in a smaller font, still whole and inside the margins.
    void numberNeverBreaks_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("numero");
        QTest::newRow("Italian") << 0 << u"321337771104452,400"_s;
        QTest::newRow("English") << 1 << u"321337771104452.400"_s;
        // Longer than 20 characters, so this row is the only wide one.
        QTest::newRow("too wide, smaller font") << 0 << u"-32133777110445227334612,400 (S)"_s;
    }

    void numberNeverBreaks()
    {
        QFETCH(int, lingua);
        QFETCH(QString, numero);
        // CRTara provides the sheet with F, deviance and variance columns.
        Report report(CRTara());
        if (lingua == 1)
            report.setEnglishTexts();
        report.setPrintDateSuppressed(true);
        ReportDatabase::Data data;
        // Every results field gets a value, so no column is sized by an empty cell.
        for (const QString &field : report.definition().resultsFields())
            data.results.insert(field, u"119,680"_s);
        data.results[u"REG_F"_s] = numero;
        const bool wide = numero.size() > 20;
        if (wide) {
            // In the wide case four more fields take the long number, so together the columns
            // cannot fit the page at full size.
            for (const QString &field : {u"REG_DEV"_s, u"REG_VAR"_s, u"TOT_DEV"_s, u"CUR_F"_s})
                data.results[field] = numero;
        }
        report.setData(data);

        const Found f = find(report, numero);
        QVERIFY2(f.page >= 0, qPrintable(allPages(report)));
        // The font scale drops below 1 only in the wide case.
        QCOMPARE(f.item.fontScale < 1, wide);
        QVERIFY2(misprinted(report).isEmpty(), qPrintable(misprinted(report)));
        // True when the word appears as a blank-separated token of some item on the F page, so it
        // was not split.
        const auto whole = [&](const QString &word) {
            for (const ReportItem &item : report.pages()[f.page].items) {
                if (item.text.split(u' ').contains(word))
                    return true;
            }
            return false;
        };
        for (const QString &word : lingua == 1 ? QStringList{u"Regression"_s, u"Curvature"_s, u"Variance"_s, u"Significance"_s}
                                               : QStringList{u"Regressione"_s, u"Curvatura"_s, u"Varianza"_s, u"Signif."_s})
            QVERIFY2(whole(word), qPrintable(word));
        // The F column's number still shares its right edge with the column's heading.
        double right = 0;
        // The number may print in several cells; the rightmost copy is compared with the heading.
        for (const ReportItem &item : report.pages()[f.page].items) {
            if (item.text == numero)
                right = std::max(right, inkRight(item));
        }
        QCOMPARE(right, inkRight(find(report, u"F"_s).item));
        if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS"))
            stampaPdf(report, u"/tmp/CRTara-F-%1.pdf"_s.arg(QString::fromLatin1(QTest::currentDataTag())).replace(u' ', u'_'));
    }

    // A text row taller than a page (a method of thousands of words) starts where the page has
    // got to and goes on over the pages between its lines: every word prints once, in order,
    // nothing over another text or the foot, and the layout takes seconds even for 1 MB.
    void longTextAcrossPages_data()
    {
        QTest::addColumn<int>("characters");
        QTest::newRow("6 000") << 6000;
        QTest::newRow("60 000") << 60000;
        QTest::newRow("1 000 000") << 1000000;
    }

    void longTextAcrossPages()
    {
        QFETCH(int, characters);
        QStringList words;
        // Words alternate between three and nine digits: i = 0 gives "m000" and i = 1 gives
        // "m000000001". Each word adds its length plus one blank, so the text reaches at least the
        // requested size.
        for (int length = 0, i = 0; length < characters; ++i) {
            words << u"m%1"_s.arg(i, i % 3 == 0 ? 3 : 9, 10, QChar(u'0'));
            length += int(words.last().size()) + 1;
        }
        // CRPrec prints the METODO result as a value beside its label.
        Report report(CRPrec());
        report.setPrintDateSuppressed(true);
        ReportDatabase::Data data;
        // Every results field gets a value so only METODO is long.
        for (const QString &field : report.definition().resultsFields())
            data.results.insert(field, u"1,000"_s);
        data.results[u"METODO"_s] = words.join(u' ');
        data.results[u"CONCLUSIONI"_s] = u"Conclusione"_s;
        // Six measurement rows keep the rest of the report short.
        for (int i = 1; i <= 6; ++i)
            data.rows.append({{u"NDATI"_s, i}, {u"COLA"_s, u"1,00%1"_s.arg(i)}});
        report.setData(data);

        QElapsedTimer clock;
        // The clock starts after setData, so it times pageCount(); QUORIN_TIME_FACTOR widens the
        // 8-second limit on slow machines.
        clock.start();
        QVERIFY(report.pageCount() > 1);
        QVERIFY2(clock.elapsed() < 8000 * QUORIN_TIME_FACTOR, qPrintable(u"%1 ms"_s.arg(clock.elapsed())));

        QStringList printed;
        Found start;
        for (int p = 0; p < report.pageCount(); ++p) {
            for (const ReportItem &item : report.pages()[p].items) {
                // Method words are the value items beginning with "m"; the first one marks where
                // the method starts.
                if (item.kind == ReportItem::Kind::Text && item.font == ReportFont::Value
                    && item.text.startsWith(u'm')) {
                    printed += item.text.split(u' ');
                    if (start.page < 0)
                        start = {p, item};
                }
            }
        }
        QCOMPARE(printed.size(), words.size());
        // Equal lists prove each word printed once and in order.
        QVERIFY(printed == words);
        // The method starts on the first page, under the title, beside its label.
        const Found label = find(report, u"Metodo analitico"_s);
        QCOMPARE(label.page, 0);
        QCOMPARE(start.page, 0);
        // The method's first line shares its top with the label beside it.
        QCOMPARE(label.item.rect.top(), start.item.rect.top());
        // The conclusion comes after the whole method, on the last page.
        QVERIFY(find(report, u"Conclusione"_s).page == report.pageCount() - 1);
        QVERIFY2(misprinted(report).isEmpty(), qPrintable(misprinted(report)));
        QVERIFY(noHeadingLast(report));
        if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS") && characters < 100000)
            stampaPdf(report, u"/tmp/CRPrec-metodo-%1.pdf"_s.arg(characters));
    }

    // --- printing ---

    // The PDF written from the report holds its texts, in either language.
    void pdfText_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Italian") << 0
                                 << QStringList{u"CONVALIDA DEL METODO ANALITICO"_s,
                                                u"Limite di determinazione"_s, u"0,016"_s,
                                                u"TEST LIMITI DI RILEVAZIONE / DETERMINAZIONE"_s, u"Limiti"_s};
        QTest::newRow("English") << 1
                                 << QStringList{u"VALIDATION OF ANALYTICAL METHOD"_s,
                                                u"Quantitation limit"_s, u"Conclusions:"_s,
                                                u"QUANTITATION LIMIT"_s, u"17/05/2024"_s};
    }

    void pdfText()
    {
        QFETCH(int, lingua);
        QFETCH(QStringList, texts);
        fillLaboratory(nuovoDatabase(m_dir, false));
        define().LinguaReport = qint16(lingua);
        define().StampaData = true;
        define().PathLogo = logoFile(300, 100);
        // 40 measurements for English, so the table is longer than in the Italian case.
        const auto report = limitsReport(datiLimi(lingua == 0 ? 10 : 40));
        QVERIFY(report);

        const QString pdf = m_dir.filePath(u"CRLimi-%1.pdf"_s.arg(lingua));
        // A high-resolution PDF printer writing to a file in the temporary folder.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(report->print(&printer));
        // QUORIN_SHOTS=<folder> keeps the rendered report, to look at its pages.
        if (qEnvironmentVariableIsSet("QUORIN_SHOTS"))
            QFile::copy(pdf, qEnvironmentVariable("QUORIN_SHOTS") + u"/CRLimi-%1.pdf"_s.arg(lingua));

        QProcess pdftotext;
        // "-layout" keeps the line layout and "-" sends the text to standard output.
        pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        // Waits at most 10 seconds for the converter.
        QVERIFY(pdftotext.waitForFinished(10000));
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        for (const QString &t : texts)
            QVERIFY2(text.contains(t), qPrintable(t));
        // pdftotext ends each page with a form feed, so the count of form feeds equals the
        // report's pages.
        QCOMPARE(text.count(u'\f'), report->pageCount());
    }

    // "&Imposta stampante..." chooses a printer for later: no "Print" title or button.
    void printerSetupDialog()
    {
        QPrinter printer;
        const auto dialog = Dialogs::printerSetupDialog(&printer, nullptr);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->windowTitle(), u"Imposta stampante"_s);
        QStringList testi;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isVisible())
                testi << button->text().remove(u'&');
        }
        // Only OK and Annulla are expected among the visible buttons.
        QVERIFY2(testi.contains(u"OK"_s) && testi.contains(u"Annulla"_s), qPrintable(testi.join(u", "_s)));
        QVERIFY2(!testi.contains(u"Print"_s) && !testi.contains(u"Stampa"_s), qPrintable(testi.join(u", "_s)));
        dialog->reject();
    }

    // Without a printer the viewer's print button writes a PDF file named in the file dialog.
    void viewerPrintsToPdf()
    {
        // With a printer installed the button opens the printer dialog, which cannot be scripted
        // here.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: the print button shows the printer dialog");
        const auto report = viewedReport();
        QVERIFY(report.view);
        ReportView &view = *report.view;
        QCOMPARE(view.pageCount(), report.report->pageCount());

        ScriptedDialogsGuard dialogs;
        // No file name is queued, so the file dialog answers as cancelled and nothing prints.
        QVERIFY(!view.printReport());   // the file dialog cancelled
        const QString pdf = m_dir.filePath(u"stampa"_s);
        // The name has no extension; the dialog's default suffix adds ".pdf".
        dialogs->fileNames.enqueue(pdf);
        QVERIFY(view.printReport());
        QVERIFY(QFileInfo(pdf + u".pdf"_s).size() > 0);
        QCOMPARE(dialogs->fileRequests.last().defaultSuffix, u"pdf"_s);
        QVERIFY(dialogs->messages.isEmpty());

        // A folder that does not exist makes printing fail with one critical message.
        dialogs->fileNames.enqueue(m_dir.filePath(u"nessuna/cartella/stampa.pdf"_s));
        QVERIFY(!view.printReport());
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Critical);
    }

    // A PDF print that does not end whole (a full disk cuts the file) is reported, and the
    // PDF of the same name from before stays byte for byte; a whole one replaces it.
    void viewerPdfWholeOrNothing_data()
    {
        QTest::addColumn<int>("keep");   // bytes of the new PDF the disk took; -1 for all
        QTest::newRow("whole") << -1;
        // The file is cut to 5000 bytes.
        QTest::newRow("cut before its end") << 5000;
        // Negative values cut that many bytes off the end: -20 leaves the file 20 bytes short.
        QTest::newRow("last bytes missing") << -20;
        QTest::newRow("empty") << 0;
    }

    void viewerPdfWholeOrNothing()
    {
        QFETCH(int, keep);
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: the print button shows the printer dialog");
        const auto report = viewedReport();
        QVERIFY(report.view);
        ReportView &view = *report.view;
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"CRLimi.pdf"_s);
        // Earlier content that must survive a failed print byte for byte.
        const QByteArray old = "%PDF-1.4 the earlier print";
        {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // The hook gets the temporary file the PDF is written to, before it takes the target's
        // place, and cuts it as the row says.
        PdfOutput::setAfterPrint([keep](const QString &temporary) {
            if (keep != -1)
                QFile::resize(temporary, keep >= 0 ? keep : QFileInfo(temporary).size() + keep);
        });
        ScriptedDialogsGuard dialogs;
        dialogs->fileNames.enqueue(pdf);
        const bool printed = view.printReport();
        // Cleared right after printing, before any check can return early and leave the hook on
        // for later tests.
        PdfOutput::setAfterPrint({});

        // Only the whole file counts as printed.
        QCOMPARE(printed, keep == -1);
        // The folder holds only the target; no temporary or hidden file is left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{u"CRLimi.pdf"_s});
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (printed) {
            QVERIFY(dialogs->messages.isEmpty());
            // A replaced file must be a whole PDF and more than 1000 bytes.
            QVERIFY(pdfIsWhole(pdf));
            QVERIFY(file.size() > 1000);
            return;
        }
        // A failed print leaves the earlier bytes untouched.
        QCOMPARE(file.readAll(), old);
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Critical);
        QCOMPARE(dialogs->messages[0].text,
                 u"Impossibile stampare il report su %1.\n\nIl file non è stato scritto per "
                 u"intero: forse il disco è pieno."_s.arg(pdf));
    }

    // A PDF that cannot be written says why, and the old file stays.
    void viewerPdfSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("folder that cannot be written") << u"folder"_s;
        QTest::newRow("disk full") << u"full"_s;
    }

    void viewerPdfSaysWhy()
    {
        QFETCH(QString, fault);
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed: the print button shows the printer dialog");
        const auto report = viewedReport();
        QVERIFY(report.view);
        QTemporaryDir folder;
        QString target = folder.filePath(u"Stampe"_s);
        QString reason;
        if (fault == u"full") {
            QVERIFY(QDir().mkpath(target));
            // Free space is reported as 1000 bytes, too little for the report.
            ScritturaFile::simulaSpazioLibero(1000);
            // The reason is checked only up to "su", as the total size that follows depends on the
            // PDF.
            reason = u"Il file non è stato scritto per intero: forse il disco è pieno (scritti "
                     u"1000 byte su "_s;
        } else if (geteuid() == 0) {
            // The superuser writes in any folder, but not below a regular file.
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            reason = u"La cartella %1 non esiste"_s.arg(target);
        } else {
            QVERIFY(QDir().mkpath(target));
            // Read and execute only, so the owner cannot create files in it.
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ExeOwner));
            reason = u"Permessi insufficienti per scrivere nella cartella %1"_s.arg(target);
        }
        const QString pdf = target + u"/CRLimi.pdf"_s;
        ScriptedDialogsGuard dialogs;
        dialogs->fileNames.enqueue(pdf);
        const bool printed = report.view->printReport();
        // The free-space simulation is reset, and write permission is restored so QTemporaryDir
        // can remove the folder.
        ScritturaFile::simulaSpazioLibero(std::nullopt);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!printed);
        // No PDF is left at the target after the failure.
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Critical);
        const QString text = dialogs->messages[0].text;
        // The message starts with the target and the reason, which the root branch gives as a
        // folder that does not exist.
        QVERIFY2(text.startsWith(u"Impossibile stampare il report su %1.\n\n"_s.arg(pdf) + reason),
                 qPrintable(text));
        QVERIFY(text.endsWith(u"."_s));
        // A full disk leaves no partial or temporary file in the folder.
        if (fault == u"full")
            QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Two copies of the program printing different documents at the same time on one
    // database: each report holds its own document's records, never the other's.
    void twoCopiesPrinting()
    {
        const QString path = nuovoDatabase(m_dir, false);
        // Both threads wait here, so their stagings start at the same moment.
        std::latch together(2);
        const auto copy = [path, &together](const QString &metodo, QString *fault) {
            // The row count is the length of the method name, 8 for one copy and 15 for the other,
            // so a mix of records shows as a wrong count.
            DatiStampaLimi dati = datiLimi(metodo.size());
            dati.intestazione.metodo = metodo;
            const ReportStaging staging = StagingLimi(dati, 0);
            together.arrive_and_wait();
            // Up to 100 prints per copy, stopping at its first fault.
            for (int i = 0; i < 100 && fault->isEmpty(); ++i) {
                ReportDatabase::Data data;
                // stageAndRead returns an error object on failure, and otherwise fills data with
                // what it read back.
                if (auto error = ReportDatabase::stageAndRead(
                        path, staging.TabellaRisultati, staging.Risultati, staging.TabellaDati,
                        staging.Righe, CRLimi(), data))
                    *fault = error->text;
                else if (data.results.value(u"METODO"_s).toString() != metodo
                         || data.rows.size() != metodo.size())
                    *fault = u"print %1 of %2 shows %3 with %4 rows"_s.arg(i).arg(
                        metodo, data.results.value(u"METODO"_s).toString(),
                        QString::number(data.rows.size()));
            }
        };
        QString faultA;
        QString faultB;
        // Each thread writes only its own fault string, read here after both threads have
        // finished.
        std::unique_ptr<QThread> a(QThread::create(copy, u"Metodo A"_s, &faultA));
        std::unique_ptr<QThread> b(QThread::create(copy, u"Metodo B, altro"_s, &faultB));
        a->start();
        b->start();
        // Each copy has at most 60 seconds.
        QVERIFY(a->wait(60000) && b->wait(60000));
        QVERIFY2(faultA.isEmpty(), qPrintable(faultA));
        QVERIFY2(faultB.isEmpty(), qPrintable(faultB));
    }

    // The laboratory window and the reports read and write the same record, whatever its ID.
    void laboratoryRecordOfAnyId()
    {
        const QString path = nuovoDatabase(m_dir, false);
        {
            Database db(path);
            // The laboratory record no longer has ID 1.
            QVERIFY(db.exec(u"UPDATE Anagrafica SET ID = 7"_s));
        }
        Anagrafica record;
        record.campi[0] = u"Laboratorio Sette"_s;
        record.noLogo = true;
        ErroreAnagrafica errore;
        // ScriviAnagrafica writes the record at whatever ID it has.
        QVERIFY(ScriviAnagrafica(path, record, errore));
        const auto report = limitsReport(datiLimi());
        QVERIFY(report);
        // The report's first line is the name just written, so the report reads the record at ID
        // 7.
        QCOMPARE(report->pageText(0).first(), u"Laboratorio Sette"_s);
    }

    // The viewer moves through the pages of a long report.
    void viewerPages()
    {
        fillLaboratory(nuovoDatabase(m_dir, false));
        // 99 measurements fill two pages.
        const auto report = limitsReport(datiLimi(99));
        QVERIFY(report);
        QCOMPARE(report->pageCount(), 2);
        ReportView view;
        view.setReport(report.get());
        // Pages are numbered from 1.
        QCOMPARE(view.currentPage(), 1);
        view.findChild<QAction *>(u"actionUltimaPagina"_s)->trigger();
        QCOMPARE(view.currentPage(), 2);
        QCOMPARE(view.findChild<QSpinBox *>(u"ReportPage"_s)->value(), 2);
        // Moving on from the last page keeps it.
        view.findChild<QAction *>(u"actionPaginaSuccessiva"_s)->trigger();
        QCOMPARE(view.currentPage(), 2);
        // Setting the spin box moves the view to that page.
        view.findChild<QSpinBox *>(u"ReportPage"_s)->setValue(1);
        QCOMPARE(view.currentPage(), 1);
    }

    // --- the report-language dialog ---

    void languageDialog()
    {
        define().LinguaReport = 0;
        define().StampaData = false;
        {
            MyPrintLanDlg dialog;
            QCOMPARE(dialog.windowTitle(), u"Parametri report"_s);
            // Opening the dialog switches the language to English.
            QCOMPARE(define().LinguaReport, qint16(1));     // every opening starts in English
            QVERIFY(dialog.OptLan(1)->isChecked());
            // Command2 is hidden.
            QVERIFY(!dialog.findChild<QPushButton *>(u"Command2"_s)->isVisibleTo(&dialog));
            // The language option writes define().LinguaReport at once.
            dialog.OptLan(0)->click();
            QCOMPARE(define().LinguaReport, qint16(0));
            dialog.ChkDate()->setChecked(true);
            // Cancelling keeps the date flag unchanged, but the language already clicked stays.
            dialog.reject();                                // Annulla or the close box
            QCOMPARE(define().StampaData, false);
            QCOMPARE(define().LinguaReport, qint16(0));
        }
        {
            MyPrintLanDlg dialog;
            // The date box starts unchecked on each opening, whatever was chosen before.
            QVERIFY(!dialog.ChkDate()->isChecked());
            dialog.ChkDate()->setChecked(true);
            // Command1 accepts and stores the checked date flag; the language is English from the
            // opening.
            dialog.findChild<QPushButton *>(u"Command1"_s)->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(define().StampaData, true);
            QCOMPARE(define().LinguaReport, qint16(1));
        }
        {
            MyPrintLanDlg dialog;
            QVERIFY(!dialog.ChkDate()->isChecked());
            dialog.findChild<QPushButton *>(u"Command1"_s)->click();
            // Accepting with the box unchecked stores false.
            QCOMPARE(define().StampaData, false);
        }
    }

    // --- the viewer window ---

    void viewerLayout()
    {
        frmRepView viewer;
        QCOMPARE(viewer.windowTitle(), u"Anteprima di stampa"_s);
        viewer.resize(800, 600);
        // Form_Resize is called after each resize to lay the widgets out.
        viewer.Form_Resize();
        // The viewer fills the width and stops 40 pixels above the bottom.
        QCOMPARE(viewer.CRViewer1()->geometry(), QRect(0, 0, 800, 560));
        // The close button sits 93 pixels from the right edge and 7 pixels below the viewer.
        QCOMPARE(viewer.cmdChiudi()->geometry(), QRect(800 - 93, 567, 67, 27));
        QCOMPARE(viewer.cmdChiudi()->text(), u"Chiudi"_s);
        viewer.resize(800, 30);
        viewer.Form_Resize();
        // With only 30 pixels the viewer's height stops at 0, and the button keeps 7 pixels below
        // it, so its top is 7.
        QCOMPARE(viewer.CRViewer1()->geometry(), QRect(0, 0, 800, 0));
        QCOMPARE(viewer.cmdChiudi()->geometry().top(), 7);
    }

    // MyShow returns when the viewer closes, with the report released.
    void viewerReleasesReport()
    {
        fillLaboratory(nuovoDatabase(m_dir, false));
        auto report = limitsReport(datiLimi());
        QVERIFY(report);
        int pages = 0;
        // The callback runs once the viewer is shown modally; it records the pages and closes the
        // viewer.
        onModal<frmRepView>([&](frmRepView *viewer) {
            pages = viewer->CRViewer1()->pageCount();
            viewer->close();
        });
        frmRepView viewer;
        // MyShow blocks until the viewer closes.
        viewer.MyShow(report);
        QCOMPARE(pages, 1);
        // The pointer passed to MyShow is empty afterwards, so the viewer took the report.
        QVERIFY(!report);
    }

    // The print command end to end: the dialog, the staging, the viewer.
    void printCommand()
    {
        const QString path = nuovoDatabase(m_dir, false);
        fillLaboratory(path);
        bool dialogSeen = false;
        int pages = 0;
        QString firstLine;
        // Runs when the language dialog opens: Italian, date on, then accept.
        onModal<MyPrintLanDlg>([&](MyPrintLanDlg *dialog) {
            dialogSeen = true;
            dialog->OptLan(0)->click();
            dialog->ChkDate()->setChecked(true);
            // Armed only inside the dialog callback, so it waits for the viewer that opens after
            // the dialog.
            onModal<frmRepView>([&](frmRepView *viewer) {
                pages = viewer->CRViewer1()->pageCount();
                const Report *report = viewer->CRViewer1()->report();
                firstLine = report ? report->pageText(0).value(4) : QString();
                viewer->cmdChiudi()->click();
            });
            dialog->findChild<QPushButton *>(u"Command1"_s)->click();
        });
        ScriptedDialogsGuard dialogs;
        Limi w;
        for (int r = 1; r <= 10; ++r)
            w.GridData->setCellValue(1, r, r / 100.0);
        // The limits are computed before the print command stages them.
        w.CalcLimi();
        w.FileStampa_Click();
        w.azzeraModifiche();
        QVERIFY(dialogSeen);
        QCOMPARE(pages, 1);
        QCOMPARE(firstLine, u"20100 Milano"_s);
        QVERIFY(dialogs->messages.isEmpty());
        // The choices made in the dialog stay in the settings.
        QCOMPARE(define().LinguaReport, qint16(0));
        QCOMPARE(define().StampaData, true);
        // All ten grid values were staged.
        QCOMPARE(rows(path, u"SELECT COUNT(*) FROM LimiTabella"_s).value(0).value(0).toInt(), 10);
    }

    // The engine serves the other reports' blocks: a sheet of results fields and a table
    // whose row numbers restart, in stored order.
    void sheetAndTable()
    {
        const QString path = nuovoDatabase(m_dir, false);
        ReportStaging staging;
        staging.TabellaRisultati = u"Tara"_s;
        staging.TabellaDati = u"TaraTabella"_s;
        // The description fields are built from four values: method, analyte, sample and unit.
        staging.Risultati = CampiDescrizione({u"M"_s, u"A"_s, u"C"_s, u"mg/l"_s});
        // "  (S)" is not a number, so it must print as it is.
        staging.Risultati += CampiStaging{{u"REG_DEV"_s, u"10,5"_s}, {u"REG_FT"_s, u"  (S)"_s},
                                          {u"ERR_DEV"_s, u"0,25"_s}};
        // Two rows each of concentrations 1 and 2, all with value 0,5.
        for (const char *conc : {"1", "1", "2", "2"})
            staging.Righe.append({{u"VALORE"_s, u"0,5"_s}, {u"CONC"_s, QString::fromLatin1(conc)}});
        // stage returns an empty result on success.
        QVERIFY(!ReportDatabase::stage(path, staging.TabellaRisultati, staging.Risultati,
                                       staging.TabellaDati, staging.Righe));
        const auto ndati = rows(path, u"SELECT NDATI FROM TaraTabella ORDER BY rowid"_s);
        // NDATI has one entry per staged row.
        QCOMPARE(ndati.size(), 4);

        ReportDefinition d;
        d.name = u"Prova"_s;
        d.resultsTable = u"Tara"_s;
        d.dataTable = u"TaraTabella"_s;
        d.texts = {{u"Var"_s, u"Variazione"_s, u"Variation"_s}, {u"Dev"_s, u"Devianza"_s, u"Deviance"_s},
                   {u"Sig"_s, u"Significatività"_s, {}}, {u"Reg"_s, u"Regressione"_s, u"Regression"_s},
                   {u"Err"_s, u"Errore"_s, u"Error"_s}, {u"Val"_s, u"Valori"_s, u"Values"_s},
                   {u"Conc"_s, u"Concentrazione"_s, u"Concentration"_s}};
        // A sheet of results fields and a table of data columns, both without a heading.
        d.blocks = {
            ReportSheetBlock{{},
                             {{u"Var"_s, {}, 2000}, {u"Dev"_s, {}, 1800, Qt::AlignRight, true},
                              {u"Sig"_s, {}, 1800}},
                             {{u"Reg"_s, {u"REG_DEV"_s, u"REG_FT"_s}}, {u"Err"_s, {u"ERR_DEV"_s, {}}}}},
            ReportTableBlock{{},
                             {{u"Conc"_s, u"CONC"_s, 2000, Qt::AlignRight, true},
                              {u"Val"_s, u"VALORE"_s, 1800, Qt::AlignRight, true}}},
        };
        Report report(d);
        report.setDatabasePath(path);
        report.setEnglishTexts();
        // Two decimals with a comma.
        report.setNumericFormat(2, u","_s);
        report.setPrintDateSuppressed(true);
        // load returns an empty result on success.
        QVERIFY(!report.load());
        // 10,5 prints as 10,50 and "  (S)" unchanged; concentration 1 prints as 1,00.
        // Significatività has no English text, so the Italian one stays. The table keeps stored
        // order and the page ends with its footer "1 / 1".
        QCOMPARE(report.pageText(0),
                 (QStringList{u"Variation | Deviance | Significatività"_s,
                              u"Regression | 10,50 |   (S)"_s, u"Error | 0,25"_s,
                              u"Concentration | Values"_s, u"1,00 | 0,50"_s, u"1,00 | 0,50"_s,
                              u"2,00 | 0,50"_s, u"2,00 | 0,50"_s, u"1 / 1"_s}));
    }
};

// QTEST_MAIN creates the application and runs the test slots in their declared order.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
