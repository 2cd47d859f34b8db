#include "platform/report/ReportLayout.h"

#include "platform/report/DecimalText.h"
#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace P = ReportPageSize;

QFont reportFont(ReportFont role, double scale)
{
    struct Style {
        int points;
        bool bold;
    };
    static const Style styles[] = {
        {12, true},  // Company
        {9, false},  // Laboratory
        {14, true},  // Title
        {12, true},  // Subtitle
        {11, true},  // Heading
        {10, true},  // Label
        {10, false}, // Value
        {10, true},  // ColumnHeading
        {10, false}, // Cell
        {10, false}, // Memo
        {8, false},  // Footer
    };
    const Style style = styles[int(role)];
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(std::max(1, int(std::floor(style.points * 20 * scale + 1e-9))));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QRectF fitPicture(const QSize &picture, const QRectF &box)
{
    if (picture.isEmpty() || box.isEmpty())
        return QRectF(box.topLeft(), QSizeF(0, 0));
    const double scale = std::min(box.width() / picture.width(), box.height() / picture.height());
    return QRectF(box.topLeft(), QSizeF(picture.width() * scale, picture.height() * scale));
}

namespace {

constexpr double BlockGap = 240;        // between blocks
constexpr double CellPadding = 60;      // left and right inside a table cell
constexpr double GroupGap = 500;        // between column groups of a table
constexpr double RuleGap = 60;          // between a rule and the text below it

QStringList splitLines(const QString &text)
{
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
    return t.split(u'\n');
}

class Layouter
{
public:
    explicit Layouter(const Report &report) : m_report(report), m_data(report.data()) {}

    QList<ReportPage> run()
    {
        newPage();
        logoBand();
        laboratory();
        measureFields();
        for (const ReportBlock &block : m_report.definition().blocks)
            std::visit([this](const auto &b) { lay(b); }, block);
        flush();
        footers();
        return m_pages;
    }

private:
    // --- page and text primitives ---

    void newPage()
    {
        m_pages.append(ReportPage{});
        m_y = P::MarginTop;
        m_pageHasContent = false;
    }

    static double lineHeight(ReportFont role, double scale = 1)
    {
        return std::ceil(QFontMetricsF(reportFont(role, scale)).lineSpacing());
    }

    static double textWidth(const QString &text, ReportFont role, double scale = 1)
    {
        return QFontMetricsF(reportFont(role, scale)).horizontalAdvance(text);
    }

    // The text broken into lines no wider than width: at blanks where it can, inside a word
    // where a word alone is too wide. Blanks inside a line are kept as they are.
    static QStringList wrap(const QString &text, ReportFont role, double width, double scale = 1)
    {
        const QFontMetricsF fm(reportFont(role, scale));
        // No line holds more characters than this: a longer part is never measured.
        const qsizetype most = std::max<qsizetype>(64, qsizetype(8 * width / fm.averageCharWidth()));
        QStringList lines;
        for (const QString &paragraph : splitLines(text)) {
            const qsizetype n = paragraph.size();
            // Where each word ends; the paragraph's end (with its trailing blanks) comes last.
            QList<qsizetype> ends;
            for (qsizetype i = 1; i <= n; ++i) {
                if (paragraph[i - 1] != u' ' && (i == n || paragraph[i] == u' '))
                    ends << i;
            }
            if (ends.isEmpty() || ends.last() != n)
                ends << n;
            qsizetype pos = 0;
            qsizetype next = 0;             // the first end after pos
            const auto fits = [&](qsizetype end) {
                return end - pos <= most
                       && fm.horizontalAdvance(paragraph.mid(pos, end - pos)) <= width;
            };
            while (true) {
                if (n - pos <= 1) {
                    lines << paragraph.mid(pos);
                    break;
                }
                while (ends[next] <= pos)
                    ++next;
                const qsizetype words = lastFitting(ends.size() - next, [&](qsizetype k) {
                    return fits(ends[next + k - 1]);
                });
                qsizetype cut = words > 0 ? ends[next + words - 1] : 0;
                if (cut == n) {
                    lines << paragraph.mid(pos);
                    break;
                }
                if (cut > 0) {
                    lines << paragraph.mid(pos, cut - pos);
                    while (cut < n && paragraph[cut] == u' ')
                        ++cut;
                } else {
                    // A word wider than the line: broken where the width ends.
                    cut = pos + std::max<qsizetype>(1, lastFitting(n - pos, [&](qsizetype m) {
                              return fits(pos + m);
                          }));
                    lines << paragraph.mid(pos, cut - pos);
                }
                pos = cut;
                if (pos == n)
                    break;
            }
        }
        return lines;
    }

    // The largest k in 1..count for which fits(k) holds, fits being true up to some k and false
    // beyond it; 0 when fits(1) is false. It tries 1, 2, 4, ... and then halves the interval, so
    // that it never looks much further than the answer.
    template <typename Fits>
    static qsizetype lastFitting(qsizetype count, Fits fits)
    {
        if (count < 1 || !fits(1))
            return 0;
        qsizetype good = 1;
        qsizetype k = 2;
        while (k <= count && fits(k)) {
            good = k;
            k *= 2;
        }
        qsizetype bad = std::min(k, count + 1);
        while (bad - good > 1) {
            const qsizetype middle = good + (bad - good) / 2;
            (fits(middle) ? good : bad) = middle;
        }
        return good;
    }

    QString text(const QString &name) const { return m_report.text(name); }

    static QString valueText(const QVariant &value)
    {
        return value.isNull() ? QString() : value.toString();
    }

    QString resultsText(const QString &field) const
    {
        return field.isEmpty() ? QString() : valueText(m_data.results.value(field));
    }

    QString numeric(const QString &text, bool isNumeric) const
    {
        return isNumeric ? reformatDecimalText(text, m_report.numericDecimals(),
                                               m_report.decimalSymbol())
                         : text;
    }

    // --- the header sections ---

    // Section1: the laboratory logo, unless the band is suppressed, the laboratory record
    // asks for no logo, or the picture cannot be loaded.
    void logoBand()
    {
        const Report::LogoSection &section = m_report.section1();
        if (section.suppress || section.picturePath.isEmpty()
            || m_data.laboratory.value(u"NOLOGOFLAG"_s).toBool())
            return;
        QImageReader reader(section.picturePath);
        reader.setAutoTransform(true);
        const QImage picture = reader.read();
        if (picture.isNull() || section.width <= 0 || section.height <= 0)
            return;
        ReportItem item;
        item.kind = ReportItem::Kind::Picture;
        item.rect = QRectF(P::MarginLeft, m_y, section.width, section.height);
        item.picture = picture;
        item.pictureRect = fitPicture(picture.size(), item.rect);
        m_pages.last().items.append(item);
        m_pageHasContent = true;
        m_y += section.height + BlockGap / 2;
    }

    // The laboratory's data under the logo, then a rule across the page.
    void laboratory()
    {
        const auto lab = [this](const char *field) {
            return valueText(m_data.laboratory.value(QString::fromLatin1(field))).trimmed();
        };
        const auto joined = [](const QStringList &parts, const QString &separator) {
            QStringList kept;
            for (const QString &part : parts)
                if (!part.trimmed().isEmpty())
                    kept << part;
            return kept.join(separator);
        };
        const QString tel = lab("TEL").isEmpty() ? QString() : u"Tel. "_s + lab("TEL");
        const QString fax = lab("FAX").isEmpty() ? QString() : u"Fax "_s + lab("FAX");
        const QStringList lines{
            lab("TITOLARE"),
            lab("RESPONSABILECHIMICO"),
            lab("VIA"),
            joined({lab("CAP"), lab("CITTA")}, u" "_s),
            joined({tel, fax}, u"  -  "_s),
            joined({lab("EMAIL"), lab("INTERNET")}, u"  -  "_s),
        };
        const double width = P::ContentWidth;
        Unit head;
        if (!lab("AZIENDA").isEmpty())
            head.height += putLines(head, P::MarginLeft, head.height, width,
                                    wrap(lab("AZIENDA"), ReportFont::Company, width), ReportFont::Company);
        for (const QString &line : lines) {
            if (!line.isEmpty())
                head.height += putLines(head, P::MarginLeft, head.height, width,
                                        wrap(line, ReportFont::Laboratory, width), ReportFont::Laboratory);
        }
        if (m_pageHasContent || !head.items.isEmpty()) {
            head.height += RuleGap;
            putRule(head, P::MarginLeft, P::Width - P::MarginRight, head.height);
            head.height += BlockGap;
            placeItems(head);
        }
    }

    // --- the flow of blocks over the pages ---
    //
    // Every block is cut into units that a page break never splits (a heading, a row, a line
    // of text). The rules of the page breaks are the same for every report: a heading goes
    // onto the page of what follows it, a block that fits on one page is never split (it moves
    // whole to the next page), a longer text breaks between its paragraphs, and a longer table
    // between its rows, its column headings repeated on every page it takes.

    // The height of a fresh page below its top margin: a block up to it is never split.
    static constexpr double PageCapacity = P::ContentBottom - P::MarginTop;

    struct Unit {
        double height = 0;
        double spaceBefore = 0;         // left out at the top of a page
        QList<ReportItem> items;        // placed from the unit's top edge
        bool keepWithNext = false;      // always on the page of the unit after it
        bool together = false;          // on the page of the unit after it, while the block fits
        bool blank = false;             // an empty line of text: left out at the top of a page
        int table = -1;                 // the table whose row it is
        bool columnHeadings = false;    // the heading row of that table
    };

    void put(Unit &unit, double x, double y, double width, const QString &text, ReportFont role,
             Qt::Alignment alignment = Qt::AlignLeft, double scale = 1) const
    {
        if (text.isEmpty())
            return;
        ReportItem item;
        item.kind = ReportItem::Kind::Text;
        item.rect = QRectF(x, y, width, lineHeight(role, scale));
        item.text = text;
        item.font = role;
        item.fontScale = scale;
        item.alignment = alignment;
        unit.items.append(item);
    }

    double putLines(Unit &unit, double x, double y, double width, const QStringList &lines,
                    ReportFont role, Qt::Alignment alignment = Qt::AlignLeft, double scale = 1) const
    {
        const double lh = lineHeight(role, scale);
        for (qsizetype i = 0; i < lines.size(); ++i)
            put(unit, x, y + i * lh, width, lines[i], role, alignment, scale);
        return lines.size() * lh;
    }

    static void putRule(Unit &unit, double x1, double x2, double y)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Rule;
        item.rect = QRectF(x1, y, x2 - x1, 0);
        unit.items.append(item);
    }

    // A heading: it always goes with what follows it.
    Unit headingUnit(const QString &name) const
    {
        Unit unit;
        unit.height = putLines(unit, P::MarginLeft, 0, P::ContentWidth,
                               wrap(text(name), ReportFont::Heading, P::ContentWidth),
                               ReportFont::Heading)
                      + RuleGap;
        unit.keepWithNext = true;
        return unit;
    }

    // The height of units from..to-1 one below the other, with the space between them.
    static double heightOf(const QList<Unit> &units, qsizetype from, qsizetype to)
    {
        double h = 0;
        for (qsizetype i = from; i < to; ++i)
            h += units[i].height + (i > from ? units[i].spaceBefore : 0);
        return h;
    }

    static double heightOf(const QList<Unit> &units) { return heightOf(units, 0, units.size()); }

    // Hands a block's units to the pages: a block that fits on a page is kept together;
    // units at its end that go with what follows wait for the next block, and so does the
    // whole block when it is kept with the next.
    void submit(QList<Unit> units, bool keepWithNext = false)
    {
        if (units.isEmpty())
            return;
        if (heightOf(units) <= PageCapacity) {
            for (qsizetype i = 0; i + 1 < units.size(); ++i)
                units[i].together = true;
        }
        if (keepWithNext)
            units.last().keepWithNext = true;
        units.first().spaceBefore = m_blocks++ > 0 ? BlockGap : 0;
        m_pending += units;
        qsizetype hold = m_pending.size();
        while (hold > 0 && m_pending[hold - 1].keepWithNext)
            --hold;
        if (hold < m_pending.size()) {
            // The waiting units take the rest of their chain along.
            while (hold > 0 && (m_pending[hold - 1].keepWithNext || m_pending[hold - 1].together))
                --hold;
        }
        const QList<Unit> ready = m_pending.mid(0, hold);
        m_pending = m_pending.mid(hold);
        placeRange(ready, 0, ready.size(), 2);
    }

    // Places the units still waiting at the end of the report.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        const QList<Unit> rest = m_pending;
        m_pending.clear();
        placeRange(rest, 0, rest.size(), 0);
    }

    // Units from..to-1 in chains that stay on one page: joined by every keep (strength 2), by
    // the keeps of headings only (1), or not at all (0). A chain that does not fit where the
    // page has got to starts a new page; one longer than a page is placed by weaker chains.
    void placeRange(const QList<Unit> &units, qsizetype from, qsizetype to, int strength)
    {
        const auto joined = [&](const Unit &unit) {
            return (strength >= 1 && unit.keepWithNext) || (strength >= 2 && unit.together);
        };
        qsizetype i = from;
        while (i < to) {
            qsizetype j = i;
            while (j + 1 < to && joined(units[j]))
                ++j;
            const double h = heightOf(units, i, j + 1);
            const double here = m_pageHasContent ? units[i].spaceBefore : 0;
            const double fresh = h + (continuesTable(units[i]) ? m_tableHeads.at(units[i].table).height : 0);
            if (m_y + here + h > P::ContentBottom && fresh > PageCapacity && strength > 0 && j > i) {
                placeRange(units, i, j + 1, strength - 1);
            } else {
                if (m_y + here + h > P::ContentBottom && m_pageHasContent)
                    newPage();
                for (qsizetype k = i; k <= j; ++k)
                    place(units[k]);
            }
            i = j + 1;
        }
    }

    bool continuesTable(const Unit &unit) const
    {
        return unit.table >= 0 && !unit.columnHeadings && unit.table == m_lastTable;
    }

    void place(const Unit &unit)
    {
        if (m_pageHasContent && m_y + unit.spaceBefore + unit.height > P::ContentBottom)
            newPage();
        if (!m_pageHasContent) {
            if (unit.blank)
                return;
            if (continuesTable(unit))
                placeItems(m_tableHeads.at(unit.table));
        } else {
            m_y += unit.spaceBefore;
        }
        placeItems(unit);
        m_lastTable = unit.table;
    }

    void placeItems(const Unit &unit)
    {
        for (ReportItem item : unit.items) {
            item.rect.translate(0, m_y);
            item.pictureRect.translate(0, m_y);
            m_pages.last().items.append(item);
        }
        m_y += unit.height;
        m_pageHasContent = true;
    }

    // --- the blocks ---

    void lay(const ReportTitleBlock &block)
    {
        Unit unit;
        for (qsizetype i = 0; i < block.texts.size(); ++i) {
            const ReportFont role = i == 0 ? ReportFont::Title : ReportFont::Subtitle;
            unit.height += putLines(unit, P::MarginLeft, unit.height, P::ContentWidth,
                                    wrap(text(block.texts[i]), role, P::ContentWidth), role,
                                    Qt::AlignHCenter);
        }
        submit({unit});
    }

    // The label column of every block of fields in the report, so that their values line up;
    // and the column of values aligned on its right edge, as wide as its widest value.
    void measureFields()
    {
        double labelWidth = 0;
        double numberWidth = 0;
        for (const ReportBlock &block : m_report.definition().blocks) {
            const auto *fields = std::get_if<ReportFieldsBlock>(&block);
            if (!fields)
                continue;
            for (const auto &row : fields->rows) {
                labelWidth = std::max(labelWidth, textWidth(text(row.label), ReportFont::Label));
                if (fields->valueAlignment & Qt::AlignRight)
                    numberWidth = std::max(numberWidth, textWidth(resultsText(row.field), ReportFont::Value));
            }
        }
        m_labelWidth = std::clamp(labelWidth + 2 * CellPadding + 120, 1800.0, P::ContentWidth * 0.45);
        m_numberWidth = std::min(std::max(numberWidth + CellPadding, 1800.0),
                                 P::ContentWidth - m_labelWidth);
    }

    void lay(const ReportFieldsBlock &block)
    {
        const bool right = block.valueAlignment & Qt::AlignRight;
        const double labelWidth = m_labelWidth;
        const double valueWidth = right ? m_numberWidth : P::ContentWidth - labelWidth;
        const double lh = std::max(lineHeight(ReportFont::Label), lineHeight(ReportFont::Value));

        QList<Unit> units;
        if (!block.heading.isEmpty())
            units << headingUnit(block.heading);
        for (const auto &row : block.rows) {
            const QStringList label = wrap(text(row.label), ReportFont::Label, labelWidth - 2 * CellPadding);
            const QStringList value = wrap(resultsText(row.field), ReportFont::Value, valueWidth);
            const qsizetype lines = std::max(label.size(), value.size());
            // A row that fits on a page is one unit; a taller one is a unit a line, its label
            // kept on the page of its first line.
            const qsizetype perUnit = lines * lh <= PageCapacity ? lines : 1;
            for (qsizetype first = 0; first < lines; first += perUnit) {
                Unit unit;
                putLines(unit, P::MarginLeft, 0, labelWidth - 2 * CellPadding,
                         label.mid(first, perUnit), ReportFont::Label);
                putLines(unit, P::MarginLeft + labelWidth, 0, valueWidth, value.mid(first, perUnit),
                         ReportFont::Value, right ? Qt::AlignRight : Qt::AlignLeft);
                unit.height = perUnit * lh;
                unit.keepWithNext = first + perUnit < label.size();
                units << unit;
            }
        }
        submit(units, block.keepWithNext);
    }

    void lay(const ReportTableBlock &block)
    {
        QList<QStringList> rows;
        for (const QVariantMap &record : m_data.rows) {
            QStringList cells;
            for (const ReportColumn &column : block.columns)
                cells << numeric(valueText(record.value(column.field)), column.numeric);
            rows << cells;
        }
        const int groups = m_report.thresholdSection() ? std::max(1, block.groupsOverThreshold) : 1;
        grid(block.heading, block.columns, rows, false, groups);
    }

    void lay(const ReportSheetBlock &block)
    {
        QList<QStringList> rows;
        for (const auto &row : block.rows) {
            QStringList cells{text(row.label)};
            for (qsizetype c = 0; c < row.fields.size(); ++c) {
                const bool isNumeric = c + 1 < block.columns.size() && block.columns[c + 1].numeric;
                cells << numeric(resultsText(row.fields[c]), isNumeric);
            }
            rows << cells;
        }
        grid(block.heading, block.columns, rows, true, 1, block.keepWithNext);
    }

    // A text whose lines are units: kept whole when it fits on a page, otherwise broken
    // between its paragraphs (lines between empty lines) where they fit, with a line that
    // ends in a colon kept with the line it introduces, and never after the first line.
    void lay(const ReportMemoBlock &block)
    {
        const double lh = lineHeight(ReportFont::Memo);
        const QStringList lines = wrap(resultsText(block.field), ReportFont::Memo, P::ContentWidth);
        QList<Unit> units;
        if (!block.heading.isEmpty())
            units << headingUnit(block.heading);
        const qsizetype first = units.size();
        for (const QString &line : lines) {
            Unit unit;
            unit.height = lh;
            unit.blank = line.isEmpty();
            put(unit, P::MarginLeft, 0, P::ContentWidth, line, ReportFont::Memo);
            units << unit;
        }
        for (qsizetype i = first; i < units.size();) {
            qsizetype j = i;
            while (j < units.size() && !units[j].blank)
                ++j;
            if ((j - i) * lh <= PageCapacity) {
                for (qsizetype k = i; k + 1 < j; ++k)
                    units[k].keepWithNext = true;
            }
            i = j + 1;
        }
        for (qsizetype i = first; i + 1 < units.size(); ++i) {
            if (lines[i - first].trimmed().endsWith(u':')) {
                for (qsizetype k = i; k + 1 < units.size() && (k == i || units[k].blank); ++k)
                    units[k].keepWithNext = true;
            }
        }
        if (first + 1 < units.size())
            units[first].keepWithNext = true;
        submit(units);
    }

    // A text printed on one line in a table: one that reads as a number, with or without its
    // significance mark.
    static bool readsAsNumber(const QString &text)
    {
        static const QRegularExpression number(
            uR"(^\s*[-+]?(\d+([.,]\d*)?|[.,]\d+)([eE][-+]?\d+)?(\s*\((S|NS)\))?\s*$)"_s);
        return number.match(text).hasMatch();
    }

    // The width of the widest word of text.
    static double widestWord(const QString &text, ReportFont role, double scale)
    {
        const QFontMetricsF fm(reportFont(role, scale));
        double widest = 0;
        for (const QString &line : splitLines(text)) {
            for (const QString &word : line.split(u' ', Qt::SkipEmptyParts))
                widest = std::max(widest, fm.horizontalAdvance(word));
        }
        return widest;
    }

    // The font of a table's cells in column c: labels in the first column of a sheet.
    static ReportFont cellFont(bool firstColumnIsLabel, qsizetype c)
    {
        return firstColumnIsLabel && c == 0 ? ReportFont::Label : ReportFont::Cell;
    }

    struct ColumnFit {
        QList<double> widths;
        double scale = 1;               // of the table's font
    };

    // The widths of a table's columns such that no number breaks (see ReportColumn), and the
    // scale of its font: the designed widths where every number fits.
    ColumnFit fitColumns(const QList<ReportColumn> &columns, const QList<QStringList> &rows,
                         bool firstColumnIsLabel) const
    {
        const qsizetype count = columns.size();
        const auto role = [&](qsizetype c) { return cellFont(firstColumnIsLabel, c); };
        // For each column at a scale: its widest unbreakable text and its widest word.
        QList<double> whole(count);
        QList<double> word(count);
        const auto measure = [&](double scale) {
            for (qsizetype c = 0; c < count; ++c) {
                whole[c] = 0;
                word[c] = widestWord(text(columns[c].heading), ReportFont::ColumnHeading, scale);
            }
            for (const QStringList &row : rows) {
                for (qsizetype c = 0; c < count; ++c) {
                    const QString cell = row.value(c);
                    if (cell.isEmpty())
                        continue;
                    if (cell.size() <= 64 && (columns[c].numeric || readsAsNumber(cell)))
                        whole[c] = std::max(whole[c], textWidth(cell, role(c), scale));
                    else
                        word[c] = std::max(word[c], widestWord(cell, role(c), scale));
                }
            }
        };
        const auto least = [&](qsizetype c) { return std::max(whole[c], word[c]) + 2 * CellPadding; };
        const auto sum = [](const QList<double> &widths) {
            return std::accumulate(widths.begin(), widths.end(), 0.0);
        };

        QList<double> designed;
        for (const ReportColumn &column : columns)
            designed << column.width;
        ColumnFit fit{designed};
        measure(1);
        bool widened = false;
        for (qsizetype c = 0; c < count; ++c) {
            if (whole[c] + 2 * CellPadding > fit.widths[c]) {
                fit.widths[c] = whole[c] + 2 * CellPadding;
                widened = true;
            }
        }
        if (!widened)
            return fit;
        double over = sum(fit.widths) - sum(designed);
        // The label column first, down to its widest word.
        if (firstColumnIsLabel && over > 0) {
            const double give = std::min(over, std::max(0.0, fit.widths[0] - least(0)));
            fit.widths[0] -= give;
        }
        // Then the page's free width, then the room other columns leave beside their texts.
        over = sum(fit.widths) - P::ContentWidth;
        if (over > 0) {
            QList<double> room(count);
            for (qsizetype c = 0; c < count; ++c)
                room[c] = std::max(0.0, fit.widths[c] - least(c));
            const double spare = sum(room);
            const double take = std::min(over, spare);
            for (qsizetype c = 0; c < count && spare > 0; ++c)
                fit.widths[c] -= room[c] * take / spare;
            over -= take;
        }
        if (over <= 0)
            return fit;
        // A smaller font: every column as wide as its widest text, the rest shared out.
        double textsWidth = 0;
        for (qsizetype c = 0; c < count; ++c)
            textsWidth += least(c) - 2 * CellPadding;
        fit.scale = std::clamp((P::ContentWidth - 2 * CellPadding * count) / textsWidth, 0.3, 1.0);
        while (true) {
            measure(fit.scale);
            for (qsizetype c = 0; c < count; ++c)
                fit.widths[c] = least(c);
            if (sum(fit.widths) <= P::ContentWidth || fit.scale <= 0.3)
                break;
            fit.scale = std::max(0.3, fit.scale - 0.01);
        }
        const double spare = std::max(0.0, P::ContentWidth - sum(fit.widths));
        const double total = sum(designed);
        for (qsizetype c = 0; c < count && total > 0; ++c)
            fit.widths[c] += spare * designed[c] / total;
        return fit;
    }

    // A table of cells under a heading row, in column groups side by side: rows flow down the
    // first group, then the next; the heading row is repeated on every page the table takes.
    void grid(const QString &title, const QList<ReportColumn> &columns, const QList<QStringList> &rows,
              bool firstColumnIsLabel, int groups, bool keepWithNext = false)
    {
        const ColumnFit fit = fitColumns(columns, rows, firstColumnIsLabel);
        const QList<double> &widths = fit.widths;
        const double scale = fit.scale;
        double groupWidth = std::accumulate(widths.begin(), widths.end(), 0.0);
        groupWidth = std::min(groupWidth, P::ContentWidth);
        while (groups > 1 && groups * groupWidth + (groups - 1) * GroupGap > P::ContentWidth)
            --groups;

        const auto cellLines = [&](int c, const QString &cell, ReportFont role) {
            return wrap(cell, role, std::max(widths[c] - 2 * CellPadding, 200.0), scale);
        };
        const auto cellRole = [&](int c) { return cellFont(firstColumnIsLabel, c); };

        QList<QStringList> headings;
        double columnHead = 0;
        for (int c = 0; c < columns.size(); ++c) {
            headings << cellLines(c, text(columns[c].heading), ReportFont::ColumnHeading);
            columnHead = std::max(columnHead, headings.last().size() * lineHeight(ReportFont::ColumnHeading, scale));
        }
        columnHead += 2 * RuleGap;

        QList<QList<QStringList>> rowLines;
        QList<double> rowHeight;
        for (const QStringList &row : rows) {
            QList<QStringList> cells;
            double h = lineHeight(ReportFont::Cell, scale);
            for (int c = 0; c < columns.size(); ++c) {
                cells << cellLines(c, row.value(c), cellRole(c));
                h = std::max(h, cells.last().size() * lineHeight(cellRole(c), scale));
            }
            rowLines << cells;
            rowHeight << h;
        }

        // The heading row over the given number of column groups.
        const auto headUnit = [&](int usedGroups) {
            Unit unit;
            for (int g = 0; g < usedGroups; ++g) {
                double x = P::MarginLeft + g * (groupWidth + GroupGap);
                const double x0 = x;
                for (int c = 0; c < columns.size(); ++c) {
                    putLines(unit, x + CellPadding, RuleGap, widths[c] - 2 * CellPadding,
                             headings[c], ReportFont::ColumnHeading, columns[c].alignment, scale);
                    x += widths[c];
                }
                putRule(unit, x0, x0 + groupWidth, columnHead - RuleGap / 2);
            }
            unit.height = columnHead;
            return unit;
        };
        // The rows of each group when m rows are laid side by side in groups.
        const auto perGroup = [&](qsizetype m) {
            return std::max<qsizetype>(1, (m + groups - 1) / groups);
        };
        // The height of one line of rows start..start+m-1 laid in groups: its tallest row.
        const auto lineOfRowsHeight = [&](qsizetype start, qsizetype m, qsizetype line) {
            double h = 0;
            for (int g = 0; g < groups; ++g) {
                const qsizetype r = g * perGroup(m) + line;
                if (r < m)
                    h = std::max(h, rowHeight[start + r]);
            }
            return h;
        };
        // The height of rows start..start+m-1 laid in groups.
        const auto rowsHeight = [&](qsizetype start, qsizetype m) {
            double h = 0;
            for (qsizetype line = 0; line < perGroup(m) && line < m; ++line)
                h += lineOfRowsHeight(start, m, line);
            return h;
        };
        // Rows start..start+m-1 side by side in groups, down the first group then the next,
        // from the top of unit at y; returns their height.
        const auto putRows = [&](Unit &unit, double y, qsizetype start, qsizetype m) {
            for (qsizetype line = 0; line < perGroup(m) && line < m; ++line) {
                for (int g = 0; g < groups; ++g) {
                    const qsizetype r = g * perGroup(m) + line;
                    if (r >= m)
                        continue;
                    double x = P::MarginLeft + g * (groupWidth + GroupGap);
                    for (int c = 0; c < columns.size(); ++c) {
                        putLines(unit, x + CellPadding, y, widths[c] - 2 * CellPadding,
                                 rowLines[start + r][c], cellRole(c), columns[c].alignment, scale);
                        x += widths[c];
                    }
                }
                y += lineOfRowsHeight(start, m, line);
            }
            return rowsHeight(start, m);
        };
        const auto usedGroups = [&](qsizetype m) {
            return m == 0 ? 1 : int((m + perGroup(m) - 1) / perGroup(m));
        };
        // Rows start..start+m-1 in groups under their heading row, as one unit.
        const auto groupsUnit = [&](qsizetype start, qsizetype m) {
            Unit unit = headUnit(usedGroups(m));
            unit.height += putRows(unit, columnHead, start, m);
            return unit;
        };

        QList<Unit> units;
        if (!title.isEmpty())
            units << headingUnit(title);
        const qsizetype n = rows.size();

        if (groups == 1) {
            // One unit a row, the heading row repeated over every page break.
            const int table = int(m_tableHeads.size());
            Unit head = headUnit(1);
            head.keepWithNext = true;
            head.table = table;
            head.columnHeadings = true;
            m_tableHeads.append(head);
            units << head;
            for (qsizetype r = 0; r < n; ++r) {
                Unit unit;
                unit.height = putRows(unit, 0, r, 1);
                unit.table = table;
                // A table's last row (its totals) never goes alone onto a page.
                unit.keepWithNext = n > 2 && r == n - 2;
                units << unit;
            }
            submit(units, keepWithNext);
            return;
        }

        // Column groups: the whole table as one unit while it fits on a page; otherwise a unit a page,
        // each with its heading row, the first filling what is left of the current page.
        if (heightOf(units) + (columnHead + rowsHeight(0, n)) <= PageCapacity) {
            units << groupsUnit(0, n);
            submit(units, keepWithNext);
            return;
        }
        double room = roomForNextBlock() - heightOf(units) - columnHead;
        if (n > 0 && room < rowHeight.first())
            room = PageCapacity - heightOf(m_pending) - heightOf(units) - columnHead;
        qsizetype start = 0;
        while (start < n) {
            qsizetype m = n - start;
            while (m > 1 && rowsHeight(start, m) > room)
                --m;
            if (m > 1 && start + m == n - 1)
                --m;
            units << groupsUnit(start, m);
            start += m;
            room = PageCapacity - columnHead;
        }
        submit(units, keepWithNext);
    }

    // The height left on the current page for the next block, after the units waiting for it.
    double roomForNextBlock() const
    {
        double used = heightOf(m_pending);
        if (m_pageHasContent && m_blocks > 0)
            used += BlockGap;
        if (m_pageHasContent && !m_pending.isEmpty())
            used += BlockGap;
        return P::ContentBottom - m_y - used;
    }

    // The foot of every page: the report's short name, the print date, the page number.
    void footers()
    {
        const QString footer = text(m_report.definition().footer);
        const QString date = m_report.printDateSuppressed()
                                 ? QString()
                                 : m_report.printDate().toString(u"dd/MM/yyyy"_s);
        const double ruleY = P::ContentBottom + 250;
        const double textY = ruleY + RuleGap;
        const double third = P::ContentWidth / 3;
        for (qsizetype p = 0; p < m_pages.size(); ++p) {
            ReportPage &page = m_pages[p];
            ReportItem rule;
            rule.kind = ReportItem::Kind::Rule;
            rule.rect = QRectF(P::MarginLeft, ruleY, P::ContentWidth, 0);
            page.items.append(rule);
            const auto add = [&](double x, const QString &t, Qt::Alignment alignment) {
                if (t.isEmpty())
                    return;
                ReportItem item;
                item.rect = QRectF(x, textY, third, lineHeight(ReportFont::Footer));
                item.text = t;
                item.font = ReportFont::Footer;
                item.alignment = alignment;
                page.items.append(item);
            };
            add(P::MarginLeft, footer, Qt::AlignLeft);
            add(P::MarginLeft + third, date, Qt::AlignHCenter);
            add(P::MarginLeft + 2 * third, u"%1 / %2"_s.arg(p + 1).arg(m_pages.size()), Qt::AlignRight);
        }
    }

    const Report &m_report;
    const ReportDatabase::Data &m_data;
    QList<ReportPage> m_pages;
    double m_y = 0;
    bool m_pageHasContent = false;
    double m_labelWidth = 0;
    double m_numberWidth = 0;
    int m_blocks = 0;                   // blocks handed to the pages so far
    QList<Unit> m_pending;              // units waiting to go with the next block
    int m_lastTable = -1;               // the table of the unit placed last
    QList<Unit> m_tableHeads;           // the heading row of every table, by number
};

} // namespace

QList<ReportPage> layOutReport(const Report &report)
{
    return Layouter(report).run();
}
