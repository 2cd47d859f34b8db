/*
 * Qt Test suite that drives the Spec window, which compares two groups of results, through
 * keystrokes, menu actions and scripted dialogs. It checks the window's result labels, grid,
 * chart, messages, saved files and report database. Each test builds its own Spec on the stack, so
 * no window state carries over between tests. Only the shared settings in define() persist.
 * initTestCase points the document folder at a temporary directory once, and init puts the decimal
 * separator back to "." before every test.
 */
#include "autotests/TestSupport.h"
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "frame/FormNumero.h"
#include "app/Startup.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/frmRepView.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/specificity/Spec.h"

#include <QAbstractSeries>
#include <QAction>
#include <QGroupBox>
#include <QApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QClipboard>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;
using Answer = Dialogs::Answer;

namespace {

// Joins the twelve result labels in a fixed order, each group's mean and lower and upper limit,
// then the two variances, F, GdL, t and P. One string comparison then checks every result at once.
QString labels(const Spec &w)
{
    QStringList t;
    for (const QLabel *l : {w.MediaA, w.InfConfA, w.SupConfA, w.MediaB, w.InfConfB, w.SupConfB, w.Sa,
                            w.Sb, w.F, w.GdL, w.T, w.P})
        t << l->text();
    return t.join(u" | "_s);
}

// The chart's bars: lower and upper limit of each group, as drawn.
QList<QPointF> bars(const Spec &w)
{
    QList<QPointF> points;
    const auto series = w.VtGrafSpec->chart()->series();
    for (QAbstractSeries *s : series) {
        // Only the line series are collected here, since they carry each group's lower and upper
        // limit. The means are drawn as scatter series, which graficoUnDecimale reads separately.
        if (s->type() == QAbstractSeries::SeriesTypeLine)
            points += static_cast<QLineSeries *>(s)->points();
    }
    return points;
}

// The labels of a document that has never been calculated. The limit labels and GdL show a bare
// "0", while the other labels show three decimals.
const QString Zeri = u"0.000 | 0 | 0 | 0.000 | 0 | 0 | 0.000 | 0.000 | 0.000 | 0 | 0.000 | 0.000"_s;

} // namespace

// QTest runs initTestCase once, init before each test, and each _data slot supplies the rows for
// the test of the same name, which then runs once per row.
class TestSpec : public QObject
{
    Q_OBJECT

private:
    // Holds the document folder, the files the tests write and the copied report database for the
    // whole run. Its path is checked in initTestCase before anything uses it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void init();

    void nuovaFinestra();
    void calcolo();
    void graficoUnDecimale();
    void dimensioni();
    void dimensioneInSospeso();
    void incollaOltreIGruppi();
    void invioOltreLeCelleBloccate_data();
    void invioOltreLeCelleBloccate();
    void nessunCalcolo_data();
    void nessunCalcolo();
    void varianzeNulle();
    void documento();
    void documentoGruppoPiccolo();
    void documentoIllegibile();
    void stampa();
};

void TestSpec::initTestCase()
{
    QVERIFY(m_dir.isValid());
    InizializzaCostanti();
    // The trailing slash lets file names be appended to CartellaDoc directly.
    define().CartellaDoc = m_dir.path() + u"/"_s;
    registerTestWindows();
}

void TestSpec::init()
{
    // calcolo switches the separator to ",". Resetting it here keeps every other test on the "."
    // that its expected strings use.
    define().SepDecimale = u"."_s;
}

void TestSpec::nuovaFinestra()
{
    Spec w;
    // A new window opens on tab index 1, the data sheet, with groups of 5. This gives the 5×2 grid
    // of unlocked zero cells checked below.
    QCOMPARE(w.SSTab1->currentIndex(), 1);
    QCOMPARE(w.SSTab1->tabText(1), u"Dati"_s);
    QCOMPARE(w.windowTitle(), u"Specificità - no file"_s);
    QCOMPARE(w.GruppoA->text(), u"5"_s);
    QCOMPARE(w.GruppoB->text(), u"5"_s);
    QCOMPARE(w.GridData->MaxRows(), 5);
    QCOMPARE(w.GridData->MaxCols(), 2);
    QCOMPARE(w.GridData->columnHeader(1), u"Gruppo A"_s);
    for (int row = 1; row <= 5; ++row) {
        for (int col = 1; col <= 2; ++col) {
            QCOMPARE(w.GridData->cellText(col, row), u"0.000"_s);
            QVERIFY(!w.GridData->isCellLocked(col, row));
        }
    }
    QCOMPARE(labels(w), Zeri);
    QCOMPARE(w.Giudizio->text(), u"Giudizio"_s);
    // The captions of the results: the groups' sheet, then F, GdL, t and P beside it.
    const QList<std::pair<QString, QString>> didascalie = {
        {u"LblColA"_s, u"Gruppo A"_s}, {u"LblColB"_s, u"Gruppo B"_s}, {u"LblMedia"_s, u"Media"_s},
        {u"LblLimiti"_s, u"Limiti di confidenza della media"_s}, {u"LblInferiore"_s, u"Inferiore"_s},
        {u"LblSuperiore"_s, u"Superiore"_s}, {u"LblS2"_s, u"s²"_s}, {u"LblF"_s, u"F"_s},
        {u"LblGdL"_s, u"GdL"_s}, {u"LblT"_s, u"t"_s}, {u"LblP"_s, u"P"_s}};
    // Each caption is looked up by object name. QVERIFY2 prints the missing name when the lookup
    // fails.
    for (const auto &[nome, testo] : didascalie) {
        const QLabel *didascalia = w.findChild<QLabel *>(nome);
        QVERIFY2(didascalia, qPrintable(nome));
        QCOMPARE(didascalia->text(), testo);
    }
    QVERIFY(!w.StrumentiCalcola->isEnabled());
    QVERIFY(!w.modificato());
    QCOMPARE(w.MnuMetod.at(3)->text(), u"&Limite rip. e det...."_s);
    QCOMPARE(w.ModificaCancella->shortcut(), QKeySequence(Qt::Key_Delete));

    // The pointer over the results describes them; the group frames have no description.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The same move event at (3,3) is sent to both frames. The text still matches after Frame3
    // only because Frame3 writes no description of its own over Frame5's.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.Frame5, &move);
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Mostra i risultati dell'elaborazione"_s);
    QApplication::sendEvent(w.Frame3, &move);
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Mostra i risultati dell'elaborazione"_s);

    // The release of the Enter that chose the window from a menu leaves the new document
    // unmodified; a key typed in the size field counts.
    QKeyEvent rilascio(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    // A bare key release must not mark the document modified. A real key click, which replaces the
    // selected "5" with "7", resizes the grid to 7 rows and does mark it.
    QApplication::sendEvent(w.GruppoA, &rilascio);
    QVERIFY(!w.modificato());
    w.GruppoA->selectAll();
    QTest::keyClick(w.GruppoA, Qt::Key_7);
    QCOMPARE(w.GridData->MaxRows(), 7);
    QVERIFY(w.modificato());
}

void TestSpec::calcolo()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    // The method and analyte are typed with surrounding spaces. The chart footnote below shows
    // them trimmed.
    QTest::keyClicks(w.aInputData[0], u"  HPLC-UV "_s);
    QTest::keyClicks(w.aInputData[1], u" Caffeina "_s);
    digitaColonna(w.GridData, 1, {u"98"_s, u"99"_s, u"100"_s, u"101"_s, u"102"_s});
    digitaColonna(w.GridData, 2, {u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s});
    QVERIFY(w.StrumentiCalcola->isEnabled());
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    // Worked values: A = 98..102 has mean 100 and s² = (4+1+0+1+4)/4 = 2.5, and B = 101..105 has
    // mean 103 and s² = 2.5. So F = 2.5/2.5 = 1, GdL = 5+5−2 = 8, and t = 3/√(2.5·(1/5+1/5)) = 3.
    // With 8 degrees of freedom that gives P 0.017 and a significant difference.
    QCOMPARE(labels(w),
             u"100.000 | 98.038 | 101.962 | 103.000 | 101.038 | 104.962 | 2.500 | 2.500 | 1.000 | 8 | 3.000 | 0.017"_s);
    QCOMPARE(w.Giudizio->text(), u"Differenza SIGNIFICATIVA (P = 95%)"_s);
    QVERIFY(w.cConcl->toPlainText().endsWith(
        u"Il metodo HPLC-UV NON è in grado di determinare l'analita Caffeina senza subire le "
        u"interferenze da parte di altre sostanze note presenti nel campione."_s));
    QVERIFY(w.TestoConclusioni[1].contains(u"The method HPLC-UV NOT determine analyte Caffeina without"_s));
    QCOMPARE(w.MediaA->toolTip(), u"100.000"_s);

    // The chart: each group's interval as the labels show it, with its mean.
    const QList<QPointF> b = bars(w);
    // Two points per group, at x 1 and x 2, matching the limit labels: lower then upper.
    QCOMPARE(b.size(), 4);
    QCOMPARE(b.at(0), QPointF(1, 98.038));
    QCOMPARE(b.at(1), QPointF(1, 101.962));
    QCOMPARE(b.at(3), QPointF(2, 104.962));
    QCOMPARE(w.VtGrafSpec->title(), u"Specificità: medie"_s);
    QCOMPARE(w.VtGrafSpec->axisTitle(Qt::Horizontal), u"Gruppi"_s);
    // The lines are joined with "\r\n". The sample is empty, so the text ends with its trailing
    // "\r".
    QCOMPARE(w.VtGrafSpec->footnote(),
             u"Metodo analitico: HPLC-UV\r\nAnalita: Caffeina\r\nCampione: \r"_s);
    // SetLanGraf takes its language code through a named variable. The value 1 switches the chart
    // titles to English.
    qint16 inglese = 1;
    w.SetLanGraf(inglese);
    QCOMPARE(w.VtGrafSpec->title(), u"Specificity: means"_s);
    QCOMPARE(w.VtGrafSpec->axisTitle(Qt::Horizontal), u"Groups"_s);

    // The English number format: results follow FormatoCorrente, a comma locale included.
    define().SepDecimale = u","_s;
    // After recalculating with ",", the label uses a comma while the chart keeps the number
    // 101.962. The chart's points therefore do not depend on how the label text is formatted.
    w.StrumentiCalcola->trigger();
    QCOMPARE(w.MediaA->text(), u"100,000"_s);
    QCOMPARE(bars(w).at(1), QPointF(1, 101.962));
    w.azzeraModifiche();
}

// At one decimal the chart draws each group's limits and mean as the labels show them
// ("98.0", not 98.038), as it did when it read them back from the labels.
void TestSpec::graficoUnDecimale()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    // The handler is registered before the trigger because the setup dialog is modal. It fills the
    // two fields and confirms while the dialog is open, and the labels below come out with one
    // decimal.
    onModal<FormNumero>([](FormNumero *dialog) {
        dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(u"6"_s);
        dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(u"1"_s);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);
    });
    w.StrumentiSetup->trigger();
    digitaColonna(w.GridData, 1, {u"98"_s, u"99"_s, u"100"_s, u"101"_s, u"102"_s});
    digitaColonna(w.GridData, 2, {u"101"_s, u"102"_s, u"103"_s, u"104"_s, u"105"_s});
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(labels(w).split(u" | "_s).mid(0, 6),
             (QStringList{u"100.0"_s, u"98.0"_s, u"102.0"_s, u"103.0"_s, u"101.0"_s, u"105.0"_s}));
    // The limits as rounded for display: 98.038 is drawn as 98.0, and 101.962 as 102.0.
    QCOMPARE(bars(w), (QList<QPointF>{{1, 98.0}, {1, 102.0}, {2, 101.0}, {2, 105.0}}));
    QList<QPointF> medie;
    for (QAbstractSeries *s : w.VtGrafSpec->chart()->series()) {
        if (auto *punti = qobject_cast<QScatterSeries *>(s))
            medie += punti->points();
    }
    QCOMPARE(medie, (QList<QPointF>{{1, 100.0}, {2, 103.0}}));
    w.azzeraModifiche();
}

void TestSpec::dimensioni()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaDimensione(w.GruppoA, u"1"_s);
    // digitaDimensione types only "1", below the minimum of 5, so the grid stays as it is. The
    // next key makes "12" and grows the grid to 12 rows.
    QCOMPARE(w.GridData->MaxRows(), 5);   // 1 is below the minimum: nothing yet
    QVERIFY(!w.IsModify);
    QTest::keyClicks(w.GruppoA, u"2"_s);
    QCOMPARE(w.GridData->MaxRows(), 12);
    QVERIFY(w.IsModify);
    // Rows 6–12 exist only for group A. Group B's cells there stay empty and locked.
    for (int row = 6; row <= 12; ++row) {
        QCOMPARE(w.GridData->cellText(1, row), u"0.000"_s);
        QVERIFY(!w.GridData->isCellLocked(1, row));
        QCOMPARE(w.GridData->cellText(2, row), QString());
        QVERIFY(w.GridData->isCellLocked(2, row));
    }
    // A locked cell takes no typing.
    w.GridData->setActiveCell(2, 7);
    // Typing "7" and pressing Enter on a locked cell leaves it empty.
    QTest::keyClicks(w.GridData, u"7"_s);
    QTest::keyClick(w.GridData, Qt::Key_Return);
    QCOMPARE(w.GridData->cellText(2, 7), QString());

    // Shrinking: the values below the new size are lost and their cells locked.
    w.GridData->setCellValue(1, 6, 4.5);
    // Shrinking A from 12 to 6 keeps the 4.5 in row 6. Growing B to 7 then unlocks B6 as 0.000 and
    // locks A7, which now lies below group A.
    digitaDimensione(w.GruppoA, u"6"_s);
    QCOMPARE(w.GridData->MaxRows(), 6);
    QCOMPARE(w.GridData->cellText(1, 6), u"4.500"_s);
    digitaDimensione(w.GruppoB, u"7"_s);
    QCOMPARE(w.GridData->MaxRows(), 7);
    QCOMPARE(w.GridData->cellText(2, 6), u"0.000"_s);
    QCOMPARE(w.GridData->cellText(1, 7), QString());
    QVERIFY(w.GridData->isCellLocked(1, 7));

    // Leaving a size below 5 puts back the grid's "7": nothing typed is dropped.
    digitaDimensione(w.GruppoB, u"3"_s);
    // Moving focus to the grid makes the window reject the "3". QTRY_COMPARE polls until the field
    // shows the grid's 7 again, and focus then goes back to the size field.
    w.GridData->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.GruppoB->text(), u"7"_s);
    QCOMPARE(w.GridData->MaxRows(), 7);
    QVERIFY(w.GruppoB->hasFocus());
    QVERIFY(dialogs->messages.isEmpty());
    w.azzeraModifiche();
}

// A pasted block larger than the groups: what fits is pasted, and a message counts the values
// left out below the grid and below the smaller group.
void TestSpec::incollaOltreIGruppi()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaDimensione(w.GruppoA, u"6"_s);
    QCOMPARE(w.GridData->MaxRows(), 6);
    QStringList righe;
    // Seven rows of two values make 14 values. With A = 6 and B = 5, eleven fit: A1–A6 and B1–B5.
    // A7, B6 and B7 are left out, giving the "3 valori" of the message.
    for (int r = 1; r <= 7; ++r)
        righe << u"10.%1\t11.%1"_s.arg(r);
    QApplication::clipboard()->setText(righe.join(u'\n'));
    w.GridData->setFocus();
    w.GridData->setActiveCell(1, 1);
    w.ModificaIncolla->trigger();
    QCOMPARE(w.GridData->cellText(1, 6), u"10.600"_s);
    QCOMPARE(w.GridData->cellText(2, 5), u"11.500"_s);
    QCOMPARE(w.GridData->cellText(2, 6), QString());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QCOMPARE(dialogs->messages[0].text,
             u"Il blocco copiato non entra nelle celle disponibili della griglia: "
             "3 valori non sono stati incollati."_s);
    w.azzeraModifiche();
}

void TestSpec::invioOltreLeCelleBloccate_data()
{
    QTest::addColumn<QString>("gruppoA");
    QTest::addColumn<QString>("gruppoB");
    // Read as QPoint(column, row), that is, ActiveCol and ActiveRow.
    QTest::addColumn<QPoint>("ultima");   // the active cell after the last Enter
    QTest::newRow("A 5, B 5") << u"5"_s << u"5"_s << QPoint(2, 5);
    QTest::newRow("A 5, B 6") << u"5"_s << u"6"_s << QPoint(2, 6);
    // A = 6, B = 5 takes 11 values. 1–6 go down column A, Enter then jumps to B1, 7–11 fill B1–B5,
    // and the last Enter stays on B5.
    QTest::newRow("A 6, B 5") << u"6"_s << u"5"_s << QPoint(2, 5);
}

// The values of both groups typed one after the other with Enter from A1: Enter passes over
// the locked cells below the smaller group, so that each value lands in its group, in order,
// and Enter from the last cell of group B stays on it.
void TestSpec::invioOltreLeCelleBloccate()
{
    QFETCH(QString, gruppoA);
    QFETCH(QString, gruppoB);
    QFETCH(QPoint, ultima);
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaDimensione(w.GruppoA, gruppoA);
    digitaDimensione(w.GruppoB, gruppoB);
    const int nA = gruppoA.toInt();
    const int nB = gruppoB.toInt();
    QCOMPARE(w.GridData->MaxRows(), std::max(nA, nB));

    w.GridData->setFocus(Qt::TabFocusReason);
    w.GridData->setActiveCell(1, 1);
    // nA + nB values are typed in total. Each Enter must skip the locked cells so that no value is
    // lost.
    for (int valore = 1; valore <= nA + nB; ++valore) {
        QTest::keyClicks(w.GridData, QString::number(valore));
        QTest::keyClick(w.GridData, Qt::Key_Return);
    }
    QStringList a, b;
    for (int row = 1; row <= w.GridData->MaxRows(); ++row) {
        a << w.GridData->cellText(1, row);
        b << w.GridData->cellText(2, row);
    }
    QStringList attesiA, attesiB;
    for (int row = 1; row <= w.GridData->MaxRows(); ++row) {
        // Row r of A expects r. Row r of B expects nA + r, because B's values continue the count
        // after A's. Rows past a group's size expect an empty cell.
        attesiA << (row <= nA ? u"%1.000"_s.arg(row) : QString());
        attesiB << (row <= nB ? u"%1.000"_s.arg(nA + row) : QString());
    }
    QCOMPARE(a, attesiA);
    QCOMPARE(b, attesiB);
    QCOMPARE(QPoint(w.GridData->ActiveCol(), w.GridData->ActiveRow()), ultima);
    QVERIFY(w.GridData->hasFocus());
    QVERIFY(dialogs->messages.isEmpty());
    w.azzeraModifiche();
}

// A size typed and not applied never reaches the calculation.
void TestSpec::dimensioneInSospeso()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    digitaColonna(w.GridData, 1, {u"98"_s, u"99"_s, u"100"_s, u"101"_s, u"102"_s});
    digitaColonna(w.GridData, 2, {u"99"_s, u"100"_s, u"101"_s, u"102"_s, u"103"_s});
    w.GruppoB->setFocus();
    w.GruppoB->setText(u"3"_s);
    // The size field still holds an unapplied "3" when the command runs. The command restores 5
    // and stops without calculating, so T keeps its initial 0.000.
    w.StrumentiCalcola_Click();
    QCOMPARE(w.GruppoB->text(), u"5"_s);
    QCOMPARE(w.GridData->MaxRows(), 5);
    // The command stops at the refusal; repeated, it calculates on the size restored.
    QCOMPARE(w.T->text(), u"0.000"_s);
    w.StrumentiCalcola_Click();
    // The second run calculates: means 100 and 101, both with s² 2.5. This gives t = 1/1 = 1, GdL
    // 8 and P 0.347, which is not significant.
    QCOMPARE(w.T->text(), u"1.000"_s);
    QCOMPARE(w.GdL->text(), u"8"_s);
    QCOMPARE(w.P->text(), u"0.347"_s);
    QCOMPARE(w.Giudizio->text(), u"Differenza NON SIGNIFICATIVA (P = 95%)"_s);
    w.azzeraModifiche();
}

void TestSpec::nessunCalcolo_data()
{
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QString>("testo");
    QTest::newRow("zeros") << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}
                           << u"I risultati di un gruppo sono tutti nulli. Non è possibile "
                              u"effettuare un' elaborazione statistica corretta!"_s;
    QTest::newRow("equal") << QStringList{u"10"_s, u"10"_s, u"10"_s, u"10"_s, u"10"_s}
                           << u"I risultati di un gruppo sono tutti uguali. Non è possibile "
                              u"effettuare un' elaborazione statistica corretta!"_s;
    QTest::newRow("empty cell") << QStringList{u"1"_s, u"2"_s, u"3"_s}
                                << u"Il risultato 3 del gruppo A è vuoto o non contiene un numero.\nInserire il valore e ripetere il calcolo."_s;
}

void TestSpec::nessunCalcolo()
{
    QFETCH(QStringList, a);
    QFETCH(QString, testo);
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    // Group B is filled with valid varied values first, so that only group A's row can cause the
    // refusal.
    digitaColonna(w.GridData, 2, {u"99"_s, u"100"_s, u"101"_s, u"102"_s, u"103"_s});
    digitaColonna(w.GridData, 1, a);
    // Only three values are typed for the "empty cell" row. Row 3 is then cleared, so the message
    // names result 3 of group A.
    if (qstrcmp(QTest::currentDataTag(), "empty cell") == 0)
        w.GridData->clearCell(1, int(a.size()));  // as the delete command leaves it
    w.StrumentiCalcola->trigger();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
    QCOMPARE(dialogs->messages[0].text, testo);
    // Nothing was calculated: the labels and the verdict are those of the new document.
    QCOMPARE(labels(w), Zeri);
    QCOMPARE(w.Giudizio->text(), u"Giudizio"_s);
    QVERIFY(w.VtGrafSpec->chart()->series().isEmpty());
    w.azzeraModifiche();
}

// Values apart only in their last decimal, near the format's largest value: each group keeps
// its variance (exactly 2e-7, shown 0.000), the variances are equal (F 1.000) and so are the
// means (t 0.000, P 1.000): no difference, no message.
void TestSpec::varianzeNulle()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    digitaColonna(w.GridData, 1, {u"999999.998"_s, u"999999.999"_s, u"999999.999"_s, u"999999.999"_s,
                     u"999999.999"_s});
    digitaColonna(w.GridData, 2, {u"999999.999"_s, u"999999.998"_s, u"999999.999"_s, u"999999.999"_s,
                     u"999999.999"_s});
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    // The mean 999999.9988 is shown rounded to three decimals.
    QCOMPARE(w.MediaA->text(), u"999999.999"_s);
    QCOMPARE(w.Sa->text(), u"0.000"_s);
    QCOMPARE(w.Sb->text(), u"0.000"_s);
    QCOMPARE(w.F->text(), u"1.000"_s);
    QCOMPARE(w.GdL->text(), u"8"_s);
    QCOMPARE(w.T->text(), u"0.000"_s);
    QCOMPARE(w.P->text(), u"1.000"_s);
    QCOMPARE(w.Giudizio->text(), u"Differenza NON SIGNIFICATIVA (P = 95%)"_s);
    w.azzeraModifiche();
}

// Open recalculates; Save As writes the document back as it was.
void TestSpec::documento()
{
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    dialogs->fileNames.enqueue(dataPath(u"specificity/esempio.SPC"_s));
    // FileApri_Click takes the scripted file name from the queue and returns whether the document
    // was read.
    QVERIFY(w.FileApri_Click());
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.windowTitle(), u"Specificità - "_s + dataPath(u"specificity/esempio.SPC"_s));
    QCOMPARE(w.GruppoB->text(), u"6"_s);
    QCOMPARE(w.aInputData[2]->text(), u"Compresse"_s);
    // The example has 5 values in A and 6 in B. A6 is therefore locked and empty, and GdL is 5+6−2
    // = 9.
    QVERIFY(w.GridData->isCellLocked(1, 6));
    QCOMPARE(w.GridData->cellText(1, 6), QString());
    QCOMPARE(w.GridData->cellText(2, 6), u"10.210"_s);
    QCOMPARE(labels(w),
             u"10.112 | 10.080 | 10.144 | 10.217 | 10.195 | 10.239 | 0.001 | 0.000 | 1.436 | 9 | 7.324 | 0.000"_s);
    QVERIFY(!w.modificato());

    const QString copia = m_dir.filePath(u"copia.SPC"_s);
    dialogs->fileNames.enqueue(copia);
    w.FileSalvaNome_Click();
    // Save As must write a file byte for byte equal to the one opened. The window title then
    // switches to the copy's path.
    QCOMPARE(readAll(copia), readAll(dataPath(u"specificity/esempio.SPC"_s)));
    QCOMPARE(w.windowTitle(), u"Specificità - "_s + copia);
}

// A document's group of 3 stays 3, through the calculation too.
void TestSpec::documentoGruppoPiccolo()
{
    const QString path = m_dir.filePath(u"piccolo.SPC"_s);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The five data rows carry NIL in A's rows 4 and 5, so group A holds only 98, 100 and 102.
        f.write("Quorin for Windows\r\n6\r\n3\r\n3\r\nM\r\nA\r\n\r\nC\r\n\r\n3\r\n\r\n\r\n5\r\n"
                " 1,98,101\r\n2,100,102\r\n3,102,103\r\n4,NIL      ,104\r\n5,NIL      ,105\r\n");
    }
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    dialogs->fileNames.enqueue(path);
    QVERIFY(w.FileApri_Click());
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.GruppoA->text(), u"3"_s);
    QVERIFY(w.GridData->isCellLocked(1, 4));
    w.StrumentiCalcola_Click();
    QCOMPARE(w.GruppoA->text(), u"3"_s);
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.MediaA->text(), u"100.000"_s);
    // GdL = 3+5−2 = 6 shows that the calculation used group A's three values and not the grid's
    // five rows.
    QCOMPARE(w.GdL->text(), u"6"_s);
}

void TestSpec::documentoIllegibile()
{
    const QString path = m_dir.filePath(u"rotto.SPC"_s);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file's data end after a single row.
        f.write("Quorin for Windows\r\n6\r\n3\r\n3\r\nM\r\nA\r\n\r\nC\r\n\r\n5\r\n\r\n\r\n5\r\n 1,1,2\r\n");
    }
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    dialogs->fileNames.enqueue(path);
    // Reading fails and the window is left as a new document. One message names the file, and the
    // title, grid size and labels are unchanged.
    QVERIFY(!w.FileApri_Click());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QVERIFY(dialogs->messages[0].text.contains(u"rotto.SPC"_s));
    QCOMPARE(w.windowTitle(), u"Specificità - no file"_s);
    QCOMPARE(w.GridData->MaxRows(), 5);
    QCOMPARE(labels(w), Zeri);
}

// "&Stampa..." stages what the window shows and the verdict of the report's language.
void TestSpec::stampa()
{
    // The test database is copied into the temporary folder before printing.
    copiaDatabaseProva(m_dir.filePath(u"stampa.mdb"_s));
    ScriptedDialogsGuard dialogs;
    Spec w;
    w.show();
    dialogs->fileNames.enqueue(dataPath(u"specificity/esempio.SPC"_s));
    QVERIFY(w.FileApri_Click());
    onModal<MyPrintLanDlg>([](MyPrintLanDlg *dialog) {
        // The viewer's handler is registered from inside the language dialog's handler. That way
        // it is in place before the dialog's rejection lets printing open the viewer, which it
        // then closes.
        onModal<frmRepView>([](frmRepView *viewer) { viewer->cmdChiudi()->click(); });
        dialog->reject();  // English, as the dialog opens
    });
    w.FileStampa->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    const auto record = rows(define().PathDB, u"SELECT MEDIAA, LIMCONFSUPB, GDL, GIUDIZIO, "
                                              u"CONCLUSIONI FROM Spec"_s);
    QCOMPARE(record.size(), 1);
    QCOMPARE(record[0].at(0).toString(), u"10.112"_s);
    QCOMPARE(record[0].at(1).toString(), u"10.239"_s);
    QCOMPARE(record[0].at(2).toString(), u"9"_s);
    // The verdict is stored in English, the language the report uses when the dialog is rejected.
    // The conclusions match the window's English text at index 1.
    QCOMPARE(record[0].at(3).toString(), u"Difference SIGNIFICANT (P = 95%)"_s);
    QCOMPARE(record[0].at(4).toString(), w.TestoConclusioni[1]);
    const auto tabella = rows(define().PathDB, u"SELECT COLA, COLB FROM SpecTabella ORDER BY NDATI"_s);
    // One row per grid row, six here. Row 6 has a null COLA because group A has only 5 values.
    QCOMPARE(tabella.size(), 6);
    QVERIFY(tabella[5].at(0).isNull());
}

// QTEST_MAIN supplies main and runs every private slot. Including the .moc file is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSpec)
#include "tst_spec.moc"
