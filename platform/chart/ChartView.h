#pragma once

#include <QChartView>
#include <QStringList>

class ChartLegend;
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
// lines under the plot, axis titles, a legend of the named series, and the print settings of
// the chart. No axis number and no legend text is ever cut short: where the chart is too small
// for them a value axis shows fewer of its ticks (every second one, ..., down to its two ends)
// and the legend takes more lines. A print lays the chart out at a size at which they all show
// whole and, where whole texts allow, no larger than prints its smallest text at 6 pt (6.1 pt,
// so that the lines of its font are 7 pt high). It takes no keyboard.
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
    // The legend, under the plot: a square in each named series' colour and its name, as many
    // to a line as the chart's width holds, a long name wrapped at its blanks.
    void setLegendVisible(bool visible);
    bool legendVisible() const { return m_legendShown; }
    // The lines of the legend as shown, top to bottom, its names apart by two blanks; empty
    // when it is hidden.
    QStringList legendLines() const;
    // The least size the chart keeps on the screen; where its axis numbers or legend would not
    // show whole at that size, its minimum size is that size enlarged in its proportions by a
    // quarter at a time, at most eight times, until they do. Also the least size a print lays
    // the chart out at.
    void setLeastSize(const QSize &size);
    QSize leastSize() const { return m_least; }
    // The texts of the chart cut short as laid out now (Qt Charts ends an axis number or a title
    // that has no room with "..."), and the legend's words that do not fit its width.
    QStringList cutTexts() const;

    ChartPrintSettings printSettings;

    // Draws the chart into target on painter (a page of a printer or a picture): laid out
    // anew at target's size when layoutForPrinter, otherwise the screen's picture scaled
    // into target with its proportions kept; the whole footnote is wrapped below it (see
    // printedFootnote, at most a third of target). Where that size, scaled into target, would
    // print the chart's smallest text below 6 pt, the chart is laid out at the largest size
    // in the same proportions that prints it at 6 pt (readableSize). Where the size is below
    // the chart's least size or its axis numbers or legend would not show whole, it is then
    // enlarged in its proportions, by a quarter at a time and at most eight times, until they
    // do: whole texts come first, even where they print smaller. The drawing is scaled into
    // target. resolution is the painter device's dots per inch.
    void renderChart(QPainter *painter, const QRectF &target, bool layoutForPrinter,
                     qreal resolution);
    // The size of the chart printed at its actual size, in inches: its picture on the screen,
    // enlarged in its proportions where its axis numbers or legend would not show whole.
    QSizeF actualSizeInches();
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
    // Places the footnote and the legend under the plot at the chart's width, then fits the
    // axes' ticks to it.
    void layoutTexts();
    // Each value axis shows as many of the ticks it was given as its numbers have room for.
    void fitTicks();
    void setChartSize(const QSizeF &size);
    // The size of the chart's picture on the screen.
    QSizeF screenPicture() const;
    // Lays the chart out at size, or enlarged in its proportions to at least its least size
    // and then by a quarter at a time, at most eight times, until nothing is cut (cutTexts());
    // returns the size laid out.
    QSizeF layOutWhole(const QSizeF &size);
    // The size in points of the smallest text the chart shows (its title, the numbers and
    // titles of its axes, its legend; not the footnote, printed apart), as drawn; 0 without
    // texts.
    qreal smallestPointSize() const;
    // size, or, where the chart laid out at size and drawn into place (both in pixels of the
    // screen) would print its smallest text below 6 pt, the largest size in size's
    // proportions at which it prints at 6 pt: place × smallest size / 6 pt, fitted in place
    // (6.1 pt in fact: the lines of the program's font then reach 7 pt).
    QSizeF readableSize(const QSizeF &size, const QSizeF &place) const;
    // After its texts or contents changed: the chart's minimum size anew, once the events
    // waiting now are handled.
    void updateMinimumLater();
    void updateMinimum();

    QGraphicsSimpleTextItem *m_footnote = nullptr;
    ChartLegend *m_legend = nullptr;
    bool m_legendShown = false;
    QSize m_least;
    bool m_minimumPending = false;
    QString m_footnoteText;
    QStringList m_footnoteLines;
    bool m_footnoteHidden = false;   // while the chart is drawn for the print
};
