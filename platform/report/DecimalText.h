#pragma once

#include <QString>

// A number shown as text ("12,5", "-0.0625"), shown again with the given number of decimals
// and decimal symbol: rounded half away from zero on its decimal digits, no grouping, no minus
// sign on a value that shows as zero. Either "." or "," is read as the decimal character.
// A text that is not such a number (an empty cell) is returned unchanged; so is every text
// when decimals is negative.
QString reformatDecimalText(const QString &text, int decimals, const QString &symbol);
