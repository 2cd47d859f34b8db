#pragma once

#include "validation/calibration/TaraCalc.h"

#include <QString>

// The conclusion text of the linearity test in one language (0 Italian, 1 English): the title
// block, the first template and, when the discriminating ability is not 0, the second, with
// the placeholders filled from the run; lines joined by CR LF.
// formato is the current number format, unita the unit of the concentrations as typed.
QString ConclusioniTaratura(const RisultatoTara &r, const QString &formato, const QString &unita,
                            int lingua);

// The equation of the line: "Y = 1.234 - 0.567 X".
QString EquazioneRetta(double a, double b, const QString &formato);
