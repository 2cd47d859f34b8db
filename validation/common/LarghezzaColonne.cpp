#include "validation/common/LarghezzaColonne.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

int LarghezzaTesto(const QTableWidget *grid, int row, int col)
{
    const QTableWidgetItem *it = grid->item(row, col);
    if (!it || it->text().isEmpty())
        return 0;
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const QVariant font = it->data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
    return metrics.horizontalAdvance(it->text()) + margin + (grid->showGrid() ? 1 : 0);
}

namespace {

void allarga(QTableWidget *grid, int col, int width)
{
    if (width > grid->columnWidth(col))
        grid->setColumnWidth(col, width);
}

int larghezzaColonna(const QTableWidget *grid, int col)
{
    int width = 0;
    for (int row = 0; row < grid->rowCount(); ++row)
        width = std::max(width, LarghezzaTesto(grid, row, col));
    return width;
}

} // namespace

void AllargaColonneAlContenuto(QTableWidget *grid)
{
    QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, grid,
                     [grid](const QModelIndex &from, const QModelIndex &to) {
        for (int col = from.column(); col <= to.column(); ++col) {
            int width = 0;
            for (int row = from.row(); row <= to.row(); ++row)
                width = std::max(width, LarghezzaTesto(grid, row, col));
            allarga(grid, col, width);
        }
    });
    // A width set again (a new number format, a new column count) is checked against the texts.
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid,
                     [grid](int col, int, int) { allarga(grid, col, larghezzaColonna(grid, col)); });
    for (int col = 0; col < grid->columnCount(); ++col)
        allarga(grid, col, larghezzaColonna(grid, col));
}
