#include "validation/common/SchedaScorrevole.h"

#include "platform/chart/ChartView.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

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
}

QSize SchedaScorrevole::sizeHint() const
{
    const QWidget *page = widget();
    if (!page)
        return QScrollArea::sizeHint();
    QSize natural = page->sizeHint().expandedTo(page->minimumSize()).expandedTo(QSize(0, 0));
    return natural + QSize(2 * frameWidth(), 2 * frameWidth());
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
