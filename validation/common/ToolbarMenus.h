#pragma once

#include <QString>

class FinestraTest;
class PanelStatusBar;
class QAction;
class QToolBar;
class QWidget;

// The toolbar, document commands and status bar that every test window shares.

// Flat toolbar buttons, no divider line.
void MakeFlat(QToolBar *toolbar);

// The buttons from "New" to "Exit" with their images and tooltips, in groups; a window
// without charts has no "PrintGraph". Each button's objectName is "Toolbar1_" and its key.
void CreaToolbar(QToolBar *toolbar, bool conGrafici);

// The button of that key, or nullptr.
QAction *PulsanteToolbar(QToolBar *toolbar, const QString &key);

// Switches the buttons "Save", "Print", "PrintGraph" (where the window has it) and "Sum".
void AbilitaToolbar(QToolBar *toolbar, const QString &codice, bool enable);

// Switches FileSalva, FileSalvaNome, FileStampa, FileStampaGrafico (where the window has
// it), FileImpostaStampante and StrumentiCalcola.
void AbilitaMenu(FinestraTest &window, const QString &codice, bool enable);

// Panels 1 ("DescrBar") and 2 ("StatusBar") share the free width; one raised, centred
// window-switcher panel is added for each MnuMetod caption, in menu order.
void CreaStatusBar(PanelStatusBar *statusBar, FinestraTest &window);

// The key of a Metodi caption: its characters 2 to 5, "Prin" for "Precisione &intermedia...".
QString ChiavePannello(const QString &caption);

// Every window-switcher panel inset while its window is open, raised while it is not.
void AggiornaStatusBar(PanelStatusBar *statusBar);

// True when a test window of that name is open.
bool FormCaricata(const QString &name);

// Every label, button and frame of the window takes its caption as its tooltip, so that a
// result too long for its label can be read in full.
void ImpostaToolTip(QWidget *window);
