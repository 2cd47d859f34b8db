/*
 * Builds the print-preview window in code: a ReportView named CRViewer1 and a Chiudi button that
 * accepts the dialog. Both are placed by hand, not by a layout. The window takes four fifths of
 * the primary screen's free area, and Form_Resize places both children again on every resize,
 * using twips converted at 15 to the pixel. MyShow attaches a report, runs the window modally, and
 * then detaches and frees the report.
 */
#include "reports/frmRepView.h"

#include "frame/Clessidra.h"

#include "frame/Define.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

namespace {

// Twips on a 96 dpi screen: 15 to the pixel.
int pixels(int twips)
{
    // Rounded to the nearest pixel: 600 twips gives 40, 1400 gives 93, 100 gives 7.
    return qRound(twips / 15.0);
}

} // namespace

frmRepView::frmRepView(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"frmRepView"_s);
    setWindowTitle(u"Anteprima di stampa"_s);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    m_viewer = new ReportView(this);
    m_viewer->setObjectName(u"CRViewer1"_s);
    m_viewer->setMessageTitle(define().TitoloMsg);
    // An empty CartellaDoc keeps the viewer's own PDF folder.
    if (!define().CartellaDoc.isEmpty())
        m_viewer->setPdfFolder(define().CartellaDoc);
    m_chiudi = new QPushButton(u"Chiudi"_s, this);
    m_chiudi->setObjectName(u"cmdChiudi"_s);
    // Without auto-default, Enter does not press Chiudi.
    m_chiudi->setAutoDefault(false);
    connect(m_chiudi, &QPushButton::clicked, this, &QDialog::accept);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Four fifths of the screen each way: centred on the program, its title bar and frame
        // stay on the screen.
        const QRect area = screen->availableGeometry();
        resize(area.width() * 4 / 5, area.height() * 4 / 5);
    } else {
        resize(900, 700);
    }
    Form_Resize();
}

frmRepView::~frmRepView() = default;

void frmRepView::MyShow(std::unique_ptr<Report> &cRepSource)
{
    {
        Clessidra clessidra;
        m_viewer->setReport(cRepSource.get());
        m_viewer->setVisible(true);
    }
    // The guard shows whether the window still exists after the modal loop; if it was destroyed
    // meanwhile, m_viewer must not be touched.
    const QPointer<frmRepView> self = this;
    Dialogs::runModal(this);
    if (self)
        m_viewer->setReport(nullptr);
    cRepSource.reset();
}

void frmRepView::Form_Resize()
{
    const QSize inner = size();
    // With a height of 0 the viewer keeps its old geometry.
    if (inner.height() > 0)
        m_viewer->setGeometry(0, 0, inner.width(), std::max(0, inner.height() - pixels(600)));
    // On a 1000 × 700 window the viewer is 1000 × 660 and the button is 67 × 27 at x 907, y 667.
    m_chiudi->setGeometry(inner.width() - pixels(1400), m_viewer->height() + pixels(100),
                          pixels(1000), pixels(400));
}

void frmRepView::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}
