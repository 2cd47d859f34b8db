#pragma once

class QTableWidget;

// The width the text of cell (row, col) of grid needs to show whole (0-based, as the table
// counts): its advance in the cell's font and the margins the item view draws around it.
int LarghezzaTesto(const QTableWidget *grid, int row, int col);

// Widens a column of grid whenever one of its texts would not fit, now and after every change
// of a cell or of a column's width, so that a large value shows whole instead of cut with "…".
// Columns are never made narrower.
void AllargaColonneAlContenuto(QTableWidget *grid);
