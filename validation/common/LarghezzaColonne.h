#pragma once

class QTableWidget;

// Widens a column of grid whenever one of its texts would not fit, now and after every change
// of a cell or of a column's width, so that a large value shows whole instead of cut with "…".
// Columns are never made narrower.
void AllargaColonneAlContenuto(QTableWidget *grid);
