/*
 * A modal dialog that edits the concentration of each level of the calibration window: one row per
 * column of the window's data grid, each written back on Ok as that column's header. Form_Load
 * fills and sizes the grid once from the Tara pointer; controllaValori runs after loading and on
 * every grid change, keeping Ok disabled while any cell is empty; PushOk_Click commits a pending
 * edit, checks again, then copies the texts. The Tara pointer and the level count m_livelli are
 * the state the three share; with a null Tara the grid stays unfilled and Ok does nothing.
 */
#include "validation/calibration/WConc.h"

#include "frame/Define.h"
#include "frame/TestWindowRegistry.h"
#include "frame/WindowUtils.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/calibration/Tara.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

WConc::WConc(Tara *tara, QWidget *parent) : QDialog(parent), m_tara(tara)
{
    setObjectName(u"WConc"_s);
    setWindowTitle(u"Concentrazioni"_s);
    GridConc = new SpreadGrid(this);
    GridConc->setObjectName(u"GridConc"_s);
    GridConc->setColumnWiseEntry(false);
    PushOk = new QPushButton(u"Ok"_s, this);
    PushOk->setObjectName(u"PushOk"_s);
    PushAnnulla = new QPushButton(u"Annulla"_s, this);
    PushAnnulla->setObjectName(u"PushAnnulla"_s);
    // No default button: Enter belongs to the grid; Esc is "Annulla".
    PushOk->setAutoDefault(false);
    PushAnnulla->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GridConc, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PushOk);
    buttons->addWidget(PushAnnulla);
    layout->addLayout(buttons);
    setDialogFrame(this);
    // Tab goes from the grid to Annulla and then to Ok, so Ok is not the first button reached.
    setTabOrder(GridConc, PushAnnulla);
    setTabOrder(PushAnnulla, PushOk);

    connect(PushOk, &QPushButton::clicked, this, &WConc::PushOk_Click);
    connect(PushAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridConc, &SpreadGrid::Change, this, &WConc::controllaValori);
    Form_Load();
}

// Finds the open Tara window through the registry host, or asks the host to open it, and lets that
// window show the dialog; parent is unused, and nothing happens without a host or when no Tara
// window results.
void WConc::Mostra(QWidget *parent)
{
    Tara *tara = nullptr;
    if (TestWindowRegistry::Host *host = TestWindowRegistry::host()) {
        tara = qobject_cast<Tara *>(host->findWindow(u"Tara"_s));
        if (!tara)
            tara = qobject_cast<Tara *>(host->showWindow(u"Tara"_s));
    }
    Q_UNUSED(parent);
    if (tara)
        tara->MostraConcentrazioni();
}

void WConc::Form_Load()
{
    if (!m_tara)
        return;
    const int interi = m_tara->nInteri;
    const int decimali = m_tara->nDecimali;
    // One level per data-grid column, so row j of this grid edits the header of column j.
    m_livelli = m_tara->GridData->MaxCols();
    GridConc->setMaxCols(1);
    GridConc->setMaxRows(m_livelli);
    GridConc->setDecimalChar(CarattereDecimale());
    GridConc->setNumberFormat(interi, decimali);
    GridConc->setColumnHeader(1, u"Valori"_s);
    for (int j = 1; j <= m_livelli; ++j) {
        const double c = m_tara->concentrazione(j);
        // Only finite, non-negative concentrations are shown; NaN, infinity or a negative value
        // leaves the cell empty, which keeps Ok disabled until it is filled.
        if (std::isfinite(c) && c >= 0)
            GridConc->setCellValue(1, j, c);
        else
            GridConc->clearCell(1, j);
    }
    // The column holds the largest value the format allows, all its digits shown.
    const QString massimo = QString(interi, u'9')
                            + (decimali > 0 ? CarattereDecimale() + QString(decimali, u'9') : QString());
    // Example: nInteri 3 and nDecimali 2 measure "999", the decimal character, then "99" as an
    // item's text in the grid's style; 8 pixels of slack are added, and the column never shrinks
    // below its current width.
    QStyleOptionViewItem opzioni;
    opzioni.initFrom(GridConc);
    opzioni.text = massimo;
    opzioni.features = QStyleOptionViewItem::HasDisplay;
    const int larghezza =
        GridConc->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opzioni, QSize(), GridConc).width();
    GridConc->setColumnWidth(0, std::max(GridConc->columnWidth(0), larghezza + 8));
    GridConc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Up to six rows show without scrolling; with more the vertical bar stays on and its width is
    // added below, so it never covers the column.
    GridConc->setVerticalScrollBarPolicy(m_livelli > 6 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int righe = std::min(m_livelli, 6);
    const int scroll = m_livelli > 6 ? GridConc->verticalScrollBar()->sizeHint().width() : 0;
    // Fixed size: row header, column, bar and the frame on both sides across; column header,
    // min(levels, 6) rows and the frame down. Nine levels give six visible rows and a scrollbar.
    GridConc->setFixedSize(GridConc->verticalHeader()->sizeHint().width() + GridConc->columnWidth(0)
                               + scroll + 2 * GridConc->frameWidth(),
                           GridConc->horizontalHeader()->sizeHint().height()
                               + righe * GridConc->rowHeight(0) + 2 * GridConc->frameWidth());
    GridConc->setActiveCell(1, 1);
    // Sets Ok's state for the loaded values before the dialog is shown.
    controllaValori();
    adjustSize();
    CentraForm(this);
}

void WConc::controllaValori()
{
    for (int j = 1; j <= m_livelli; ++j) {
        // The first level without a value, counted from 1, disables Ok and is named in its
        // tooltip.
        if (!GridConc->cellValue(1, j)) {
            PushOk->setEnabled(false);
            PushOk->setToolTip(u"Manca la concentrazione del gruppo %1"_s.arg(j));
            return;
        }
    }
    // All cells filled: Ok is enabled only when there is a Tara window to write into.
    PushOk->setEnabled(m_tara != nullptr);
    PushOk->setToolTip(QString());
}

void WConc::PushOk_Click()
{
    // A value still being typed is taken in with Enter's check; a refusal keeps the dialog open
    // on its cell.
    if (!m_tara)
        return;
    // commitEdit false means the typed value failed the check; focus goes back to the grid and the
    // dialog stays open.
    if (!GridConc->commitEdit()) {
        GridConc->setFocus();
        return;
    }
    // Checked again, since committing the edit can have changed a cell.
    controllaValori();
    if (!PushOk->isEnabled())
        return;
    bool cambiata = false;
    // Also bounded by the data grid's current column count, so no header past its last column is
    // written.
    for (int j = 1; j <= m_livelli && j <= m_tara->GridData->MaxCols(); ++j) {
        const QString testo = GridConc->cellText(1, j);
        if (testo.isEmpty())
            return;
        // The cell's text, not its number, becomes the header; only a header that differs counts
        // as a change.
        if (m_tara->GridData->columnHeader(j) != testo) {
            m_tara->GridData->setColumnHeader(j, testo);
            cambiata = true;
        }
    }
    // Only an actual change marks the document modified and asks for the results to be
    // recalculated; an unchanged Ok just closes.
    if (cambiata) {
        m_tara->IsModify = true;
        m_tara->risultatiDaRicalcolare();
    }
    accept();
}
