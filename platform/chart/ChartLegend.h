#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QStringList>

class QChart;

// The legend of a chart: a square in each named series' colour and its name, as many to a
// line as the width holds, a name too long for a line wrapped at its blanks. Nothing is ever
// cut short: a word wider than the whole line stands out of it, and isWhole() says so.
class ChartLegend : public QGraphicsItem
{
public:
    explicit ChartLegend(QChart *chart);

    // Reads the names and colours of the chart's series anew (the series without a name have
    // no entry) and lays them out for width; the height the legend takes, 0 without entries.
    qreal layOut(qreal width);
    // The height of the last layout.
    qreal height() const { return m_height; }
    // True when every word of every name fits in the width of the last layout.
    bool isWhole() const { return m_whole; }
    // The lines as laid out, top to bottom: the names on a line, or the parts of a long name,
    // apart by two blanks.
    QStringList lines() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    struct Line {
        QString text;
        QPointF at;          // the top-left corner of the text
        QColor colour;       // the square's colour, on the first line of a name
        bool square = false;
    };

    QChart *m_chart;
    QList<Line> m_lines;
    qreal m_width = 0;
    qreal m_height = 0;
    bool m_whole = true;
};
