#pragma once

#include <QString>

#include <optional>

// The program's number formatting: the patterns of the number formats, the formatting of
// values with them, and the number format of a test window.

// Formats a value with a number pattern of the program ("##0.000", "#0", "0.00"): "0" is a
// required digit, "#" an optional one, "." the place of the decimal character.
// The value is rounded half away from zero on its shortest decimal form (12.125 → "12.13"),
// digits are not grouped, the decimal character is decimalChar (SepDecimale by default) and
// a value shown as zero carries no minus sign. Infinity and NaN give an empty text.
QString FormattaNumero(double value, const QString &pattern);
QString FormattaNumero(double value, const QString &pattern, QChar decimalChar);

// The number FormattaNumero shows for a value: rounded in the same way to the pattern's
// decimals, 0 without a sign; NaN for infinity and NaN.
double ValoreMostrato(double value, const QString &pattern);

// A value in its general form, as a conclusion or a staged text writes it: at most 15
// significant digits, no trailing zeros, no exponent however large or small (1e-7 →
// "0.0000001"), the decimal character decimalChar (SepDecimale by default) and no minus sign
// on zero. Infinity and NaN give an empty text.
QString TestoGenerale(double value);
QString TestoGenerale(double value, QChar decimalChar);

// The number format of a test window: integer digits i (at least 1) and decimals d
// (at least 0), together at most 13.

// The pattern of a format with the given decimal character: i - 1 "#", then "0", then, when
// d is not 0, the decimal character and d "0" ("##0.000" for i = 3, d = 3 and '.').
QString ModelloNumero(int interi, int decimali, QChar separatore = u'.');

// The pattern of the format ("##0.000"), which also becomes the program-wide FormatoCorrente.
QString CreaFormatoNumeri(int interi, int decimali);

// The pattern of a probability: pattern with at least three decimals ("##0.0" → "##0.000"), so
// that 0.05 or 0.017 never reads as "0.1" or "0.0"; a pattern with more keeps them.
QString FormatoProbabilita(const QString &pattern);

// "." for ",", "," for anything else: the grouping character that goes with a decimal one.
QString AltroSeparatore(const QString &separatore);

// The status-bar text of a format: "Formato numeri: Interi 3  Decimali 3".
QString TestoFormatoNumeri(int interi, int decimali);

// The range of a grid's decimal cells: i "0" and i "9", each followed, when d is not 0, by the
// decimal character and d "0" or "9"; the column width in characters is the length of the
// largest value's text plus 0.5.
struct LimitiCella {
    QString minimo;          // "000,00"
    QString massimo;         // "999,99"
    double larghezza = 0;    // 6.5
};
LimitiCella CalcolaLimitiCella(int interi, int decimali, QChar separatore);

// The checks of the number-format dialog's OK on the two fields as typed: the message to show,
// or nothing when the format is accepted. Empty fields are refused first, then a sum of 14 or
// more, then integer digits below 1.
std::optional<QString> ControllaFormatoNumeri(const QString &interi, const QString &decimali);

// The most digits a number format has, integer digits and decimals together.
constexpr int MaxCifreFormato = 13;

// The check of a format against the data it will show: integer digits below richiesti (what the
// window's values need with those decimals) are refused with a message giving the range.
std::optional<QString> ControllaInteriRichiesti(int interi, int decimali, int richiesti);
