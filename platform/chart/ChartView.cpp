#include "platform/chart/ChartView.h"

#include "platform/chart/ChartLegend.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLayout>
#include <QLocale>
#include <QTextLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int Margin = 10;        // around the plot, in pixels of the screen
constexpr int FootnoteGap = 6;    // between the plot and the footnote
constexpr QChar Ellipsis(0x2026);
// The ticks a value axis was given, kept on the axis while it shows fewer, and the ticks the
// chart last gave it: a count that is neither was given anew.
constexpr char WantedTicks[] = "wantedTickCount";
constexpr char FittedTicks[] = "fittedTickCount";
// How many times a print enlarges a chart, by a quarter each, for its texts to show whole.
constexpr int MostEnlargements = 8;
// No text of a printed chart is smaller, in points on paper: 6 pt type with a margin, so that
// the program's font (DejaVu Sans, 1.164 em from top to bottom) gives lines 7 pt high at least.
constexpr qreal LeastPrintedPoints = 6.1;

// The tick counts an axis given wanted ticks may show, most first: every tick, every second
// one, and so on down to its two ends, each time a whole number of the wanted intervals, so
// that the numbers shown are among the wanted ones.
QList<int> tickCounts(int wanted)
{
    const int intervals = std::max(wanted - 1, 1);
    QList<int> counts;
    for (int every = 1; every <= intervals; ++every) {
        if (intervals % every == 0)
            counts << intervals / every + 1;
    }
    return counts;
}

// A text of the chart that Qt Charts cut short, ending it with "...", and its centre in the
// chart's coordinates.
struct CutText {
    QString text;
    QPointF centre;
};

// The visible texts of the chart cut short: axis numbers, axis titles, the title.
QList<CutText> cutShort(QChart *chart)
{
    QList<CutText> cut;
    const auto children = chart->childItems();
    QList<QGraphicsItem *> pending(children.begin(), children.end());
    while (!pending.isEmpty()) {
        QGraphicsItem *item = pending.takeLast();
        if (!item->isVisible())
            continue;
        pending << item->childItems();
        const auto *text = qobject_cast<const QGraphicsTextItem *>(item->toGraphicsObject());
        if (text && text->toPlainText().contains(QLatin1String("...")))
            cut.append({text->toPlainText(), item->mapToItem(chart, item->boundingRect().center())});
    }
    return cut;
}

// True when a text centred at point belongs to an axis of that alignment: it lies beyond the
// plot on that side (by more than the rounding of the texts' places), along the plot's length.
bool onSideOf(const QRectF &plot, const QPointF &point, Qt::Alignment alignment)
{
    constexpr qreal Slack = 3;
    const QRectF along = plot.adjusted(-Slack, -Slack, Slack, Slack);
    switch (alignment) {
    case Qt::AlignBottom: return point.y() > along.bottom();
    case Qt::AlignTop: return point.y() < along.top();
    case Qt::AlignLeft: return point.x() < along.left() && along.contains(plot.center().x(), point.y());
    case Qt::AlignRight: return point.x() > along.right() && along.contains(plot.center().x(), point.y());
    default: return false;
    }
}

QStringList linesOf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// The line as it shows within width: whole when it fits, otherwise cut with "…". Only the
// beginning that could fit is measured (no visible character is narrower than a pixel), so a
// description of a million characters costs no more than a short one.
QString elidedLine(const QString &line, const QFontMetricsF &metrics, qreal width)
{
    const qsizetype most = qsizetype(std::max<qreal>(width, 0)) + 2;
    if (line.size() <= most)
        return metrics.elidedText(line, Qt::ElideRight, width);
    return metrics.elidedText(line.left(most) + Ellipsis, Qt::ElideRight, width);
}

// The lines of one paragraph wrapped at width, at most most + 1 of them: only a beginning of
// the paragraph is laid out, twice as long each round, until it gives more lines than wanted.
QStringList wrappedParagraph(const QString &paragraph, const QFont &font, QPaintDevice *device,
                             qreal width, qsizetype most)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (qsizetype length = 1024;; length *= 2) {
        const bool whole = length >= paragraph.size();
        const QString part = whole ? paragraph : paragraph.left(length);
        QTextLayout layout(part, font, device);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        while (lines.size() <= most) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            lines << part.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        if (whole || lines.size() > most)
            return lines;
    }
}

QFont fontOfSize(QFont font, qreal pointSize)
{
    font.setPointSizeF(pointSize);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

} // namespace

ChartView::ChartView(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    // A picture to look at: the keyboard passes it by.
    setFocusPolicy(Qt::NoFocus);
    chart()->legend()->hide();
    // Axis numbers take the system's decimal character, as every other number on screen does,
    // without digit grouping.
    QLocale numeri;
    numeri.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(numeri);
    chart()->setLocalizeNumbers(true);
    m_footnote = new QGraphicsSimpleTextItem(chart());
    m_footnote->setFont(fontOfSize(font(), 7));
    // Qt's own legend cuts a name that has no room; the chart draws its own.
    m_legend = new ChartLegend(chart());
    m_legend->hide();
    connect(chart(), &QChart::geometryChanged, this, &ChartView::layoutTexts);
    layoutTexts();
}

void ChartView::reset()
{
    chart()->removeAllSeries();
    const auto axes = chart()->axes();
    for (QAbstractAxis *axis : axes) {
        // Hidden first: Qt deletes an axis's drawing later, and its numbers would stay in
        // the scene until then.
        axis->hide();
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setTitle(QString());
    setFootnote(QString(), m_footnote->font().pointSizeF());
}

void ChartView::setLeastSize(const QSize &size)
{
    m_least = size;
    setMinimumSize(m_least);
    updateMinimumLater();
}

void ChartView::updateMinimumLater()
{
    if (m_least.isEmpty() || m_minimumPending)
        return;
    m_minimumPending = true;
    QMetaObject::invokeMethod(this, &ChartView::updateMinimum, Qt::QueuedConnection);
}

void ChartView::updateMinimum()
{
    m_minimumPending = false;
    const QSizeF onScreen = chart()->size();
    const QSizeF whole = layOutWhole(m_least);
    setChartSize(onScreen);
    setMinimumSize(m_least.expandedTo(QSize(int(std::ceil(whole.width())), int(std::ceil(whole.height())))));
}

void ChartView::setTitle(const QString &text, qreal pointSize)
{
    chart()->setTitleFont(fontOfSize(chart()->titleFont(), pointSize));
    chart()->setTitle(text);
    updateMinimumLater();
}

QString ChartView::title() const
{
    return chart()->title();
}

void ChartView::setFootnote(const QString &text, qreal pointSize)
{
    m_footnoteText = text;
    m_footnoteLines = text.isEmpty() ? QStringList() : linesOf(text);
    m_footnote->setFont(fontOfSize(m_footnote->font(), pointSize));
    m_footnote->setText(QString());
    layoutTexts();
    updateMinimumLater();
}

QString ChartView::footnote() const
{
    return m_footnoteText;
}

void ChartView::setAxisTitle(Qt::Orientation orientation, const QString &text, qreal pointSize)
{
    const auto axes = chart()->axes(orientation);
    for (QAbstractAxis *axis : axes) {
        axis->setTitleFont(fontOfSize(axis->titleFont(), pointSize));
        axis->setTitleText(text);
        axis->setTitleVisible(true);
    }
    updateMinimumLater();
}

QString ChartView::axisTitle(Qt::Orientation orientation) const
{
    const auto axes = chart()->axes(orientation);
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

void ChartView::setLegendVisible(bool visible)
{
    m_legendShown = visible;
    layoutTexts();
    updateMinimumLater();
}

QStringList ChartView::legendLines() const
{
    return m_legendShown ? m_legend->lines() : QStringList();
}

QStringList ChartView::cutTexts() const
{
    QStringList cut;
    for (const CutText &text : cutShort(chart()))
        cut << text.text;
    if (m_legendShown && !m_legend->isWhole())
        cut << m_legend->lines();
    return cut;
}

// On the screen each line of the footnote shows as much as the chart's width holds, cut
// with "…"; footnote() keeps the whole text for the print. The legend goes above it.
void ChartView::layoutTexts()
{
    QString shown;
    if (!m_footnoteHidden && !m_footnoteLines.isEmpty()) {
        const QFontMetricsF metrics(m_footnote->font());
        const qreal width = chart()->size().width() - 2 * Margin;
        QStringList lines;
        lines.reserve(m_footnoteLines.size());
        for (const QString &line : std::as_const(m_footnoteLines))
            lines << elidedLine(line, metrics, width);
        shown = lines.join(QLatin1Char('\n'));
    }
    if (m_footnote->text() != shown)
        m_footnote->setText(shown);
    const qreal footHeight = shown.isEmpty() ? 0 : m_footnote->boundingRect().height() + FootnoteGap;
    m_legend->setVisible(m_legendShown);
    const qreal legendHeight = m_legendShown ? m_legend->layOut(chart()->size().width() - 2 * Margin) : 0;
    const qreal legendRoom = legendHeight > 0 ? legendHeight + FootnoteGap : 0;
    const QMargins wanted(Margin, Margin, Margin, Margin + int(std::ceil(footHeight + legendRoom)));
    if (chart()->margins() != wanted)
        chart()->setMargins(wanted);
    const QSizeF size = chart()->size();
    m_footnote->setPos(Margin, size.height() - Margin - m_footnote->boundingRect().height());
    m_legend->setPos(Margin, size.height() - Margin - footHeight - legendHeight);
    fitTicks();
}

void ChartView::fitTicks()
{
    struct Axis {
        QValueAxis *axis;
        QList<int> counts;
    };
    QList<Axis> axes;
    const auto all = chart()->axes();
    for (QAbstractAxis *a : all) {
        auto *axis = qobject_cast<QValueAxis *>(a);
        if (!axis || axis->tickType() != QValueAxis::TicksFixed)
            continue;
        if (axis->property(FittedTicks) != QVariant(axis->tickCount()))
            axis->setProperty(WantedTicks, axis->tickCount());
        const QList<int> counts = tickCounts(axis->property(WantedTicks).toInt());
        if (axis->tickCount() != counts.first())
            axis->setTickCount(counts.first());
        axes.append({axis, counts});
    }
    QGraphicsLayout *layout = chart()->layout();
    for (;;) {
        if (layout)
            layout->activate();
        // Where a text is cut, the axes on that side of the plot take fewer ticks.
        const QList<CutText> cut = cutShort(chart());
        bool fewer = false;
        const QRectF plot = chart()->plotArea();
        for (Axis &a : axes) {
            const bool cutHere = std::any_of(cut.cbegin(), cut.cend(), [&](const CutText &t) {
                return onSideOf(plot, t.centre, a.axis->alignment());
            });
            const qsizetype next = a.counts.indexOf(a.axis->tickCount()) + 1;
            if (cutHere && next > 0 && next < a.counts.size()) {
                a.axis->setTickCount(a.counts.at(next));
                fewer = true;
            }
        }
        if (!fewer)
            break;
    }
    for (const Axis &a : std::as_const(axes))
        a.axis->setProperty(FittedTicks, a.axis->tickCount());
}

QString ChartView::shownFootnote() const
{
    QString shown = m_footnote->text();
    return shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QStringList ChartView::printedFootnote(QPaintDevice *device, qreal width, qreal maxHeight) const
{
    const QFont font = m_footnote->font();
    const QFontMetricsF metrics(font, device);
    const qsizetype most = qsizetype(maxHeight / metrics.lineSpacing());
    QStringList paragraphs = m_footnoteLines;
    while (!paragraphs.isEmpty() && paragraphs.last().trimmed().isEmpty())
        paragraphs.removeLast();
    QStringList lines;
    bool cut = false;
    for (const QString &paragraph : std::as_const(paragraphs)) {
        if (lines.size() >= most) {
            cut = true;
            break;
        }
        const QStringList wrapped = wrappedParagraph(paragraph, font, device, width,
                                                     most - lines.size());
        lines << (wrapped.isEmpty() ? QStringList{QString()} : wrapped);
    }
    if (lines.size() > most) {
        lines.resize(most);
        cut = true;
    }
    if (cut && !lines.isEmpty()) {
        QString &last = lines.last();
        while (!last.isEmpty() && last.back().isSpace())
            last.chop(1);
        last = metrics.elidedText(last + Ellipsis, Qt::ElideRight, width);
    }
    return lines;
}

void ChartView::setChartSize(const QSizeF &size)
{
    chart()->resize(size);
    layoutTexts();
}

QSizeF ChartView::screenPicture() const
{
    // The chart as its window shows it (layOutAsShown). A chart less than 50 pixels wide or
    // high (one never placed anywhere, or squeezed to nothing) is drawn at a common screen
    // size, 800 × 500.
    return size().width() >= 50 && size().height() >= 50 ? QSizeF(size()) : QSizeF(800, 500);
}

QSizeF ChartView::layOutWhole(const QSizeF &size)
{
    qreal scale = 1;
    if (!size.isEmpty())
        scale = std::max({qreal(1), m_least.width() / size.width(), m_least.height() / size.height()});
    for (int enlarged = 0;; ++enlarged) {
        setChartSize(size * scale);
        if (enlarged == MostEnlargements || cutTexts().isEmpty())
            return chart()->size();
        scale *= 1.25;
    }
}

qreal ChartView::smallestPointSize() const
{
    // The size the text is drawn at: a font's size is taken to whole pixels of the screen
    // (10 pt, 13⅓ pixels at 96 dots per inch, is drawn at 13 pixels, 9.75 pt).
    const auto points = [](const QFont &font) { return QFontInfo(font).pointSizeF(); };
    QList<qreal> sizes;
    if (!chart()->title().isEmpty())
        sizes << points(chart()->titleFont());
    const auto axes = chart()->axes();
    for (const QAbstractAxis *axis : axes) {
        if (!axis->isVisible())
            continue;
        if (axis->labelsVisible())
            sizes << points(axis->labelsFont());
        if (axis->isTitleVisible() && !axis->titleText().isEmpty())
            sizes << points(axis->titleFont());
    }
    if (!legendLines().isEmpty())
        sizes << points(chart()->legend()->font());
    sizes.removeIf([](qreal size) { return size <= 0; });
    return sizes.isEmpty() ? 0 : *std::min_element(sizes.cbegin(), sizes.cend());
}

QSizeF ChartView::readableSize(const QSizeF &size, const QSizeF &place) const
{
    const qreal smallest = smallestPointSize();
    if (smallest <= 0 || size.isEmpty() || place.isEmpty())
        return size;
    const QSizeF largest = size.scaled(place * (smallest / LeastPrintedPoints), Qt::KeepAspectRatio);
    return largest.width() < size.width() ? largest : size;
}

QSizeF ChartView::actualSizeInches()
{
    const QSizeF onScreen = chart()->size();
    m_footnoteHidden = true;
    const QSizeF whole = layOutWhole(screenPicture());
    m_footnoteHidden = false;
    setChartSize(onScreen);
    return QSizeF(whole.width() / logicalDpiX(), whole.height() / logicalDpiY());
}

void ChartView::layOutAsShown()
{
    // From the window down to the chart, each widget that is not on the screen is laid out as
    // showing it would: a page of a stack (a tab) that is not the current one takes the room the
    // stack gives its current page, and each widget is told its size, so that its layout, or
    // the window that places the charts of a shared page, sizes the next one.
    QList<QWidget *> chain;
    for (QWidget *w = this; w; w = w->isWindow() ? nullptr : w->parentWidget())
        chain.prepend(w);
    for (QWidget *w : std::as_const(chain)) {
        if (w->isVisible())
            continue;
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
            stack && stack->currentWidget() != w)
            w->setGeometry(stack->contentsRect());
        if (QLayout *layout = w->layout())
            layout->activate();
        QResizeEvent resized(w->size(), QSize());
        QCoreApplication::sendEvent(w, &resized);
    }
}

void ChartView::renderChart(QPainter *painter, const QRectF &target, bool layoutForPrinter,
                            qreal resolution)
{
    if (!painter || target.isEmpty() || resolution <= 0)
        return;
    // The whole footnote goes under the chart, wrapped at the target's width, and the chart
    // gives it the room it needs, up to a third of the target.
    const qreal margin = Margin * resolution / logicalDpiX();
    const QFontMetricsF metrics(m_footnote->font(), painter->device());
    const QStringList note = printedFootnote(painter->device(), target.width() - 2 * margin,
                                             target.height() / 3);
    const qreal noteHeight = note.isEmpty() ? 0 : note.size() * metrics.lineSpacing() + margin;
    const QRectF chartRect = target.adjusted(0, 0, 0, -noteHeight);

    // The page's size in pixels of the screen, so that fonts keep their size in points, or
    // the chart's picture on the screen, no larger than prints its smallest text at 6 pt;
    // texts set since the last paint (a title, the axis titles) take their place in the layout.
    m_footnoteHidden = true;
    const QSizeF onScreen = chart()->size();
    const QSizeF place = chartRect.size() * (logicalDpiX() / resolution);
    const QSizeF source = layOutWhole(readableSize(layoutForPrinter ? place : screenPicture(), place));
    const QRectF from(chart()->pos(), source);
    scene()->render(painter, chartRect, from,
                    layoutForPrinter ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    m_footnoteHidden = false;
    setChartSize(onScreen);

    painter->save();
    painter->setFont(m_footnote->font());
    painter->setPen(m_footnote->brush().color());
    QPointF at(target.left() + margin, chartRect.bottom() + margin / 2 + metrics.ascent());
    for (const QString &line : note) {
        painter->drawText(at, line);
        at.ry() += metrics.lineSpacing();
    }
    painter->restore();
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers());
    QChartView::mousePressEvent(event);
}
