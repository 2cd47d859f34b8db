#pragma once

// The status bar and wiring part of the test-window kit. This header declares CampoDimensione,
// a size field and its rules. FinestraTestStato.cpp defines the FinestraTest members of the
// status bar, the window switch and the wiring of the controls: MnuMetod_Click, AttivaMetodo,
// StatusBar1_PanelClick and _PanelDblClick, applicaInSospeso and the size fields' rules (their
// guard, their refusal and its allowed range), the collega* routines, impostaDescrizione,
// eventFilter and applicaFormatoNumeri (FinestraTest.h). Form_Activate and the keyboard's
// routines are in FinestraTestTastiera.cpp.

#include <QString>

#include <functional>

class QLineEdit;

// A size field of a test window: a two-digit field whose value sets the grid's size.
struct CampoDimensione {
    QLineEdit *campo = nullptr;
    int minimo = 1;
    int massimo = 99;
    // True: every change of the text applies a valid value; false: every key release does.
    bool applicaAlCambio = true;
    // The grid's size along this field.
    std::function<int()> dimensioneAttuale;
    // Set when a value out of range is left; empty: the grid's current size, with a beep.
    QString valoreRipristino;
};
