#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class ChartView;
class QPainter;
class QPrinter;
class QWidget;

// True when printing goes to a PDF file: the printer is set so, or no printer is installed
// (the PDF writer then counts as the printer, so that a chart can always be printed).
bool printsToPdf(const QPrinter &printer);
// The name the dialogs show for the printer.
QString printerDisplayName(const QPrinter &printer);

// Prints the charts one a page, each with its own print settings (orientation, size, layout,
// margins). For a PDF file the file name is asked first, through the dialog service, starting
// in pdfFolder with pdfName (without ".pdf"; empty: "Grafico"); the PDF takes the first chart's
// title. False, after a message titled messageTitle, when the charts could not be printed;
// false without a message when cancelled.
bool printCharts(QWidget *parent, QPrinter *printer, const QList<ChartView *> &charts,
                 const QString &messageTitle, const QString &pdfFolder,
                 const QString &pdfName = QString());

// The rectangle of the page, in the printer's pixels, that a chart with these settings fills
// (at its actual size, ChartView::actualSizeInches, no larger than the page); empty when the
// margins leave no room.
QRectF chartPageRect(ChartView &chart, const QPrinter &printer);
