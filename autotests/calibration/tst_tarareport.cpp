/*
 * Tests the calibration window's print path. A stored .TAR document is opened through a scripted
 * file dialog and staged into a fresh database, and the staged Tara record and TaraTabella rows
 * are checked. It also checks that every printed field is staged, how concentrations are
 * formatted, the laid-out pages in two languages, the PDF name, and the whole print command
 * through the language dialog and the viewer. init builds a new Tara window for each test, and
 * cleanup clears its modifications before destroying it. initTestCase sets a comma decimal
 * separator, which every expected number string relies on.
 */
#include "autotests/TestSupport.h"
#include "app/Startup.h"
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "platform/db/Database.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/frmRepView.h"
#include "validation/calibration/CRTara.h"
#include "validation/calibration/Tara.h"
#include "validation/common/FinestraTest.h"
#include "frame/TestWindowRegistry.h"

#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

class TestTaraReport : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case, serving as the document folder and holding each new database.
    QTemporaryDir m_dir;
    // Recreated by init for every test function, so no state carries over between tests.
    std::unique_ptr<Tara> m_tara;

    // The window with a document opened and calculated.
    void apri(const QString &name)
    {
        // The queued file name answers the open dialog, and any message box raised while opening
        // or calculating fails the test.
        ScriptedDialogsGuard dialogs;
        dialogs->fileNames.enqueue(dataPath(name));
        QVERIFY(m_tara->FileApri_Click());
        QVERIFY(dialogs->messages.isEmpty());
    }

    // Sets the report language globally before staging, then fixes the print date so the laid-out
    // pages can match stored text on any day; returns null when PreparaStampa fails, leaving the
    // check to the caller.
    std::unique_ptr<Report> prepara(int lingua)
    {
        define().LinguaReport = qint16(lingua);
        auto report = PreparaStampa(nullptr, m_tara->stagingReport(lingua), CRTara(),
                                    m_tara->GridData->decimals(), false);
        if (report)
            report->setPrintDate(QDate(2024, 5, 17));
        return report;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        InizializzaCostanti();
        define().SepDecimale = u","_s;
        define().CartellaDoc = m_dir.path() + u"/"_s;
        registerTestWindows();
    }

    void init()
    {
        impostazioniStampaDiProva();
        m_tara = std::make_unique<Tara>();
    }

    void cleanup()
    {
        m_tara->azzeraModifiche();
        m_tara.reset();
    }

    // TaraTabella: the responses level by level, NDATI restarting at 1, the concentration in
    // its general form; the Tara record: labels, sheet and the conclusion of the language.
    void staging()
    {
        apri(u"tara_decrescente.TAR"_s);
        // A header with trailing zeros, so the first level must be staged as "0,25" rather than
        // "0,250".
        m_tara->GridData->setColumnHeader(1, u"0,250"_s);
        const QString path = nuovoDatabase(m_dir);
        // Staging runs three times into the same database, yet each pass finds exactly one Tara
        // record and TaraTabella ends with 16 rows, so each staging replaces the earlier rows
        // instead of appending to them.
        for (int lingua : {0, 1, 2}) {
            ScriptedDialogsGuard dialogs;
            QVERIFY(PreparaStampa(nullptr, m_tara->stagingReport(lingua), CRTara(),
                                  m_tara->GridData->decimals(), false));
            const auto record = rows(path, u"SELECT ID, METODO, UM, R, A, B, PROP1, PROP2, REG_DEV, "
                                           u"REG_GDL, REG_F, REG_FT, CUR_FT, ERR_VAR, TOT_DEV, TOT_GDL, "
                                           u"CONCLUSIONI, NGRUPPI FROM Tara"_s);
            QCOMPARE(record.size(), 1);
            const QVariantList r = record.first();
            QCOMPARE(r.at(0).toInt(), 1);
            QCOMPARE(r.at(1).toString(), u"Metodo decrescente"_s);
            QCOMPARE(r.at(2).toString(), u"ppm"_s);
            QCOMPARE(r.at(3).toString(), u"-1,000"_s);
            QCOMPARE(r.at(4).toString(), u"10,013"_s);
            QCOMPARE(r.at(5).toString(), u"-3,007"_s);
            QCOMPARE(r.at(6).toString(), u"10,050"_s);
            QCOMPARE(r.at(7).toString(), u"9,975"_s);
            QCOMPARE(r.at(8).toString(), u"45,224"_s);
            QCOMPARE(r.at(9).toString(), u"1"_s);
            QCOMPARE(r.at(10).toString(), u"47899,144"_s);
            QCOMPARE(r.at(11).toString(), u"  (S)"_s);
            QCOMPARE(r.at(12).toString(), u" (NS)"_s);
            QCOMPARE(r.at(13).toString(), u"0,001"_s);
            QCOMPARE(r.at(14).toString(), u"45,235"_s);
            QCOMPARE(r.at(15).toString(), u"15"_s);
            const QString conclusione = r.at(16).toString();
            // Language 2 stages an empty conclusion; languages 0 and 1 take their entry from
            // TestoConclusioni.
            if (lingua == 2)
                QVERIFY(conclusione.isEmpty());
            else
                QCOMPARE(conclusione, m_tara->TestoConclusioni[std::size_t(lingua)]);
            // NGRUPPI is never filled for this document and stays null.
            QVERIFY(r.at(17).isNull());
        }
        const auto tabella = rows(path, u"SELECT ID, NDATI, VALORE, CONC, UM FROM TaraTabella ORDER BY rowid"_s);
        // 4 levels × 4 responses in rowid order: row j*4+i holds grid cell (j+1, i+1), e.g. row 5
        // is the second response of the second level, with NDATI 2 and concentration "1".
        QCOMPARE(tabella.size(), 16);
        const QStringList conc{u"0,25"_s, u"1"_s, u"1,5"_s, u"2"_s};
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                const QVariantList &row = tabella.at(j * 4 + i);
                QCOMPARE(row.at(0).toInt(), 1);
                QCOMPARE(row.at(1).toInt(), i + 1);
                QCOMPARE(row.at(2).toString(), m_tara->GridData->cellText(j + 1, i + 1));
                QCOMPARE(row.at(3).toString(), conc.at(j));
                QCOMPARE(row.at(4).toString(), u"ppm"_s);
            }
        }
    }

    // Every field the report prints is staged: the results fields in the record, the data
    // fields in each row, so that no misspelt field prints a blank.
    void campiStampati()
    {
        apri(u"tara_esatta.TAR"_s);
        const ReportDefinition definizione = CRTara();
        const ReportStaging staging = m_tara->stagingReport(0);
        QStringList record;
        for (const auto &campo : staging.Risultati)
            record.append(campo.first);
        for (const QString &campo : definizione.resultsFields())
            QVERIFY2(record.contains(campo), qPrintable(campo));
        // The staged table names must match the definition's, or the report would read other
        // tables.
        QCOMPARE(definizione.resultsTable, staging.TabellaRisultati);
        QCOMPARE(definizione.dataTable, staging.TabellaDati);
        // tara_esatta yields 9 data rows, and each of them must carry every data field.
        QCOMPARE(staging.Righe.size(), 9);
        for (const CampiStaging &riga : staging.Righe) {
            QStringList campi;
            for (const auto &campo : riga)
                campi.append(campo.first);
            for (const QString &campo : definizione.dataFields())
                QVERIFY2(campi.contains(campo), qPrintable(campo));
        }
    }

    void concentrazioneStaging_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("conc");
        // Cases: trailing zeros are dropped, no exponent is ever used, the result is rounded to 15
        // significant digits (…3456 becomes …346, and nineteen nines become 1 followed by 19
        // zeros), and a non-number or a point-separated value gives an empty string.
        QTest::newRow("whole") << u"1,000"_s << u"1"_s;
        QTest::newRow("trailing zeros") << u"0,250"_s << u"0,25"_s;
        QTest::newRow("large") << u"1234567,125"_s << u"1234567,125"_s;
        QTest::newRow("small, no exponent") << u"0,00005"_s << u"0,00005"_s;
        QTest::newRow("very small") << u"0,000000012"_s << u"0,000000012"_s;
        QTest::newRow("15 significant digits") << u"0,1234567890123456"_s << u"0,123456789012346"_s;
        QTest::newRow("large, no exponent") << u"9999999999999999999"_s << u"10000000000000000000"_s;
        QTest::newRow("not a number") << u"abc"_s << QString();
        QTest::newRow("point in a comma locale") << u"1.5"_s << QString();
    }

    void concentrazioneStaging()
    {
        QFETCH(QString, header);
        QFETCH(QString, conc);
        QCOMPARE(ConcentrazioneStaging(header), conc);
    }

    // The laid-out report in both languages, against the stored pages.
    void testoReport_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("file");
        QTest::newRow("Italian") << 0 << u"CRTara-it.txt"_s;
        QTest::newRow("English") << 1 << u"CRTara-en.txt"_s;
    }

    void testoReport()
    {
        QFETCH(int, lingua);
        QFETCH(QString, file);
        apri(u"tara_proporzionale.TAR"_s);
        // Only a fresh database is needed here; its path is not queried.
        nuovoDatabase(m_dir);
        ScriptedDialogsGuard dialogs;
        const auto report = prepara(lingua);
        QVERIFY(report);
        QVERIFY(dialogs->messages.isEmpty());
        // The third argument differs by language, e.g. /tmp/CRTara-1.pdf for English.
        QVERIFY(confrontaPagine(*report, dataPath(u"report/"_s + file),
                                u"/tmp/CRTara-%1.pdf"_s.arg(lingua)));
    }

    // A print to PDF is named after the document, or after the caption of a new one.
    void nomeStampa()
    {
        // With no file open the name comes from the caption; a widget that is not a Tara window
        // gives an empty name.
        QCOMPARE(NomeStampa(m_tara.get()), u"Taratura - no file"_s);
        apri(u"tara_esatta.TAR"_s);
        QCOMPARE(NomeStampa(m_tara.get()), u"tara_esatta"_s);
        QWidget other;
        QVERIFY(NomeStampa(&other).isEmpty());
    }

    // "&Stampa..." end to end: the language dialog, the staging, the viewer.
    void comandoStampa()
    {
        apri(u"tara_esatta.TAR"_s);
        const QString path = nuovoDatabase(m_dir);
        bool dialogSeen = false;
        bool stampato = false;
        QStringList pagina;
        // The handlers nest: the language dialog's handler registers the viewer's before
        // rejecting, because the viewer opens only after the dialog closes. Language 1 is already
        // selected when the dialog shows.
        onModal<MyPrintLanDlg>([&](MyPrintLanDlg *dialog) {
            dialogSeen = true;
            QCOMPARE(define().LinguaReport, qint16(1));
            onModal<frmRepView>([&](frmRepView *viewer) {
                // The first page's text is captured while the viewer is still open, for the checks
                // after the command returns.
                if (const Report *report = viewer->CRViewer1()->report())
                    pagina = report->pageText(0);
                // A print is attempted only on a machine with no printer, and the PDF checks below
                // run only when it succeeded.
                if (QPrinterInfo::availablePrinters().isEmpty())
                    stampato = viewer->CRViewer1()->printReport();
                viewer->cmdChiudi()->click();
            });
            // Closed without OK: the report is printed all the same, in English.
            dialog->reject();
        });
        ScriptedDialogsGuard dialogs;
        const QString pdf = m_dir.filePath(u"taratura.pdf"_s);
        // Answers the save dialog of a PDF print; it stays unused when no print is attempted.
        dialogs->fileNames.enqueue(pdf);
        QVERIFY(m_tara->FileStampa->isEnabled());
        m_tara->FileStampa->trigger();
        QVERIFY(dialogSeen);
        QVERIFY(dialogs->messages.isEmpty());
        if (stampato) {
            // The PDF is offered under the document's name and carries the report's title.
            QCOMPARE(dialogs->fileRequests.last().fileName, u"tara_esatta.pdf"_s);
            QProcess info;
            info.start(u"pdfinfo"_s, {pdf});
            QVERIFY(info.waitForFinished(10000));
            const QString out = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(out.contains(QRegularExpression(u"Title:\\s+VALIDATION OF ANALYTICAL METHOD\n"_s)),
                     qPrintable(out));
        }
        QVERIFY(pagina.contains(u"CALIBRATION"_s));
        QVERIFY(pagina.contains(u"Regression | 24,000 | 1 | 24,000 |       S        |   (S)"_s));
        // The command staged the document's 9 data rows, as campiStampati counts them.
        QCOMPARE(rows(path, u"SELECT COUNT(*) FROM TaraTabella"_s).value(0).value(0).toInt(), 9);
        // Printing must not leave the document marked as modified.
        QVERIFY(!m_tara->modificato());
    }
};

QTEST_MAIN(TestTaraReport)
#include "tst_tarareport.moc"
