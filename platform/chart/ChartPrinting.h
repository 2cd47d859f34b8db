#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class ChartView;
class QPainter;
class QPrinter;
class QWidget;

// The printer the chart print dialog shows and prints on: the system's default printer, or the
// PDF writer where no printer is installed, so that a chart can always be printed.
QPrinter &chartPrinter();
// The name the dialogs show for the printer.
QString printerDisplayName(const QPrinter &printer);

// Prints the charts one a page, each with its own print settings (orientation, size, layout,
// margins). On the PDF writer the file name is asked first. False, after a message titled
// messageTitle, when the charts could not be printed; false without a message when cancelled.
bool printCharts(QWidget *parent, QPrinter *printer, const QList<ChartView *> &charts,
                 const QString &messageTitle);

// The rectangle of the page, in the printer's pixels, that a chart with these settings fills;
// empty when the margins leave no room.
QRectF chartPageRect(const ChartView &chart, const QPrinter &printer);
