#include "validation/common/LarghezzaColonne.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {

// The width the text of cell (row, col) of grid needs to show whole (0-based, as the table
// counts): its advance in the cell's font and the margins the item view draws around it.
int larghezzaTesto(const QTableWidget *grid, int row, int col)
{
    const QTableWidgetItem *it = grid->item(row, col);
    if (!it || it->text().isEmpty())
        return 0;
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const QVariant font = it->data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
    return metrics.horizontalAdvance(it->text()) + margin + (grid->showGrid() ? 1 : 0);
}

void allarga(QTableWidget *grid, int col, int width)
{
    if (width > grid->columnWidth(col))
        grid->setColumnWidth(col, width);
}

// The width the texts of rows from to to of column col need.
int larghezzaColonna(const QTableWidget *grid, int col, int from, int to)
{
    int width = 0;
    for (int row = from; row <= to; ++row)
        width = std::max(width, larghezzaTesto(grid, row, col));
    return width;
}

int larghezzaColonna(const QTableWidget *grid, int col)
{
    return larghezzaColonna(grid, col, 0, grid->rowCount() - 1);
}

} // namespace

void AllargaColonneAlContenuto(QTableWidget *grid)
{
    QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, grid,
                     [grid](const QModelIndex &from, const QModelIndex &to) {
        for (int col = from.column(); col <= to.column(); ++col)
            allarga(grid, col, larghezzaColonna(grid, col, from.row(), to.row()));
    });
    // A width set again (a new number format, a new column count) is checked against the texts.
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid,
                     [grid](int col, int, int) { allarga(grid, col, larghezzaColonna(grid, col)); });
    for (int col = 0; col < grid->columnCount(); ++col)
        allarga(grid, col, larghezzaColonna(grid, col));
}
