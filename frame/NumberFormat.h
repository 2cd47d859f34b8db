#pragma once

#include <QString>

// Formats a value with a number pattern of the program ("##0.000", "#0", "0.00"): "0" is a
// required digit, "#" an optional one, "." the place of the decimal character.
// The value is rounded half away from zero on its shortest decimal form (12.125 → "12.13"),
// digits are not grouped, the decimal character is decimalChar (SepDecimale by default) and
// a value shown as zero carries no minus sign. Infinity and NaN give an empty text.
QString FormattaNumero(double value, const QString &pattern);
QString FormattaNumero(double value, const QString &pattern, QChar decimalChar);

// A value in its general form, as a conclusion or a staged text writes it: at most 15
// significant digits, no trailing zeros, no exponent however large or small (1e-7 →
// "0.0000001"), the decimal character decimalChar (SepDecimale by default) and no minus sign
// on zero. Infinity and NaN give an empty text.
QString TestoGenerale(double value);
QString TestoGenerale(double value, QChar decimalChar);
