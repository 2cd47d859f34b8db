/*
 * Parses a trimmed text as an optional sign, whole digits and an optional fraction after "." or
 * ",", rounds the fraction to the requested decimals by carrying one through the joined digit
 * string, and rebuilds it with the given symbol. Any text that does not parse completely is
 * returned as it was given.
 */
#include "platform/report/DecimalText.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Adds one unit in the last place of a string of decimal digits.
void increment(QString &digits)
{
    // The carry runs from the last digit leftward: "0999" becomes "1000", and an all-nines string
    // such as "99" turns into "00" and then gets a leading 1, giving "100".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = u'0';
    }
    digits.prepend(u'1');
}

} // namespace

QString reformatDecimalText(const QString &text, int decimals, const QString &symbol)
{
    if (decimals < 0)
        return text;
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    QString whole;
    while (i < t.size() && isDigit(t[i]))
        whole += t[i++];
    QString fraction;
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            fraction += t[i++];
    }
    // Leftover characters, or a bare sign or separator such as "-" or ".", mean the text is not a
    // number, so it comes back unchanged.
    if (i != t.size() || (whole.isEmpty() && fraction.isEmpty()))
        return text;

    // Only the first dropped digit decides. With "2.345" and 2 decimals, it looks at '5' and
    // rounds up; the sign is added afterward, so rounding goes half away from zero.
    const bool roundUp = fraction.size() > decimals && fraction[decimals] >= u'5';
    fraction = fraction.left(decimals).leftJustified(decimals, u'0');
    // Whole and fraction are joined so that one carry can cross the decimal point. For example,
    // "9.996" with 2 decimals gives digits "999", incremented to "1000", split into "10" and "00".
    QString digits = whole + fraction;
    if (roundUp)
        increment(digits);
    QString intPart = digits.left(digits.size() - decimals);
    fraction = digits.right(decimals);
    // Leading zeros of the integer part are dropped down to one, and an empty whole part (as in
    // ".5") becomes "0".
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    if (intPart.isEmpty())
        intPart = u"0"_s;

    // zero is tested on the digits after rounding, so "-0.004" with 2 decimals prints "0.00" with
    // no minus sign.
    const bool zero = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
    QString result = (negative && !zero) ? u"-"_s + intPart : intPart;
    if (decimals > 0)
        result += symbol + fraction;
    return result;
}
