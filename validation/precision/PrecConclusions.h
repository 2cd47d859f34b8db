#pragma once

#include <QString>

#include <array>

struct RisultatoPrec;

// The conclusion texts of a repeatability run (lines broken by CR LF): (0) Italian, (1) English,
// each the title, an empty line and the filled template. #1# is n, #2# |P%| in its general form
// with SepDecimale, #3# the standard deviation with pattern (the window's FormatoNumeri).
std::array<QString, 2> ConclusioniPrec(const RisultatoPrec &r, const QString &pattern);
