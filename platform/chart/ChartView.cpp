#include "platform/chart/ChartView.h"

#include <QAbstractAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Margin = 10;        // around the plot, in pixels of the screen
constexpr int FootnoteGap = 6;    // between the plot and the footnote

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
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_footnote->setFont(fontOfSize(m_footnote->font(), pointSize));
    m_footnote->setText(shown);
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

void ChartView::layoutFootnote()
{
    const qreal footHeight = m_footnote->text().isEmpty()
                                 ? 0
                                 : m_footnote->boundingRect().height() + FootnoteGap;
    const QMargins wanted(Margin, Margin, Margin, Margin + int(std::ceil(footHeight)));
    if (chart()->margins() != wanted)
        chart()->setMargins(wanted);
    const QSizeF size = chart()->size();
    m_footnote->setPos(Margin, size.height() - Margin - m_footnote->boundingRect().height());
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

void ChartView::renderChart(QPainter *painter, const QRectF &target, bool layoutForPrinter,
                            qreal resolution)
{
    if (!painter || target.isEmpty() || resolution <= 0)
        return;
    const QSizeF onScreen = chart()->size();
    QSizeF source = onScreen;
    if (layoutForPrinter) {
        // The page's size in pixels of the screen, so that fonts keep their size in points.
        source = target.size() * (logicalDpiX() / resolution);
    } else if (source.width() < 50 || source.height() < 50) {
        // A chart that was never shown has no picture on the screen yet.
        source = size().width() >= 50 && size().height() >= 50 ? QSizeF(size()) : QSizeF(800, 500);
    }
    if (source != onScreen) {
        setChartSize(source);
    } else if (QGraphicsLayout *layout = chart()->layout()) {
        // Texts set since the last paint (a title, the axis titles) take their place first.
        layout->activate();
    }
    const QRectF from(chart()->pos(), source);
    scene()->render(painter, target, from,
                    layoutForPrinter ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
    if (source != onScreen)
        setChartSize(onScreen);
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event->button(), event->modifiers());
    QChartView::mousePressEvent(event);
}
