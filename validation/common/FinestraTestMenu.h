#pragma once

// The menu and toolbar part of the test-window kit. This header declares ParametriFinestra,
// what the windows differ in as far as the frame is concerned. FinestraTestMenu.cpp defines
// the FinestraTest members of the menus and the toolbar: creaMenu, creaFinestre,
// riempiMenuFinestre, Toolbar1_ButtonClick and Modifica_Click (FinestraTest.h).

#include <QKeySequence>
#include <QString>
#include <QStringList>

// What the test windows differ in, as far as the frame is concerned.
struct ParametriFinestra {
    QString codice;                  // CodiceMetodo: "LIMI", "TARA", ...
    QStringList metodi;              // captions of MnuMetod(0) to MnuMetod(5)
    QStringList finestreMetodi;      // the window each of them shows ("Spec", "Tara", ...)
    QKeySequence tastoCancella;      // shortcut of "Ca&ncella": Ctrl+X or Del
    QString captionFileCancella;     // the hidden "Canc&ella..." item
    bool fileLinea2Visibile = true;  // the separators around the hidden item
    bool fileLinea3Visibile = false;
    // A window with charts has "Stampa &grafico..." and the toolbar key "PrintGraph".
    bool conGrafici = true;
    // "C&oncentrazioni..." in "&Strumenti": absent, present, or present but hidden and disabled.
    enum class Concentrazioni { Assente, Presente, Nascosta };
    Concentrazioni concentrazioni = Concentrazioni::Assente;
    // What empties panel "DescrBar" on the tab control SSTab1: the pointer moving over it (its
    // tabs and its free area), a double click of its tab strip, or nothing.
    enum class DescrizioneSchede { AlPassaggio, AlDoppioClic, Nessuna };
    DescrizioneSchede descrizioneSchede = DescrizioneSchede::AlPassaggio;
};
