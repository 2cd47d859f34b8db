#pragma once

#include <QChartView>
#include <QStringList>

class QGraphicsSimpleTextItem;
class QPaintDevice;
class QPainter;

// How a chart goes onto paper; kept by each chart and edited in the print layout dialog.
struct ChartPrintSettings {
    int orientation = 1;          // 0 portrait, 1 landscape
    int size = 1;                 // 0 the chart's size on the screen, 1 the whole page
    bool layoutForPrinter = true; // true: laid out anew for the page; false: the screen's picture
    float left = 1.5f;            // margins, in centimetres
    float right = 1.5f;
    float top = 1.5f;
    float bottom = 1.5f;
};

// The chart control of the test windows: a Qt chart with a title, a footnote of one or more
// lines under the plot, axis titles, and the print settings of the chart.
class ChartView : public QChartView
{
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr);

    // Back to an empty chart: no series, no axes, empty title and footnote.
    void reset();

    void setTitle(const QString &text, qreal pointSize);
    QString title() const;
    // Lines may be separated by CR LF or LF; footnote() gives the text as it was set. On the
    // screen each line is cut with "…" at the chart's width (shownFootnote(), lines joined by
    // CR LF); the print wraps the whole text.
    void setFootnote(const QString &text, qreal pointSize);
    QString footnote() const;
    QString shownFootnote() const;
    // The footnote as printed on device: every line wrapped at width, no more lines than
    // maxHeight holds; a note that goes on ends its last line with "…".
    QStringList printedFootnote(QPaintDevice *device, qreal width, qreal maxHeight) const;
    // The title of the chart's axes of that orientation; plain font of the given size.
    void setAxisTitle(Qt::Orientation orientation, const QString &text, qreal pointSize);
    QString axisTitle(Qt::Orientation orientation) const;
    void setLegendVisible(bool visible);

    ChartPrintSettings printSettings;

    // Draws the chart into target on painter (a page of a printer or a picture): laid out
    // anew at target's size when layoutForPrinter, otherwise the screen's picture scaled
    // into target with its proportions kept; the whole footnote is wrapped below it (see
    // printedFootnote, at most a third of target). resolution is the painter device's dots per inch.
    void renderChart(QPainter *painter, const QRectF &target, bool layoutForPrinter,
                     qreal resolution);
    // The size of the chart on the screen, in inches.
    QSizeF screenSizeInches() const;
    // Gives the chart the size it has, or would have, on the screen: a chart on a tab page
    // never shown, in a window minimised or not on the screen, has not been laid out yet.
    // Called before the chart is printed.
    void layOutAsShown();

signals:
    // A mouse button pressed on the chart, with the keyboard modifiers held.
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void layoutFootnote();
    void setChartSize(const QSizeF &size);

    QGraphicsSimpleTextItem *m_footnote = nullptr;
    QString m_footnoteText;
    QStringList m_footnoteLines;
    bool m_footnoteHidden = false;   // while the chart is drawn for the print
};
