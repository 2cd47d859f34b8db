#include "platform/report/ReportLayout.h"

#include "platform/report/DecimalText.h"
#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QImageReader>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace P = ReportPageSize;

QFont reportFont(ReportFont role)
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
    font.setPixelSize(style.points * 20);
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
        for (const ReportBlock &block : m_report.definition().blocks)
            std::visit([this](const auto &b) { lay(b); }, block);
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

    // Starts a new page unless h more twips fit on this one (or the page is still empty).
    void ensure(double h)
    {
        if (m_y + h > P::ContentBottom && m_pageHasContent)
            newPage();
    }

    double available() const { return P::ContentBottom - m_y; }

    static double lineHeight(ReportFont role)
    {
        return std::ceil(QFontMetricsF(reportFont(role)).lineSpacing());
    }

    static double textWidth(const QString &text, ReportFont role)
    {
        return QFontMetricsF(reportFont(role)).horizontalAdvance(text);
    }

    // The text broken into lines no wider than width: at blanks where it can, inside a word
    // where a word alone is too wide. Blanks inside a line are kept as they are.
    static QStringList wrap(const QString &text, ReportFont role, double width)
    {
        const QFontMetricsF fm(reportFont(role));
        QStringList lines;
        for (QString rest : splitLines(text)) {
            while (fm.horizontalAdvance(rest) > width && rest.size() > 1) {
                qsizetype fit = 1;
                while (fit < rest.size() && fm.horizontalAdvance(rest.left(fit + 1)) <= width)
                    ++fit;
                qsizetype cut = rest.lastIndexOf(u' ', fit);
                qsizetype next = cut;
                if (cut <= 0) {
                    cut = fit;
                    next = fit;
                } else {
                    while (cut > 0 && rest[cut - 1] == u' ')
                        --cut;
                    while (next < rest.size() && rest[next] == u' ')
                        ++next;
                    if (cut == 0) {
                        cut = fit;
                        next = fit;
                    }
                }
                lines << rest.left(cut);
                rest = rest.mid(next);
            }
            lines << rest;
        }
        return lines;
    }

    void addText(double x, double y, double width, const QString &text, ReportFont role,
                 Qt::Alignment alignment = Qt::AlignLeft)
    {
        if (text.isEmpty())
            return;
        ReportItem item;
        item.kind = ReportItem::Kind::Text;
        item.rect = QRectF(x, y, width, lineHeight(role));
        item.text = text;
        item.font = role;
        item.alignment = alignment;
        m_pages.last().items.append(item);
        m_pageHasContent = true;
    }

    // Lines of text one below the other from m_y; returns their height.
    double addLines(double x, double y, double width, const QStringList &lines, ReportFont role,
                    Qt::Alignment alignment = Qt::AlignLeft)
    {
        const double lh = lineHeight(role);
        for (qsizetype i = 0; i < lines.size(); ++i)
            addText(x, y + i * lh, width, lines[i], role, alignment);
        return lines.size() * lh;
    }

    void addRule(double x1, double x2, double y)
    {
        ReportItem item;
        item.kind = ReportItem::Kind::Rule;
        item.rect = QRectF(x1, y, x2 - x1, 0);
        m_pages.last().items.append(item);
        m_pageHasContent = true;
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
        if (!lab("AZIENDA").isEmpty())
            m_y += addLines(P::MarginLeft, m_y, width, wrap(lab("AZIENDA"), ReportFont::Company, width),
                            ReportFont::Company);
        for (const QString &line : lines) {
            if (!line.isEmpty())
                m_y += addLines(P::MarginLeft, m_y, width, wrap(line, ReportFont::Laboratory, width),
                                ReportFont::Laboratory);
        }
        if (m_pageHasContent) {
            m_y += RuleGap;
            addRule(P::MarginLeft, P::Width - P::MarginRight, m_y);
            m_y += BlockGap;
        }
    }

    // --- the blocks ---

    void heading(const QString &name)
    {
        if (name.isEmpty())
            return;
        m_y += addLines(P::MarginLeft, m_y, P::ContentWidth,
                        wrap(text(name), ReportFont::Heading, P::ContentWidth), ReportFont::Heading);
        m_y += RuleGap;
    }

    double headingHeight(const QString &name) const
    {
        if (name.isEmpty())
            return 0;
        return wrap(text(name), ReportFont::Heading, P::ContentWidth).size()
                   * lineHeight(ReportFont::Heading)
               + RuleGap;
    }

    void lay(const ReportTitleBlock &block)
    {
        for (qsizetype i = 0; i < block.texts.size(); ++i) {
            const ReportFont role = i == 0 ? ReportFont::Title : ReportFont::Subtitle;
            const QStringList lines = wrap(text(block.texts[i]), role, P::ContentWidth);
            ensure(lines.size() * lineHeight(role));
            m_y += addLines(P::MarginLeft, m_y, P::ContentWidth, lines, role, Qt::AlignHCenter);
        }
        m_y += BlockGap;
    }

    void lay(const ReportFieldsBlock &block)
    {
        double labelWidth = 0;
        for (const auto &row : block.rows)
            labelWidth = std::max(labelWidth, textWidth(text(row.label), ReportFont::Label));
        labelWidth = std::clamp(labelWidth + 2 * CellPadding + 120, 1800.0, P::ContentWidth * 0.45);
        const double valueWidth = P::ContentWidth - labelWidth;
        const double lh = std::max(lineHeight(ReportFont::Label), lineHeight(ReportFont::Value));

        for (qsizetype i = 0; i < block.rows.size(); ++i) {
            const auto &row = block.rows[i];
            const QStringList label = wrap(text(row.label), ReportFont::Label, labelWidth - 2 * CellPadding);
            const QStringList value = wrap(resultsText(row.field), ReportFont::Value, valueWidth);
            const double h = std::max(label.size(), value.size()) * lh;
            if (i == 0) {
                ensure(headingHeight(block.heading) + h);
                heading(block.heading);
            } else {
                ensure(h);
            }
            addLines(P::MarginLeft, m_y, labelWidth - 2 * CellPadding, label, ReportFont::Label);
            addLines(P::MarginLeft + labelWidth, m_y, valueWidth, value, ReportFont::Value);
            m_y += h;
        }
        if (block.rows.isEmpty()) {
            ensure(headingHeight(block.heading));
            heading(block.heading);
        }
        m_y += BlockGap;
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
        grid(block.heading, block.columns, rows, true, 1);
    }

    void lay(const ReportMemoBlock &block)
    {
        const double lh = lineHeight(ReportFont::Memo);
        const QStringList lines = wrap(resultsText(block.field), ReportFont::Memo, P::ContentWidth);
        // The heading stays with the first lines of the text.
        ensure(headingHeight(block.heading) + std::min<qsizetype>(lines.size(), 2) * lh);
        heading(block.heading);
        for (const QString &line : lines) {
            ensure(lh);
            // A text continued on a new page starts with its next printed line.
            if (line.isEmpty() && !m_pageHasContent)
                continue;
            addText(P::MarginLeft, m_y, P::ContentWidth, line, ReportFont::Memo);
            m_y += lh;
        }
        m_y += BlockGap;
    }

    // A table of cells under a heading row, in column groups side by side: rows flow down the
    // first group, then the next; the heading row is repeated on every page the table takes.
    void grid(const QString &title, const QList<ReportColumn> &columns, const QList<QStringList> &rows,
              bool firstColumnIsLabel, int groups)
    {
        double groupWidth = 0;
        for (const ReportColumn &column : columns)
            groupWidth += column.width;
        groupWidth = std::min(groupWidth, P::ContentWidth);
        while (groups > 1 && groups * groupWidth + (groups - 1) * GroupGap > P::ContentWidth)
            --groups;

        const auto cellLines = [&](int c, const QString &cell, ReportFont role) {
            return wrap(cell, role, std::max(columns[c].width - 2 * CellPadding, 200.0));
        };
        const auto cellRole = [&](int c) {
            return firstColumnIsLabel && c == 0 ? ReportFont::Label : ReportFont::Cell;
        };

        QList<QStringList> headings;
        double columnHead = 0;
        for (int c = 0; c < columns.size(); ++c) {
            headings << cellLines(c, text(columns[c].heading), ReportFont::ColumnHeading);
            columnHead = std::max(columnHead, headings.last().size() * lineHeight(ReportFont::ColumnHeading));
        }
        columnHead += 2 * RuleGap;

        QList<QList<QStringList>> rowLines;
        QList<double> rowHeight;
        for (const QStringList &row : rows) {
            QList<QStringList> cells;
            double h = lineHeight(ReportFont::Cell);
            for (int c = 0; c < columns.size(); ++c) {
                cells << cellLines(c, row.value(c), cellRole(c));
                h = std::max(h, cells.last().size() * lineHeight(cellRole(c)));
            }
            rowLines << cells;
            rowHeight << h;
        }

        // Height of m rows from start laid in groups: lines of rows side by side.
        const auto chunkHeight = [&](qsizetype start, qsizetype m) {
            const qsizetype perGroup = (m + groups - 1) / groups;
            double total = 0;
            for (qsizetype line = 0; line < perGroup; ++line) {
                double h = 0;
                for (int g = 0; g < groups; ++g) {
                    const qsizetype r = g * perGroup + line;
                    if (r < m)
                        h = std::max(h, rowHeight[start + r]);
                }
                total += h;
            }
            return total;
        };

        const double firstRow = rowHeight.isEmpty() ? 0 : rowHeight.first();
        ensure(headingHeight(title) + columnHead + firstRow);
        heading(title);

        qsizetype start = 0;
        do {
            ensure(columnHead + (start < rows.size() ? rowHeight[start] : 0));
            qsizetype m = rows.size() - start;
            while (m > 1 && chunkHeight(start, m) > available() - columnHead)
                --m;
            // The last row (a table's totals) never goes alone onto a page: the row before it
            // goes along.
            if (m > 1 && start + m == rows.size() - 1)
                --m;
            const qsizetype perGroup = std::max<qsizetype>(1, (m + groups - 1) / groups);
            const int usedGroups = m == 0 ? 1 : int((m + perGroup - 1) / perGroup);

            for (int g = 0; g < usedGroups; ++g) {
                double x = P::MarginLeft + g * (groupWidth + GroupGap);
                const double x0 = x;
                for (int c = 0; c < columns.size(); ++c) {
                    addLines(x + CellPadding, m_y + RuleGap, columns[c].width - 2 * CellPadding,
                             headings[c], ReportFont::ColumnHeading, columns[c].alignment);
                    x += columns[c].width;
                }
                addRule(x0, x0 + groupWidth, m_y + columnHead - RuleGap / 2);
            }
            const double top = m_y + columnHead;
            double y = top;
            for (qsizetype line = 0; line < perGroup && line < m; ++line) {
                double h = 0;
                for (int g = 0; g < usedGroups; ++g) {
                    const qsizetype r = g * perGroup + line;
                    if (r >= m)
                        continue;
                    double x = P::MarginLeft + g * (groupWidth + GroupGap);
                    for (int c = 0; c < columns.size(); ++c) {
                        addLines(x + CellPadding, y, columns[c].width - 2 * CellPadding,
                                 rowLines[start + r][c], cellRole(c), columns[c].alignment);
                        x += columns[c].width;
                    }
                    h = std::max(h, rowHeight[start + r]);
                }
                y += h;
            }
            m_y = y;
            start += m;
            if (start < rows.size())
                newPage();
        } while (start < rows.size());
        m_y += BlockGap;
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
};

} // namespace

QList<ReportPage> layOutReport(const Report &report)
{
    return Layouter(report).run();
}
