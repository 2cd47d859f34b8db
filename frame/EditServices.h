#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;
class SpreadGrid;

// The Edit commands of the test windows. They act on the control that has the keyboard focus
// in the active window (the window's own focus widget when the program has none): the selected
// block of a spreadsheet grid, or the selected text of a text field. A control with no text
// (a button, a chart) makes them do nothing, except that Copia and Taglia have already emptied
// the clipboard. A cell being edited is a text field, as Ctrl+X, Ctrl+C and Ctrl+V treat it,
// except that Incolla of a block of several lines or columns drops the typed text and pastes
// the block into the grid from that cell. A field with an input mask gives its selection
// without the mask's blank character ("5" of "5_"). The window argument is the calling window.
void Taglia(QWidget *window);
void Copia(QWidget *window);
void Incolla(QWidget *window);
void Cancella(QWidget *window);

// From now on the field's own Copy and Cut keys (Ctrl+C, Ctrl+X, Ctrl+Insert, Shift+Delete)
// give its selection without the mask's blank character, as Copia and Taglia do, and reach the
// field before any shortcut of its window.
void CopiaSenzaMaschera(QLineEdit *field);

// Carries entry on in the focused grid: forward to row 1 of the next column (nothing in the
// last column), backward to the last row of the previous column (column 1 stays where it is).
void SpostaColonna(bool forward);

// Empties every cell of the grid; its format stays.
void PulisciGriglia(SpreadGrid *grid);

// The text of a cell as the grid shows it; empty for an empty cell.
QString LeggiCella(const SpreadGrid *grid, int col, int row);

// Asks whether a block dragged onto data is to be moved: 6 Yes (move), 7 No (copy), 2 Cancel.
int ChiediSpostamento();

// Applies a number format to every cell of the grid (decimal cells from 0 to the format's
// largest value with SepDecimale as decimal character, the column width of the largest value)
// and gives the status-bar text "Formato numeri: Interi i  Decimali d", which it also hands
// to writeStatus when given one (the window's "StatusBar" panel).
QString ImpostaFormatoNumeri(SpreadGrid *grid, int interi, int decimali,
                             const std::function<void(const QString &)> &writeStatus = {});
