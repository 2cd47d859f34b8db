/*
 * A spreadsheet-like grid over QTableWidget, addressed by 1-based column and row, with row 0 and
 * column 0 naming the headers and (0,0) the corner. A cell holds either a number, kept rounded in
 * ValueRole and shown through the number format, or plain text; content is written through store,
 * and userStore adds the read-only, lock and no-change checks and emits Change. Cells and headers
 * cut off by shrinking the grid are kept and come back when it grows. Blocks are copied, cut and
 * pasted as tab-separated text and dragged by their outline within the same grid, the drop done
 * after the drag ends.
 */
#include "platform/grid/SpreadGrid.h"

#include "platform/grid/SpreadGridEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionHeader>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The cell's number as held, already rounded to the format's decimals; an item without it holds
// text.
constexpr int ValueRole = Qt::UserRole + 1;
// The value as the program wrote it, until the next number format rounds it to its decimals.
constexpr int GivenRole = Qt::UserRole + 2;
// Marks drag data made by a grid, so drops of any other data are refused.
constexpr QStringView BlockMime = u"application/x-quorin-grid-block";

// A number written with one decimal character, "," or ".", an optional sign and no grouping.
std::optional<double> parseNumber(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Accepts 12, -3,5, .5 and 7. but not 1e3, 1.000,5, a lone sign or a second separator.
    static const QRegularExpression form(u"^[+-]?(\\d+[.,]?\\d*|[.,]\\d+)$"_s);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    text.replace(u',', u'.');
    // std::from_chars takes a minus sign but not a plus, so the plus is removed first.
    if (text.startsWith(u'+'))
        text.remove(0, 1);
    const QByteArray bytes = text.toLatin1();
    double value = 0;
    const auto result = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
    if (result.ec != std::errc() || result.ptr != bytes.constData() + bytes.size()
        || !std::isfinite(value))
        return std::nullopt;
    // -0.0 compares equal to 0, so a value like -0.00 is held and shown as plain 0.
    return value == 0 ? 0.0 : value;
}

// Paints the corner text of the grid over its corner button.
class CornerPainter : public QObject
{
public:
    // Parented to the button, so it is deleted with it.
    CornerPainter(QAbstractButton *button, const SpreadGrid *grid)
        : QObject(button), m_button(button), m_grid(grid)
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true stops the button's own painting: the header-style drawing with the corner
        // text takes its place.
        if (watched != m_button || event->type() != QEvent::Paint)
            return false;
        QStyleOptionHeader option;
        option.initFrom(m_button);
        option.state |= QStyle::State_Enabled;
        option.rect = m_button->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = m_grid->cornerText();
        option.textAlignment = Qt::AlignCenter;
        QPainter painter(m_button);
        m_button->style()->drawControl(QStyle::CE_Header, &option, &painter, m_button);
        return true;
    }

private:
    QAbstractButton *m_button;
    const SpreadGrid *m_grid;
};

// The largest value of a format: integers nines and, with decimals, the decimal character and
// decimals nines ("999.99").
QString largestText(int integers, int decimals, QChar decimalChar)
{
    // largestText(3, 2, ',') gives 999,99; with 0 decimals no decimal character is added.
    QString text(integers, u'9');
    if (decimals > 0)
        text += decimalChar + QString(decimals, u'9');
    return text;
}

// Read by each grid when it is constructed; setDefaults changes only grids made afterwards, as
// each copies the formatter, title and decimal character.
SpreadGrid::Defaults &gridDefaults()
{
    static SpreadGrid::Defaults d;
    return d;
}

} // namespace

void SpreadGrid::setDefaults(const Defaults &defaults)
{
    gridDefaults() = defaults;
}

const SpreadGrid::Defaults &SpreadGrid::defaults()
{
    return gridDefaults();
}

void SpreadGrid::setNumberFormatter(const NumberFormatter &formatter)
{
    m_formatter = formatter;
    reshowNumbers();
}

void SpreadGrid::setMessageTitle(const QString &title)
{
    m_messageTitle = title;
}

QString SpreadGrid::formatNumber(double value, int integers, int decimals, QChar decimalChar) const
{
    // A formatter set by the program takes every argument; the built-in one uses only value,
    // decimals and decimalChar: 3.14159 with 2 decimals and ',' gives 3,14, and a non-finite value
    // gives an empty text.
    if (m_formatter)
        return m_formatter(value, integers, decimals, decimalChar);
    if (!std::isfinite(value))
        return {};
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', decimalChar);
    return text;
}

SpreadGrid::SpreadGrid(QWidget *parent) : QTableWidget(parent)
{
    const Defaults &d = defaults();
    m_formatter = d.formatter;
    m_messageTitle = d.messageTitle;
    // Without a default source the decimal character is the first character of the system locale's
    // decimal point.
    m_decimalChar = d.decimalChar ? d.decimalChar() : QLocale::system().decimalPoint().at(0);
    setItemDelegate(new SpreadGridDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    // A block is dragged by its outline, as in a spreadsheet; the view's own drag, which would
    // start from any selected cell, stays off.
    setDragEnabled(false);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setMouseTracking(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setTabKeyNavigation(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the font's height plus 6 pixels; changeEvent sets it again when the font changes.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { emit columnHeaderDoubleClicked(section + 1); });
    // The corner button is found as the grid's QAbstractButton child and painted by CornerPainter
    // with cornerText.
    if (auto *corner = findChild<QAbstractButton *>()) {
        corner->installEventFilter(new CornerPainter(corner, this));
    }
    // Runs before any cell exists, so it only sets the format from the members' initial values.
    setNumberFormat(m_integers, m_decimals);
    // The largest value's text and half a character.
    setColumnWidthInChars(largestText(m_integers, m_decimals, m_decimalChar).size() + 0.5);
}

int SpreadGrid::MaxCols() const { return columnCount(); }
int SpreadGrid::MaxRows() const { return rowCount(); }

void SpreadGrid::setMaxCols(int cols)
{
    // A negative count is taken as 0; new columns need the format's width, so widths are applied
    // again.
    resizeKeeping(Qt::Horizontal, qMax(cols, 0));
    applyColumnWidths();
    // When the grid had no current cell, the first cell becomes current as soon as the grid has
    // one.
    if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

void SpreadGrid::setMaxRows(int rows)
{
    resizeKeeping(Qt::Vertical, qMax(rows, 0));
    if (currentRow() < 0 && rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

// Cells and header texts of the lines that disappear are saved before the count changes, and lines
// that come back are refilled from them. Rows 5 → 3 keeps the non-empty cells and header texts of
// rows 4 and 5; a later 3 → 4 restores row 4 and row 5 stays kept.
void SpreadGrid::resizeKeeping(Qt::Orientation orientation, int count)
{
    const bool rows = orientation == Qt::Vertical;
    const int before = rows ? rowCount() : columnCount();
    const int across = rows ? columnCount() : rowCount();
    QHash<int, QString> &headers = rows ? m_keptRowHeaders : m_keptColumnHeaders;
    // Cell j of line i, as (column, row).
    const auto cell = [rows](int i, int j) { return rows ? QPoint(j, i) : QPoint(i, j); };
    // i and j are 1-based line and cell numbers; header items are 0-based, hence i - 1.
    for (int i = count + 1; i <= before; ++i) {
        for (int j = 1; j <= across; ++j)
            keepCell(cell(i, j));
        if (const QTableWidgetItem *it =
                rows ? verticalHeaderItem(i - 1) : horizontalHeaderItem(i - 1))
            headers.insert(i, it->text());
    }
    if (rows)
        setRowCount(count);
    else
        setColumnCount(count);
    for (int i = before + 1; i <= count; ++i) {
        for (int j = 1; j <= across; ++j)
            restoreCell(cell(i, j));
        if (const auto it = headers.constFind(i); it != headers.cend()) {
            if (rows)
                setVerticalHeaderItem(i - 1, new QTableWidgetItem(*it));
            else
                setHorizontalHeaderItem(i - 1, new QTableWidgetItem(*it));
            // A restored header is dropped from the hash; restoreCell does the same for cells.
            headers.erase(it);
        }
    }
}

// Rows past rows in column col are kept and cleared, rows up to rows get back what was kept for
// them; with rows 0 the whole column is kept and cleared. store is used, so no Change is emitted.
void SpreadGrid::setColumnRows(int col, int rows)
{
    if (col < 1 || col > columnCount())
        return;
    for (int r = 1; r <= rowCount(); ++r) {
        if (r > rows) {
            keepCell(QPoint(col, r));
            store(col, r, Content{});
        } else {
            restoreCell(QPoint(col, r));
        }
    }
}

void SpreadGrid::keepCell(QPoint cell)
{
    const Content c = content(cell.x(), cell.y());
    // Empty cells are not kept, so a kept entry always has content.
    if (!c.empty())
        m_kept.insert(cell, c);
}

void SpreadGrid::restoreCell(QPoint cell)
{
    const auto it = m_kept.constFind(cell);
    if (it == m_kept.cend())
        return;
    // The kept content replaces whatever the cell holds now, and its entry is dropped.
    store(cell.x(), cell.y(), *it);
    m_kept.erase(it);
}

// With no current cell, column and row 1 are reported.
int SpreadGrid::ActiveCol() const { return currentColumn() < 0 ? 1 : currentColumn() + 1; }
int SpreadGrid::ActiveRow() const { return currentRow() < 0 ? 1 : currentRow() + 1; }

void SpreadGrid::setActiveCell(int col, int row)
{
    if (inGrid(col, row))
        setCurrentCell(row - 1, col - 1);
}

bool SpreadGrid::inGrid(int col, int row) const
{
    return col >= 1 && row >= 1 && col <= columnCount() && row <= rowCount();
}

// A number when the item has ValueRole, else its text; outside the grid or without an item, an
// empty Content.
SpreadGrid::Content SpreadGrid::content(int col, int row) const
{
    Content c;
    if (!inGrid(col, row))
        return c;
    const QTableWidgetItem *it = item(row - 1, col - 1);
    if (!it)
        return c;
    const QVariant value = it->data(ValueRole);
    if (value.isValid())
        c.value = value.toDouble();
    else
        c.text = it->text();
    return c;
}

// An item exists only for a cell with something in it: empty or non-finite content removes it. A
// number is rounded by heldValue; given, when present, keeps the unrounded value in GivenRole, and
// any store without it clears it. Text that parses as a number is right-aligned like a number but
// stays text.
void SpreadGrid::store(int col, int row, const Content &c, std::optional<double> given)
{
    if (!inGrid(col, row))
        return;
    if (c.empty() || (c.value && !std::isfinite(*c.value))) {
        delete takeItem(row - 1, col - 1);
        return;
    }
    QTableWidgetItem *it = item(row - 1, col - 1);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row - 1, col - 1, it);
    }
    it->setData(GivenRole, given ? QVariant(*given) : QVariant());
    if (c.value) {
        const double held = heldValue(*c.value);
        it->setData(ValueRole, held);
        it->setText(shownText(held));
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        it->setData(ValueRole, QVariant());
        it->setText(c.text);
        it->setTextAlignment(parseNumber(c.text) ? Qt::AlignRight | Qt::AlignVCenter
                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The path for the user's edits: refused when read-only, outside the grid, locked, or unchanged,
// so Change is emitted only when a cell really changes. ChangeMade is set here and never cleared.
bool SpreadGrid::userStore(int col, int row, const Content &c)
{
    if (m_readOnly || !inGrid(col, row) || isCellLocked(col, row) || content(col, row) == c)
        return false;
    store(col, row, c);
    ChangeMade = true;
    emit Change(col, row);
    return true;
}

QString SpreadGrid::shownText(double value) const
{
    return formatNumber(value, m_integers, m_decimals, m_decimalChar);
}

// Rounds through the format's own text with one integer digit and '.', so it parses back: with 2
// decimals 1.236 becomes 1.24. If a set formatter writes text that does not parse, the value is
// held unrounded.
double SpreadGrid::heldValue(double value) const
{
    if (!std::isfinite(value))
        return value;
    const std::optional<double> rounded = parseNumber(formatNumber(value, 1, m_decimals, u'.'));
    return rounded ? *rounded : value;
}

// Row 0 and column 0 give header texts, (0,0) the corner text, so a block that reaches them copies
// the headers.
QString SpreadGrid::cellText(int col, int row) const
{
    if (col == 0 && row == 0)
        return cornerText();
    if (row == 0)
        return columnHeader(col);
    if (col == 0)
        return rowHeader(row);
    if (!inGrid(col, row))
        return {};
    const QTableWidgetItem *it = item(row - 1, col - 1);
    return it ? it->text() : QString();
}

// Text that parses counts as a number: a text cell 3,5 gives 3.5.
std::optional<double> SpreadGrid::cellValue(int col, int row) const
{
    const Content c = content(col, row);
    if (c.value)
        return c.value;
    return parseNumber(c.text);
}

// Text goes through store unchanged: even a numeric text stays text, without ValueRole.
void SpreadGrid::setCellText(int col, int row, const QString &text)
{
    if (col == 0 && row == 0)
        setCornerText(text);
    else if (row == 0)
        setColumnHeader(col, text);
    else if (col == 0)
        setRowHeader(row, text);
    else
        store(col, row, Content{std::nullopt, text});
}

void SpreadGrid::setCellValue(int col, int row, double value)
{
    // The value is also passed as given, so a later setNumberFormat rounds from it and not from
    // the held value.
    store(col, row, Content{value, {}}, value);
}

void SpreadGrid::clearCell(int col, int row)
{
    store(col, row, Content{});
}

// clearContents leaves header items; the kept cells and headers are dropped too, so a later growth
// brings nothing back.
void SpreadGrid::clearAll()
{
    clearContents();
    m_kept.clear();
    m_keptColumnHeaders.clear();
    m_keptRowHeaders.clear();
}

bool SpreadGrid::hasData(int col, int row) const
{
    return !content(col, row).empty();
}

void SpreadGrid::setNumberFormat(int integers, int decimals)
{
    // At least one integer digit and no negative decimals; every number is rounded again to the
    // new format.
    m_integers = qMax(integers, 1);
    m_decimals = qMax(decimals, 0);
    roundToNewFormat();
}

int SpreadGrid::integerDigits() const { return m_integers; }
int SpreadGrid::decimals() const { return m_decimals; }

double SpreadGrid::maximumValue() const
{
    // The text is digits with at most one point, so parsing it always gives a value: 3 integers
    // and 2 decimals give 999.99.
    return *parseNumber(largestText(m_integers, m_decimals, u'.'));
}

void SpreadGrid::setDecimalChar(QChar c)
{
    m_decimalChar = c;
    // Only the shown texts change; held values and text cells are left as they are.
    reshowNumbers();
}

QChar SpreadGrid::decimalChar() const { return m_decimalChar; }

void SpreadGrid::roundToNewFormat()
{
    for (int r = 1; r <= rowCount(); ++r) {
        for (int c = 1; c <= columnCount(); ++c) {
            const QTableWidgetItem *it = item(r - 1, c - 1);
            const QVariant value = it ? it->data(ValueRole) : QVariant();
            if (!value.isValid())
                continue;
            const QVariant given = it->data(GivenRole);
            store(c, r, Content{(given.isValid() ? given : value).toDouble(), {}});
        }
    }
}

// Rewrites only the text of number cells, after a new formatter or decimal character; held values
// stay.
void SpreadGrid::reshowNumbers()
{
    for (int r = 1; r <= rowCount(); ++r) {
        for (int c = 1; c <= columnCount(); ++c) {
            QTableWidgetItem *it = item(r - 1, c - 1);
            const QVariant value = it ? it->data(ValueRole) : QVariant();
            if (value.isValid())
                it->setText(shownText(value.toDouble()));
        }
    }
}

// The widest integer part among number cells once rounded to decimals, sign left out, at least 1:
// -123.456 with 1 decimal gives 123.5 and needs 3; rounding can add a digit, 9.96 with 1 decimal
// gives 10.0 and needs 2.
int SpreadGrid::integerDigitsNeeded(int decimals) const
{
    int needed = 1;
    for (int r = 1; r <= rowCount(); ++r) {
        for (int c = 1; c <= columnCount(); ++c) {
            const Content cell = content(c, r);
            if (!cell.value)
                continue;
            QString text = formatNumber(*cell.value, 1, qMax(decimals, 0), u'.');
            if (text.startsWith(u'-'))
                text.remove(0, 1);
            const qsizetype point = text.indexOf(u'.');
            needed = qMax(needed, int(point < 0 ? text.size() : point));
        }
    }
    return needed;
}

void SpreadGrid::setColumnWidthInChars(double chars)
{
    m_widthChars = chars;
    applyColumnWidths();
}

double SpreadGrid::columnWidthInChars() const { return m_widthChars; }

void SpreadGrid::applyColumnWidths()
{
    // The format's width, widened where a column's header text would not fit.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    // With 6.5 characters and a 7-pixel zero, ceil(45.5) gives 46 pixels plus the margin.
    const int width = int(std::ceil(m_widthChars * fontMetrics().horizontalAdvance(u'0'))) + margin;
    const QFontMetrics header(horizontalHeader()->font());
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem *it = horizontalHeaderItem(c);
        // A header text takes its width plus four margins; a column takes the larger of the two
        // widths.
        const int textWidth = it ? header.horizontalAdvance(it->text()) + 4 * margin : 0;
        setColumnWidth(c, qMax(width, textWidth));
    }
}

void SpreadGrid::applyHeaderWidth()
{
    const QFontMetrics header(verticalHeader()->font());
    // Wide enough for the corner text plus 12 pixels; with no corner text the minimum is dropped
    // and the header sizes itself.
    verticalHeader()->setMinimumWidth(m_corner.isEmpty() ? 0
                                                         : header.horizontalAdvance(m_corner) + 12);
}

void SpreadGrid::setColumnHeader(int col, const QString &text)
{
    if (col < 1 || col > columnCount())
        return;
    // A header text can widen its column, so widths are applied again.
    setHorizontalHeaderItem(col - 1, new QTableWidgetItem(text));
    applyColumnWidths();
}

QString SpreadGrid::columnHeader(int col) const
{
    const QTableWidgetItem *it = col >= 1 ? horizontalHeaderItem(col - 1) : nullptr;
    return it ? it->text() : QString();
}

void SpreadGrid::setRowHeader(int row, const QString &text)
{
    if (row < 1 || row > rowCount())
        return;
    setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
}

QString SpreadGrid::rowHeader(int row) const
{
    const QTableWidgetItem *it = row >= 1 ? verticalHeaderItem(row - 1) : nullptr;
    return it ? it->text() : QString();
}

void SpreadGrid::setCornerText(const QString &text)
{
    m_corner = text;
    applyHeaderWidth();
    if (auto *corner = findChild<QAbstractButton *>())
        corner->update();
}

QString SpreadGrid::cornerText() const { return m_corner; }

void SpreadGrid::setReadOnly(bool on)
{
    m_readOnly = on;
    // m_readOnly also stops userStore, cut, clear, paste and drags; the edit triggers only stop
    // the editor.
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
}

bool SpreadGrid::isReadOnly() const { return m_readOnly; }

void SpreadGrid::setCellLocked(int col, int row, bool locked)
{
    // Locks are held by position, not by item, so they outlast clearing, storing and resizing.
    if (locked)
        m_locked.insert(QPoint(col, row));
    else
        m_locked.remove(QPoint(col, row));
    viewport()->update();
}

bool SpreadGrid::isCellLocked(int col, int row) const
{
    return m_locked.contains(QPoint(col, row));
}

void SpreadGrid::setLockBackColor(const QColor &color)
{
    m_lockColor = color;
    viewport()->update();
}

QColor SpreadGrid::lockBackColor() const { return m_lockColor; }

bool SpreadGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A locked cell opens no editor, whatever the trigger.
    if (index.isValid() && isCellLocked(index.column() + 1, index.row() + 1))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

void SpreadGrid::setColumnWiseEntry(bool on) { m_columnWise = on; }
bool SpreadGrid::columnWiseEntry() const { return m_columnWise; }

void SpreadGrid::advanceColumn(bool forward)
{
    const int col = ActiveCol();
    // Forward needs a later column, backward an earlier one; backward from column 1 only sets the
    // active cell to itself again.
    if (forward ? col < MaxCols() : col > 1) {
        // From past the end of the active column: row 1 of the next column, or the last row
        // of the previous one, or the cell after it that takes a value.
        const QPoint end(col, forward ? MaxRows() : 1);
        // Forward from (col, MaxRows) starts past the last row, so the search goes on at row 1 of
        // the next column; backward from (col, 1) goes on at the last row of the previous one.
        if (const std::optional<QPoint> to = nextValueCell(end, forward, true))
            setActiveCell(to->x(), to->y());
    } else if (!forward) {
        setActiveCell(col, ActiveRow());
    }
}

bool SpreadGrid::takesValue(int col, int row) const
{
    // Hidden rows and columns and locked cells are passed over by Enter, Tab and column moves.
    return inGrid(col, row) && !isRowHidden(row - 1) && !isColumnHidden(col - 1)
           && !isCellLocked(col, row);
}

std::optional<QPoint> SpreadGrid::nextValueCell(QPoint from, bool forward,
                                                bool acrossColumns) const
{
    const int step = forward ? 1 : -1;
    for (int col = from.x(); col >= 1 && col <= columnCount(); col += step) {
        // The search starts one step after from in its column, so from itself is never returned;
        // later columns start at their first (forward) or last (backward) row.
        const int first = col == from.x() ? from.y() + step : forward ? 1 : rowCount();
        for (int row = first; row >= 1 && row <= rowCount(); row += step) {
            if (takesValue(col, row))
                return QPoint(col, row);
        }
        // Without acrossColumns only the rest of from's column is searched.
        if (!acrossColumns)
            break;
    }
    return std::nullopt;
}

QRect SpreadGrid::selectedBlock() const
{
    const QList<QTableWidgetSelectionRange> ranges = selectedRanges();
    QRect block;
    // The ranges are joined into one rectangle in 1-based cells; QRect from two points includes
    // both corners.
    for (const QTableWidgetSelectionRange &r : ranges)
        block |= QRect(QPoint(r.leftColumn() + 1, r.topRow() + 1),
                       QPoint(r.rightColumn() + 1, r.bottomRow() + 1));
    // With nothing selected the active cell is the block, so copy and clear act on it.
    if (block.isEmpty() && MaxCols() > 0 && MaxRows() > 0)
        block = QRect(ActiveCol(), ActiveRow(), 1, 1);
    return block;
}

void SpreadGrid::selectBlock(const QRect &block)
{
    // The block is clipped to the grid; nothing happens when nothing of it is left.
    const QRect b = block & QRect(1, 1, MaxCols(), MaxRows());
    if (b.isEmpty())
        return;
    // setCurrentCell changes the selection, so it comes first and the whole block is selected
    // after it.
    setCurrentCell(b.top() - 1, b.left() - 1);
    clearSelection();
    setRangeSelected(QTableWidgetSelectionRange(b.top() - 1, b.left() - 1, b.bottom() - 1,
                                                b.right() - 1),
                     true);
}

QString SpreadGrid::blockText(const QRect &block) const
{
    QStringList rows;
    for (int r = block.top(); r <= block.bottom(); ++r) {
        QStringList cells;
        for (int c = block.left(); c <= block.right(); ++c)
            cells << cellText(c, r);
        rows << cells.join(u'\t');
    }
    // Cells apart by tabs, rows by line breaks, and a final break: a 2×2 block gives a, tab, b,
    // break, c, tab, d, break.
    return rows.join(u'\n') + u'\n';
}

void SpreadGrid::copyBlock()
{
    const QRect block = selectedBlock();
    if (block.isEmpty())
        return;
    QApplication::clipboard()->setText(blockText(block));
}

void SpreadGrid::cutBlock()
{
    if (m_readOnly)
        return;
    // Copying comes first, so the clipboard holds the cells even when some cannot be cleared.
    copyBlock();
    clearBlock();
}

void SpreadGrid::clearBlock()
{
    if (m_readOnly)
        return;
    const QRect block = selectedBlock();
    // Through userStore: locked cells keep their content and Change is emitted for each cleared
    // cell.
    for (int r = block.top(); r <= block.bottom(); ++r)
        for (int c = block.left(); c <= block.right(); ++c)
            userStore(c, r, Content{});
}

// Blank text means an empty cell; other text must parse and, once rounded, lie from 0 to
// maximumValue. With 3 integers and 2 decimals, 999.994 is held as 999.99, 999.996 rounds to
// 1000.00 and is refused, and -0.001 rounds to 0 and is taken.
std::optional<SpreadGrid::Content> SpreadGrid::entry(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return Content{};
    const std::optional<double> value = parseNumber(text);
    if (!value)
        return std::nullopt;
    // Rounded to the format's decimals as the cell shows it.
    const double stored = heldValue(*value);
    if (stored < 0 || stored > maximumValue())
        return std::nullopt;
    return Content{stored, {}};
}

QString SpreadGrid::refusalText(const QString &text, const QString &action,
                                const QString &outcome) const
{
    QString quoted = text.trimmed();
    // The quoted value is cut at 40 characters and control characters become '?', so the message
    // stays one readable line.
    if (quoted.size() > 40)
        quoted = quoted.left(40) + u'…';
    for (QChar &ch : quoted)
        if (ch.category() == QChar::Other_Control)
            ch = u'?';
    return u"Il valore \""_s + quoted + u"\" non può essere "_s + action
           + u": la griglia accetta solo numeri da "_s + shownText(0) + u" a "_s
           + shownText(maximumValue()) + u".\r\n"_s + outcome;
}

// The clipboard's text as the lines of a block, their cells apart by tabs: the line break
// that ends a copied block ends its last line, it opens no empty one.
QStringList SpreadGrid::clipboardLines()
{
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    QStringList lines = QApplication::clipboard()->text().split(lineBreak);
    // Only a trailing empty line is dropped, and only when there are others: a lone empty text
    // stays one line.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

void SpreadGrid::pasteBlock()
{
    // pasteIntoEditor gets the paste first; when it takes it nothing more happens here.
    if (m_readOnly || MaxCols() < 1 || MaxRows() < 1 || pasteIntoEditor())
        return;
    if (QApplication::clipboard()->text().isEmpty())
        return;
    const QStringList lines = clipboardLines();

    // A block pasted into the cell being edited goes from that cell, in place of the typed text.
    QLineEdit *editor = cellEditor();
    const QRect selection = editor ? QRect(ActiveCol(), ActiveRow(), 1, 1) : selectedBlock();
    const int top = selection.top();
    const int left = selection.left();
    // Only the lines that fit below top are written: 5 lines at row 8 of 10 rows give 3.
    const int rows = qMin(int(lines.size()), MaxRows() - top + 1);

    // Every cell that lands on a cell the user may write is read first: one bad cell refuses
    // the whole block. The values that land beyond the grid or on a locked cell are counted.
    QList<QList<Content>> block;
    int width = 0;
    int leftOut = 0;
    for (int r = 0; r < int(lines.size()); ++r) {
        const QStringList cells = lines.at(r).split(u'\t');
        // Lines below the grid get no columns, so all their non-empty cells count as left out.
        const int cols = r < rows ? qMin(int(cells.size()), MaxCols() - left + 1) : 0;
        QList<Content> row;
        for (int c = 0; c < int(cells.size()); ++c) {
            const bool writable = c < cols && !isCellLocked(left + c, top + r);
            if (!writable) {
                leftOut += !cells.at(c).trimmed().isEmpty();
                // A locked cell inside the grid still gets an empty placeholder so the cells after
                // it keep their columns; userStore later refuses it.
                if (c < cols)
                    row << Content{};
                continue;
            }
            const std::optional<Content> cell = entry(cells.at(c));
            if (!cell) {
                // Nothing has been written yet when a cell is refused, so the grid stays as it
                // was.
                refusePaste(cells.at(c));
                return;
            }
            row << *cell;
        }
        if (r < rows) {
            width = qMax(width, int(row.size()));
            block << row;
        }
    }
    // The editor is closed only after every cell has been read, so a refused paste leaves the
    // typed text in place.
    if (editor) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        selectBlock(selection);
    }
    // Rows shorter than the block are completed with empty cells, as a block is rectangular.
    for (int r = 0; r < block.size(); ++r) {
        for (int c = 0; c < width; ++c)
            userStore(left + c, top + r, c < block[r].size() ? block[r][c] : Content{});
    }
    // The pasted cells become the selection.
    if (width > 0 && !block.isEmpty())
        selectBlock(QRect(left, top, width, int(block.size())));
    if (leftOut > 0) {
        const QString count = leftOut == 1 ? u"1 valore non è stato incollato."_s
                                           : u"%1 valori non sono stati incollati."_s.arg(leftOut);
        Dialogs::message(this, Dialogs::Icon::Exclamation, m_messageTitle,
                         u"Il blocco copiato non entra nelle celle disponibili della griglia: "_s
                             + count);
    }
}

// Static so it can be asked without a grid; with a null grid the default message title is used.
Dialogs::Answer SpreadGrid::askMoveOrCopy(QWidget *parent, const SpreadGrid *grid)
{
    return Dialogs::message(parent, Dialogs::Icon::Question,
                            grid ? grid->m_messageTitle : defaults().messageTitle,
                            u"Desideri spostare i dati selezionati?\r\n"
                            "Scegliendo No i dati verranno copiati"_s,
                            Dialogs::Buttons::YesNoCancel);
}

bool SpreadGrid::dropBlock(const QRect &source, const QPoint &target, Qt::DropAction proposed)
{
    const QRect grid(1, 1, MaxCols(), MaxRows());
    const QRect to = source.translated(target - source.topLeft());
    // Both the source and the moved block must lie inside the grid, and a drop onto itself does
    // nothing.
    if (m_readOnly || source.isEmpty() || !grid.contains(source) || !grid.contains(to)
        || to == source)
        return false;

    bool overwrite = false;
    for (int r = to.top(); r <= to.bottom() && !overwrite; ++r)
        for (int c = to.left(); c <= to.right() && !overwrite; ++c)
            overwrite = !source.contains(c, r) && hasData(c, r);

    // Any proposed action other than a copy is taken as a move.
    Qt::DropAction action = proposed == Qt::CopyAction ? Qt::CopyAction : Qt::MoveAction;
    if (overwrite) {
        switch (askMoveOrCopy(this, this)) {
        case Dialogs::Answer::Yes: action = Qt::MoveAction; break;
        case Dialogs::Answer::No: action = Qt::CopyAction; break;
        // Cancel, or any other answer, ends the drop with no change.
        default: return false;
        }
    }

    // All values are read before anything is written, so an overlapping target does not overwrite
    // cells still to be read.
    QList<Content> values;
    for (int r = source.top(); r <= source.bottom(); ++r)
        for (int c = source.left(); c <= source.right(); ++c)
            values << content(c, r);
    if (action == Qt::MoveAction) {
        // Moving (1,1)-(2,1) one column right: a and b are read, (1,1) is cleared, (2,1) becomes a
        // and (3,1) b; (2,1) is not cleared as it lies in the target.
        for (int r = source.top(); r <= source.bottom(); ++r)
            for (int c = source.left(); c <= source.right(); ++c)
                if (!to.contains(c, r))
                    userStore(c, r, Content{});
    }
    qsizetype i = 0;
    for (int r = to.top(); r <= to.bottom(); ++r)
        for (int c = to.left(); c <= to.right(); ++c)
            userStore(c, r, values.at(i++));
    selectBlock(to);
    viewport()->update();
    return true;
}

void SpreadGrid::enterMove(bool forward)
{
    // Down the column (up it), then on in the next column (back in the previous one) with
    // column-wise entry; the cells that take no value are passed over.
    const QPoint from(ActiveCol(), ActiveRow());
    // Without column-wise entry, the end of the column emits Advance for the owner to act on; with
    // it, a grid with no further cell leaves the active cell where it is.
    if (const std::optional<QPoint> to = nextValueCell(from, forward, m_columnWise))
        setActiveCell(to->x(), to->y());
    else if (!m_columnWise)
        emit Advance(forward);
}

void SpreadGrid::keyPressEvent(QKeyEvent *event)
{
    // keyToEditor gets the key first; when it takes it the grid does nothing more.
    if (keyToEditor(event))
        return;
    if (event->matches(QKeySequence::Copy)) {
        copyBlock();
    } else if (event->matches(QKeySequence::Cut)) {
        cutBlock();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteBlock();
    } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        clearBlock();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        enterMove(!(event->modifiers() & Qt::ShiftModifier));
    } else if (const std::optional<bool> forward = tabDirection(event)) {
        // Past the grid's last stop (or before its first) the key is left to the window, which
        // gives the focus to its next (previous) control.
        if (tabLeavesGrid(*forward)) {
            event->ignore();
            return;
        }
        QTableWidget::keyPressEvent(event);
        return;
    } else {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Only the keys handled here reach the accept; the others have returned already.
    event->accept();
}

std::optional<bool> SpreadGrid::tabDirection(const QKeyEvent *event)
{
    // Tab with Ctrl, Alt or Meta is not cell navigation.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Shift+Tab usually arrives as Key_Backtab; a Key_Tab with Shift is read as backward too.
    if (event->key() == Qt::Key_Backtab)
        return false;
    if (event->key() == Qt::Key_Tab)
        return !(event->modifiers() & Qt::ShiftModifier);
    return std::nullopt;
}

QModelIndex SpreadGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action != MoveNext && action != MovePrevious)
        return QTableWidget::moveCursor(action, modifiers);
    // Tab and Shift+Tab go through the cells row by row, round from the last to the first,
    // passing over the cells that take no value.
    const int rows = rowCount();
    const int cols = columnCount();
    const QModelIndex from = currentIndex();
    if (rows == 0 || cols == 0 || !from.isValid())
        return from;
    // Cells are numbered row by row, index row × cols + col; a step of count - 1 modulo count is
    // one step back. In a 3×4 grid the last cell, index 11, goes next to index 0, the first cell.
    const int count = rows * cols;
    const int start = from.row() * cols + from.column();
    const int step = action == MoveNext ? 1 : count - 1;
    for (int i = (start + step) % count; i != start; i = (i + step) % count) {
        const int row = i / cols;
        const int col = i % cols;
        if (takesValue(col + 1, row + 1))
            return model()->index(row, col, rootIndex());
    }
    // When no other cell takes a value the cursor stays.
    return from;
}

bool SpreadGrid::tabLeavesGrid(bool forward)
{
    const QModelIndex from = currentIndex();
    if (!from.isValid())
        return true;
    // Where Tab would go inside the grid: it goes round from the last stop to the first.
    const QModelIndex to = moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!to.isValid() || to == from)
        return true;
    const auto order = [](const QModelIndex &i) { return std::pair(i.row(), i.column()); };
    // Tab leaves when the next stop lies before the current one in row order, that is when it went
    // round: forward from the last stop to the first, backward from the first to the last.
    return forward ? order(to) < order(from) : order(from) < order(to);
}

void SpreadGrid::keyboardSearch(const QString &search)
{
    // Reached by a printable key on a cell that opens no editor (a locked cell, a read-only
    // sheet): no cell is searched for, nothing changes and the active cell stays.
    if (!search.isEmpty() && search.at(0).isPrint())
        QApplication::beep();
}

void SpreadGrid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Row height, column widths and the header width all come from font metrics.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        applyColumnWidths();
        applyHeaderWidth();
    }
}

bool SpreadGrid::onBlockBorder(const QPoint &pos) const
{
    const QRect block = selectedBlock();
    if (m_readOnly || block.isEmpty())
        return false;
    // The outline is made of the visual rects of the block's first and last cells.
    const QRect first = visualRect(model()->index(block.top() - 1, block.left() - 1));
    const QRect last = visualRect(model()->index(block.bottom() - 1, block.right() - 1));
    const QRect outline = first.united(last);
    const int m = 3;
    // A band 3 pixels either side of the outline counts as border; the block's inside more than 3
    // pixels in does not.
    return outline.adjusted(-m, -m, m, m).contains(pos)
           && !outline.adjusted(m, m, -m, -m).contains(pos);
}

void SpreadGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A left press on the border of the block arms a drag in place of a selection; during editing
    // the press goes to the view.
    if (event->button() == Qt::LeftButton && state() != QAbstractItemView::EditingState
        && onBlockBorder(pos)) {
        const QRect block = selectedBlock();
        const QModelIndex index = indexAt(pos);
        const QPoint cell = index.isValid() ? QPoint(index.column() + 1, index.row() + 1)
                                            : block.topLeft();
        // The grabbed cell is clamped into the block; a press outside any cell uses the block's
        // top-left.
        m_pressCell = QPoint(qBound(block.left(), cell.x(), block.right()),
                             qBound(block.top(), cell.y(), block.bottom()));
        m_dragStart = pos;
        m_dragArmed = true;
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void SpreadGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragArmed) {
        // The drag starts once the mouse has gone the platform's drag distance, measured as a
        // Manhattan length.
        if ((pos - m_dragStart).manhattanLength() >= QApplication::startDragDistance()) {
            m_dragArmed = false;
            startDrag(Qt::MoveAction | Qt::CopyAction);
        }
        event->accept();
        return;
    }
    emit MouseMove();
    // With no button down the cursor shows when a drag can start from the border.
    if (event->buttons() == Qt::NoButton) {
        if (onBlockBorder(pos))
            viewport()->setCursor(Qt::SizeAllCursor);
        else
            viewport()->unsetCursor();
    }
    QTableWidget::mouseMoveEvent(event);
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that never became a drag ends without reaching the view, so the selection stays as
    // it was.
    if (m_dragArmed) {
        m_dragArmed = false;
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

QMimeData *SpreadGrid::blockMimeData(const QRect &block, const QPoint &grab) const
{
    auto *mime = new QMimeData;
    mime->setText(blockText(block));
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // The grid's address only tells a drop on the same grid, compared as a number, and is never
    // used as a pointer.
    stream << quintptr(this) << block << grab;
    mime->setData(BlockMime.toString(), payload);
    return mime;
}

void SpreadGrid::startDrag(Qt::DropActions)
{
    const QRect block = selectedBlock();
    if (m_readOnly || block.isEmpty())
        return;
    // The grab is the offset of the grabbed cell in the block: block (2,3)-(4,5) grabbed at (3,4)
    // gives (1,1), and a drop over cell (6,6) puts the block's top-left at (5,5).
    const QPoint grab = block.contains(m_pressCell) ? m_pressCell - block.topLeft() : QPoint();
    auto *drag = new QDrag(this);
    drag->setMimeData(blockMimeData(block, grab));
    // Move is the default action; dropEvent answers IgnoreAction, and the values are moved or
    // copied later by dropBlock.
    drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

namespace {

struct DragInfo {
    quintptr grid = 0;
    QRect block;
    QPoint grab;
};

std::optional<DragInfo> dragInfo(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(BlockMime.toString()))
        return std::nullopt;
    QByteArray data = mime->data(BlockMime.toString());
    QDataStream stream(&data, QIODevice::ReadOnly);
    DragInfo info;
    // The fields are read in the order blockMimeData wrote them.
    stream >> info.grid >> info.block >> info.grab;
    return info;
}

} // namespace

void SpreadGrid::dragEnterEvent(QDragEnterEvent *event)
{
    const auto info = dragInfo(event->mimeData());
    // Only drags started by this same grid are accepted.
    if (!m_readOnly && info && info->grid == quintptr(this))
        event->acceptProposedAction();
    else
        event->ignore();
}

std::optional<SpreadGrid::DropPlace> SpreadGrid::dropPlace(const QDropEvent *event) const
{
    const auto info = dragInfo(event->mimeData());
    const QModelIndex index = indexAt(event->position().toPoint());
    if (m_readOnly || !info || info->grid != quintptr(this) || !index.isValid())
        return std::nullopt;
    // The target is the cell under the pointer less the grab, so the grabbed cell lands under the
    // pointer; the whole moved block must fit inside the grid.
    const QPoint target = QPoint(index.column() + 1, index.row() + 1) - info->grab;
    const QRect to = info->block.translated(target - info->block.topLeft());
    if (!QRect(1, 1, MaxCols(), MaxRows()).contains(to))
        return std::nullopt;
    return DropPlace{info->block, target};
}

void SpreadGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (dropPlace(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SpreadGrid::dropEvent(QDropEvent *event)
{
    const std::optional<DropPlace> place = dropPlace(event);
    if (!place) {
        event->ignore();
        return;
    }
    // The grid moves or copies the values itself, once the drag has ended, so that the
    // move-or-copy question is not asked in the middle of it; the drag removes nothing.
    const Qt::DropAction proposed = event->dropAction();
    // The place and action are captured by value because the call runs after this event is gone;
    // with this as context the call is dropped if the grid is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, p = *place, proposed] { dropBlock(p.source, p.target, proposed); },
        Qt::QueuedConnection);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
