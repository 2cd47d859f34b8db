#pragma once

#include <functional>

// The messages the statistical routines have for the user. The routines only report which one;
// the program installs a handler that shows it (the routines link no windows).
enum class AvvisoStatistica {
    TabellaFIlleggibile,  // ValoreF: the table of critical F values cannot be read
};

using GestoreAvvisi = std::function<void(AvvisoStatistica)>;

// Installs the handler; returns the one it replaces. Without a handler nothing is shown.
GestoreAvvisi setGestoreAvvisi(GestoreAvvisi gestore);

// Hands the message to the installed handler, which returns once the user has seen it.
void MostraAvviso(AvvisoStatistica avviso);
