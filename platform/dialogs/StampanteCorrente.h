#pragma once

class QPrinter;

// The printer of the program: the one that printer set-up configures and that reports and
// charts print on.
QPrinter &StampanteCorrente();
