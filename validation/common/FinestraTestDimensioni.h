#pragma once

// The size fields of the test-window kit. This header declares CampoDimensione, a size field
// and its rules; FinestraTestDimensioni.cpp defines the FinestraTest members that keep them: a
// valid size applied, a size the field refuses refused before anything else takes the keyboard
// (the guard, the tabs' gate, the late refusal of a focus-out, the check every command runs
// first), the size the document has put back, and the allowed range shown at the field.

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
    // The grid's size along this field: what a refusal puts back, so that no value typed into
    // the grid is dropped from the document.
    std::function<int()> dimensioneAttuale;
    // A refusal beeps.
    bool avvisoSonoro = true;
};
