/*
 * Prints ChartView charts on a QPrinter, or to a PDF file when no printer is set or installed.
 * printCharts first lays out each chart as its tab would show it and checks that its margins leave
 * room, then asks for the PDF file if needed, and paints each chart on its own page in the
 * rectangle chartPageRect works out. PrinterState puts the printer's own settings back however the
 * print ends.
 */
#include "platform/chart/ChartPrinting.h"

#include "platform/chart/ChartView.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/PdfOutput.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QPageLayout::Orientation orientationOf(const ChartView &chart)
{
    // Orientation 0 is portrait; any other value is landscape.
    return chart.printSettings.orientation == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// The printer's own settings, put back when a chart print ends: the PDF file, the name and
// the orientation chosen for one print do not stay on the program's printer, so its set-up
// shows the printer and not the last chart's file.
class PrinterState
{
public:
    explicit PrinterState(QPrinter &printer)
        : m_printer(printer), m_format(printer.outputFormat()), m_file(printer.outputFileName()),
          m_docName(printer.docName()), m_fullPage(printer.fullPage()),
          m_orientation(printer.pageLayout().orientation())
    {
    }
    ~PrinterState()
    {
        // The file name is put back before the format because Qt switches the format to PDF for a
        // name ending in ".pdf"; restoring the format last keeps the saved one.
        m_printer.setOutputFileName(m_file);
        m_printer.setOutputFormat(m_format);
        m_printer.setDocName(m_docName);
        m_printer.setFullPage(m_fullPage);
        m_printer.setPageOrientation(m_orientation);
    }
    // A copy would restore the printer a second time.
    PrinterState(const PrinterState &) = delete;
    PrinterState &operator=(const PrinterState &) = delete;

private:
    QPrinter &m_printer;
    QPrinter::OutputFormat m_format;
    QString m_file;
    QString m_docName;
    bool m_fullPage;
    QPageLayout::Orientation m_orientation;
};

} // namespace

bool printsToPdf(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat
           || QPrinterInfo::availablePrinters().isEmpty();
}

QString printerDisplayName(const QPrinter &printer)
{
    if (printsToPdf(printer))
        return u"Stampa su file PDF"_s;
    return printer.printerName();
}

QRectF chartPageRect(ChartView &chart, const QPrinter &printer)
{
    const ChartPrintSettings &s = chart.printSettings;
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(orientationOf(chart));
    const int resolution = printer.resolution();
    const QRectF page = layout.fullRectPixels(resolution);
    // At 600 dpi a centimetre is about 236 pixels, so a 2 cm margin takes about 472.
    const qreal perCm = resolution / 2.54;
    QRectF area = page.adjusted(s.left * perCm, s.top * perCm, -s.right * perCm, -s.bottom * perCm);
    // Less than a centimetre left either way gives an empty rectangle, which printCharts reports
    // as no room.
    if (area.width() < perCm || area.height() < perCm)
        return {};
    // Size 0 prints at the chart's actual size, scaled down keeping its proportions: 5 × 4 in at
    // 300 dpi wants 1500 × 1200 pixels, and an area of 2000 × 1000 makes it 1250 × 1000 at the
    // area's top-left corner; any other size fills the area.
    if (s.size == 0) {
        QSizeF wanted = chart.actualSizeInches() * resolution;
        if (wanted.isEmpty())
            return area;
        if (wanted.width() > area.width() || wanted.height() > area.height())
            wanted.scale(area.size(), Qt::KeepAspectRatio);
        area.setSize(wanted);
    }
    return area;
}

bool printCharts(QWidget *parent, QPrinter *printer, const QList<ChartView *> &charts,
                 const QString &messageTitle, const QString &pdfFolder, const QString &pdfName)
{
    if (!printer || charts.isEmpty())
        return false;
    // Every chart is checked before the printer is changed or a file asked for, so a chart without
    // room stops the print before any page exists.
    for (ChartView *chart : charts) {
        // A chart whose tab was never looked at prints as it would show there.
        chart->layOutAsShown();
        if (chartPageRect(*chart, *printer).isEmpty()) {
            Dialogs::message(parent, Dialogs::Icon::Exclamation, messageTitle,
                             u"I margini di stampa non lasciano spazio per il grafico."_s);
            return false;
        }
    }
    // Made before any change to the printer, so every later return, a cancelled file choice
    // included, restores it.
    const PrinterState restore(*printer);
    if (printsToPdf(*printer)
        && !Dialogs::choosePdfFile(parent, printer, u"Stampa grafico su file PDF"_s, pdfFolder,
                                   (pdfName.isEmpty() ? u"Grafico"_s : pdfName) + u".pdf"_s))
        return false;
    printer->setDocName(charts.first()->title());
    // Full-page coordinates start at the paper's edge, as fullRectPixels does in chartPageRect.
    printer->setFullPage(true);
    // The first page's orientation must be set before painter.begin opens it; each later one is
    // set before newPage.
    printer->setPageOrientation(orientationOf(*charts.first()));
    PdfOutput pdf(*printer);
    const auto failed = [&] {
        Dialogs::message(parent, Dialogs::Icon::Critical, messageTitle,
                         pdf.withReason(u"Impossibile stampare il grafico su %1."_s.arg(
                             Dialogs::printTarget(*printer))));
        return false;
    };
    QPainter painter;
    if (!pdf.start() || !painter.begin(printer)) {
        pdf.finish(false);
        return failed();
    }
    for (qsizetype i = 0; i < charts.size(); ++i) {
        ChartView *chart = charts.at(i);
        if (i > 0) {
            printer->setPageOrientation(orientationOf(*chart));
            printer->newPage();
        }
        // The rectangle is worked out again here, with the printer as this page has it.
        chart->renderChart(&painter, chartPageRect(*chart, *printer),
                           chart->printSettings.layoutForPrinter, printer->resolution());
    }
    // A painter that fails to end also makes the print fail, with the same message.
    if (!pdf.finish(painter.end()))
        return failed();
    return true;
}
