#pragma once

#include <QString>

// Formats a value with a number pattern of the program ("##0.000", "#0", "0.00"): "0" is a
// required digit, "#" an optional one, "." the place of the decimal character.
// The value is rounded half away from zero on its shortest decimal form (12.125 → "12.13"),
// digits are not grouped, the decimal character is decimalChar (SepDecimale by default) and
// a value shown as zero carries no minus sign. Infinity and NaN give an empty text.
QString FormattaNumero(double value, const QString &pattern);
QString FormattaNumero(double value, const QString &pattern, QChar decimalChar);
