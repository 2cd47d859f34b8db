/*
 * Shows a report in a QPrintPreviewWidget and drives it with a toolbar of page, zoom and print
 * actions. The preview paints on its own A4 portrait PDF-format printer, so no system printer is
 * needed. Whenever the preview wants pages, paintRequested hands that printer to the report's
 * print. previewChanged resyncs the page spin box and its " / n" label. Printing builds a fresh
 * printer each time, so preview settings never reach the printed output.
 */
#include "platform/report/ReportView.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/PdfOutput.h"
#include "platform/report/Report.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QStyle>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The theme's icon where there is one, otherwise a glyph drawn on a small picture.
QIcon icon(const QString &themeName, const QString &glyph)
{
    // The fallback is a 24 × 24 transparent picture with the glyph drawn bold at 20 pixels and
    // centred, so a desktop without an icon theme still shows a marked button.
    if (QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    return QIcon(pixmap);
}

} // namespace

ReportView::ReportView(QWidget *parent)
    : QWidget(parent), m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The preview never needs a system printer: it paints on the PDF engine's pages.
    m_previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    m_previewPrinter->setPageSize(QPageSize(QPageSize::A4));
    m_previewPrinter->setPageOrientation(QPageLayout::Portrait);
    m_previewPrinter->setFullPage(true);

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(u"ReportToolBar"_s);
    m_preview = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    m_preview->setObjectName(u"ReportPreview"_s);
    m_preview->setViewMode(QPrintPreviewWidget::SinglePageView);

    // Each action carries its name and tooltip; the view is the connection's context, so the slot
    // is dropped together with the view.
    const auto addAction = [&](const QString &name, const QIcon &picture, const QString &tip,
                               auto slot) {
        QAction *action = toolBar->addAction(picture, tip);
        action->setObjectName(name);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QAction *print = addAction(u"actionStampa"_s, QIcon::fromTheme(u"document-print"_s),
                               u"Stampa"_s, [this] { printReport(); });
    // Only the print action shows its text beside the icon; when the toolbar gives no tool button
    // for it, it keeps the toolbar's style.
    if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(print)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addSeparator();
    const auto standard = [this](QStyle::StandardPixmap pixmap) {
        return style()->standardIcon(pixmap);
    };
    addAction(u"actionPrimaPagina"_s, standard(QStyle::SP_MediaSkipBackward), u"Prima pagina"_s,
              [this] { setCurrentPage(1); });
    // Previous and next may pass 0 or count + 1; setCurrentPage clamps them.
    addAction(u"actionPaginaPrecedente"_s, standard(QStyle::SP_MediaSeekBackward),
              u"Pagina precedente"_s, [this] { setCurrentPage(currentPage() - 1); });
    m_page = new QSpinBox(this);
    m_page->setObjectName(u"ReportPage"_s);
    m_page->setMinimum(1);
    m_page->setToolTip(u"Pagina"_s);
    toolBar->addWidget(m_page);
    m_pages = new QLabel(this);
    toolBar->addWidget(m_pages);
    addAction(u"actionPaginaSuccessiva"_s, standard(QStyle::SP_MediaSeekForward),
              u"Pagina successiva"_s, [this] { setCurrentPage(currentPage() + 1); });
    addAction(u"actionUltimaPagina"_s, standard(QStyle::SP_MediaSkipForward), u"Ultima pagina"_s,
              [this] { setCurrentPage(pageCount()); });
    toolBar->addSeparator();
    addAction(u"actionRiduci"_s, icon(u"zoom-out"_s, u"\u2212"_s), u"Riduci"_s,
              [this] { m_preview->zoomOut(); });
    addAction(u"actionIngrandisci"_s, icon(u"zoom-in"_s, u"+"_s), u"Ingrandisci"_s,
              [this] { m_preview->zoomIn(); });
    addAction(u"actionAdattaLarghezza"_s, icon(u"zoom-fit-width"_s, u"\u2194"_s),
              u"Adatta alla larghezza"_s, [this] { m_preview->fitToWidth(); });
    addAction(u"actionPaginaIntera"_s, icon(u"zoom-fit-best"_s, u"\u25A1"_s), u"Pagina intera"_s,
              [this] { m_preview->fitInView(); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_preview, 1);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (m_report)
            m_report->print(printer);
    });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &ReportView::updatePageControls);
    // Only a page that differs from the preview's moves it; values set from code never arrive
    // here, because updatePageControls blocks the box's signals.
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != m_preview->currentPage())
            m_preview->setCurrentPage(page);
    });
    m_pdfFolder = QDir::homePath();
    // Run once here so the box and label start at 1 and " / 1 " before any report is set.
    updatePageControls();
}

ReportView::~ReportView() = default;

void ReportView::setReport(const Report *report)
{
    m_report = report;
    // m_report is stored first because updatePreview asks for the pages again through
    // paintRequested, which reads it.
    m_preview->updatePreview();
    m_preview->fitToWidth();
    m_preview->setCurrentPage(1);
    updatePageControls();
}

int ReportView::pageCount() const
{
    return m_report ? m_report->pageCount() : 0;
}

int ReportView::currentPage() const
{
    return m_preview->currentPage();
}

void ReportView::setCurrentPage(int page)
{
    if (pageCount() == 0)
        return;
    // Clamped to 1..count: with 5 pages, 0 becomes 1 and 6 becomes 5; with no report nothing
    // moves.
    m_preview->setCurrentPage(std::clamp(page, 1, pageCount()));
    updatePageControls();
}

void ReportView::updatePageControls()
{
    // At least 1, so the spin box maximum never falls below its minimum of 1 while no report is
    // loaded.
    const int count = std::max(1, pageCount());
    const QSignalBlocker blocker(m_page);
    m_page->setMaximum(count);
    m_page->setValue(std::clamp(m_preview->currentPage(), 1, count));
    m_pages->setText(u" / %1 "_s.arg(count));
}

bool ReportView::printReport()
{
    if (!m_report)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // With any printer installed the print dialog chooses; with none, a PDF file is asked for,
    // offered as the set PDF name or else the report definition's name, plus ".pdf". Cancelling
    // either dialog returns false with no message.
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        if (!Dialogs::service().printDialog(this, &printer))
            return false;
    } else {
        if (!Dialogs::choosePdfFile(this, &printer, u"Stampa su file PDF"_s, m_pdfFolder,
                                    (m_pdfName.isEmpty() ? m_report->definition().name : m_pdfName)
                                        + u".pdf"_s))
            return false;
    }
    PdfOutput pdf(printer);
    const bool started = pdf.start();
    // finish receives whether both starting and printing succeeded, and print is skipped when
    // start fails; a false result shows a critical message naming the print target.
    if (!pdf.finish(started && m_report->print(&printer))) {
        Dialogs::message(this, Dialogs::Icon::Critical, m_messageTitle,
                         pdf.withReason(u"Impossibile stampare il report su %1."_s.arg(
                             Dialogs::printTarget(printer))));
        return false;
    }
    return true;
}
