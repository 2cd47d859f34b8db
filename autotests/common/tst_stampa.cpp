#include "autotests/TestSupport.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "app/Startup.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "reports/MyPrintGrafDlg.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/frmRepView.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/intermediate/FinestraSerie.h"
#include "validation/limits/Limi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// While it lives, answers the print commands' dialogs as a user does: Italian and "Stampa" in
// "Parametri report", then the viewer closed, keeping the text of the report it showed; the
// chart print dialog is cancelled.
class StampaScriptata
{
public:
    StampaScriptata()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { rispondi(); });
        m_timer.start();
    }

    QStringList report;   // the pages of each report shown, in order
    int grafici = 0;      // chart print dialogs shown

private:
    void rispondi()
    {
        QWidget *modale = QApplication::activeModalWidget();
        if (auto *lingua = qobject_cast<MyPrintLanDlg *>(modale)) {
            lingua->OptLan(0)->click();
            lingua->findChild<QPushButton *>(u"Command1"_s)->click();
        } else if (auto *viewer = qobject_cast<frmRepView *>(modale)) {
            const Report *r = viewer->CRViewer1()->report();
            report << (r ? allPages(*r) : QString());
            viewer->cmdChiudi()->click();
        } else if (auto *grafico = qobject_cast<MyPrintGrafDlg *>(modale)) {
            ++grafici;
            grafico->reject();
        }
    }

    QTimer m_timer;
};

// What the window shows of its results: its labels and its conclusion boxes.
QStringList risultatiMostrati(const QWidget &w)
{
    QStringList testi;
    for (const QLabel *label : w.findChildren<QLabel *>())
        testi << label->objectName() + u'=' + label->text();
    for (const QPlainTextEdit *box : w.findChildren<QPlainTextEdit *>())
        testi << box->objectName() + u'=' + box->toPlainText();
    return testi;
}

// Answers the number-format dialog once it shows: the digits and OK.
void rispondiFormato(const QString &interi, const QString &decimali)
{
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != u"FormNumero")
            return;
        dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(interi);
        dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(decimali);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);
    });
}

} // namespace

// What a window prints belongs to what it holds and is formatted as it shows it.
class TestStampa : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
        nuovoDatabase(m_dir);
    }

    void init()
    {
        define().SepDecimale = u"."_s;
        impostazioniStampaDiProva();
    }

    void stampaDopoModifica_data();
    void stampaDopoModifica();
    void stampaDopoNuovo();
    void stampaSenzaRisultati();
    void formatoDellaFinestra();
    void medieComeMostrate_data();
    void medieComeMostrate();
};

void TestStampa::stampaDopoModifica_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<int>("griglia");    // the data grid typed into
    QTest::addColumn<int>("colonne");    // its columns typed, from the first
    QTest::newRow("limits") << u"Limi"_s << 0 << 1;
    QTest::newRow("calibration") << u"Tara"_s << 0 << 5;
    QTest::newRow("repeatability") << u"Prec"_s << 0 << 1;
    QTest::newRow("intermediate precision") << u"Prin"_s << 0 << 3;
    QTest::newRow("reproducibility") << u"Ripr"_s << 0 << 3;
    QTest::newRow("specificity") << u"Spec"_s << 0 << 2;
    QTest::newRow("accuracy") << u"Accu"_s << 1 << 2;
}

// A value changed after "Calcola": the chart print and the report calculate first, so the
// window and the report show what a new "Calcola" gives for the data printed.
void TestStampa::stampaDopoModifica()
{
    QFETCH(QString, finestra);
    QFETCH(int, griglia);
    QFETCH(int, colonne);
    std::unique_ptr<FinestraTest> w(qobject_cast<FinestraTest *>(TestWindowRegistry::create(finestra)));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    ScriptedDialogsGuard dialogs;
    const QString db = nuovoDatabase(m_dir);
    SpreadGrid *grid = w->griglieDati().at(griglia);
    QTest::keyClicks(w->aInputData.at(0), u"HPLC"_s);
    for (int row = 1; row <= grid->MaxRows(); ++row) {
        for (int col = 1; col <= colonne; ++col)
            digitaCella(grid, col, row, u"%1.%2"_s.arg(10 + 2 * col).arg((row * 37 + col * 11) % 9 + 1));
    }
    w->StrumentiCalcola->trigger();
    const QStringList primi = risultatiMostrati(*w);

    digitaCella(grid, 1, 1, u"15.5"_s);
    QCOMPARE(grid->cellValue(1, 1), 15.5);
    StampaScriptata stampa;
    if (w->FileStampaGrafico) {
        QVERIFY(w->FileStampaGrafico->isEnabled());
        w->FileStampaGrafico->trigger();
        QCOMPARE(stampa.grafici, 1);
    }
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 1);
    const QStringList mostrati = risultatiMostrati(*w);
    const QList<QVariantList> staged = rows(db, u"SELECT * FROM %1"_s.arg(finestra));

    // A fresh calculation of the same data.
    w->StrumentiCalcola->trigger();
    QVERIFY(risultatiMostrati(*w) != primi);
    QCOMPARE(mostrati, risultatiMostrati(*w));
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 2);
    QVERIFY(stampa.report.at(0).contains(u"15.500"_s));
    QCOMPARE(stampa.report.at(0), stampa.report.at(1));
    QCOMPARE(staged, rows(db, u"SELECT * FROM %1"_s.arg(finestra)));
    QVERIFY(dialogs->messages.isEmpty());

    // A header field changed: the report's conclusion takes it.
    w->aInputData.at(0)->selectAll();
    QTest::keyClicks(w->aInputData.at(0), u"GC"_s);
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 3);
    w->StrumentiCalcola->trigger();
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.at(2), stampa.report.at(3));
}

// "Nuovo" in the specificity window, a zero typed: the print stops on the empty-data message
// and prints nothing, neither the previous verdict nor its conclusion.
void TestStampa::stampaDopoNuovo()
{
    std::unique_ptr<FinestraTest> w(qobject_cast<FinestraTest *>(TestWindowRegistry::create(u"Spec"_s)));
    QVERIFY(w);
    ScriptedDialogsGuard dialogs;
    nuovoDatabase(m_dir);
    SpreadGrid *grid = w->griglieDati().at(0);
    for (int row = 1; row <= 5; ++row) {
        digitaCella(grid, 1, row, u"10.%1"_s.arg(row));
        digitaCella(grid, 2, row, u"12.%1"_s.arg(6 - row));
    }
    StampaScriptata stampa;
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 1);

    dialogs->answers.enqueue(Dialogs::Answer::No);
    w->FileNuovo->trigger();
    QCOMPARE(dialogs->messages.size(), 1);   // the save question
    dialogs->messages.clear();
    QCOMPARE(grid->cellValue(1, 1), 0.0);
    digitaCella(grid, 1, 1, u"5"_s);
    digitaCella(grid, 1, 1, u"0"_s);
    QVERIFY(w->FileStampa->isEnabled());
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 1);
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY2(dialogs->messages.at(0).text.startsWith(u"I risultati di un gruppo sono tutti nulli"_s),
             qPrintable(dialogs->messages.at(0).text));
    w->FileStampaGrafico->trigger();
    QCOMPARE(stampa.grafici, 0);
    QCOMPARE(dialogs->messages.size(), 2);
}

// Values that leave nothing to calculate (all zero in the limits window) print nothing, and
// the user is told why (by the calculation's own message) rather than left with a print
// command that does nothing.
void TestStampa::stampaSenzaRisultati()
{
    std::unique_ptr<FinestraTest> w(qobject_cast<FinestraTest *>(TestWindowRegistry::create(u"Limi"_s)));
    QVERIFY(w);
    ScriptedDialogsGuard dialogs;
    nuovoDatabase(m_dir);
    SpreadGrid *grid = w->griglieDati().at(0);
    digitaCella(grid, 1, 1, u"5"_s);
    digitaCella(grid, 1, 1, u"0"_s);
    QVERIFY(w->FileStampa->isEnabled());
    StampaScriptata stampa;
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 0);
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY2(dialogs->messages.at(0).text.startsWith(u"Le misure hanno media zero"_s),
             qPrintable(dialogs->messages.at(0).text));
}

// The limits window at 1 integer digit and 6 decimals keeps its own format for its results,
// conclusion and report after "Nuovo" in the repeatability window set another.
void TestStampa::formatoDellaFinestra()
{
    ScriptedDialogsGuard dialogs;
    const QString db = nuovoDatabase(m_dir);
    std::unique_ptr<Limi> limi(qobject_cast<Limi *>(TestWindowRegistry::create(u"Limi"_s)));
    std::unique_ptr<FinestraTest> prec(qobject_cast<FinestraTest *>(TestWindowRegistry::create(u"Prec"_s)));
    QVERIFY(limi && prec);
    limi->show();
    QVERIFY(QTest::qWaitForWindowExposed(limi.get()));
    rispondiFormato(u"1"_s, u"6"_s);
    limi->StrumentiSetup->trigger();
    QCOMPARE(limi->StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 1  Decimali 6"_s);
    limi->nDet->selectAll();
    QTest::keyClicks(limi->nDet, u"5"_s);
    const QStringList valori{u"0.000012"_s, u"0.000013"_s, u"0.000014"_s, u"0.000012"_s, u"0.000014"_s};
    for (int row = 1; row <= 5; ++row)
        digitaCella(limi->GridData, 1, row, valori.at(row - 1));
    limi->StrumentiCalcola->trigger();
    QCOMPARE(limi->StDev->text(), u"0.000001"_s);

    prec->FileNuovo->trigger();
    QCOMPARE(define().FormatoCorrente, u"##0.000"_s);
    limi->StrumentiCalcola->trigger();
    QCOMPARE(limi->StDev->text(), u"0.000001"_s);
    QCOMPARE(limi->LimRil->text(), u"0.000002"_s);
    QCOMPARE(limi->LimDet->text(), u"0.000010"_s);
    QVERIFY2(limi->cConcl->toPlainText().contains(u"0.000002"_s), qPrintable(limi->cConcl->toPlainText()));

    StampaScriptata stampa;
    limi->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 1);
    const QList<QVariantList> record =
        rows(db, u"SELECT STDEV, LIMRIL, LIMDET FROM Limi"_s);
    QCOMPARE(record.size(), 1);
    QCOMPARE(record.at(0), (QVariantList{u"0.000001"_s, u"0.000002"_s, u"0.000010"_s}));
    QVERIFY(stampa.report.at(0).contains(u"0.000002"_s));
    QVERIFY(dialogs->messages.isEmpty());
}

void TestStampa::medieComeMostrate_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("intermediate precision") << u"Prin"_s;
    QTest::newRow("reproducibility") << u"Ripr"_s;
}

// The series report prints each mean as the means grid shows it, whatever the data's decimals.
void TestStampa::medieComeMostrate()
{
    QFETCH(QString, finestra);
    std::unique_ptr<FinestraSerie> w(qobject_cast<FinestraSerie *>(TestWindowRegistry::create(finestra)));
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    ScriptedDialogsGuard dialogs;
    nuovoDatabase(m_dir);
    rispondiFormato(u"3"_s, u"1"_s);
    w->StrumentiSetup->trigger();
    const QStringList valori{u"10.1"_s, u"10.2"_s, u"10.0"_s, u"10.6"_s, u"10.4"_s,
                             u"10.5"_s, u"9.8"_s, u"9.9"_s, u"10.1"_s};
    for (int j = 1; j <= 3; ++j) {
        for (int i = 1; i <= 3; ++i)
            digitaCella(w->GridData, j, i, valori.at((j - 1) * 3 + i - 1));
    }
    w->StrumentiCalcola->trigger();
    const auto media = [&w](int serie) {
        const QTableWidgetItem *item = w->GridMedieSerie->item(serie - 1, 1);
        return item ? item->text() : QString();
    };
    QCOMPARE(media(1), u"10.100"_s);
    // Each of the k series' three data rows ends with the mean the grid shows.
    const auto medieStampate = [&media](const QString &report, int k) {
        const QStringList righe = report.split(u'\n');
        for (int j = 1; j <= k; ++j) {
            int dati = 0;
            for (const QString &riga : righe) {
                if (!riga.startsWith(u"%1 | "_s.arg(j)) || riga.count(u" | "_s) != 2)
                    continue;
                ++dati;
                if (!riga.endsWith(u" | "_s + media(j)))
                    return riga + u" / "_s + media(j);
            }
            if (dati != 3)
                return u"series %1: %2 rows"_s.arg(j).arg(dati);
        }
        return QString();
    };
    StampaScriptata stampa;
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 1);
    QCOMPARE(medieStampate(stampa.report.at(0), 3), QString());

    // A fourth series typed after the calculation.
    w->Dimensioni.at(0)->setFocus();
    w->Dimensioni.at(0)->selectAll();
    QTest::keyClicks(w->Dimensioni.at(0), u"4"_s);
    QCOMPARE(w->GridData->MaxCols(), 4);
    for (int i = 1; i <= 3; ++i)
        digitaCella(w->GridData, 4, i, u"10.%1"_s.arg(i + 1));
    w->FileStampa->trigger();
    QCOMPARE(stampa.report.size(), 2);
    QCOMPARE(media(4), u"10.300"_s);
    QCOMPARE(medieStampate(stampa.report.at(1), 4), QString());
    QVERIFY(dialogs->messages.isEmpty());
}

QTEST_MAIN(TestStampa)
#include "tst_stampa.moc"
