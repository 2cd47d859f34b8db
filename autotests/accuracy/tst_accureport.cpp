/*
 * Tests for the accuracy window. Each test fills the window's level grids and runs its calculation
 * through calcola, then checks three results: the records staged into a new database, which report
 * the print command picks, and the laid-out report pages compared with stored text pages. init
 * builds a fresh Accu for every test. cleanup clears its modifications before destroying it. The
 * temporary directory is shared by the whole run and holds every database that newDatabase
 * creates.
 */
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "app/Startup.h"
#include "frame/Define.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/frmRepView.h"
#include "validation/accuracy/Accu.h"
#include "frame/TestWindowRegistry.h"
#include "validation/accuracy/CRAccu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using Livelli = QList<QList<double>>;

class TestAccuReport : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole run: initTestCase starts the test windows in it, and every newDatabase
    // call adds a database file under it.
    QTemporaryDir m_dir;
    // Recreated by init and released by cleanup, so no test sees another's grid values or option.
    std::unique_ptr<Accu> m_accu;

    // The laboratory of the stored accuracy pages, without a postcode.
    QString newDatabase()
    {
        const QString path = nuovoDatabase(m_dir, false);
        Database db(path);
        // Only the record with ID 1 is changed. The path is returned so that callers can query the
        // same file after staging.
        db.exec(u"UPDATE Anagrafica SET AZIENDA = ?, CITTA = ?, NOLOGOFLAG = ? WHERE ID = 1"_s,
                {u"Laboratorio Analisi Rossi S.r.l."_s, u"Milano"_s, 1});
        return path;
    }

    // The levels typed as weighed 100 and found = the recovery, then calculated.
    void calcola(const Livelli &livelli, const QString &unita)
    {
        Accu &w = *m_accu;
        w.aInputData[0]->setText(u"HPLC-UV"_s);
        w.aInputData[1]->setText(u"Caffeina"_s);
        w.aInputData[2]->setText(u"Bevanda energetica"_s);
        w.aInputData[3]->setText(unita);
        // Exactly three level lists select Option3. Any other count selects Option1, and only
        // GridData[1] is filled.
        const bool tre = livelli.size() == 3;
        (tre ? w.Option3 : w.Option1)->click();
        // The replicate count comes from the first level, so every level is expected to have the
        // same length: {{99, 100, 101}} gives 3.
        w.nDet->setText(QString::number(livelli.first().size()));
        const QList<int> indici = tre ? QList<int>{0, 1, 2} : QList<int>{1};
        for (qsizetype i = 0; i < livelli.size(); ++i) {
            SpreadGrid *grid = w.GridData[std::size_t(indici[i])];
            for (qsizetype r = 0; r < livelli[i].size(); ++r) {
                // Grid rows start at 1, so replicate r goes to row r + 1. Columns 2 and 3 both
                // receive the found value.
                grid->setCellValue(1, int(r + 1), 100);
                grid->setCellValue(2, int(r + 1), livelli[i][r]);
                grid->setCellValue(3, int(r + 1), livelli[i][r]);
            }
        }
        // Collects any message the calculation shows; the check after CalcAccu fails the test if
        // there was one.
        ScriptedDialogsGuard dialogs;
        w.CalcAccu();
        QVERIFY(dialogs->messages.isEmpty());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The "," argument matches the comma decimals the checks expect, such as "100,000".
        avviaFinestreProva(m_dir, u","_s);
    }

    void init()
    {
        // Print settings are reset before each window, so a report language set by testoReport
        // does not carry into the next test.
        impostazioniStampaDiProva();
        m_accu = std::make_unique<Accu>();
    }

    void cleanup()
    {
        // The modified flag is cleared first, so destroying the window does not stop on a question
        // about unsaved changes.
        m_accu->azzeraModifiche();
        m_accu.reset();
    }

    // One level: the results record from the last results, the central grid's rows with the
    // other levels' fields left NULL.
    void staging()
    {
        calcola({{99, 100, 101}}, u"mg/l"_s);
        const QString path = newDatabase();
        const Accu &w = *m_accu;
        const bool unLivello = w.Option1->isChecked();
        // stagingReport(1) stages in language 1, which is why LIVCONC reads "1 Level of
        // concentration" in English.
        QVERIFY(PreparaStampa(nullptr, w.stagingReport(1),
                              DefinizioneAccu(unLivello, u"mg/l"_s, w.risultato()),
                              w.GridData[LivelloCentrale]->decimals(),
                              SogliaAccu(w.nDet->text(), unLivello)));
        const auto record = rows(path, u"SELECT ID, UM, NDET, ACCUONE, ACCUSUP, ACCUMED, LIVCONC, "
                                       u"TRALIVDEV, TRALIVGDL, TRALIVFT, CONCLUSIONI FROM Accu"_s);
        QCOMPARE(record.size(), 1);
        const QVariantList r = record.first();
        QCOMPARE(r.at(0).toInt(), 1);
        QCOMPARE(r.at(1).toString(), u"mg/l"_s);
        QCOMPARE(r.at(2).toInt(), 3);
        // 100,000 is the mean of 99, 100 and 101, written with three decimals.
        QCOMPARE(r.at(3).toString(), u"100,000 ± 2,484"_s);
        // With one level, the fields of the other levels hold "0".
        QCOMPARE(r.at(4).toString(), u"0"_s);
        QCOMPARE(r.at(5).toString(), u"0"_s);
        QCOMPARE(r.at(6).toString(), u"1 Level of concentration"_s);
        QCOMPARE(r.at(7).toString(), u"0,000"_s);
        QCOMPARE(r.at(8).toString(), u"0"_s);
        QCOMPARE(r.at(9).toString(), u"0,00 (S)"_s);
        QCOMPARE(r.at(10).toString(), m_accu->TestoConclusioni[1]);
        const auto tabella = rows(path, u"SELECT NDATI, PESATI0, PESATI1, TROVATI1, PERC1, PERC2 "
                                        u"FROM Accu3Tabella ORDER BY rowid"_s);
        // One row per replicate. Row index 2 is replicate 3, whose found value is 101.
        QCOMPARE(tabella.size(), 3);
        QCOMPARE(tabella.at(2).at(0).toInt(), 3);
        // PESATI0 and PERC2 belong to the other levels, so they stay NULL. With 100 weighed, the
        // recovery column equals the found 101.
        QVERIFY(tabella.at(2).at(1).isNull());
        QCOMPARE(tabella.at(2).at(2).toString(), u"100,000"_s);
        QCOMPARE(tabella.at(2).at(3).toString(), u"101,000"_s);
        QCOMPARE(tabella.at(2).at(4).toString(), u"101,000"_s);
        QVERIFY(tabella.at(2).at(5).isNull());
    }

    // "&Stampa..." end to end: the report shown in the viewer, or none.
    QString stampa()
    {
        QString nome;
        // When the language dialog opens, a handler for the viewer is registered and the dialog is
        // rejected. The viewer handler records the shown report's name and closes the viewer.
        onModal<MyPrintLanDlg>([&](MyPrintLanDlg *dialog) {
            onModal<frmRepView>([&](frmRepView *viewer) {
                if (const Report *report = viewer->CRViewer1()->report())
                    nome = report->definition().name;
                viewer->cmdChiudi()->click();
            });
            dialog->reject();
        });
        ScriptedDialogsGuard dialogs;
        m_accu->FileStampa_Click();
        // Any message replaces the report name, so a failed print shows up in QCOMPARE as the
        // message text.
        return dialogs->messages.isEmpty() ? nome : dialogs->messages.first().text;
    }

    // The report follows the option when printing, not the mode of the last calculation.
    void sceltaReport()
    {
        newDatabase();
        m_accu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_accu.get()));
        // Three levels with no unit, printed as CRAccu3. Option1 is then clicked without
        // recalculating, and the next print gives CRAccu1.
        calcola({{97, 98, 99}, {99, 100, 101}, {101, 102, 103}}, QString());
        QCOMPARE(stampa(), u"CRAccu3"_s);
        m_accu->Option1->click();
        QCOMPARE(stampa(), u"CRAccu1"_s);
    }

    // The laid-out reports in both languages, against the stored pages.
    void testoReport_data()
    {
        QTest::addColumn<Livelli>("livelli");
        QTest::addColumn<QString>("unita");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("file");
        QTest::newRow("one level, Italian, no unit")
            << Livelli{{99, 100, 101}} << QString() << 0 << u"CRAccu1-it.txt"_s;
        QTest::newRow("one level, English")
            << Livelli{{99, 100, 101}} << u"mg/l"_s << 1 << u"CRAccu1-en.txt"_s;
        // Level means 100, 101 and 99.
        QTest::newRow("three levels, Italian, total mean")
            << Livelli{{98, 100, 102}, {99, 101, 103}, {97, 99, 101}} << u"mg/l"_s << 0
            << u"CRAccu3-it.txt"_s;
        // Level means 98, 100 and 102.
        QTest::newRow("three levels, English, means differ")
            << Livelli{{97, 98, 99}, {99, 100, 101}, {101, 102, 103}} << u"mg/l"_s << 1
            << u"CRAccu3-en.txt"_s;
    }

    void testoReport()
    {
        QFETCH(Livelli, livelli);
        QFETCH(QString, unita);
        QFETCH(int, lingua);
        QFETCH(QString, file);
        calcola(livelli, unita);
        newDatabase();
        // Set after newDatabase; the same value is passed to stagingReport below, so the staging
        // and the layout agree on the language.
        define().LinguaReport = qint16(lingua);
        ScriptedDialogsGuard dialogs;
        const Accu &w = *m_accu;
        const bool unLivello = w.Option1->isChecked();
        const auto report = PreparaStampa(nullptr, w.stagingReport(lingua),
                                          DefinizioneAccu(unLivello, unita, w.risultato()),
                                          w.GridData[LivelloCentrale]->decimals(),
                                          SogliaAccu(w.nDet->text(), unLivello));
        QVERIFY(report);
        // A fixed print date keeps the page text equal to the stored pages on any day.
        report->setPrintDate(QDate(2024, 5, 17));
        QVERIFY(dialogs->messages.isEmpty());
        // The second path swaps the extension: "CRAccu1-it.txt" becomes
        // "/tmp/accu-CRAccu1-it.pdf".
        QVERIFY(confrontaPagine(*report, dataPath(u"report/"_s + file),
                                u"/tmp/accu-"_s + QString(file).replace(u".txt"_s, u".pdf"_s)));
    }
};

QTEST_MAIN(TestAccuReport)
#include "tst_accureport.moc"
