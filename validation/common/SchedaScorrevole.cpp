#include "validation/common/SchedaScorrevole.h"

#include "platform/chart/ChartView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A mouse button is held: the keyboard moves with a click.
bool clic()
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

// The child window of the main window that holds widget; its top-level window when none does.
const QWidget *cornice(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow *>(w))
            return w;
    }
    return widget->window();
}

} // namespace

SchedaScorrevole::SchedaScorrevole(QWidget *pagina, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(pagina->objectName() + u"_Scorrimento"_s);
    setFrameShape(QFrame::NoFrame);
    // A container: the keyboard goes to the controls of the page, never to the page itself.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    // Growing only: the scroll area never makes the page smaller than its size hint.
    pagina->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWidget(pagina);
    viewport()->setAutoFillBackground(false);
    m_fuoco = connect(qApp, &QApplication::focusChanged, this,
                      [this](QWidget *prima, QWidget *ora) { seguiFuoco(prima, ora); });
}

SchedaScorrevole::~SchedaScorrevole()
{
    // The page's controls go after this: the keyboard leaving them is no move to follow.
    disconnect(m_fuoco);
}

QSize SchedaScorrevole::sizeHint() const
{
    const QWidget *page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    QSize natural = page->sizeHint().expandedTo(page->minimumSize()).expandedTo(QSize(0, 0));
    return natural + QSize(2 * frameWidth(), 2 * frameWidth());
}

SchedaScorrevole *SchedaScorrevole::di(const QWidget *widget)
{
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<SchedaScorrevole *>(w))
            return area;
    }
    return nullptr;
}

void SchedaScorrevole::mostraCella(QAbstractItemView *grid)
{
    QWidget *page = widget();
    const QModelIndex current = grid->currentIndex();
    if (!page || !page->isAncestorOf(grid) || !current.isValid())
        return;
    grid->scrollTo(current);
    const QRect cell = grid->visualRect(current);
    if (cell.isEmpty())
        return;
    const QPoint centre = grid->viewport()->mapTo(page, cell.center());
    // Rounded up: the far edge of a cell of odd size shows too.
    ensureVisible(centre.x(), centre.y(), (cell.width() + 1) / 2, (cell.height() + 1) / 2);
}

void SchedaScorrevole::seguiFuoco(QWidget *prima, QWidget *ora)
{
    QWidget *page = widget();
    if (!ora || !page || !page->isAncestorOf(ora) || !ora->isVisible())
        return;
    // A grid given the keyboard, by a click too: the keys then move its active cell.
    if (QAbstractItemView *grid = grigliaDi(ora))
        seguiGriglia(grid);
    // A click scrolls nothing, and the keyboard coming back (from outside the window, or by the
    // window's own return to its control last used, after Qt gave it to another control of the
    // window on its activation) finds the page as it was left; the first key typed there brings
    // the control into view.
    if (clic() || Ritorno::inCorso() || !prima || cornice(prima) != cornice(ora)
        || prima == cornice(ora)) {
        // A cell typed into is followed by its grid (seguiGriglia).
        if (!grigliaDi(ora))
            mostraAlPrimoTasto(ora);
        return;
    }
    mostra(ora);
}

void SchedaScorrevole::mostraAlPrimoTasto(QWidget *control)
{
    if (m_alPrimoTasto)
        m_alPrimoTasto->removeEventFilter(this);
    m_alPrimoTasto = control;
    control->installEventFilter(this);
}

bool SchedaScorrevole::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_alPrimoTasto)
        return QScrollArea::eventFilter(watched, event);
    const bool tasto = event->type() == QEvent::KeyPress
                       && static_cast<const QKeyEvent *>(event)->key() < Qt::Key_Shift;
    if (tasto || event->type() == QEvent::FocusOut) {
        watched->removeEventFilter(this);
        m_alPrimoTasto = nullptr;
        if (tasto)
            mostra(static_cast<QWidget *>(watched));
    }
    return QScrollArea::eventFilter(watched, event);
}

void SchedaScorrevole::mostra(QWidget *control)
{
    QWidget *page = widget();
    if (!control || !page || !page->isAncestorOf(control))
        return;
    if (QAbstractItemView *grid = grigliaDi(control)) {
        seguiGriglia(grid);
        mostraCella(grid);
        return;
    }
    // The whole control where the view has room for it, else the part with its caret.
    const QRect dove(control->mapTo(page, QPoint(0, 0)), control->size());
    if (dove.width() < viewport()->width() && dove.height() < viewport()->height())
        ensureVisible(dove.center().x(), dove.center().y(), dove.width() / 2 + 1,
                      dove.height() / 2 + 1);
    else
        ensureWidgetVisible(control);
}

QAbstractItemView *SchedaScorrevole::grigliaDi(QWidget *control) const
{
    for (QWidget *w = control; w && w != widget(); w = w->parentWidget()) {
        if (auto *grid = qobject_cast<QAbstractItemView *>(w))
            return grid;
    }
    return nullptr;
}

void SchedaScorrevole::seguiGriglia(QAbstractItemView *grid)
{
    m_griglie.removeAll(nullptr);
    if (m_griglie.contains(grid))
        return;
    m_griglie.append(grid);
    // Enter, the arrows, Tab, the grid's Advance or a command move the cell being typed into; a
    // click moves it to a cell in sight.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid] {
        const QWidget *fuoco = grid->window()->focusWidget();
        if ((fuoco == grid || grid->isAncestorOf(fuoco)) && !clic())
            mostraCella(grid);
    });
}

QSize MinimoGriglia(const QTableWidget *grid, int righe, int colonne)
{
    const int rows = std::min(grid->rowCount(), righe);
    const int cols = std::min(grid->columnCount(), colonne);
    int width = 2 * grid->frameWidth();
    int height = 2 * grid->frameWidth();
    if (const QHeaderView *h = grid->verticalHeader(); h && !h->isHidden())
        width += std::max({h->sizeHint().width(), h->minimumWidth(), h->width()});
    if (const QHeaderView *h = grid->horizontalHeader(); h && !h->isHidden())
        height += std::max(h->sizeHint().height(), h->minimumHeight());
    for (int c = 0; c < cols; ++c)
        width += grid->columnWidth(c);
    for (int r = 0; r < rows; ++r)
        height += grid->rowHeight(r);
    // The rest of the rows or columns is reached with the scroll bars, which take their room.
    if (grid->rowCount() > rows && grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += grid->verticalScrollBar()->sizeHint().width();
    if (grid->columnCount() > cols && grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += grid->horizontalScrollBar()->sizeHint().height();
    return {width, height};
}

void MantieniMinimoGriglia(QTableWidget *grid, int colonne)
{
    const auto aggiorna = [grid, colonne] {
        grid->setMinimumSize(MinimoGriglia(grid, RigheMinimeGriglia, colonne));
    };
    QAbstractItemModel *model = grid->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, aggiorna);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, grid, aggiorna);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, grid, aggiorna);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, grid, aggiorna);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, grid, aggiorna);
    for (QHeaderView *h : {grid->horizontalHeader(), grid->verticalHeader()}) {
        QObject::connect(h, &QHeaderView::sectionResized, grid, aggiorna);
        QObject::connect(h, &QHeaderView::geometriesChanged, grid, aggiorna);
    }
    aggiorna();
}

void ImponiMinimoGrafici(QWidget *root)
{
    for (ChartView *chart : root->findChildren<ChartView *>())
        chart->setLeastSize(chart->leastSize().expandedTo(MinimoGrafico));
}
