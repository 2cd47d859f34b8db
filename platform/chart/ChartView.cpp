#include "platform/chart/ChartView.h"

#include <QAbstractAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLayout>
#include <QLocale>
#include <QTextLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>

namespace {

constexpr int Margin = 10;        // around the plot, in pixels of the screen
constexpr int FootnoteGap = 6;    // between the plot and the footnote
constexpr QChar Ellipsis(0x2026);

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
    chart()->legend()->hide();
    // Axis numbers take the system's decimal character, as every other number on screen does,
    // without digit grouping.
    QLocale numeri;
    numeri.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(numeri);
    chart()->setLocalizeNumbers(true);
    m_footnote = new QGraphicsSimpleTextItem(chart());
    m_footnote->setFont(fontOfSize(font(), 7));
    connect(chart(), &QChart::geometryChanged, this, &ChartView::layoutFootnote);
    layoutFootnote();
}

void ChartView::reset()
{
    chart()->removeAllSeries();
    const auto axes = chart()->axes();
    for (QAbstractAxis *axis : axes) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setTitle(QString());
    setFootnote(QString(), m_footnote->font().pointSizeF());
}

void ChartView::setTitle(const QString &text, qreal pointSize)
{
    chart()->setTitleFont(fontOfSize(chart()->titleFont(), pointSize));
    chart()->setTitle(text);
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
    layoutFootnote();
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
}

QString ChartView::axisTitle(Qt::Orientation orientation) const
{
    const auto axes = chart()->axes(orientation);
    return axes.isEmpty() ? QString() : axes.first()->titleText();
}

void ChartView::setLegendVisible(bool visible)
{
    chart()->legend()->setVisible(visible);
}

// On the screen each line of the footnote shows as much as the chart's width holds, cut
// with "…"; footnote() keeps the whole text for the print.
void ChartView::layoutFootnote()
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
    const QMargins wanted(Margin, Margin, Margin, Margin + int(std::ceil(footHeight)));
    if (chart()->margins() != wanted)
        chart()->setMargins(wanted);
    const QSizeF size = chart()->size();
    m_footnote->setPos(Margin, size.height() - Margin - m_footnote->boundingRect().height());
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
    if (QGraphicsLayout *layout = chart()->layout())
        layout->activate();
    layoutFootnote();
}

QSizeF ChartView::screenSizeInches() const
{
    return QSizeF(qreal(width()) / logicalDpiX(), qreal(height()) / logicalDpiY());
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

    m_footnoteHidden = true;
    layoutFootnote();
    const QSizeF onScreen = chart()->size();
    QSizeF source = onScreen;
    if (layoutForPrinter) {
        // The page's size in pixels of the screen, so that fonts keep their size in points.
        source = chartRect.size() * (logicalDpiX() / resolution);
    } else {
        // The picture of the chart as its window shows it (layOutAsShown); a chart that was
        // never placed anywhere is drawn at a common screen size.
        source = size().width() >= 50 && size().height() >= 50 ? QSizeF(size()) : QSizeF(800, 500);
    }
    if (source != onScreen) {
        setChartSize(source);
    } else if (QGraphicsLayout *layout = chart()->layout()) {
        // Texts set since the last paint (a title, the axis titles) take their place first.
        layout->activate();
    }
    const QRectF from(chart()->pos(), source);
    scene()->render(painter, chartRect, from,
                    layoutForPrinter ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    m_footnoteHidden = false;
    if (source != onScreen)
        setChartSize(onScreen);
    else
        layoutFootnote();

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
