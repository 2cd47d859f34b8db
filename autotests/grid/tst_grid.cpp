/*
 * Qt Test checks of the spreadsheet grid and of the edit commands around it: cell values, text and
 * headers, the number format and how values follow it, and paste, copy, cut and delete of blocks
 * through the clipboard. They also cover typing into cells and committing with Enter, Tab or a
 * click, refusal messages, locked cells and read-only sheets, drag and drop of blocks, movement
 * between columns, the number format dialog, and copying from masked text fields. Messages go
 * through ScriptedDialogsGuard, which records what would be shown and answers from a queue the
 * test fills beforehand. Results are read back with cells(), which joins the shown texts with '|'
 * between columns and '/' between rows. Grid coordinates are (column, row) from 1, while model
 * indexes are (row - 1, column - 1).
 */
#include "app/Startup.h"
#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/FormNumero.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A grid of the test windows' kind: cols × rows decimal cells, i integer digits, d decimals.
void prepare(SpreadGrid &grid, int cols, int rows, int i = 3, int d = 3)
{
    grid.setMaxCols(cols);
    grid.setMaxRows(rows);
    // With the default 3 integer and 3 decimal digits a filled cell shows like "11.000", which is
    // the form of the paste rows.
    ImpostaFormatoNumeri(&grid, i, d);
}

// The grid's cells as rows of shown texts, joined the way the clipboard holds them.
QString cells(const SpreadGrid &grid)
{
    QStringList rows;
    // Rows and columns start at 1, so the header row and header column are left out.
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        QStringList row;
        for (int c = 1; c <= grid.MaxCols(); ++c)
            row << grid.cellText(c, r);
        rows << row.join(u'|');
    }
    return rows.join(u'/');
}

// Fills the grid with distinct values: cell (c, r) holds c * 10 + r.
void fill(SpreadGrid &grid)
{
    for (int r = 1; r <= grid.MaxRows(); ++r)
        for (int c = 1; c <= grid.MaxCols(); ++c)
            grid.setCellValue(c, r, c * 10 + r);
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void basics();
    void paste_data();
    void paste();
    void copyPasteRoundTrip();
    void cutAndDeleteClearTheBlock();
    void changeMadeOnlyByUserEdits();
    void typingWithCommaLocale();
    void typedValueRefused_data();
    void typedValueRefused();
    void heldValuesFollowTheFormat();
    void readOnlySheet();
    void lockedCells();
    void dropBlock_data();
    void dropBlock();
    void dropEvents();
    void mouseSelectsBlockFromSelectedCell();
    void chiediSpostamento();
    void spostaColonna_data();
    void spostaColonna();
    void enterContinuesInNextColumn();
    void enterPassesOverLockedCells_data();
    void enterPassesOverLockedCells();
    void clickElsewhereTakesTheValue();
    void typingNeverSearches_data();
    void typingNeverSearches();
    void leavingTheCell_data();
    void leavingTheCell();
    void pasteWhileEditing_data();
    void pasteWhileEditing();
    void cutWhileEditing();
    void refusalBringsItsWindowBack();
    void formatoNumeri();
    void cellRangeWithCommaLocale();
    void formNumero_data();
    void formNumero();
    void formNumeroShowsGridFormat();
    void editServicesOnTextFields();
    void copyWithoutMaskBlanks_data();
    void copyWithoutMaskBlanks();
};

void TestGrid::initTestCase()
{
    // Runs once before all slots: the constants and the grid services that the edit commands use
    // are set up here.
    InizializzaCostanti();
    InstallaServiziGriglia();
}

void TestGrid::init()
{
    // Runs before each slot: several slots switch the separator to ',' and put text on the
    // clipboard, so both are reset so that no slot sees what another one left.
    define().SepDecimale = u"."_s;
    QApplication::clipboard()->clear();
}

void TestGrid::basics()
{
    SpreadGrid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(5);
    // Three integer and two decimal digits: 12.125 is written below and shows as 12.13.
    grid.setNumberFormat(3, 2);
    QCOMPARE(grid.MaxCols(), 3);
    QCOMPARE(grid.MaxRows(), 5);
    QCOMPARE(grid.ActiveCol(), 1);
    QCOMPARE(grid.ActiveRow(), 1);

    grid.setCellValue(2, 3, 12.125);
    grid.setCellText(1, 1, u"Totale"_s);
    grid.setColumnHeader(1, u"Risultati"_s);
    grid.setRowHeader(2, u"2"_s);
    grid.setCornerText(u"Dati"_s);
    QCOMPARE(grid.cellText(2, 3), u"12.13"_s);
    QCOMPARE(grid.cellValue(2, 3), 12.13);   // the cell holds what it shows
    QCOMPARE(grid.cellText(1, 1), u"Totale"_s);
    // A text cell has no value and reads as zero.
    QVERIFY(!grid.cellValue(1, 1));
    // An empty cell reads as a null string.
    QCOMPARE(LeggiCella(&grid, 3, 5), QString());
    QCOMPARE(grid.columnHeader(1), u"Risultati"_s);
    // Row 0 of a column is its header, and cell (0, 0) is the corner text.
    QCOMPARE(grid.cellText(1, 0), u"Risultati"_s);
    QCOMPARE(grid.cellText(0, 0), u"Dati"_s);
    QCOMPARE(grid.rowHeader(2), u"2"_s);

    // A text that is a number keeps its own digits and still reads as a value.
    grid.setCellText(3, 1, u"1,5000"_s);
    QCOMPARE(grid.cellText(3, 1), u"1,5000"_s);
    QCOMPARE(grid.cellValue(3, 1), 1.5);

    // Fewer decimals round what the cell holds: 12.13 becomes 12, so with three decimals again it
    // shows "12,000" and not "12,130".
    grid.setNumberFormat(3, 0);
    QCOMPARE(grid.cellText(2, 3), u"12"_s);
    // The comma is set before the new format, and the text is made with it.
    grid.setDecimalChar(u',');
    grid.setNumberFormat(3, 3);
    QCOMPARE(grid.cellText(2, 3), u"12,000"_s);

    // A smaller grid keeps the cells beyond it out of sight and gives them back when it grows
    // again; clearing the grid forgets them, and a larger one then adds empty cells.
    grid.setMaxRows(2);
    QCOMPARE(grid.cellText(2, 3), QString());
    grid.setMaxRows(5);
    QCOMPARE(grid.cellText(2, 3), u"12,000"_s);
    grid.setColumnHeader(2, u"Livello 2"_s);
    grid.setMaxCols(1);
    grid.setMaxCols(2);
    QCOMPARE(grid.columnHeader(2), u"Livello 2"_s);
    QCOMPARE(grid.cellText(2, 3), u"12,000"_s);
    grid.setMaxRows(2);
    grid.clearAll();
    grid.setMaxRows(5);
    QCOMPARE(grid.cellText(2, 3), QString());

    // A NaN value leaves the cell showing nothing.
    grid.setCellValue(1, 2, qQNaN());
    QCOMPARE(grid.cellText(1, 2), QString());
    // Clearing the cells keeps the format: the decimals stay 3.
    PulisciGriglia(&grid);
    QCOMPARE(grid.cellText(1, 1), QString());
    QCOMPARE(grid.decimals(), 3);
}

void TestGrid::paste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QRect>("selection");
    QTest::addColumn<QString>("expected");   // the 3 × 3 grid afterwards, filled with c*10+r
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("leftOut");    // the message of values left out; empty: none

    // The grid as fill() leaves it, expected whenever the paste is refused.
    const QString untouched = u"11.000|21.000|31.000/12.000|22.000|32.000/13.000|23.000|33.000"_s;
    // The block lands with its first cell on the selection's top-left cell (1, 1); two lines of
    // two fields fill the 2 × 2 block.
    QTest::newRow("point decimals")
        << u"1.5\t2.25\n3\t4.125\n"_s << QRect(1, 1, 1, 1)
        << u"1.500|2.250|31.000/3.000|4.125|32.000/13.000|23.000|33.000"_s << false << QString();
    // Comma decimals are read while the separator is '.', CR LF ends the lines, and a last line
    // without a break still counts.
    QTest::newRow("comma decimals, CR LF, no final break")
        << u"1,5\t2,25\r\n3\t4,125"_s << QRect(2, 2, 2, 2)
        << u"11.000|21.000|31.000/12.000|1.500|2.250/13.000|3.000|4.125"_s << false << QString();
    const QString troppi = u"Il blocco copiato non entra nelle celle disponibili della griglia: "_s;
    // A 3 × 3 block at (2, 2) in a 3 × 3 grid: 2 × 2 cells fit, so 9 − 4 = 5 values are left out
    // and the message counts them in the plural.
    QTest::newRow("larger than the grid: what fits, and a word")
        << u"1\t2\t3\n4\t5\t6\n7\t8\t9\n"_s << QRect(2, 2, 1, 1)
        << u"11.000|21.000|31.000/12.000|1.000|2.000/13.000|4.000|5.000"_s << false
        << troppi + u"5 valori non sono stati incollati."_s;
    // Four lines from (3, 1) in a 3-row grid: three fit, and the one left out is told with the
    // singular wording.
    QTest::newRow("one row too many")
        << u"1\n2\n3\n4\n"_s << QRect(3, 1, 1, 1)
        << u"11.000|21.000|1.000/12.000|22.000|2.000/13.000|23.000|3.000"_s << false
        << troppi + u"1 valore non è stato incollato."_s;
    // Fields beyond column 3 that are empty or blank are not counted as values left out, so no
    // message appears.
    QTest::newRow("empty fields beyond the edge are no values")
        << u"1\t\t\n2\t \n"_s << QRect(3, 2, 1, 1)
        << u"11.000|21.000|31.000/12.000|22.000|1.000/13.000|23.000|2.000"_s << false << QString();
    // An empty field between two values empties its target cell (2, 3).
    QTest::newRow("empty cell inside the block empties its cell")
        << u"1\t\t3\n"_s << QRect(1, 3, 1, 1)
        << u"11.000|21.000|31.000/12.000|22.000|32.000/1.000||3.000"_s << false << QString();
    // The second line has one field only: the missing field empties (2, 2) as an empty field
    // would.
    QTest::newRow("short row completed with empty cells")
        << u"1\t2\n3\n"_s << QRect(1, 1, 1, 1)
        << u"1.000|2.000|31.000/3.000||32.000/13.000|23.000|33.000"_s << false << QString();
    // Extra decimals are rounded half away from zero: 0.12345 to 0.123 and 2.0005 to 2.001.
    QTest::newRow("more decimals are rounded")
        << u"0.12345\t2.0005"_s << QRect(1, 1, 1, 1)
        << u"0.123|2.001|31.000/12.000|22.000|32.000/13.000|23.000|33.000"_s << false << QString();
    // Blanks around a field are ignored, and ',' is taken as the decimal separator.
    QTest::newRow("blanks around values")
        << u" 7 \t 8,5"_s << QRect(1, 1, 1, 1)
        << u"7.000|8.500|31.000/12.000|22.000|32.000/13.000|23.000|33.000"_s << false << QString();
    // One field that is not a number refuses the whole block: nothing changes and a single message
    // is shown.
    QTest::newRow("non-numeric text refuses the whole block")
        << u"1\t2\nabc\t4\n"_s << QRect(1, 1, 1, 1) << untouched << true << QString();
    // Negative values, values above 999.999 (3 integer digits) and grouped digits are refused like
    // text.
    QTest::newRow("negative value refused") << u"5\t-1"_s << QRect(1, 1, 1, 1) << untouched << true << QString();
    QTest::newRow("beyond the largest value refused")
        << u"1000"_s << QRect(1, 1, 1, 1) << untouched << true << QString();
    QTest::newRow("grouped digits refused") << u"1.234,5"_s << QRect(1, 1, 1, 1) << untouched << true << QString();
    // A bad field that falls beyond the grid's edge is only counted as left out; it does not
    // refuse the block.
    QTest::newRow("bad cell beyond the edge is only left out")
        << u"1\t2\t3\tabc"_s << QRect(1, 1, 1, 1)
        << u"1.000|2.000|3.000/12.000|22.000|32.000/13.000|23.000|33.000"_s << false
        << troppi + u"1 valore non è stato incollato."_s;
}

void TestGrid::paste()
{
    QFETCH(QString, clipboard);
    QFETCH(QRect, selection);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    QFETCH(QString, leftOut);

    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 3, 3);
    fill(grid);
    QSignalSpy changes(&grid, &SpreadGrid::Change);
    grid.selectBlock(selection);
    QApplication::clipboard()->setText(clipboard);
    grid.pasteBlock();

    QCOMPARE(cells(grid), expected);
    // ChangeMade and the Change signal come only when something has been pasted.
    QCOMPARE(grid.ChangeMade, !refused);
    QCOMPARE(changes.isEmpty(), refused);
    // Exactly one message when the block is refused or values are left out, none otherwise.
    QCOMPARE(dialogs->messages.size(), refused || !leftOut.isEmpty() ? 1 : 0);
    if (refused) {
        QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
        QVERIFY(dialogs->messages[0].text.contains(u"Nessun dato è stato incollato."_s));
    } else if (!leftOut.isEmpty()) {
        QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
        QCOMPARE(dialogs->messages[0].text, leftOut);
    }
}

void TestGrid::copyPasteRoundTrip()
{
    // With ',' as separator the copied text uses commas; each row ends with '\n', and the empty
    // cell (2, 2) gives an empty field after the tab.
    define().SepDecimale = u","_s;
    SpreadGrid grid;
    prepare(grid, 3, 4, 3, 2);
    grid.setCellValue(1, 1, 12.5);
    grid.setCellValue(2, 1, 0.07);
    grid.setCellValue(1, 2, 999.99);
    grid.selectBlock(QRect(1, 1, 2, 2));
    grid.copyBlock();
    QCOMPARE(QApplication::clipboard()->text(), u"12,50\t0,07\n999,99\t\n"_s);

    // Pasted lower down, the block lands as a block, its empty cell emptying its target.
    grid.setCellValue(2, 4, 5);
    grid.selectBlock(QRect(2, 3, 1, 1));
    // The 2 × 2 block pasted at (2, 3) covers columns 2–3 of rows 3–4: the 5 at (2, 4) becomes
    // 999.99, and (3, 4) takes the empty field.
    grid.pasteBlock();
    QCOMPARE(grid.cellValue(2, 3), 12.5);
    QCOMPARE(grid.cellValue(3, 3), 0.07);
    QCOMPARE(grid.cellValue(2, 4), 999.99);
    QVERIFY(!grid.cellValue(3, 4));
    // After the paste the selection covers the whole pasted block.
    QCOMPARE(grid.selectedBlock(), QRect(2, 3, 2, 2));
}

void TestGrid::cutAndDeleteClearTheBlock()
{
    SpreadGrid grid;
    prepare(grid, 3, 3, 3, 2);
    fill(grid);
    QSignalSpy changes(&grid, &SpreadGrid::Change);
    grid.selectBlock(QRect(2, 1, 2, 2));
    // Cut copies the block with the grid's two decimals, then clears its four cells, which emits
    // Change once per cell.
    grid.cutBlock();
    QCOMPARE(QApplication::clipboard()->text(), u"21.00\t31.00\n22.00\t32.00\n"_s);
    QCOMPARE(cells(grid), u"11.00||/12.00||/13.00|23.00|33.00"_s);
    QCOMPARE(changes.count(), 4);

    grid.selectBlock(QRect(1, 3, 2, 1));
    Cancella(nullptr);   // no focus: nothing happens
    QCOMPARE(cells(grid), u"11.00||/12.00||/13.00|23.00|33.00"_s);
    // clearBlock clears the selected (1, 3) and (2, 3).
    grid.clearBlock();
    QCOMPARE(cells(grid), u"11.00||/12.00||/||33.00"_s);

    // The cleared cells keep the grid's format: a value pasted back shows two decimals.
    QApplication::clipboard()->setText(u"4"_s);
    grid.selectBlock(QRect(2, 2, 1, 1));
    grid.pasteBlock();
    QCOMPARE(grid.cellText(2, 2), u"4.00"_s);
    QCOMPARE(grid.decimals(), 2);

    // Deleting empty cells changes nothing.
    changes.clear();
    grid.selectBlock(QRect(3, 1, 1, 1));
    grid.clearBlock();
    // Clearing a cell that is already empty emits no Change.
    QVERIFY(changes.isEmpty());
}

void TestGrid::changeMadeOnlyByUserEdits()
{
    SpreadGrid grid;
    prepare(grid, 2, 3);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy changes(&grid, &SpreadGrid::Change);

    // The program's own writes: a document read, a re-lay, a reset, a format change.
    grid.setCellValue(1, 1, 3.5);
    grid.setCellText(2, 1, u"abc"_s);
    grid.clearCell(2, 1);
    grid.setMaxRows(5);
    grid.setMaxCols(3);
    grid.setColumnHeader(1, u"Risultati"_s);
    ImpostaFormatoNumeri(&grid, 5, 1);
    grid.clearAll();
    PulisciGriglia(&grid);
    // Making a cell active is not a user edit either.
    grid.setActiveCell(1, 2);
    QVERIFY(!grid.ChangeMade);
    QVERIFY(changes.isEmpty());

    // Typing on the grid opens the editor on the active cell with the keys typed.
    QTest::keyClicks(&grid, u"12.5"_s);
    QVERIFY(!grid.ChangeMade);   // not yet committed
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.cellValue(1, 2), 12.5);
    QCOMPARE(grid.cellText(1, 2), u"12.5"_s);
    QVERIFY(grid.ChangeMade);
    QCOMPARE(changes.count(), 1);
    // Change carries the column and row of the committed cell.
    QCOMPARE(changes.at(0), (QList<QVariant>{1, 2}));
    QCOMPARE(grid.ActiveRow(), 3);   // Enter moves down

    // Extra decimals are rounded to the format.
    grid.ChangeMade = false;
    // The format is now 5 integer and 1 decimal digits: "12345,66" is read with ',' though the
    // separator is '.', and it rounds to 12345.7.
    QTest::keyClicks(&grid, u"12345,66"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.cellValue(1, 3), 12345.7);
    QVERIFY(grid.ChangeMade);

    // Esc leaves the cell as it was.
    grid.ChangeMade = false;
    // The cell is made active again because the Enter before moved the active cell down.
    grid.setActiveCell(1, 3);
    QTest::keyClicks(&grid, u"9"_s);
    QTest::keyClick(&grid, Qt::Key_Escape);
    QCOMPARE(grid.cellValue(1, 3), 12345.7);
    QVERIFY(!grid.ChangeMade);

    // Delete on the grid is a user edit.
    QTest::keyClick(&grid, Qt::Key_Delete);
    QVERIFY(!grid.cellValue(1, 3));
    QVERIFY(grid.ChangeMade);
}

void TestGrid::typingWithCommaLocale()
{
    define().SepDecimale = u","_s;
    SpreadGrid grid;
    prepare(grid, 1, 3, 3, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QTest::keyClicks(&grid, u"999,99"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.cellValue(1, 1), 999.99);
    QCOMPARE(grid.cellText(1, 1), u"999,99"_s);
    // The rounding carries into a third integer digit, and 100.00 is still within 999.99.
    QTest::keyClicks(&grid, u"99,995"_s);   // rounds to 100
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.cellValue(1, 2), 100.0);
    QCOMPARE(grid.cellText(1, 2), u"100,00"_s);
}

void TestGrid::typedValueRefused_data()
{
    QTest::addColumn<int>("integers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("range");   // empty: accepted
    QTest::addColumn<QString>("shown");   // the cell afterwards
    // The range in the message comes from the format: 3 integer and 3 decimal digits give 0.000 to
    // 999.999; the refused cell keeps the 10 written before.
    QTest::newRow("too many integer digits") << 3 << u"1234.5"_s << u"da 0.000 a 999.999"_s << u"10.000"_s;
    QTest::newRow("five integer digits") << 3 << u"12345"_s << u"da 0.000 a 999.999"_s << u"10.000"_s;
    QTest::newRow("negative") << 3 << u"-5"_s << u"da 0.000 a 999.999"_s << u"10.000"_s;
    QTest::newRow("letters") << 3 << u"5x"_s << u"da 0.000 a 999.999"_s << u"10.000"_s;
    QTest::newRow("seven integer digits") << 7 << u"123456789"_s << u"da 0.000 a 9999999.999"_s
                                          << u"10.000"_s;
    // Extra decimals are rounded and accepted, with no message.
    QTest::newRow("decimals rounded") << 3 << u"1.23456"_s << QString() << u"1.235"_s;
    // ',' is accepted as the decimal point, and the largest value itself fits.
    QTest::newRow("largest value") << 3 << u"999,999"_s << QString() << u"999.999"_s;
    // 999.9996 rounds to 1000.000, which is above 999.999, so it is refused.
    QTest::newRow("rounded beyond the largest value") << 3 << u"999.9996"_s
                                                       << u"da 0.000 a 999.999"_s << u"10.000"_s;
}

// Typed key by key and committed with Enter: a value outside the format is refused with a
// message naming the range, once the editor has closed; the cell keeps its value and becomes
// the active cell again.
void TestGrid::typedValueRefused()
{
    QFETCH(int, integers);
    QFETCH(QString, typed);
    QFETCH(QString, range);
    QFETCH(QString, shown);
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 1, 3, integers, 3);
    // The cell starts at 10, so a refused entry shows "10.000" afterwards.
    grid.setCellValue(1, 2, 10);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setActiveCell(1, 2);
    QTest::keyClicks(&grid, typed);
    QTest::keyClick(&grid, Qt::Key_Return);
    // Runs the pending events so that the message, which comes after the editor has closed, is
    // shown before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(grid.cellText(1, 2), shown);
    QCOMPARE(grid.ChangeMade, range.isEmpty());
    if (range.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
        // An accepted value moves the active cell down to row 3, as Enter does.
        QCOMPARE(grid.ActiveRow(), 3);
        return;
    }
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
    // The text names the typed value and the range, with \r\n between its two sentences.
    QCOMPARE(dialogs->messages[0].text,
             u"Il valore \"%1\" non può essere inserito: la griglia accetta solo numeri %2.\r\n"
             "La cella conserva il valore precedente."_s.arg(typed, range));
    QCOMPARE(grid.ActiveRow(), 2);

    // Leaving the cell with Tab commits it the same way.
    QTest::keyClicks(&grid, typed);
    QTest::keyClick(&grid, Qt::Key_Tab);
    QCoreApplication::processEvents();
    // The refusal after Tab is a second message, and the cell is still the active one.
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(grid.cellText(1, 2), shown);
    QCOMPARE(grid.ActiveRow(), 2);
}

// A cell holds what it shows, whatever the order in which the program writes the values and
// the format; a format with fewer decimals rounds what the cells hold.
void TestGrid::heldValuesFollowTheFormat()
{
    SpreadGrid grid;
    prepare(grid, 2, 2);
    // A reader that writes its values first, then its document's format.
    grid.setCellValue(1, 1, 10.123456);
    grid.setCellValue(2, 1, 10.15);
    // The format is set after the values: with 6 decimals the first value is shown in full.
    ImpostaFormatoNumeri(&grid, 3, 6);
    QCOMPARE(grid.cellValue(1, 1), 10.123456);
    QCOMPARE(grid.cellText(1, 1), u"10.123456"_s);
    ImpostaFormatoNumeri(&grid, 3, 1);
    QCOMPARE(grid.cellValue(1, 1), 10.1);
    // With one decimal 10.15 becomes 10.2, and it stays 10.2 when three decimals come back (shown
    // as 10.200).
    QCOMPARE(grid.cellValue(2, 1), 10.2);
    // More decimals again show what the cells hold.
    ImpostaFormatoNumeri(&grid, 3, 3);
    QCOMPARE(grid.cellText(2, 1), u"10.200"_s);
    QCOMPARE(grid.cellValue(2, 1), 10.2);
    // A reader that sets the format first.
    grid.setCellValue(1, 2, 0.0625);
    // With the format already at 3 decimals, 0.0625 is rounded half away from zero to 0.063.
    QCOMPARE(grid.cellValue(1, 2), 0.063);
    // More integer digits than the format are kept; only decimals are rounded.
    grid.setCellValue(2, 2, 123456.78949);
    ImpostaFormatoNumeri(&grid, 3, 2);
    QCOMPARE(grid.cellText(2, 2), u"123456.79"_s);
    QCOMPARE(grid.cellValue(2, 2), 123456.79);
    // integerDigitsNeeded(d) counts the integer digits the held values need when shown with d
    // decimals: 123456.79 needs 6 both with 2 decimals and rounded to 123457.
    QCOMPARE(grid.integerDigitsNeeded(2), 6);
    QCOMPARE(grid.integerDigitsNeeded(0), 6);
    grid.setCellValue(2, 2, 999.96);
    // 999.96 needs 3 integer digits with two decimals, but with one decimal it becomes 1000.0 and
    // needs 4.
    QCOMPARE(grid.integerDigitsNeeded(2), 3);
    QCOMPARE(grid.integerDigitsNeeded(1), 4);   // 1000.0
    // Program writes and format changes never set ChangeMade.
    QVERIFY(!grid.ChangeMade);
}

void TestGrid::readOnlySheet()
{
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 2, 2);
    // The sheet is read-only before the writes; the program's own writes still take effect.
    grid.setReadOnly(true);
    grid.setCellText(1, 1, u"Tra gruppi"_s);
    grid.setCellValue(2, 1, 1.5);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QString before = cells(grid);

    grid.selectBlock(QRect(1, 1, 2, 1));
    grid.copyBlock();
    // Copy still works on a read-only sheet, and a text cell is copied as it is.
    QCOMPARE(QApplication::clipboard()->text(), u"Tra gruppi\t1.500\n"_s);
    grid.cutBlock();
    grid.clearBlock();
    QApplication::clipboard()->setText(u"7"_s);
    grid.pasteBlock();
    // A drop on a read-only sheet returns false.
    QVERIFY(!grid.dropBlock(QRect(2, 1, 1, 1), QPoint(2, 2)));
    grid.setActiveCell(2, 2);
    QTest::keyClicks(&grid, u"5"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    // None of cut, clear, paste, drop or typing has changed any cell.
    QCOMPARE(cells(grid), before);
    QVERIFY(!grid.ChangeMade);
}

void TestGrid::lockedCells()
{
    // A 2 × 3 grid whose (2, 2) holds a locked program value and (1, 2) an open one.
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 2, 3, 3, 0);
    grid.setCellValue(1, 2, 4);
    grid.setCellValue(2, 2, 8);
    grid.setCellLocked(2, 2, true);
    QVERIFY(grid.isCellLocked(2, 2));
    QVERIFY(!grid.isCellLocked(1, 2));
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // Typing into the locked cell opens no editor.
    grid.setActiveCell(2, 2);
    QTest::keyClicks(&grid, u"5"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    // The format has no decimals, so the cells show "4" and "8"; the typed 5 went nowhere.
    QCOMPARE(cells(grid), u"|/4|8/|"_s);

    // Paste over a block that holds it: the open cells take the block, the locked one stays,
    // and its value is said to be left out.
    QApplication::clipboard()->setText(u"1\t2\n3\t4\n"_s);
    // The 2 × 2 paste fills (1, 1), (2, 1) and (1, 2); the locked (2, 2) keeps 8, and its value is
    // reported as left out.
    grid.selectBlock(QRect(1, 1, 2, 2));
    grid.pasteBlock();
    QCOMPARE(cells(grid), u"1|2/3|8/|"_s);
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.endsWith(u"1 valore non è stato incollato."_s));
    // The answer queued here is for the drop question below: the block is dropped onto (2, 2),
    // which holds data.
    dialogs->answers.enqueue(Dialogs::Answer::Yes);

    // Delete and cut clear the open cells only.
    grid.selectBlock(QRect(1, 2, 2, 1));
    grid.clearBlock();
    QCOMPARE(cells(grid), u"1|2/|8/|"_s);
    grid.selectBlock(QRect(2, 1, 1, 2));
    // The copied text holds the locked 8 as well, but only (2, 1) is cleared.
    grid.cutBlock();
    QCOMPARE(QApplication::clipboard()->text(), u"2\n8\n"_s);
    QCOMPARE(cells(grid), u"1|/|8/|"_s);

    // A block dropped onto it leaves it; moved out of it, it is copied, not cleared.
    QVERIFY(grid.dropBlock(QRect(1, 1, 1, 1), QPoint(2, 2)));
    // Yes moves the block: its source (1, 1) is cleared, and the locked target keeps its 8.
    QCOMPARE(cells(grid), u"|/|8/|"_s);
    // The target (2, 3) is empty, so no question is asked; the locked source is copied, not
    // cleared.
    QVERIFY(grid.dropBlock(QRect(2, 2, 1, 1), QPoint(2, 3)));
    QCOMPARE(cells(grid), u"|/|8/|8"_s);

    // The program still writes it; unlocked, the user does too.
    grid.setCellValue(2, 2, 6);
    QCOMPARE(grid.cellText(2, 2), u"6"_s);
    grid.setCellLocked(2, 2, false);
    grid.setActiveCell(2, 2);
    QTest::keyClicks(&grid, u"7"_s);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(grid.cellText(2, 2), u"7"_s);

    // Drawn on the lock colour.
    grid.setCellLocked(1, 1, true);
    // Model index (0, 0) is cell (1, 1), now locked, and (0, 1) is the open cell (2, 1); the pixel
    // just below each centre is compared with the lock colour.
    grid.setLockBackColor(QColor(200, 10, 10));
    const QImage image = grid.viewport()->grab().toImage();
    const QRect locked = grid.visualRect(grid.model()->index(0, 0));
    const QRect open = grid.visualRect(grid.model()->index(0, 1));
    QCOMPARE(image.pixelColor(locked.center() + QPoint(0, 2)), QColor(200, 10, 10));
    QVERIFY(image.pixelColor(open.center() + QPoint(0, 2)) != QColor(200, 10, 10));
}

void TestGrid::dropBlock_data()
{
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<bool>("ctrl");          // the user's own proposal is a copy
    QTest::addColumn<QList<int>>("answers"); // scripted Dialogs::Answer values
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("expected");

    // The grid is 3 × 4 with column 1 holding 1, 2, 3 and (3, 3) holding 9.
    const QString start = u"1||/2||/3||9/||"_s;
    const int yes = int(Dialogs::Answer::Yes), no = int(Dialogs::Answer::No),
              cancel = int(Dialogs::Answer::Cancel);
    // The block (1, 1)–(1, 2) lands on (2, 1)–(2, 2), both empty, so it is moved without a
    // question.
    QTest::newRow("onto empty cells: moved, no question")
        << QRect(1, 1, 1, 2) << QPoint(2, 1) << false << QList<int>{} << false
        << u"|1|/|2|/3||9/||"_s;
    QTest::newRow("onto empty cells with copy: copied, no question")
        << QRect(1, 1, 1, 2) << QPoint(2, 1) << true << QList<int>{} << false
        << u"1|1|/2|2|/3||9/||"_s;
    // The block (1, 2)–(1, 3) lands on (3, 2)–(3, 3); (3, 3) holds 9, so the question is asked,
    // and Yes moves the block, emptying its source.
    QTest::newRow("onto data, Yes moves")
        << QRect(1, 2, 1, 2) << QPoint(3, 2) << false << QList<int>{yes} << true
        << u"1||/||2/||3/||"_s;
    // No copies: the source keeps 2 and 3.
    QTest::newRow("onto data, No copies")
        << QRect(1, 2, 1, 2) << QPoint(3, 2) << false << QList<int>{no} << true
        << u"1||/2||2/3||3/||"_s;
    // Cancel drops nothing, and the drop returns false.
    QTest::newRow("onto data, Cancel drops nothing")
        << QRect(1, 2, 1, 2) << QPoint(3, 2) << false << QList<int>{cancel} << true << start;
    // The target (1, 3)–(1, 4) overlaps only the block's own cell (1, 3) and the empty (1, 4), so
    // no question is asked: column 1 reads 1, empty, 2, 3.
    QTest::newRow("over its own cells only: moved, no question")
        << QRect(1, 2, 1, 2) << QPoint(1, 3) << false << QList<int>{} << false
        << u"1||/||/2||9/3||"_s;
    // Two rows from (2, 4) would reach row 5 in a 4-row grid, so nothing is dropped.
    QTest::newRow("beyond the grid's edge: nothing")
        << QRect(1, 2, 1, 2) << QPoint(2, 4) << false << QList<int>{} << false << start;
}

void TestGrid::dropBlock()
{
    QFETCH(QRect, source);
    QFETCH(QPoint, target);
    QFETCH(bool, ctrl);
    QFETCH(QList<int>, answers);
    QFETCH(bool, asked);
    QFETCH(QString, expected);

    ScriptedDialogsGuard dialogs;
    // The answers are queued before the drop so that the question takes them in order.
    for (int a : answers)
        dialogs->answers.enqueue(Dialogs::Answer(a));
    SpreadGrid grid;
    prepare(grid, 3, 4, 3, 0);
    for (int r = 1; r <= 3; ++r)
        grid.setCellValue(1, r, r);
    grid.setCellValue(3, 3, 9);
    const QString before = cells(grid);

    // A Ctrl drop is proposed as Qt::CopyAction, any other as Qt::MoveAction.
    const bool dropped = grid.dropBlock(source, target, ctrl ? Qt::CopyAction : Qt::MoveAction);
    QCOMPARE(cells(grid), expected);
    QCOMPARE(dialogs->messages.size(), asked ? 1 : 0);
    if (asked) {
        const auto &m = dialogs->messages[0];
        QCOMPARE(m.text, u"Desideri spostare i dati selezionati?\r\nScegliendo No i dati verranno copiati"_s);
        QCOMPARE(m.icon, Dialogs::Icon::Question);
        QCOMPARE(m.buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(m.title, u"Quorin 2006"_s);
    }
    // The drop returns true exactly when the cells changed, and ChangeMade follows it.
    QCOMPARE(dropped, cells(grid) != before);
    QCOMPARE(grid.ChangeMade, dropped);
}

namespace {

// Gives the test the data a drag of the grid carries.
class DragGrid : public SpreadGrid
{
public:
    using SpreadGrid::blockMimeData;
};

// Sends the drag events of a drop at the centre of the cell; true when the move was accepted.
bool dropAt(DragGrid &grid, QMimeData *mime, QPoint cell, Qt::KeyboardModifiers modifiers = {})
{
    // The cell is (column, row) from 1, so the model index is (row − 1, column − 1).
    const QPoint pos = grid.visualRect(grid.model()->index(cell.y() - 1, cell.x() - 1)).center();
    const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(pos, actions, mime, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(grid.viewport(), &enter);
    QDragMoveEvent move(pos, actions, mime, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(grid.viewport(), &move);
    // A rejected drag move means the grid would not take the drop here, so no drop event is sent.
    if (!move.isAccepted())
        return false;
    QDropEvent drop(pos, actions, mime, Qt::LeftButton, modifiers);
    // Ctrl makes the drop action a copy, otherwise a move.
    drop.setDropAction(modifiers & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction);
    QCoreApplication::sendEvent(grid.viewport(), &drop);
    QCoreApplication::processEvents();   // the drop takes place once the drag has ended
    return true;
}

} // namespace

void TestGrid::dropEvents()
{
    ScriptedDialogsGuard dialogs;
    DragGrid grid;
    prepare(grid, 3, 4, 3, 0);
    grid.setCellValue(1, 1, 1);
    grid.setCellValue(1, 2, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));

    // The block was grabbed by its second cell: it lands with that cell under the pointer.
    QMimeData block;
    // The block (1, 1)–(1, 2) is grabbed at offset (0, 1), its second cell; dropped on (2, 3),
    // that cell lands there, so the block covers (2, 2)–(2, 3) and column 1 is emptied.
    std::unique_ptr<QMimeData> mime(grid.blockMimeData(QRect(1, 1, 1, 2), QPoint(0, 1)));
    QVERIFY(dropAt(grid, mime.get(), QPoint(2, 3)));
    QCOMPARE(cells(grid), u"||/|1|/|2|/||"_s);
    QVERIFY(grid.ChangeMade);
    QVERIFY(dialogs->messages.isEmpty());

    // Held over a cell that would put the block past the edge, the drop is refused.
    mime.reset(grid.blockMimeData(QRect(2, 2, 1, 2), QPoint(0, 0)));
    QVERIFY(!dropAt(grid, mime.get(), QPoint(3, 4)));
    // With Ctrl the grid's own choice is a copy.
    QVERIFY(dropAt(grid, mime.get(), QPoint(3, 1), Qt::ControlModifier));
    QCOMPARE(cells(grid), u"||1/|1|2/|2|/||"_s);

    // A block of another grid, or plain text from elsewhere, is not taken.
    DragGrid other;
    prepare(other, 3, 4);
    // Data from a different grid of the same kind is refused, and so is plain text.
    mime.reset(other.blockMimeData(QRect(1, 1, 1, 1), QPoint()));
    QVERIFY(!dropAt(grid, mime.get(), QPoint(1, 1)));
    block.setText(u"5"_s);
    QVERIFY(!dropAt(grid, &block, QPoint(1, 1)));
    QCOMPARE(cells(grid), u"||1/|1|2/|2|/||"_s);
}

void TestGrid::mouseSelectsBlockFromSelectedCell()
{
    SpreadGrid grid;
    prepare(grid, 3, 4);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const auto centre = [&](int col, int row) {
        return grid.visualRect(grid.model()->index(row - 1, col - 1)).center();
    };
    // Pressing inside the active (selected) cell and moving selects; only the outline drags.
    grid.setActiveCell(1, 1);
    // The press starts on the active cell; moving to (2, 3) and releasing selects columns 1–2 of
    // rows 1–3.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, centre(1, 1));
    QTest::mouseMove(grid.viewport(), centre(2, 2));
    QTest::mouseMove(grid.viewport(), centre(2, 3));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, centre(2, 3));
    QCOMPARE(grid.selectedBlock(), QRect(1, 1, 2, 3));
}

void TestGrid::chiediSpostamento()
{
    ScriptedDialogsGuard dialogs;
    dialogs->answers << Dialogs::Answer::Yes << Dialogs::Answer::No << Dialogs::Answer::Cancel;
    // The three queued answers come back from ChiediSpostamento as 6 for Yes, 7 for No and 2 for
    // Cancel.
    QCOMPARE(ChiediSpostamento(), 6);
    QCOMPARE(ChiediSpostamento(), 7);
    QCOMPARE(ChiediSpostamento(), 2);
}

void TestGrid::spostaColonna_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("locked");
    // A grid of 3 columns and 5 rows.
    QTest::newRow("forward from the last row") << true << QPoint(2, 5) << QPoint(3, 1)
                                               << QList<QPoint>{};
    QTest::newRow("forward from a middle row") << true << QPoint(1, 3) << QPoint(2, 1)
                                               << QList<QPoint>{};
    // In the last column forward does nothing, and in column 1 backward does nothing.
    QTest::newRow("forward in the last column") << true << QPoint(3, 5) << QPoint(3, 5)
                                                << QList<QPoint>{};
    // Backward from row 1 of column 3 goes to the last row of column 2.
    QTest::newRow("backward from the first row") << false << QPoint(3, 1) << QPoint(2, 5)
                                                 << QList<QPoint>{};
    QTest::newRow("backward in column 1") << false << QPoint(1, 1) << QPoint(1, 1)
                                          << QList<QPoint>{};
    QTest::newRow("backward in column 1, middle row") << false << QPoint(1, 4) << QPoint(1, 4)
                                                      << QList<QPoint>{};
    // Locked cells are passed over, on in the same direction.
    QTest::newRow("forward, row 1 locked") << true << QPoint(1, 5) << QPoint(2, 3)
                                           << QList<QPoint>{{2, 1}, {2, 2}};
    // All of column 2 is locked, so the move goes on to (3, 1).
    QTest::newRow("forward, the next column locked")
        << true << QPoint(1, 2) << QPoint(3, 1)
        << QList<QPoint>{{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}};
    // With every cell of the only column ahead locked, the active cell stays.
    QTest::newRow("forward, none left") << true << QPoint(2, 2) << QPoint(2, 2)
                                        << QList<QPoint>{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
    // Backward, the locked (2, 5) is passed over and (2, 4) becomes active.
    QTest::newRow("backward, the last row locked") << false << QPoint(3, 1) << QPoint(2, 4)
                                                   << QList<QPoint>{{2, 5}};
    QTest::newRow("backward, none left") << false << QPoint(2, 3) << QPoint(2, 3)
                                         << QList<QPoint>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}};
}

void TestGrid::spostaColonna()
{
    QFETCH(bool, forward);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, locked);

    QWidget window;
    auto *grid = new SpreadGrid(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(grid);
    prepare(*grid, 3, 5);
    for (const QPoint &cell : locked)
        grid->setCellLocked(cell.x(), cell.y(), true);
    window.show();
    // SpostaColonna gets no grid, so the grid sits in an active window and is given focus before
    // the call.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->setActiveCell(from.x(), from.y());
    SpostaColonna(forward);
    QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), to);
}

void TestGrid::enterContinuesInNextColumn()
{
    SpreadGrid grid;
    prepare(grid, 2, 2);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Column-wise entry: 1 and 2 fill column 1, then Enter goes on to column 2 for 3 and 4, so the
    // grid reads "1.000|3.000/2.000|4.000".
    for (const QString &value : {u"1"_s, u"2"_s, u"3"_s, u"4"_s}) {
        QTest::keyClicks(&grid, value);
        QTest::keyClick(&grid, Qt::Key_Return);
    }
    QCOMPARE(cells(grid), u"1.000|3.000/2.000|4.000"_s);
    // At the last cell Enter leaves (2, 2) active.
    QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), QPoint(2, 2));
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ShiftModifier);
    // Shift+Enter goes back: (2, 2) to (2, 1), then to the last row of column 1, (1, 2).
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), QPoint(1, 2));

    // Without column-wise entry the window hears of the edge instead.
    grid.setColumnWiseEntry(false);
    // Without column-wise entry, Enter on the column's last row emits Advance(true) and the active
    // cell stays.
    QSignalSpy advance(&grid, &SpreadGrid::Advance);
    QTest::keyClick(&grid, Qt::Key_Return);
    QCOMPARE(advance.count(), 1);
    QCOMPARE(advance.at(0).at(0).toBool(), true);
    QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), QPoint(1, 2));
}

void TestGrid::enterPassesOverLockedCells_data()
{
    QTest::addColumn<bool>("columnWise");
    QTest::addColumn<QList<QPoint>>("locked");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<bool>("forward");    // Enter, otherwise Shift+Enter
    QTest::addColumn<QString>("typed");   // into the cell from, before the key
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("advance");     // -1: no Advance; otherwise its forward flag
    // A grid of 3 columns and 4 rows.
    const QList<QPoint> column2 = {{2, 1}, {2, 2}, {2, 3}, {2, 4}};
    // Down from (1, 2), the locked (1, 3) is passed over and (1, 4) becomes active.
    QTest::newRow("down, over a locked cell")
        << true << QList<QPoint>{{1, 3}} << QPoint(1, 2) << true << u"7"_s << QPoint(1, 4) << -1;
    // Both cells below are locked, so entry goes on to row 1 of column 2.
    QTest::newRow("down, the column's end locked: the next column")
        << true << QList<QPoint>{{1, 3}, {1, 4}} << QPoint(1, 2) << true << u"7"_s
        << QPoint(2, 1) << -1;
    QTest::newRow("down, the next column's first rows locked")
        << true << QList<QPoint>{{2, 1}, {2, 2}} << QPoint(1, 4) << true << u"7"_s
        << QPoint(2, 3) << -1;
    QTest::newRow("down, over a whole locked column")
        << true << column2 << QPoint(1, 4) << true << u"7"_s << QPoint(3, 1) << -1;
    QTest::newRow("down, none left: the cell stays")
        << true << QList<QPoint>{{3, 3}, {3, 4}} << QPoint(3, 2) << true << u"7"_s
        << QPoint(3, 2) << -1;
    // Nothing is typed: the locked (2, 3) is active only because the arrows put it there; Enter
    // passes over the locked (2, 4) to (3, 1).
    QTest::newRow("down from a locked cell read by the arrows")
        << true << QList<QPoint>{{2, 3}, {2, 4}} << QPoint(2, 3) << true << QString()
        << QPoint(3, 1) << -1;
    // From the locked (3, 3) in the last column, with (3, 4) locked too, no cell follows, so it
    // stays active.
    QTest::newRow("down from a locked cell, none left")
        << true << QList<QPoint>{{3, 3}, {3, 4}} << QPoint(3, 3) << true << QString()
        << QPoint(3, 3) << -1;
    QTest::newRow("up, over a locked cell")
        << true << QList<QPoint>{{2, 2}} << QPoint(2, 3) << false << u"7"_s << QPoint(2, 1) << -1;
    // Up from row 2 of column 2, the locked (2, 1) sends the entry to the last row of column 1.
    QTest::newRow("up, the column's start locked: the previous column")
        << true << QList<QPoint>{{2, 1}} << QPoint(2, 2) << false << u"7"_s << QPoint(1, 4) << -1;
    QTest::newRow("up, the previous column's last rows locked")
        << true << QList<QPoint>{{1, 3}, {1, 4}} << QPoint(2, 1) << false << u"7"_s
        << QPoint(1, 2) << -1;
    QTest::newRow("up, over a whole locked column")
        << true << column2 << QPoint(3, 1) << false << QString() << QPoint(1, 4) << -1;
    QTest::newRow("up, none left: the cell stays")
        << true << QList<QPoint>{{1, 1}} << QPoint(1, 2) << false << u"7"_s << QPoint(1, 2) << -1;
    QTest::newRow("no column-wise entry, down over a locked cell")
        << false << QList<QPoint>{{1, 3}} << QPoint(1, 2) << true << u"7"_s << QPoint(1, 4) << -1;
    // Without column-wise entry, the only cell below is locked, so the active cell stays and
    // Advance(true) is emitted; upward it is Advance(false).
    QTest::newRow("no column-wise entry, down, the column's end locked")
        << false << QList<QPoint>{{1, 4}} << QPoint(1, 3) << true << u"7"_s << QPoint(1, 3) << 1;
    QTest::newRow("no column-wise entry, up, the column's start locked")
        << false << QList<QPoint>{{1, 1}} << QPoint(1, 2) << false << u"7"_s << QPoint(1, 2) << 0;
}

// Enter and Shift+Enter, with a value typed or none, never make a locked cell the active one
// when a cell that takes a value follows that way: what is typed next is not refused.
void TestGrid::enterPassesOverLockedCells()
{
    QFETCH(bool, columnWise);
    QFETCH(QList<QPoint>, locked);
    QFETCH(QPoint, from);
    QFETCH(bool, forward);
    QFETCH(QString, typed);
    QFETCH(QPoint, to);
    QFETCH(int, advance);
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 3, 4, 3, 0);
    grid.setColumnWiseEntry(columnWise);
    for (const QPoint &cell : locked)
        grid.setCellLocked(cell.x(), cell.y(), true);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    QSignalSpy advanced(&grid, &SpreadGrid::Advance);
    grid.setActiveCell(from.x(), from.y());
    // An empty typed text sends no keys, so the Enter starts from a cell that is not being edited.
    QTest::keyClicks(&grid, typed);
    QTest::keyClick(&grid, Qt::Key_Return, forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), to);
    // With no decimals a typed 7 shows "7"; when nothing was typed the cell stays empty.
    QCOMPARE(grid.cellText(from.x(), from.y()), typed);
    QCOMPARE(advanced.count(), advance < 0 ? 0 : 1);
    if (advance >= 0)
        QCOMPARE(advanced.at(0).at(0).toBool(), advance == 1);

    // The next value typed lands on the active cell, unless it is a locked one being read.
    if (!grid.isCellLocked(to.x(), to.y()) && to != from) {
        QTest::keyClicks(&grid, u"8"_s);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(grid.cellText(to.x(), to.y()), u"8"_s);
    }
    // No row may produce a refusal message.
    QVERIFY(dialogs->messages.isEmpty());
}

// A click on another cell while a value is being typed takes the value in, and the cell
// clicked becomes the active one, in another row as in the same.
void TestGrid::clickElsewhereTakesTheValue()
{
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 2, 5);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    // The targets are another row of the same column, another row of the other column, and a row
    // above.
    for (const QPoint &target : {QPoint(1, 4), QPoint(2, 4), QPoint(1, 1)}) {
        grid.setActiveCell(1, 2);
        QTest::keyClicks(&grid, u"5"_s);
        // Typing opened an editor on (1, 2), so the click happens while the value is in editing.
        QVERIFY(grid.indexWidget(grid.currentIndex()));
        const QRect cell = grid.visualRect(grid.model()->index(target.y() - 1, target.x() - 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(grid.cellText(1, 2), u"5.000"_s);
        QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), target);
        // (1, 2) is emptied so that each pass starts from the same state.
        grid.clearCell(1, 2);
    }
    QVERIFY(dialogs->messages.isEmpty());
}

void TestGrid::typingNeverSearches_data()
{
    QTest::addColumn<bool>("readOnly");
    // The two ways a cell cannot be written: a locked cell on an open sheet, and a cell of a
    // read-only sheet.
    QTest::newRow("locked cell") << false;
    QTest::newRow("read-only sheet") << true;
}

// A printable key on a cell the user may not write changes no cell and leaves the active cell
// where it is, though other cells begin with the key typed; Enter, Tab and the arrows still
// move from it.
void TestGrid::typingNeverSearches()
{
    QFETCH(bool, readOnly);
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    prepare(grid, 2, 6);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    // Five values entered with Enter fill rows 1–5 of column 1, leaving (1, 6) empty; it is then
    // locked or the sheet is made read-only.
    for (const QString &value : {u"52.1"_s, u"53.2"_s, u"54.3"_s, u"55.4"_s, u"56.5"_s}) {
        QTest::keyClicks(&grid, value);
        QTest::keyClick(&grid, Qt::Key_Return);
    }
    grid.setCellLocked(1, 6, true);
    grid.setReadOnly(readOnly);
    const QString before = cells(grid);
    QCOMPARE(before, u"52.100|/53.200|/54.300|/55.400|/56.500|/|"_s);
    grid.ChangeMade = false;

    grid.setActiveCell(1, 6);
    QTest::keyClicks(&grid, u"57.6"_s);
    // No editor opened, and the active cell and the selection stayed on (1, 6).
    QVERIFY(!grid.indexWidget(grid.currentIndex()));
    QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), QPoint(1, 6));
    QCOMPARE(grid.selectedBlock(), QRect(1, 6, 1, 1));
    QTest::keyClick(&grid, Qt::Key_Return);
    // Column-wise, Enter from the last row of column 1 goes to (2, 1).
    QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), QPoint(2, 1));
    QCOMPARE(cells(grid), before);
    QVERIFY(!grid.ChangeMade);
    QVERIFY(dialogs->messages.isEmpty());

    const struct {
        Qt::Key key;
        QPoint to;
    } moves[] = {{Qt::Key_Up, {1, 5}}, {Qt::Key_Right, {2, 6}}, {Qt::Key_Tab, {2, 6}},
                 {Qt::Key_Backtab, {2, 5}}};
    for (const auto &m : moves) {
        grid.setActiveCell(1, 6);
        QTest::keyClick(&grid, m.key);
        QCOMPARE(QPoint(grid.ActiveCol(), grid.ActiveRow()), m.to);
    }
}

void TestGrid::leavingTheCell_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QPoint>("to");   // the active cell after a value that fits
    const struct {
        const char *how;
        QPoint to;
    } ways[] = {{"Tab", {2, 3}},
                {"Shift+Tab", {2, 2}},
                {"click in the same row", {2, 3}},
                {"click in another row", {2, 5}},
                {"click on a button", {1, 3}},
                {"click on another grid", {1, 3}}};
    for (const auto &w : ways) {
        // Every way is run twice, with a value that fits and with one that is refused.
        QTest::addRow("%s, fits", w.how) << QString::fromLatin1(w.how) << true << w.to;
        QTest::addRow("%s, refused", w.how) << QString::fromLatin1(w.how) << false << w.to;
    }
}

// A value typed into (1, 3) when the user leaves the cell: one that fits is taken in and the
// way out is taken, with no cell left in editing; a refused one is told, the cell keeps its
// value and stays active with the focus, and the click that left it is not carried out.
void TestGrid::leavingTheCell()
{
    QFETCH(QString, how);
    QFETCH(bool, fits);
    QFETCH(QPoint, to);
    ScriptedDialogsGuard dialogs;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new SpreadGrid;
    auto *other = new SpreadGrid;
    auto *button = new QPushButton(u"OK"_s);
    layout->addWidget(grid);
    layout->addWidget(other);
    layout->addWidget(button);
    prepare(*grid, 2, 5);
    prepare(*other, 2, 2);
    grid->setCellValue(1, 3, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QPoint focusAt;
    // Runs when the message is shown: it records the active cell then and checks that the grid has
    // the focus at that moment.
    dialogs->whenShown = [&](const ScriptedDialogs::Shown &) {
        focusAt = QPoint(grid->ActiveCol(), grid->ActiveRow());
        QVERIFY(grid->hasFocus());
    };

    grid->setFocus();
    grid->setActiveCell(1, 3);
    // "-5" is refused because the grid takes no negative values.
    QTest::keyClicks(grid, fits ? u"5"_s : u"-5"_s);
    QWidget *editor = grid->indexWidget(grid->currentIndex());
    QVERIFY(editor);
    const auto clickCell = [](SpreadGrid *g, QPoint cell) {
        const QRect r = g->visualRect(g->model()->index(cell.y() - 1, cell.x() - 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    };
    if (how == u"Tab")
        QTest::keyClick(editor, Qt::Key_Tab);
    else if (how == u"Shift+Tab")
        QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
    else if (how == u"click in the same row")
        clickCell(grid, {2, 3});
    else if (how == u"click in another row")
        clickCell(grid, {2, 5});
    else if (how == u"click on a button")
        QTest::mouseClick(button, Qt::LeftButton);
    else
        clickCell(other, {2, 2});
    // Runs the pending events so that the commit and any message have happened before the checks.
    QCoreApplication::processEvents();

    // In both cases no editor is left open.
    QVERIFY(!grid->indexWidget(grid->currentIndex()));
    if (fits) {
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(grid->cellText(1, 3), u"5.000"_s);
        QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), to);
        // The button's click takes place only after a value that fits.
        QCOMPARE(clicks.count(), how == u"click on a button" ? 1 : 0);
        if (how == u"click on another grid")
            QCOMPARE(QPoint(other->ActiveCol(), other->ActiveRow()), QPoint(2, 2));
        return;
    }
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.contains(u"\"-5\" non può essere inserito"_s));
    QCOMPARE(focusAt, QPoint(1, 3));
    QCOMPARE(grid->cellText(1, 3), u"10.000"_s);
    QVERIFY(!grid->ChangeMade);
    QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), QPoint(1, 3));
    QCOMPARE(grid->selectedBlock(), QRect(1, 3, 1, 1));
    QVERIFY(grid->hasFocus());
    QCOMPARE(clicks.count(), 0);
    // A refused value also stops the click on the other grid: its active cell stays at (1, 1).
    QCOMPARE(QPoint(other->ActiveCol(), other->ActiveRow()), QPoint(1, 1));

    // The next click is the user's again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void TestGrid::pasteWhileEditing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("editor");   // the text being typed afterwards; empty: closed
    QTest::addColumn<QString>("grid");     // the cells afterwards
    QTest::addColumn<QString>("refused");  // the value named by the refusal, if any
    const struct {
        const char *name;
        QString clipboard;
        QString editor;
        QString grid;
        QString refused;
    } cases[] = {
        {"one value", u"7.5"_s, u"17.5"_s, u"|/10.000|/|/|"_s, {}},
        {"a copied cell", u"7.500\n"_s, u"17.500"_s, u"|/10.000|/|/|"_s, {}},
        {"a column", u"7\n8\n"_s, {}, u"|/7.000|/8.000|/|"_s, {}},
        {"a row", u"7\t8"_s, {}, u"|/7.000|8.000/|/|"_s, {}},
        {"a block", u"7\t8\r\n9\t6\r\n"_s, {}, u"|/7.000|8.000/9.000|6.000/|"_s, {}},
        {"a block with a letter", u"7\nx\n"_s, u"1"_s, u"|/10.000|/|/|"_s, u"x"_s},
        {"a block too large for the format", u"7\n1234\n"_s, u"1"_s, u"|/10.000|/|/|"_s, u"1234"_s},
    };
    // Three ways to paste times seven cases give 21 rows.
    for (const QString &how : {u"Ctrl+V"_s, u"Shift+Insert"_s, u"Incolla"_s}) {
        for (const auto &c : cases)
            QTest::addRow("%s, %s", qPrintable(how), c.name)
                << how << c.clipboard << c.editor << c.grid << c.refused;
    }
}

// A paste into the cell being edited (typed "1"): a single value goes into the text at the
// caret, as into any text field; a block of several lines or columns drops the typed text and
// is pasted as a block from that cell, checked whole as any paste. A block refused changes
// nothing: the typed text stays in the editor, through the modal box of the refusal.
void TestGrid::pasteWhileEditing()
{
    QFETCH(QString, how);
    QFETCH(QString, clipboard);
    QFETCH(QString, editor);
    QFETCH(QString, grid);
    QFETCH(QString, refused);
    ScriptedDialogsGuard dialogs;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *g = new SpreadGrid;
    layout->addWidget(g);
    prepare(*g, 2, 4);
    g->setCellValue(1, 2, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    g->setFocus();
    g->setActiveCell(1, 2);
    QTest::keyClicks(g, u"1"_s);
    auto *line = qobject_cast<QLineEdit *>(g->indexWidget(g->currentIndex()));
    QVERIFY(line);
    QCOMPARE(QApplication::focusWidget(), line);
    QApplication::clipboard()->setText(clipboard);
    // The message is a modal box: it takes the focus from the window while it is up, and the
    // window has it back afterwards.
    dialogs->whenShown = [&window](const ScriptedDialogs::Shown &) {
        QDialog box(&window);
        // The zero-time timer accepts the box once its exec() loop has started, so the modal box
        // really takes the focus for a moment.
        QTimer::singleShot(0, &box, [&box] {
            QVERIFY(QTest::qWaitForWindowActive(&box));
            box.accept();
        });
        box.exec();
        window.activateWindow();
        // Waits until the grid's window is active again before the test goes on.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    };

    if (how == u"Ctrl+V")
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    else if (how == u"Shift+Insert")
        QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
    else
        Incolla(&window);
    QCoreApplication::processEvents();

    auto *open = qobject_cast<QLineEdit *>(g->indexWidget(g->currentIndex()));
    QCOMPARE(open ? open->text() : QString(), editor);
    if (open)
        QCOMPARE(QApplication::focusWidget(), open);
    QCOMPARE(cells(*g), grid);
    QCOMPARE(QPoint(g->ActiveCol(), g->ActiveRow()), QPoint(1, 2));
    // ChangeMade is set only when a block was pasted and not refused.
    QCOMPARE(g->ChangeMade, editor.isEmpty() && refused.isEmpty());
    if (refused.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
    } else {
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].text.startsWith(
            u"Il valore \"%1\" non può essere incollato"_s.arg(refused)));
    }
    if (!editor.isEmpty()) {
        QTest::keyClick(open, Qt::Key_Return);
        // Enter commits the editor's text: "17.5" shows as "17.500", the same as
        // QString::number(17.5, 'f', 3).
        QCOMPARE(g->cellText(1, 2), QString::number(editor.toDouble(), 'f', 3));
    }
}

// Taglia and Copia in the cell being edited work on its text, as Ctrl+X and Ctrl+C do; its
// right click is the grid's.
void TestGrid::cutWhileEditing()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new SpreadGrid;
    layout->addWidget(grid);
    prepare(*grid, 1, 3);
    grid->setCellValue(1, 1, 2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->setActiveCell(1, 2);
    QTest::keyClicks(grid, u"123"_s);
    auto *line = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    QVERIFY(line);
    // On "123" the selection from index 1 with length 2 is "23".
    line->setSelection(1, 2);
    Copia(&window);
    QCOMPARE(QApplication::clipboard()->text(), u"23"_s);
    Taglia(&window);
    QCOMPARE(QApplication::clipboard()->text(), u"23"_s);
    // Cut removes "23" from the editor, which stays open, and the cells are not committed.
    QCOMPARE(line->text(), u"1"_s);
    QCOMPARE(grid->indexWidget(grid->currentIndex()), line);
    QCOMPARE(grid->cellText(1, 1), u"2.000"_s);
    QVERIFY(!grid->ChangeMade);

    // A right click on it asks for the window's Edit menu, as on any cell.
    QSignalSpy menu(grid, &QWidget::customContextMenuRequested);
    // The context menu event goes to the editor; the grid emits one customContextMenuRequested,
    // and the editor stays open.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), line->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(line, &click);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(grid->indexWidget(grid->currentIndex()), line);
}

// A refused value left for another window of the program: the grid's window is activated
// again as the refusal is told, with the focus on the grid and the refused cell active.
void TestGrid::refusalBringsItsWindowBack()
{
    ScriptedDialogsGuard dialogs;
    QWidget own;
    auto *grid = new SpreadGrid(&own);
    new QVBoxLayout(&own);
    own.layout()->addWidget(grid);
    prepare(*grid, 1, 3);
    own.show();
    QWidget other;
    auto *field = new QLineEdit(&other);
    new QVBoxLayout(&other);
    other.layout()->addWidget(field);
    // The other window is placed to the right of the grid's window so that the click reaches its
    // field.
    other.move(own.geometry().topRight() + QPoint(20, 0));
    other.show();
    own.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&own));
    grid->setFocus();
    grid->setActiveCell(1, 2);
    // "-5" is left in editing; leaving for the other window and clicking its field ends the
    // editing and brings the refusal.
    QTest::keyClicks(grid, u"-5"_s);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::mouseClick(field, Qt::LeftButton);
    QTRY_COMPARE(dialogs->messages.size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &own);
    QVERIFY(grid->hasFocus());
    QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), QPoint(1, 2));
    // The click that left the cell put nothing into the other window's field.
    QVERIFY(field->text().isEmpty());
}

void TestGrid::formatoNumeri()
{
    // The pattern has integers − 1 '#' signs, then '0', then '.' and one '0' per decimal; it is
    // also stored in FormatoCorrente. With 1 integer digit there is no '#', giving "0.00".
    QCOMPARE(CreaFormatoNumeri(3, 3), u"##0.000"_s);
    QCOMPARE(define().FormatoCorrente, u"##0.000"_s);
    QCOMPARE(CreaFormatoNumeri(7, 0), u"######0"_s);
    QCOMPARE(define().FormatoCorrente, u"######0"_s);
    QCOMPARE(CreaFormatoNumeri(1, 2), u"0.00"_s);
    QCOMPARE(CreaFormatoNumeri(13, 0), QString(12, u'#') + u'0');
    // AltroSeparatore gives the other of '.' and ','.
    QCOMPARE(AltroSeparatore(u","_s), u"."_s);
    QCOMPARE(AltroSeparatore(u"."_s), u","_s);
    QCOMPARE(TestoFormatoNumeri(3, 3), u"Formato numeri: Interi 3  Decimali 3"_s);
}

void TestGrid::cellRangeWithCommaLocale()
{
    define().SepDecimale = u","_s;
    // For 3 integer and 2 decimal digits with ',': lowest text "000,00", highest "999,99", width
    // 6.5.
    const LimitiCella limiti = CalcolaLimitiCella(3, 2, u',');
    QCOMPARE(limiti.minimo, u"000,00"_s);
    QCOMPARE(limiti.massimo, u"999,99"_s);
    QCOMPARE(limiti.larghezza, 6.5);
    // Without decimals the highest text has no separator.
    QCOMPARE(CalcolaLimitiCella(7, 0, u',').massimo, u"9999999"_s);
    // CreaFormatoNumeri writes the pattern with '.' even when the separator is ','.
    QCOMPARE(CreaFormatoNumeri(3, 2), u"##0.00"_s);

    SpreadGrid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(2);
    QString status;
    // ImpostaFormatoNumeri returns the status text and also passes it to the callback.
    QCOMPARE(ImpostaFormatoNumeri(&grid, 3, 2, [&](const QString &s) { status = s; }),
             u"Formato numeri: Interi 3  Decimali 2"_s);
    QCOMPARE(status, u"Formato numeri: Interi 3  Decimali 2"_s);
    // The format sets the column width in characters, the decimal character from the separator,
    // and the largest value 999.99; each column is wider than "999,99" drawn in the grid's font.
    QCOMPARE(grid.columnWidthInChars(), 6.5);
    QCOMPARE(grid.decimalChar(), QChar(u','));
    QCOMPARE(grid.maximumValue(), 999.99);
    QVERIFY(grid.columnWidth(1) > grid.fontMetrics().horizontalAdvance(u"999,99"_s));
    grid.setCellValue(1, 1, 12.5);
    QCOMPARE(grid.cellText(1, 1), u"12,50"_s);

    ScriptedDialogsGuard dialogs;
    // Pasted at (1, 1), 999,995 rounds to 1000.00, above 999.99, so the whole block is refused;
    // the range in the message uses ',', and (1, 1) keeps 12,50.
    QApplication::clipboard()->setText(u"999,99\t999,995"_s);
    grid.pasteBlock();
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(dialogs->messages[0].text.contains(u"da 0,00 a 999,99"_s));
    QCOMPARE(grid.cellText(1, 1), u"12,50"_s);
}

void TestGrid::formNumero_data()
{
    QTest::addColumn<QString>("interi");
    QTest::addColumn<QString>("decimali");
    QTest::addColumn<QString>("message");    // empty: accepted
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<double>>("values");   // what the window's grid holds

    const QString sum = u"La somma di interi e decimali non puo' eccedere 13"_s;
    const QString integer = u"Il valore degli interi deve essere > 0"_s;
    const QString empty = u"Inserire il numero degli interi e il numero dei decimali"_s;
    // 13 + 0 is at the sum limit and is accepted; with ',' as separator the dialog's pattern uses
    // ',' too, as in "##0,00".
    QTest::newRow("13 and 0 accepted") << u"13"_s << u"0"_s << QString() << QString(12, u'#') + u'0' << QList<double>{};
    QTest::newRow("3 and 2 accepted") << u"3"_s << u"2"_s << QString() << u"##0,00"_s << QList<double>{};
    // One integer digit and 12 decimals give "0," followed by 12 zeros.
    QTest::newRow("1 and 12 accepted") << u"1"_s << u"12"_s << QString() << u"0,"_s + QString(12, u'0') << QList<double>{};
    QTest::newRow("13 and 1: sum") << u"13"_s << u"1"_s << sum << QString() << QList<double>{};
    QTest::newRow("0 and 5: integers") << u"0"_s << u"5"_s << integer << QString() << QList<double>{};
    // The sum is checked before the integers: 0 and 14 get the sum message.
    QTest::newRow("0 and 14: sum first") << u"0"_s << u"14"_s << sum << QString() << QList<double>{};
    QTest::newRow("99 and 99: sum") << u"99"_s << u"99"_s << sum << QString() << QList<double>{};
    // An empty field, integers or decimals, gets the message asking for both.
    QTest::newRow("empty integers") << QString() << u"3"_s << empty << QString() << QList<double>{};
    QTest::newRow("empty decimals") << u"3"_s << QString() << empty << QString() << QList<double>{};

    // The window's values need 4 integer digits; 999.96 with one decimal is 1000.0.
    const QString dati = u"I dati della finestra hanno valori con 4 cifre intere: "_s;
    // 1234.5 needs 4 integer digits; with 2 decimals at most 13 − 2 = 11 integers are allowed.
    QTest::newRow("fewer integers than the values need")
        << u"3"_s << u"2"_s << dati + u"il numero degli interi deve essere compreso tra 4 e 11."_s
        << QString() << QList<double>{1234.5, 12};
    // With 10 decimals 4 integers do not fit in 13, so the message gives the range 4 to 13 and at
    // most 13 − 4 = 9 decimals.
    QTest::newRow("decimals leave too few integers")
        << u"3"_s << u"10"_s
        << dati + u"il numero degli interi deve essere compreso tra 4 e 13, con al più 9 decimali."_s
        << QString() << QList<double>{1234.5};
    QTest::newRow("integers the values need") << u"4"_s << u"1"_s << QString() << u"###0,0"_s
                                              << QList<double>{1234.5};
    // With two decimals 999.96 needs only 3 integer digits.
    QTest::newRow("999.96 with two decimals") << u"3"_s << u"2"_s << QString() << u"##0,00"_s
                                              << QList<double>{999.96};
    // With one decimal 999.96 becomes 1000.0 and needs 4 integers; the upper limit is 13 − 1 = 12.
    QTest::newRow("999.96 with one decimal")
        << u"3"_s << u"1"_s << dati + u"il numero degli interi deve essere compreso tra 4 e 12."_s
        << QString() << QList<double>{999.96};
}

void TestGrid::formNumero()
{
    QFETCH(QString, interi);
    QFETCH(QString, decimali);
    QFETCH(QString, message);
    QFETCH(QString, pattern);
    QFETCH(QList<double>, values);

    define().SepDecimale = u","_s;
    ScriptedDialogsGuard dialogs;
    SpreadGrid grid;
    // One row per value, shown with 4 integer and 2 decimal digits; with no values the grid has no
    // rows.
    prepare(grid, 1, int(values.size()), 4, 2);
    for (int row = 1; row <= int(values.size()); ++row)
        grid.setCellValue(1, row, values.at(row - 1));
    FormNumero dialog;
    // The grid is given to the dialog only when there are values, so only those rows check the
    // window's data.
    if (!values.isEmpty())
        dialog.oGrid = &grid;
    dialog.show();
    auto *fieldI = dialog.findChild<QLineEdit *>(u"NumForm_0"_s);
    auto *fieldD = dialog.findChild<QLineEdit *>(u"NumForm_1"_s);
    QVERIFY(fieldI && fieldD);
    fieldI->clear();
    fieldD->clear();
    QTest::keyClicks(fieldI, interi);
    QTest::keyClicks(fieldD, decimali);
    // The button named Command1_0 submits the fields; a valid pair closes the dialog as Accepted.
    QTest::mouseClick(dialog.findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.NumberFormat, pattern);
        QCOMPARE(dialog.NumInteger, qint16(interi.toInt()));
        QCOMPARE(dialog.NumDecimal, qint16(decimali.toInt()));
    } else {
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].text, message);
        QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
        QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.NumberFormat.isEmpty());
        QCOMPARE(fieldI->text(), interi);   // the fields stay as typed
    }
}

void TestGrid::formNumeroShowsGridFormat()
{
    SpreadGrid grid;
    prepare(grid, 1, 1, 7, 3);
    FormNumero dialog;
    dialog.oGrid = &grid;
    dialog.show();
    auto *fieldI = dialog.findChild<QLineEdit *>(u"NumForm_0"_s);
    auto *fieldD = dialog.findChild<QLineEdit *>(u"NumForm_1"_s);
    // Opened with a grid, the fields show the grid's current 7 integers and 3 decimals.
    QCOMPARE(fieldI->text(), u"7"_s);
    QCOMPARE(fieldD->text(), u"3"_s);
    QCOMPARE(dialog.windowTitle(), u"Formato numeri"_s);

    // Only digits reach the fields; Annulla after a change leaves nothing chosen.
    fieldI->clear();
    QTest::keyClicks(fieldI, u"a-5.x"_s);
    QCOMPARE(fieldI->text(), u"5"_s);
    // The button named Command1_1 closes the dialog as Rejected, and the grid keeps 7 integer
    // digits.
    QTest::mouseClick(dialog.findChild<QPushButton *>(u"Command1_1"_s), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.NumberFormat.isEmpty());
    QCOMPARE(dialog.NumInteger, qint16(0));
    QCOMPARE(grid.integerDigits(), 7);

    // A later dialog shows the grid's new format, 5 and 0.
    ImpostaFormatoNumeri(&grid, 5, 0);
    FormNumero again;
    again.oGrid = &grid;
    again.show();
    QCOMPARE(again.findChild<QLineEdit *>(u"NumForm_0"_s)->text(), u"5"_s);
    QCOMPARE(again.findChild<QLineEdit *>(u"NumForm_1"_s)->text(), u"0"_s);
    // Escape closes the dialog with no pattern chosen.
    QTest::keyClick(&again, Qt::Key_Escape);
    QVERIFY(again.NumberFormat.isEmpty());
    QVERIFY(!again.isVisible());
}

void TestGrid::editServicesOnTextFields()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(u"Metodo HPLC"_s);
    auto *button = new QPushButton(u"OK"_s);
    auto *grid = new SpreadGrid;
    layout->addWidget(field);
    layout->addWidget(button);
    layout->addWidget(grid);
    prepare(*grid, 2, 2);
    grid->setCellValue(1, 1, 4.5);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Copy with a button focused leaves the clipboard empty.
    QApplication::clipboard()->setText(u"prima"_s);
    button->setFocus();
    Copia(&window);
    QVERIFY(QApplication::clipboard()->text().isEmpty());

    // Cut moves the selection to the clipboard; paste puts it back at the caret.
    field->setFocus();
    // In "Metodo HPLC" the selection from index 7 with length 4 is the last word.
    field->setSelection(7, 4);
    Taglia(&window);
    QCOMPARE(QApplication::clipboard()->text(), u"HPLC"_s);
    QCOMPARE(field->text(), u"Metodo "_s);
    field->setCursorPosition(0);
    // Paste puts the clipboard text at caret 0 and leaves the clipboard as it was.
    Incolla(&window);
    QCOMPARE(field->text(), u"HPLCMetodo "_s);
    QCOMPARE(QApplication::clipboard()->text(), u"HPLC"_s);
    field->setSelection(0, 4);
    // Cancella deletes the selected text in the focused field.
    Cancella(&window);
    QCOMPARE(field->text(), u"Metodo "_s);

    // With the grid focused the same commands work on its block.
    grid->setFocus();
    grid->selectBlock(QRect(1, 1, 1, 1));
    Copia(&window);
    // From the grid, the copied single cell ends with a line break.
    QCOMPARE(QApplication::clipboard()->text(), u"4.500\n"_s);
    grid->selectBlock(QRect(2, 2, 1, 1));
    Incolla(&window);
    QCOMPARE(grid->cellValue(2, 2), 4.5);
    grid->selectBlock(QRect(1, 1, 1, 1));
    Taglia(&window);
    // Cut clears the grid cell and is a user edit, so ChangeMade is set.
    QVERIFY(!grid->cellValue(1, 1));
    QVERIFY(grid->ChangeMade);
}

void TestGrid::copyWithoutMaskBlanks_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");      // Copia, Taglia, or the keys pressed
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("left");     // the field's text afterwards
    // A mask of two digits with '_' as blank: typing "5" leaves the second position blank, and the
    // copy must hold "5" only.
    const QString size = u"99;_"_s;
    QTest::newRow("Copia") << size << u"5"_s << u"Copia"_s << u"5"_s << u"5"_s;
    QTest::newRow("Ctrl+C") << size << u"5"_s << u"Ctrl+C"_s << u"5"_s << u"5"_s;
    QTest::newRow("Ctrl+Insert") << size << u"5"_s << u"Ctrl+Ins"_s << u"5"_s << u"5"_s;
    QTest::newRow("Taglia") << size << u"5"_s << u"Taglia"_s << u"5"_s << QString();
    QTest::newRow("Ctrl+X") << size << u"5"_s << u"Ctrl+X"_s << u"5"_s << QString();
    QTest::newRow("Shift+Delete") << size << u"5"_s << u"Shift+Del"_s << u"5"_s << QString();
    // Without ";_" the mask uses a space as blank, and the space is left out of the copy as well.
    QTest::newRow("a mask with a space for blank")
        << u"99"_s << u"5"_s << u"Ctrl+C"_s << u"5"_s << u"5"_s;
    // Without a mask the text, with its underscore and space, is copied unchanged.
    QTest::newRow("no mask") << QString() << u"lotto_5 A"_s << u"Ctrl+X"_s << u"lotto_5 A"_s
                             << QString();
    QTest::newRow("Copia, no mask") << QString() << u"lotto_5 A"_s << u"Copia"_s
                                    << u"lotto_5 A"_s << u"lotto_5 A"_s;
}

// A field with an input mask copies its selection without the mask's blank character, by the
// Edit commands and by its own keys, which no shortcut of the window takes; a cut leaves the
// field blank.
void TestGrid::copyWithoutMaskBlanks()
{
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, copied);
    QFETCH(QString, left);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit;
    layout->addWidget(field);
    field->setInputMask(mask);
    // Installs the copy without the mask's blank character on this field.
    CopiaSenzaMaschera(field);
    // A window action holding the same shortcuts: its count staying 0 shows that the field itself
    // handles these keys.
    QAction shortcut(&window);
    shortcut.setShortcuts({QKeySequence(u"Ctrl+C"_s), QKeySequence(u"Ctrl+Ins"_s),
                           QKeySequence(u"Ctrl+X"_s), QKeySequence(u"Shift+Del"_s)});
    window.addAction(&shortcut);
    QSignalSpy taken(&shortcut, &QAction::triggered);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // Home puts the caret on the first position of the mask before typing.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, typed);
    QTest::keySequence(field, QKeySequence::SelectAll);
    // The clipboard starts with other text, so a copy that did nothing would show.
    QApplication::clipboard()->setText(u"prima"_s);
    if (how == u"Copia"_s)
        Copia(&window);
    else if (how == u"Taglia"_s)
        Taglia(&window);
    else
        QTest::keySequence(field, QKeySequence(how));
    QCOMPARE(QApplication::clipboard()->text(), copied);
    QCOMPARE(field->text(), left);
    QCOMPARE(taken.count(), 0);
}

// QTEST_MAIN creates a full QApplication, which the widgets and the clipboard need.
QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
