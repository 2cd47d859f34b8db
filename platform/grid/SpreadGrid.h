#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTableWidget>

#include <functional>
#include <optional>

class QLineEdit;

// The spreadsheet grid of the test windows: data columns and rows numbered from 1, decimal
// cells with the window's number format and the locale's decimal character, block selection
// with cut, copy, paste and delete through the clipboard as tab-separated text, the drag of a
// block with the move-or-copy question, header texts and column-wise entry.
//
// ChangeMade is set only by the user's edits; the program's own writes (setCellText,
// setCellValue, clearCell, clearAll, resizing, formatting) never set it.
//
// Making the grid smaller loses nothing: what the rows and columns cut off held (cells and
// header texts) is kept out of sight and comes back when the grid grows over them again, until
// clearAll forgets it. Only the cells inside the grid are ever read.
//
// Cells hold either a number, shown with the grid's decimals and decimal character, or a text
// written by the program, shown as it was given. Column 0 and row 0 address the headers: the
// cell routines (cellText, setCellText) read and write the header of column c at (c, 0), the
// header of row r at (0, r) and the corner text at (0, 0).
//
// A number cell holds the value it shows: every value written, typed or pasted is rounded to the
// format's decimals (its integer digits are kept whatever the format), and a new number format
// rounds what the cells hold. A value the program writes before the format it belongs to is
// rounded by that format, so a reader may set the format before or after the values.
//
// What the user enters into a decimal cell (typed, pasted or dropped) is a number from 0 to the
// format's largest value; both "," and "." are read as the decimal character and digits are never
// grouped. The editor takes any text; when the cell is committed, a text that is not such a number
// is refused with a message naming the range and the cell keeps its value. Enter, and the moving
// keys the editor leaves alone (up and down, the page keys, Home and End with a modifier), take the
// value in at once and then move; a refused value keeps the cell active. Enter goes down the column
// and Shift+Enter up it, passing over locked cells, so that what is typed next lands on a cell that
// takes it: past the column's last such cell (before its first) it goes on into the next (previous)
// column with column-wise entry, where the grid raises Advance without it; where no such cell is
// left that way, the active cell stays. The arrows and a click still make a locked cell active, to
// read it; a key typed there beeps and changes nothing. Tab and Shift+Tab take the value in too and
// move inside the grid, row by row, passing over locked cells; from the last cell Tab stops at
// (Shift+Tab from the first) they leave the grid for the window's next (previous) control, the
// active cell staying where it was. The other keys the editor leaves alone (function keys) go on to
// the window, the value staying in the editor. A value taken in because the focus left its cell (a
// click elsewhere) that is refused stops the click: no other cell becomes active and no button
// acts; its window comes to the front and the refusal is told over it. A click on a part of the
// window that takes no focus (its toolbar, tabs, status bar or frame) leaves the cell in editing,
// and so does a menu opened from the keyboard (Alt, or a menu's Alt+letter), as one opened with the
// mouse, while its commands are gone through with the arrows: the command chosen, by its letter or
// Enter, takes the value in (commitEdit) or, an Edit command, works on the text being typed, the
// keyboard back in the cell; Escape out of the menu bar goes back to the text being typed. Typing
// never searches the grid for a cell.
// A pasted block is placed with its first cell at the top-left cell of the selection; when any
// of its cells that lands on a cell the user may write is not such a number, the whole paste is
// refused with a message and nothing changes, a cell being edited keeping the text being typed.
// What lands beyond the grid's edge or on a locked cell is left out, and a message says how
// many values were.
//
// A right click raises customContextMenuRequested (viewport coordinates) for the window's Edit
// menu. A block is dragged by the outline of the selection; Ctrl makes the drop a copy.
class SpreadGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget *parent = nullptr);

    // What the grid asks of the program that creates it. The number formatter shows a value
    // with the format's integer digits and decimals and the given decimal character, rounded as
    // the program rounds; the grid also rounds an entry to the format's decimals with it.
    using NumberFormatter = std::function<QString(double value, int integers, int decimals,
                                                  QChar decimalChar)>;
    struct Defaults {
        NumberFormatter formatter;          // empty: fixed-point text of the C locale
        std::function<QChar()> decimalChar; // for a new grid; empty: the system locale's
        QString messageTitle;               // the title of the grid's messages
    };
    // What every grid created afterwards starts with; set once by the program at start-up.
    static void setDefaults(const Defaults &defaults);
    static const Defaults &defaults();
    // How the program brings one of its windows to the front: active in its main window's area
    // and scrolled into view, as a window chosen by a command (set by the main window). The
    // grid's own window is shown through it before a refusal is told over it; without it, or
    // when it returns false, the grid makes the window's sub-window active itself.
    using WindowActivator = std::function<bool(QWidget *window)>;
    static void setWindowActivator(WindowActivator activator);
    void setNumberFormatter(const NumberFormatter &formatter);
    void setMessageTitle(const QString &title);
    QString messageTitle() const { return m_messageTitle; }

    // True after a user edit of a cell; read and cleared by the document routines.
    bool ChangeMade = false;

    int MaxCols() const;
    int MaxRows() const;
    void setMaxCols(int cols);
    void setMaxRows(int rows);
    // Column col holds rows 1 to rows only: its cells below show empty and what they held is
    // kept out of sight as for rows cut off, and what was kept for its rows up to rows comes back.
    void setColumnRows(int col, int rows);

    // The active cell; 1, 1 on a grid without an active cell.
    int ActiveCol() const;
    int ActiveRow() const;
    void setActiveCell(int col, int row);

    // The cell's text as shown, empty for an empty cell.
    QString cellText(int col, int row) const;
    // The cell's number; nothing for an empty cell or text that is not a number.
    std::optional<double> cellValue(int col, int row) const;
    // Program writes: never set ChangeMade. setCellText shows the text as given (a number text
    // stays as written, whatever the grid's format); setCellValue holds the value rounded to the
    // grid's decimals, and the next setNumberFormat rounds the value as written to its own.
    // A value that is not finite empties the cell.
    void setCellText(int col, int row, const QString &text);
    void setCellValue(int col, int row, double value);
    void clearCell(int col, int row);
    // Empties every cell and forgets what was kept out of sight; formats stay.
    void clearAll();
    // True when the cell holds a number or a text.
    bool hasData(int col, int row) const;

    // Decimal cells: integer digits and decimals of the number format (non-negative values only).
    // The number cells' values are rounded to the new decimals.
    void setNumberFormat(int integers, int decimals);
    // The integer digits the largest number cell needs once rounded to decimals (at least 1).
    int integerDigitsNeeded(int decimals) const;
    int integerDigits() const;
    int decimals() const;
    // The largest value a user may enter: integerDigits() nines and decimals() nines.
    double maximumValue() const;
    // The decimal character of the cells' texts; the locale's (SepDecimale) by default.
    void setDecimalChar(QChar c);
    QChar decimalChar() const;
    // Width of every data column in characters of the grid's font.
    void setColumnWidthInChars(double chars);
    double columnWidthInChars() const;

    void setColumnHeader(int col, const QString &text);
    QString columnHeader(int col) const;
    void setRowHeader(int row, const QString &text);
    QString rowHeader(int row) const;
    void setCornerText(const QString &text);
    QString cornerText() const;

    // A read-only sheet shows results: no typing, paste, cut, delete or drop; copy still works.
    void setReadOnly(bool on);
    bool isReadOnly() const;

    // A locked cell keeps what the program wrote: no typing, paste, cut, delete or drop of the
    // user writes or clears it (the other cells of a block still take their part). Locked cells
    // are drawn on the lock colour, when one is set.
    void setCellLocked(int col, int row, bool locked);
    bool isCellLocked(int col, int row) const;
    void setLockBackColor(const QColor &color);
    QColor lockBackColor() const;

    // The selected block in grid coordinates (x = column, y = row, from 1); the active cell
    // when nothing is selected.
    QRect selectedBlock() const;
    // Selects the block and makes its top-left cell active.
    void selectBlock(const QRect &block);

    // Block operations on the selected cells.
    void copyBlock();
    void cutBlock();
    // While a cell is being edited, a single value (a copied cell's trailing line break left
    // out) is pasted into the text being typed; a block of several lines or columns drops the
    // typed text and is pasted as a block with its first value in that cell, and a block
    // refused leaves the cell in editing with the typed text.
    void pasteBlock();
    void clearBlock();

    // Drops the source block with its top-left cell at target, as the user's drag does: when
    // the block would overwrite cells holding data outside the source, the move-or-copy
    // question decides (Yes moves, No copies, Cancel drops nothing); otherwise the proposed
    // action stands. A block that would not fit inside the grid is not dropped.
    // True when something was dropped.
    bool dropBlock(const QRect &source, const QPoint &target,
                   Qt::DropAction proposed = Qt::MoveAction);

    // The move-or-copy question of a dragged block: "Desideri spostare i dati selezionati?",
    // titled as the grid's messages (the default title when no grid is given).
    static Dialogs::Answer askMoveOrCopy(QWidget *parent, const SpreadGrid *grid = nullptr);

    // Takes in the value being typed into a cell with Enter's check, without moving the active
    // cell: true when no value is being typed or it fits, and the cell holds it (a user edit).
    // A value that does not fit is refused at once with its message, the cell keeps its value
    // and stays active, and false is returned, so that a command can stop on it. A refusal of
    // an editor that has already closed and not yet been told is told now, with false too.
    bool commitEdit();

    // With column-wise entry, Enter past the column's last cell that takes a value moves on to
    // the next column, from row 1. Column-wise entry is on by default; when it is off the grid
    // raises Advance instead.
    void setColumnWiseEntry(bool on);
    bool columnWiseEntry() const;
    // Forward: row 1 of the next column, nothing in the last column. Backward: the last row of
    // the previous column; in column 1 the active cell stays where it is. A locked cell is
    // passed over, on in the same direction, to the next cell that takes a value, into the
    // columns further on; where none is left, the active cell stays.
    void advanceColumn(bool forward);

    // Typing never searches the grid for a cell: a printable key on a cell the user may not
    // write (locked, or a read-only sheet) beeps and changes nothing, the active cell staying.
    void keyboardSearch(const QString &search) override;

signals:
    // A user edit of a cell (typing, paste, cut, delete, drop): one signal per changed cell.
    void Change(int col, int row);
    // A double click on a column header.
    void columnHeaderDoubleClicked(int col);
    // The mouse moved over the cells (the window's hover text).
    void MouseMove();
    // Enter went past the column's last cell that takes a value (forward) or Shift+Enter before
    // its first (backward) while column-wise entry is off.
    void Advance(bool forward);
    // A refused value is about to be told: the grid has the keyboard, its window brought to
    // the front, and the keyboard is to stay in it whatever else that activation starts.
    void refusalShown();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    // Tab and Shift+Tab pass over locked cells.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // What a drag of the block carries: its text and where it comes from, grab being the
    // cell under the pointer relative to the block's top-left cell.
    QMimeData *blockMimeData(const QRect &block, const QPoint &grab) const;
private:
    friend class SpreadGridDelegate;

    struct Content {
        std::optional<double> value;   // a number cell
        QString text;                  // a text cell (empty with a value)
        bool empty() const { return !value && text.isEmpty(); }
        bool operator==(const Content &) const = default;
    };

    bool inGrid(int col, int row) const;
    Content content(int col, int row) const;
    // Writes the cell; given is the value as written when c holds it rounded.
    void store(int col, int row, const Content &c, std::optional<double> given = std::nullopt);
    // A user edit: stores and, when the cell changes, sets ChangeMade and raises Change.
    bool userStore(int col, int row, const Content &c);
    // Sets the number of rows (Qt::Vertical) or columns to count: what the lines cut off hold
    // is kept, the lines that come back get what was kept for them.
    void resizeKeeping(Qt::Orientation orientation, int count);
    // Moves what the cell holds out of sight; an empty cell leaves what was kept for it.
    void keepCell(QPoint cell);
    // Puts back what was kept for the cell, when something was.
    void restoreCell(QPoint cell);
    QString shownText(double value) const;
    // The value rounded to the format's decimals, as the cell shows it.
    double heldValue(double value) const;
    QString formatNumber(double value, int integers, int decimals, QChar decimalChar) const;
    // Rounds the number cells to a new format, from their values as written where known.
    void roundToNewFormat();
    // Shows the number cells again in the current format.
    void reshowNumbers();
    // The message of a value refused by a typed entry ("inserito") or a paste ("incollato"),
    // naming the range the cells accept, then what happened.
    QString refusalText(const QString &text, const QString &action, const QString &outcome) const;
    // A typed text for the cell: stored as a user edit when it is a number of the format (or
    // the text the cell shows); otherwise the cell keeps its value, the refusal is kept to be
    // told (showRefusal) and false is returned.
    bool takeTyped(int col, int row, const QString &text);
    // Tells the refusal kept by takeTyped and makes its cell active again; false when there is
    // none. The grid's window comes to the front and the grid gets the focus first. The message
    // may run an event loop: the grid may be gone when it returns.
    bool showRefusal();
    // A typed value refused when the focus left its cell: told as soon as the event that took
    // the focus away has been handled; until then no click of the program is carried out.
    void refusalAfterFocusLoss();
    // The editor of the cell being edited; none when no cell is.
    QLineEdit *cellEditor() const;
    // While a cell is being edited, a single value on the clipboard goes into the text being
    // typed (true); false for a block, or when no cell is being edited.
    bool pasteIntoEditor();
    // The refusal of a pasted value; a cell being edited stays so under it, with its text.
    void refusePaste(const QString &text);
    // Brings the grid's window to the front (its subwindow of the main window restored, active
    // and in view) and gives the grid the focus.
    void showOwnWindow();
    // Tab (forward) or Shift+Tab from the active cell, as from a cell not being edited.
    void tabMove(bool forward);
    // Tab (true) or Shift+Tab (false) without Ctrl or Alt; nothing for any other key.
    static std::optional<bool> tabDirection(const QKeyEvent *event);
    // True when Tab (forward) or Shift+Tab from the active cell would go round to the grid's
    // other end, or has no cell to go to: the key then leaves the grid.
    bool tabLeavesGrid(bool forward);
    // A key sent to the grid while a cell is being edited goes to the cell's editor first;
    // true when the cell being edited had it.
    bool keyToEditor(QKeyEvent *event);
    // A key that the cell's editor leaves alone: a moving key takes the value in (commitEdit)
    // and then moves as it says; any other key goes on to the window, the editor staying open.
    void editorLeftKey(QKeyEvent *event);
    void applyColumnWidths();
    void applyHeaderWidth();
    // The text typed or pasted into a decimal cell read as a number of the format; nothing
    // when it is not one. Empty text gives an empty cell.
    std::optional<Content> entry(const QString &text) const;
    // Where a drag of this grid's block held over the grid would drop it; nothing when it
    // carries no block of this grid or the block would not fit.
    struct DropPlace {
        QRect source;
        QPoint target;
    };
    std::optional<DropPlace> dropPlace(const QDropEvent *event) const;
    // True over the outline of the selected block, where a drag of the block starts.
    bool onBlockBorder(const QPoint &pos) const;
    QString blockText(const QRect &block) const;
    // The clipboard's text as the lines of a block, their cells apart by tabs.
    static QStringList clipboardLines();
    // Enter (forward) or Shift+Enter from the active cell, as from a cell not being edited.
    void enterMove(bool forward);
    // True for a cell the keys that walk the grid stop on: inside the grid and in sight, and
    // not locked.
    bool takesValue(int col, int row) const;
    // The first cell after from (before it, backward) that takes a value, down (up) its column
    // and, across columns, on from row 1 of the next column (the last row of the previous one);
    // nothing when none is left.
    std::optional<QPoint> nextValueCell(QPoint from, bool forward, bool acrossColumns) const;

    int m_integers = 3;
    int m_decimals = 3;
    QChar m_decimalChar = u'.';
    double m_widthChars = 0;
    bool m_readOnly = false;
    QSet<QPoint> m_locked;    // grid coordinates of the locked cells
    QColor m_lockColor;
    bool m_columnWise = true;
    QString m_corner;
    NumberFormatter m_formatter;
    QString m_messageTitle;
    QPoint m_pressCell;       // grid coordinates of the last mouse press
    QPoint m_dragStart;       // viewport position of a press on the block's outline
    bool m_dragArmed = false;
    // A typed value refused and not yet told.
    struct Refusal {
        int col = 0;
        int row = 0;
        QString text;
    };
    std::optional<Refusal> m_refusal;
    // Holds back the program's clicks while a refusal waits to be told.
    QObject *m_clickGuard = nullptr;
    // While the grid's own message is over the cell being edited.
    bool m_editorUnderMessage = false;
    // While a key sent to the grid is offered to the cell's editor; set when the editor passes
    // it back up.
    bool m_offeringKey = false;
    bool m_keyLeftByEditor = false;

    // What the rows and columns cut off hold, by grid coordinates and by number.
    QHash<QPoint, Content> m_kept;
    QHash<int, QString> m_keptColumnHeaders;
    QHash<int, QString> m_keptRowHeaders;
};
