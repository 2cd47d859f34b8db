/*
 * Drives the repeatability window Prec as a user would and checks the results it shows. The tests
 * type into the header fields, the size field and the grid, trigger its actions, save and reopen
 * .PRE documents, and compare the result labels, the conclusion text, the chart and the dialog
 * messages. ScriptedDialogsGuard gives queued file names and answers to the window's dialogs and
 * records the messages and file requests, so no modal blocks a test. initTestCase sets the
 * constants and a temporary document folder once. init puts the decimal separator back to a point
 * before each test, and shown() turns the expected figures, written with a point, into the active
 * separator.
 */
#include "autotests/TestSupport.h"
#include "autotests/OnModal.h"
#include "frame/Define.h"
#include "frame/FormNumero.h"
#include "frame/Quorin.h"
#include "app/Startup.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "frame/ChartOwners.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentText.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/common/ToolbarMenus.h"
#include "validation/precision/Prec.h"

#include <QAction>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the nine result labels in one fixed order, the same order as the expected lists in
// calcPrec_data and the other tests, so one comparison covers every figure.
QStringList labels(const Prec &w)
{
    QStringList out;
    for (const QLabel *l : {w.Media, w.StDev, w.CV, w.GdL, w.T, w.P, w.InfConf, w.SupConf, w.IntConf})
        out << l->text();
    return out;
}

// The text is taken by value, so the caller's string is left as it was; with "," the text "10.350"
// becomes "10,350".
QString shown(QString text, const QString &separator)
{
    return text.replace(u'.', separator);
}

} // namespace

// QTest runs the private slots in the order they are declared, calling init before each one; the
// *_data slots feed the rows of their namesakes.
class TestPrec : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newWindow();
    void calcPrec_data();
    void calcPrec();
    void formatChangeRecalculates();
    void noCurveWhenDeviationShowsZero();
    void allZerosChangeNothing();
    void emptyCellIsReported();
    void tooltipsFollowTheLabels_data();
    void tooltipsFollowTheLabels();
    void sizeField();
    void chartInEnglish();
    void documentRoundTrip();
    void openLegacyAndRefused();
    void openedFromMethodsMenus();
    void screenshots();

private:
    // Lives for the whole run; each test that saves writes into it, and QTemporaryDir removes it
    // on destruction by default.
    QTemporaryDir m_dir;
};

void TestPrec::initTestCase()
{
    InizializzaCostanti();
    // Checked before the path is used, because an invalid directory has no usable path for
    // CartellaDoc.
    QVERIFY(m_dir.isValid());
    define().CartellaDoc = m_dir.path() + u"/"_s;
    registerTestWindows();
}

void TestPrec::init()
{
    // newWindow and calcPrec set a comma, so without this reset every later test would read and
    // type figures with the wrong separator.
    define().SepDecimale = u"."_s;
}

void TestPrec::newWindow()
{
    // With a comma the empty results read "0,000", while the sixth label in the expected list
    // shows "0" with no decimals.
    define().SepDecimale = u","_s;
    Prec w;
    QCOMPARE(w.objectName(), u"Prec"_s);
    QCOMPARE(w.windowTitle(), u"Ripetibilità - no file"_s);
    QCOMPARE(w.SSTab1->tabText(0), u"Info/Dati"_s);
    QCOMPARE(w.SSTab1->tabText(1), u"Grafico"_s);
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    QCOMPARE(w.nDet->text(), u"6"_s);
    QCOMPARE(w.Label20->text(), u"(min. 6)"_s);
    // The grid opens with the 6 rows given by nDet, one column, and zeros formatted to three
    // decimals.
    QCOMPARE(w.GridData->MaxRows(), 6);
    QCOMPARE(w.GridData->MaxCols(), 1);
    QCOMPARE(w.GridData->cornerText(), u"Dati"_s);
    QCOMPARE(w.GridData->columnHeader(1), u"Risultati"_s);
    // cellText takes the column first and the row second; emptyCellIsReported shows this, where
    // cell (1, 4) is reported as "risultato 4".
    QCOMPARE(w.GridData->cellText(1, 6), u"0,000"_s);
    QCOMPARE(labels(w), (QStringList{u"0,000"_s, u"0,000"_s, u"0,000"_s, u"0"_s, u"0,000"_s,
                                     u"0,000"_s, u"0,000"_s, u"0,000"_s, u"0,000"_s}));
    QCOMPARE(w.LblData.size(), 3);
    QCOMPARE(w.LblData[2]->objectName(), u"LblData_2"_s);
    QCOMPARE(w.findChild<QLabel *>(u"Label29"_s)->text(), u"t (p;n-1)"_s);
    QCOMPARE(w.Label12->text(), u"Limiti di confidenza della media"_s);
    QCOMPARE(w.ModificaCancella->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(w.FileCancella->text(), u"Canc&ella"_s);
    // Calculating and printing stay disabled until there is data, and calcPrec checks that typing
    // values enables Calcola.
    QVERIFY(!w.StrumentiCalcola->isEnabled());
    QVERIFY(!w.FileStampa->isEnabled());
    QVERIFY(!w.modificato());
    QStringList metodi;
    for (QAction *a : w.MnuMetod)
        metodi << a->text();
    // The order matters: openedFromMethodsMenus triggers MnuMetod[3], "&Limite ril. e det....", to
    // reach the Limi window.
    QCOMPARE(metodi, (QStringList{u"&Specificità..."_s, u"&Taratura..."_s, u"&Accuratezza..."_s,
                                  u"&Limite ril. e det...."_s, u"&Riproducibilità..."_s,
                                  u"Precisione &intermedia..."_s}));
    // The chart is registered under its object name, which chartInEnglish relies on when it calls
    // ChartOwners::applyLanguage.
    QVERIFY(ChartOwners::has(u"VtGrafPrec"_s));
}

// The worked cases typed as a user does; labels, conclusion and curve.
void TestPrec::calcPrec_data()
{
    // Worked case 1: values 10.1 to 10.6 give mean 10.35, sum of squared deviations 0.175, s =
    // √(0.175/5) = 0.187, CV = 0.187/10.35×100 = 1.808, half interval 2.571×0.187/√6 = 0.196,
    // limits 10.154 and 10.546, and P% = 0.196/10.35×100 = 1.897.
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("p");
    QTest::newRow("six from 10.1, point")
        << u"."_s << QStringList{u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s}
        << QStringList{u"10.350"_s, u"0.187"_s, u"1.808"_s, u"5"_s, u"2.571"_s, u"0.050"_s,
                       u"10.154"_s, u"10.546"_s, u"0.392"_s}
        << u"1.897"_s;
    // Same data as the first row, typed with commas; the figures must not change, only the
    // separator in which they are shown.
    QTest::newRow("six from 10.1, comma")
        << u","_s << QStringList{u"10,1"_s, u"10,2"_s, u"10,3"_s, u"10,4"_s, u"10,5"_s, u"10,6"_s}
        << QStringList{u"10.350"_s, u"0.187"_s, u"1.808"_s, u"5"_s, u"2.571"_s, u"0.050"_s,
                       u"10.154"_s, u"10.546"_s, u"0.392"_s}
        << u"1.897"_s;
    QTest::newRow("six around 100")
        << u"."_s << QStringList{u"98.2"_s, u"99.5"_s, u"101.1"_s, u"100.4"_s, u"99.8"_s, u"100.9"_s}
        << QStringList{u"99.983"_s, u"1.068"_s, u"1.069"_s, u"5"_s, u"2.571"_s, u"0.050"_s,
                       u"98.862"_s, u"101.104"_s, u"2.242"_s}
        << u"1.121"_s;
}

void TestPrec::calcPrec()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    QFETCH(QString, p);
    define().SepDecimale = separator;
    // Any message the calculation raised would land in dialogs->messages, which must stay empty
    // here.
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The method typed here comes back in the chart footnote checked at the end of this test.
    QTest::keyClicks(w.aInputData[0], u"HPLC"_s);
    digitaColonna(w.GridData, 1, values);
    QVERIFY(w.StrumentiCalcola->isEnabled());
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    QStringList atteso;
    for (const QString &e : expected)
        atteso << shown(e, separator);
    QCOMPARE(labels(w), atteso);
    QCOMPARE(w.StDev->toolTip(), w.StDev->text());
    QVERIFY(w.cConcl->toPlainText().startsWith(u"C O N V A L I D A   D E L   M E T O D O"_s));
    // The P% line in the conclusion uses the same separator as the labels.
    QVERIFY(w.cConcl->toPlainText().contains(u"\nP% = ± "_s + shown(p, separator) + u"\n"_s));
    QVERIFY(w.TestoConclusioni[1].contains(u"with 6 replications"_s));
    // The Italian conclusion ends with the deviation exactly as the StDev label shows it.
    QVERIFY(w.TestoConclusioni[0].endsWith(u"effettuate è pari a: "_s + atteso[1]));

    // The curve: 1000 points over m ∓ 4 s' (s' as shown), the vertical axis up to the peak.
    const auto series = w.VtGrafPrec->chart()->series();
    // Exactly one series: the precision curve.
    QCOMPARE(series.size(), 1);
    auto *curve = qobject_cast<QLineSeries *>(series.first());
    QCOMPARE(curve->count(), 1000);
    auto *x = qobject_cast<QValueAxis *>(w.VtGrafPrec->chart()->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QValueAxis *>(w.VtGrafPrec->chart()->axes(Qt::Vertical).value(0));
    // The axis limits are checked against the shown mean and deviation, which are rounded, so the
    // comparison allows 1e-3 instead of requiring equality.
    const double m = NumeroLocale(w.Media->text()).value_or(0);
    const double s = NumeroLocale(w.StDev->text()).value_or(0);
    QVERIFY(std::fabs(x->min() - (m - 4 * s)) < 1e-3 && std::fabs(x->max() - (m + 4 * s)) < 1e-3);
    QCOMPARE(y->min(), 0.0);
    QCOMPARE(curve->at(0).x(), x->min());
    // Point 500 of 1000 lies at about m + 0.004 s', the middle of the range, where the curve
    // peaks, so the axis top must match its height.
    QVERIFY(std::fabs(y->max() - curve->at(500).y()) < y->max() * 1e-3);
    QCOMPARE(w.VtGrafPrec->title(), u"Precisione"_s);
    QCOMPARE(w.VtGrafPrec->axisTitle(Qt::Horizontal), u"Curva di precisione"_s);
    // Lines are joined with CRLF, and the analyte and sample stay empty because only the method
    // was typed.
    QCOMPARE(w.VtGrafPrec->footnote(), u"Metodo analitico: HPLC\r\nAnalita: \r\nCampione: "_s);
}

// Case 3 with the format 4/2 confirmed after the data: recalculated at once (the mean on a
// tie, 12.125, shows 12.13); the document keeps the format and reopens to the same figures.
void TestPrec::formatChangeRecalculates()
{
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Four rows fit case 3: 12.0, 12.5, 11.8, 12.2 give mean 12.125, s = √(0.2675/3) = 0.2986,
    // t(3) = 3.182, half interval 0.475 and P% = 0.475/12.125×100 = 3.918.
    digitaDimensione(w.nDet, u"4"_s);
    digitaColonna(w.GridData, 1, {u"12.0"_s, u"12.5"_s, u"11.8"_s, u"12.2"_s});
    // The handler is registered before the setup action opens the modal FormNumero; it fills both
    // fields and confirms, so the dialog closes without a user.
    onModal<FormNumero>([](FormNumero *dialog) {
        dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(u"4"_s);
        dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(u"2"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);
    });
    w.StrumentiSetup->trigger();
    const QStringList attesi{u"12.13"_s, u"0.30"_s, u"2.46"_s, u"3"_s, u"3.18"_s, u"0.050"_s,
                             u"11.65"_s, u"12.60"_s, u"0.95"_s};
    QCOMPARE(labels(w), attesi);
    QVERIFY(w.cConcl->toPlainText().contains(u"\nP% = ± 3.918\n"_s));
    // The grid is reformatted to the new format as well, so 12.5 now reads "12.50".
    QCOMPARE(w.GridData->cellText(1, 2), u"12.50"_s);

    const QString path = m_dir.filePath(u"formato.PRE"_s);
    dialogs->fileNames.enqueue(path);
    w.FileSalva_Click();
    // The saved document starts with the header line and the chosen format figures.
    QVERIFY(readAll(path).startsWith("Quorin for Windows\r\n4\r\n2\r\n2\r\n"));
    // The tail is compared literally: the row count, then numbered rows with two decimals, the
    // first with a leading space.
    QVERIFY(readAll(path).endsWith("\r\n4\r\n 1,12.00\r\n2,12.50\r\n3,11.80\r\n4,12.20\r\n"));
    // A second window that opens the file must show the same figures, so the format is read back
    // and opening runs the calculation.
    Prec altra;
    dialogs->fileNames.enqueue(path);
    QVERIFY(altra.FileApri_Click());
    QCOMPARE(labels(altra), attesi);
    QVERIFY(dialogs->messages.isEmpty());
}

// Equal values (s = 0) and six × 10.1 (s = 0 from the data, though their mean S/n misses 10.1 in
// its last place): results, no curve, the title says why.
void TestPrec::noCurveWhenDeviationShowsZero()
{
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Three equal values: s = 0, two degrees of freedom and t = 4.303; the limits collapse onto
    // the mean.
    digitaDimensione(w.nDet, u"3"_s);
    digitaColonna(w.GridData, 1, {u"5"_s, u"5"_s, u"5"_s});
    w.StrumentiCalcola->trigger();
    QCOMPARE(labels(w), (QStringList{u"5.000"_s, u"0.000"_s, u"0.000"_s, u"2"_s, u"4.303"_s,
                                     u"0.050"_s, u"5.000"_s, u"5.000"_s, u"0.000"_s}));
    QVERIFY(w.cConcl->toPlainText().contains(u"\nP% = ± 0\n"_s));
    QVERIFY(w.VtGrafPrec->chart()->series().isEmpty());
    QCOMPARE(w.VtGrafPrec->title(), u"Dev.standard = 0: grafico non disponibile"_s);
    // Switching the chart to English leaves this reason title unchanged.
    qint16 inglese = 1;
    w.SetLanGraf(inglese);
    QCOMPARE(w.VtGrafPrec->title(), u"Dev.standard = 0: grafico non disponibile"_s);

    digitaDimensione(w.nDet, u"6"_s);
    digitaColonna(w.GridData, 1, {u"10.1"_s, u"10.1"_s, u"10.1"_s, u"10.1"_s, u"10.1"_s, u"10.1"_s});
    w.StrumentiCalcola->trigger();
    // The mean and deviation are shown rounded to three decimals, and 0.000 is enough to suppress
    // the curve.
    QCOMPARE(w.Media->text(), u"10.100"_s);
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    QVERIFY(w.VtGrafPrec->chart()->series().isEmpty());
    QCOMPARE(w.VtGrafPrec->title(), u"Dev.standard = 0: grafico non disponibile"_s);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestPrec::allZerosChangeNothing()
{
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The labels of a new, uncalculated window, kept to compare with the labels after the zero
    // run.
    const QStringList nuovo = labels(w);
    digitaColonna(w.GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
    w.StrumentiCalcola->trigger();
    QVERIFY(labels(w) != nuovo);
    // A calculation that stops on zeros says why and leaves no result of other data on screen.
    digitaColonna(w.GridData, 1, {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s});
    w.StrumentiCalcola->trigger();
    // The zero run puts back the new-window labels, clears the conclusion and the curve, and
    // raises exactly one message.
    QCOMPARE(labels(w), nuovo);
    QCOMPARE(w.cConcl->toPlainText(), QString());
    QCOMPARE(w.VtGrafPrec->chart()->series().size(), 0);
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.startsWith(u"I risultati hanno media zero"_s));
}

// An emptied cell: the message, the cell made active, nothing calculated.
void TestPrec::emptyCellIsReported()
{
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaColonna(w.GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
    // Cell 4 is emptied with the Delete key, the same key as the ModificaCancella shortcut.
    w.GridData->setActiveCell(1, 4);
    QTest::keyClick(w.GridData, Qt::Key_Delete);
    QCOMPARE(w.GridData->cellText(1, 4), QString());
    // The active cell is moved away first, so the check on ActiveRow proves the calculation itself
    // selected row 4.
    w.GridData->setActiveCell(1, 1);
    w.StrumentiCalcola->trigger();
    QCOMPARE(dialogs->messages.size(), 1);
    const auto &m = dialogs->messages[0];
    QCOMPARE(m.title, u"Quorin 2006"_s);
    QCOMPARE(m.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(m.text, u"Il risultato 4 è vuoto o non contiene un numero.\n"
                     u"Inserire il valore e ripetere il calcolo."_s);
    QCOMPARE(w.GridData->ActiveRow(), 4);
    // The mean still shows zero because the refused calculation never ran.
    QCOMPARE(w.Media->text(), u"0.000"_s);
    QVERIFY(w.cConcl->toPlainText().isEmpty());
}

void TestPrec::tooltipsFollowTheLabels_data()
{
    QTest::addColumn<QString>("dopo");
    // Three ways of clearing the results: a refused calculation, a calculation stopped on zeros,
    // and FileNuovo.
    QTest::newRow("a refused calculation") << u"refused"_s;
    QTest::newRow("a stopped calculation") << u"stopped"_s;
    QTest::newRow("Nuovo") << u"Nuovo"_s;
}

// A result label's tooltip says what the label shows, also when a calculation or "Nuovo" has
// taken the results away.
void TestPrec::tooltipsFollowTheLabels()
{
    QFETCH(QString, dopo);
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaColonna(w.GridData, 1, {u"10.1"_s, u"10.3"_s, u"10.2"_s, u"10.4"_s, u"10.2"_s, u"10.3"_s});
    w.StrumentiCalcola->trigger();
    // After a good calculation the tooltip carries the shown deviation.
    QCOMPARE(w.StDev->toolTip(), u"0.105"_s);
    if (dopo == u"refused") {
        w.GridData->setActiveCell(1, 4);
        QTest::keyClick(w.GridData, Qt::Key_Delete);
        w.StrumentiCalcola->trigger();
    } else if (dopo == u"stopped") {
        digitaColonna(w.GridData, 1, {u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s});
        w.StrumentiCalcola->trigger();
    } else {
        // No answers the question that FileNuovo asks through the dialogs, so the test is never
        // blocked.
        dialogs->answers.enqueue(Dialogs::Answer::No);
        w.FileNuovo->trigger();
    }
    // Each path leaves zeros on the labels, and every tooltip must have followed its label.
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    for (const QLabel *l : {w.Media, w.StDev, w.CV, w.GdL, w.T, w.P, w.InfConf, w.SupConf, w.IntConf})
        QCOMPARE(l->toolTip(), l->text());
}

void TestPrec::sizeField()
{
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s});
    // Growing to 8 keeps the six typed values and adds zero rows, and marks the document as
    // modified.
    digitaDimensione(w.nDet, u"8"_s);
    QCOMPARE(w.GridData->MaxRows(), 8);
    QCOMPARE(w.GridData->cellText(1, 6), u"6.000"_s);
    QCOMPARE(w.GridData->cellText(1, 8), u"0.000"_s);
    QVERIFY(w.IsModify);
    digitaDimensione(w.nDet, u"4"_s);
    QCOMPARE(w.GridData->MaxRows(), 4);
    // 2 is below the minimum: nothing yet; leaving the field puts back the grid's 4.
    digitaDimensione(w.nDet, u"2"_s);
    QCOMPARE(w.GridData->MaxRows(), 4);
    w.GridData->setFocus(Qt::TabFocusReason);
    // QTRY_COMPARE waits, because the focus change is handled through the event loop.
    QTRY_COMPARE(w.nDet->text(), u"4"_s);
    QCOMPARE(w.GridData->MaxRows(), 4);
    // The rows dropped by 4 come back with their values.
    digitaDimensione(w.nDet, u"6"_s);
    QCOMPARE(w.GridData->MaxRows(), 6);
    QCOMPARE(w.GridData->cellText(1, 4), u"4.000"_s);
    QCOMPARE(w.GridData->cellText(1, 5), u"5.000"_s);
    QCOMPARE(w.GridData->cellText(1, 6), u"6.000"_s);
}

void TestPrec::chartInEnglish()
{
    Prec w;
    // Text and cells are set directly, without showing the window; r/10.0 makes rows 1 to 6 hold
    // 10.1 to 10.6.
    w.aInputData[0]->setText(u" HPLC "_s);
    w.aInputData[1]->setText(u"Paracetamolo"_s);
    w.aInputData[2]->setText(u"Compresse"_s);
    for (int r = 1; r <= 6; ++r)
        w.GridData->setCellValue(1, r, 10 + r / 10.0);
    // CalcPrec is called directly, outside the menu action.
    w.CalcPrec();
    const QList<QPointF> points = qobject_cast<QLineSeries *>(w.VtGrafPrec->chart()->series().first())->points();
    qint16 inglese = 1;
    w.SetLanGraf(inglese);
    QCOMPARE(w.VtGrafPrec->title(), u"Precision"_s);
    QCOMPARE(w.VtGrafPrec->axisTitle(Qt::Horizontal), u"Precision curve"_s);
    // The spaces around " HPLC " are gone in the footnote.
    QCOMPARE(w.VtGrafPrec->footnote(),
             u"Analytical method: HPLC\r\nAnalyte: Paracetamolo\r\nSample: Compresse"_s);
    // A language switch changes only the texts: the curve's points stay exactly the same.
    QCOMPARE(qobject_cast<QLineSeries *>(w.VtGrafPrec->chart()->series().first())->points(), points);
    // The chart print dialog reaches the window through the chart.
    QVERIFY(ChartOwners::applyLanguage(w.VtGrafPrec, 0));
    QCOMPARE(w.VtGrafPrec->title(), u"Precisione"_s);
    qint16 altro = 2;
    // Language 2 leaves the Italian texts in place.
    w.SetLanGraf(altro);
    QCOMPARE(w.VtGrafPrec->title(), u"Precisione"_s);
}

// Typed, saved, reopened: the same document byte for byte, an emptied cell as NIL.
void TestPrec::documentRoundTrip()
{
    ScriptedDialogsGuard dialogs;
    const QString path = m_dir.filePath(u"caso1.PRE"_s);
    {
        Prec w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::keyClicks(w.aInputData[0], u"HPLC, metodo interno MI-12"_s);
        QTest::keyClicks(w.aInputData[1], u"Paracetamolo"_s);
        w.aInputData[2]->setText(u"Compresse, lotto 24/117 (più dosi)"_s);   // keys are ASCII only
        digitaColonna(w.GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
        dialogs->fileNames.enqueue(path);
        w.FileSalva_Click();
        // The first save asks for a name once, offering only the .PRE filter and adding the PRE
        // suffix.
        QCOMPARE(dialogs->fileRequests.size(), 1);
        QCOMPARE(dialogs->fileRequests[0].filters, QStringList{u"Precisione (*.PRE)"_s});
        QCOMPARE(dialogs->fileRequests[0].defaultSuffix, u"PRE"_s);
        QCOMPARE(w.windowTitle(), u"Ripetibilità - "_s + path);
        QVERIFY(!w.modificato());
    }
    // The saved bytes must equal the reference document, so any change to the format breaks this
    // line.
    QCOMPARE(readAll(path), readAll(dataPath(u"precision/caso1.PRE"_s)));

    Prec w;
    dialogs->fileNames.enqueue(path);
    QVERIFY(w.FileApri_Click());
    QVERIFY(dialogs->messages.isEmpty());
    // Opening runs the calculation at once, and the accented sample text survives the round trip.
    QCOMPARE(w.Media->text(), u"10.350"_s);   // opening calculates
    QCOMPARE(w.aInputData[2]->text(), u"Compresse, lotto 24/117 (più dosi)"_s);
    QVERIFY(!w.modificato());
    QVERIFY(w.FileStampa->isEnabled());

    w.GridData->setActiveCell(1, 2);
    QTest::keyClick(w.GridData, Qt::Key_Delete);
    // No file name is queued: this save writes to the path the window already holds.
    w.FileSalva_Click();
    // The emptied row is written as NIL padded with spaces, and the whole layout is compared
    // literally.
    QVERIFY(readAll(path).contains("\r\n 1,10.100\r\n2,NIL      \r\n3,10.300\r\n"));
    dialogs->fileNames.enqueue(path);
    QVERIFY(w.FileApri_Click());
    QCOMPARE(w.GridData->cellText(1, 2), QString());
    // The calculation that follows the open reports the empty cell.
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.startsWith(u"Il risultato 2 è vuoto"_s));
}

void TestPrec::openLegacyAndRefused()
{
    ScriptedDialogsGuard dialogs;
    Prec w;
    dialogs->fileNames.enqueue(dataPath(u"precision/legacy.PRE"_s));
    QVERIFY(w.FileApri_Click());
    // The legacy file brings its own row count and a 3/3 grid format.
    QCOMPARE(w.GridData->MaxRows(), 4);
    QCOMPARE(w.nDet->text(), u"4"_s);
    QCOMPARE(w.GridData->integerDigits(), 3);
    QCOMPARE(w.GridData->decimals(), 3);
    QCOMPARE(w.GridData->cellText(1, 3), QString());
    QCOMPARE(dialogs->messages.size(), 1);   // row 3 is empty: reported by the calculation

    const QString bad = m_dir.filePath(u"due.PRE"_s);
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Quorin for Windows\r\n3\r\n3\r\n2\r\nM\r\nA\r\n\r\nC\r\n\r\n2\r\n 1,1\r\n2,2\r\n");
    f.close();
    dialogs->fileNames.enqueue(bad);
    QVERIFY(!w.FileApri_Click());
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(dialogs->messages[1].title, u"Quorin 2006"_s);
    // The message names the file with native separators and the offending line.
    QVERIFY(dialogs->messages[1].text.contains(QDir::toNativeSeparators(bad)));
    QVERIFY(dialogs->messages[1].text.contains(u"riga 10 è 2: deve essere compreso tra 3 e 99"_s));
    // A refused open leaves a new, empty window, not the legacy document opened before.
    QCOMPARE(w.windowTitle(), u"Ripetibilità - no file"_s);
    QCOMPARE(w.GridData->MaxRows(), 6);
    QCOMPARE(w.aInputData[0]->text(), QString());
    QVERIFY(!w.StrumentiCalcola->isEnabled());
}

// "&Ripetibilità" of the main window's "&Metodi", another window's methods menu and the
// switcher panels all show the one window.
void TestPrec::openedFromMethodsMenus()
{
    ScriptedDialogsGuard dialogs;
    Quorin main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The main window's menu entry opens Prec as the active MDI subwindow.
    main.findChild<QAction *>(u"MnuMetodiPrec_0"_s)->trigger();
    auto *prec = qobject_cast<Prec *>(main.findWindow(u"Prec"_s));
    QVERIFY(prec);
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), prec);
    // Opening the window sets the shared file dialog filter in "|"-separated form.
    QCOMPARE(CMDialog().filtro, u"Precisione (*.PRE)|*.PRE"_s);
    QCOMPARE(prec->StatusBar1->bevel(u"Tara"_s), PanelStatusBar::Bevel::Raised);

    // The limits window's methods menu and its panel bring the same window forward.
    prec->MnuMetod[3]->trigger();
    QWidget *limi = main.findWindow(u"Limi"_s);
    QVERIFY(limi);
    PanelStatusBar *limiBar = qobject_cast<FinestraTest *>(limi)->StatusBar1;
    // Its panel is named after the caption "&Ripetibilità...".
    QCOMPARE(limiBar->bevel(u"Ripe"_s), PanelStatusBar::Bevel::Inset);
    // Clicking the Ripe panel of the Limi window brings the existing Prec forward.
    limiBar->clickPanel(limiBar->indexOf(u"Ripe"_s));
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), prec);
    // Only two subwindows exist, so no second Prec was created.
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
}

void TestPrec::screenshots()
{
    const QString folder = qEnvironmentVariable("QUORIN_SCREENSHOTS");
    // Runs only when the environment variable names a folder; otherwise the test is skipped.
    if (folder.isEmpty())
        QSKIP("QUORIN_SCREENSHOTS not set");
    ScriptedDialogsGuard dialogs;
    Prec w;
    w.resize(1100, 750);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    dialogs->fileNames.enqueue(dataPath(u"precision/caso1.PRE"_s));
    QVERIFY(w.FileApri_Click());
    // The short waits let pending paint events run before each tab is grabbed.
    QTest::qWait(50);
    QVERIFY(w.grab().save(folder + u"/prec-dati.png"_s));
    w.SSTab1->setCurrentIndex(1);
    w.Form_Activate();
    QTest::qWait(50);
    QVERIFY(w.grab().save(folder + u"/prec-grafico.png"_s));
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed because TestPrec
// uses Q_OBJECT in this .cpp file.
QTEST_MAIN(TestPrec)
#include "tst_prec.moc"
