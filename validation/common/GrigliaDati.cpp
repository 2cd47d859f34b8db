/*
 * Sets up, lays out and reads the single-column data grid of the one-column tests, with rows
 * counted from 1. CreaGrigliaDati makes the grid inside its frame. AggiornaColonnaDati sizes it to
 * a row count and puts 0 into cells without a number. RiempiColonnaDati and ValoriColonnaDati move
 * values between column 1 and lists of optional doubles.
 */
#include "validation/common/GrigliaDati.h"

#include "frame/Define.h"
#include "platform/grid/SpreadGrid.h"

#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

SpreadGrid *CreaGrigliaDati(QWidget *frame)
{
    auto *layout = new QVBoxLayout(frame);
    auto *grid = new SpreadGrid(frame);
    grid->setObjectName(u"GridData"_s);
    grid->setCornerText(u"Dati"_s);
    grid->setDecimalChar(CarattereDecimale());
    grid->setColumnWiseEntry(true);
    layout->addWidget(grid);
    return grid;
}

void AggiornaColonnaDati(SpreadGrid *grid, int rows)
{
    grid->setMaxRows(rows);
    grid->setMaxCols(1);
    // The decimal character is applied again at each layout, so the grid follows the current
    // CarattereDecimale.
    grid->setDecimalChar(CarattereDecimale());
    // Updates stay off while the header and cells change, so the grid repaints once when they are
    // turned back on.
    grid->setUpdatesEnabled(false);
    grid->setColumnHeader(1, u"Risultati"_s);
    for (int row = 1; row <= rows; ++row) {
        if (!grid->cellValue(1, row))
            grid->setCellValue(1, row, 0);
    }
    grid->setUpdatesEnabled(true);
}

void RiempiColonnaDati(SpreadGrid *grid, const QList<std::optional<double>> &valori)
{
    grid->setUpdatesEnabled(false);
    // The loop reads the row count back from the grid and indexes valori at row - 1.
    grid->setMaxRows(int(valori.size()));
    for (int row = 1; row <= grid->MaxRows(); ++row) {
        const std::optional<double> &v = valori.at(row - 1);
        if (v)
            grid->setCellValue(1, row, *v);
        else
            grid->clearCell(1, row);
    }
    grid->setUpdatesEnabled(true);
}

QList<std::optional<double>> ValoriColonnaDati(const SpreadGrid *grid, int righe)
{
    QList<std::optional<double>> valori;
    for (int row = 1; row <= righe; ++row)
        valori.append(row <= grid->MaxRows() ? grid->cellValue(1, row) : std::nullopt);
    return valori;
}

QStringList TestiColonnaDati(const SpreadGrid *grid, int col)
{
    QStringList testi;
    for (int row = 1; row <= grid->MaxRows(); ++row)
        testi.append(grid->cellText(col, row));
    return testi;
}
