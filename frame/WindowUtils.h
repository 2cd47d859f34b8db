#pragma once

class ChartView;
class QPaintDevice;
class QTabWidget;
class QWidget;

// Shared routines for the look of the windows.

// Fills the device with horizontal colour bands, step twips high from the top. Each band first
// takes the three decrements off the colour (no component below 0), then is drawn, so the first
// band already has the decremented colour; the last band may run past the bottom edge.
// Called from a paint handler when the device is a widget.
void Sfuma(QPaintDevice *window, int step, int red, int green, int blue, int redDecrement,
           int greenDecrement, int blueDecrement);

// The pale yellow background of the test windows, darker downwards.
void DisegnaSfondo(QPaintDevice *window);

// Moves the window to the centre of its owner's window (the main window, for a dialog of a
// test window), or of its screen when it has no owner in sight, inside the free area of the
// screen: the rule of every dialog (placeOverOwner).
void CentraForm(QWidget *window);

// Back to an empty chart: one data column, no title and no footnote.
void PulisciGrafico(ChartView *chart);

// Places the chart over the page tabIndex of the tab control, filling it below the tab strip;
// the tab control shows the same page afterwards as before.
void AdattaGraficoAlTab(ChartView *chart, QTabWidget *tab, int tabIndex);
