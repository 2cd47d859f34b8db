#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;
class SpreadGrid;

// The data grid of the one-column tests (limits, repeatability), and what their window,
// reader, writer and print command do with its column.

// The grid GridData inside frame, filling it: corner "Dati", SepDecimale, column-wise entry.
SpreadGrid *CreaGrigliaDati(QWidget *frame);

// Lays the grid out as rows × 1 with the column header "Risultati": a cell without a number
// (empty, or a text) becomes 0; numbers stay; rows beyond rows leave the grid, which keeps
// their values out of sight until they come back.
void AggiornaColonnaDati(SpreadGrid *grid, int rows);

// Column 1 from a document's values, one row each (an empty optional empties its cell); the
// row count becomes the values' count.
void RiempiColonnaDati(SpreadGrid *grid, const QList<std::optional<double>> &valori);

// Column 1 row by row: the numbers of rows 1 to righe (nothing for a cell without one or a
// row beyond the grid); the texts of column col as shown.
QList<std::optional<double>> ValoriColonnaDati(const SpreadGrid *grid, int righe);
QStringList TestiColonnaDati(const SpreadGrid *grid, int col = 1);
