/*
 * Lays out and draws a chart legend as a graphics item on the chart. layOut reads the series,
 * packs their entries into centred rows and stores each line of text with its top-left place in
 * m_lines. boundingRect, paint and lines only read that list, so they show the last layout until
 * layOut runs again. The font, the label colour and the stacking level come from the chart's
 * built-in legend.
 */
#include "platform/chart/ChartLegend.h"

#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QMap>
#include <QPainter>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal TextGap = 4;     // between a square and its name
constexpr qreal EntryGap = 16;   // between two entries on one line

// The words of name in lines no wider than room; a word wider than room stands alone on its
// line, and whole turns false.
QStringList wrapped(const QString &name, const QFontMetricsF &metrics, qreal room, bool &whole)
{
    // Greedy wrapping: the first word of a line is always taken, whatever its width, and each next
    // word joins only when the joined text fits in room. A joined line never exceeds room, so only
    // a line of one word can, and only then does whole turn false; it is never set back to true,
    // so the caller resets it.
    QStringList lines;
    QString line;
    // SkipEmptyParts treats a run of blanks as a single break, and leading or trailing blanks give
    // no empty words.
    const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= room) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
        if (metrics.horizontalAdvance(line) > room)
            whole = false;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

} // namespace

ChartLegend::ChartLegend(QChart *chart) : QGraphicsItem(chart), m_chart(chart)
{
    setZValue(chart->legend()->zValue());
}

qreal ChartLegend::layOut(qreal width)
{
    // Qt requires this before boundingRect changes; without it the scene keeps the old bounds for
    // repainting and hit tests.
    prepareGeometryChange();
    m_lines.clear();
    m_width = std::max<qreal>(width, 0);
    m_height = 0;
    m_whole = true;
    const QFontMetricsF metrics(m_chart->legend()->font());
    // With an ascent of 12 the square is round(9.6) = 10 pixels, and text starts 14 pixels (lead)
    // from the entry's left edge.
    const qreal square = std::round(metrics.ascent() * 0.8);
    const qreal lead = square + TextGap;
    const qreal spacing = metrics.lineSpacing();

    // A row of entries, each a square and one or more lines of its name.
    struct Entry {
        QColor colour;
        QStringList text;
        qreal width = 0;
    };
    // The list starts with one empty row, so rows.last() is always valid.
    QList<QList<Entry>> rows(1);
    qreal rowWidth = 0;
    const auto series = m_chart->series();
    for (const QAbstractSeries *s : series) {
        const QString name = s->name().trimmed();
        if (name.isEmpty())
            continue;
        const auto *xy = qobject_cast<const QXYSeries *>(s);
        // A series that is not an XY series has no single colour here and gets a black square.
        Entry entry{xy ? xy->color() : QColor(Qt::black), {name},
                    lead + metrics.horizontalAdvance(name)};
        // An entry joins a row that already holds something only if it fits with the gap: at width
        // 300, a row 200 wide and an entry 90 wide need 306, so the entry starts a new row.
        if (!rows.last().isEmpty() && rowWidth + EntryGap + entry.width <= m_width) {
            rows.last().append(entry);
            rowWidth += EntryGap + entry.width;
            continue;
        }
        // The first entry goes into the initial empty row instead of leaving it behind.
        if (!rows.last().isEmpty())
            rows.append(QList<Entry>());
        // Only an entry wider than the whole legend is wrapped; its width then becomes that of its
        // widest line.
        if (entry.width > m_width) {
            // Alone on its row, over as many lines as its words need.
            entry.text = wrapped(name, metrics, m_width - lead, m_whole);
            entry.width = 0;
            for (const QString &line : std::as_const(entry.text))
                entry.width = std::max(entry.width, lead + metrics.horizontalAdvance(line));
        }
        rows.last().append(entry);
        rowWidth = entry.width;
    }

    for (const QList<Entry> &row : std::as_const(rows)) {
        // An empty row remains only when no series has a name, which leaves the height at 0.
        if (row.isEmpty())
            continue;
        // Starting at minus one gap gives n entries n - 1 gaps.
        qreal total = -EntryGap;
        qsizetype lineCount = 0;
        for (const Entry &entry : row) {
            total += EntryGap + entry.width;
            lineCount = std::max(lineCount, entry.text.size());
        }
        // A row 200 wide in 300 starts at x = 50; the clamp keeps a row wider than the legend at
        // the left edge.
        qreal x = std::max<qreal>((m_width - total) / 2, 0);
        for (const Entry &entry : row) {
            for (qsizetype i = 0; i < entry.text.size(); ++i)
                m_lines.append({entry.text.at(i), QPointF(x + lead, m_height + i * spacing),
                                entry.colour, i == 0});
            x += entry.width + EntryGap;
        }
        // A row is as tall as its entry with the most lines.
        m_height += lineCount * spacing;
    }
    update();
    return m_height;
}

QStringList ChartLegend::lines() const
{
    // Lines of one row share an identical y, so the map groups them and returns the rows sorted
    // top to bottom.
    QMap<qreal, QString> rows;
    for (const Line &line : m_lines) {
        QString &row = rows[line.at.y()];
        row += (row.isEmpty() ? QString() : QStringLiteral("  ")) + line.text;
    }
    return rows.values();
}

QRectF ChartLegend::boundingRect() const
{
    QRectF bounds(0, 0, m_width, m_height);
    // Words wider than the legend overhang its width, so the bounds grow to cover them and the
    // scene repaints them.
    if (!m_whole) {
        const QFontMetricsF metrics(m_chart->legend()->font());
        for (const Line &line : m_lines)
            bounds |= QRectF(line.at, QSizeF(metrics.horizontalAdvance(line.text), metrics.height()));
    }
    return bounds;
}

void ChartLegend::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QFont font = m_chart->legend()->font();
    const QFontMetricsF metrics(font);
    const qreal square = std::round(metrics.ascent() * 0.8);
    painter->save();
    painter->setFont(font);
    painter->setPen(m_chart->legend()->labelColor());
    for (const Line &line : std::as_const(m_lines)) {
        if (line.square) {
            // The square sits TextGap to the left of the text and is centred vertically in the
            // text's height.
            const QRectF box(line.at.x() - TextGap - square,
                             line.at.y() + (metrics.height() - square) / 2, square, square);
            painter->fillRect(box, line.colour);
        }
        // drawText takes the baseline, so the ascent is added to the stored top.
        painter->drawText(line.at + QPointF(0, metrics.ascent()), line.text);
    }
    painter->restore();
}
