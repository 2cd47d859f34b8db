/*
 * Formats numbers with the program's patterns by working on decimal digit strings rather than on
 * binary doubles. A value becomes its shortest fixed decimal text, split at the point, rounded by
 * hand half away from zero and trimmed to the pattern's required and optional digits.
 * ValoreMostrato repeats that rounding to give back the number shown. TestoGenerale writes up to
 * 15 significant digits with no exponent. The rest builds and checks a window's number format.
 */
#include "frame/NumberFormat.h"

#include "frame/Define.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Pattern {
    int minIntegerDigits = 0; // the "0" before the decimal place
    int requiredDecimals = 0; // the "0" after it
    int optionalDecimals = 0; // the "#" after it
};

// Only the first '.' splits the pattern. Every '0' before it is a required integer digit, and
// after it '0' and '#' are counted apart, their order ignored: "##0.0#" gives 1, 1, 1.
Pattern parse(const QString &pattern)
{
    Pattern p;
    const qsizetype dot = pattern.indexOf(u'.');
    const QString integer = dot < 0 ? pattern : pattern.left(dot);
    const QString fraction = dot < 0 ? QString() : pattern.mid(dot + 1);
    p.minIntegerDigits = int(integer.count(u'0'));
    p.requiredDecimals = int(fraction.count(u'0'));
    p.optionalDecimals = int(fraction.count(u'#'));
    return p;
}

// The shortest decimal digits of |value|, split at the decimal point.
void decimalDigits(double value, std::string &integer, std::string &fraction)
{
    // Fixed format with no precision gives the shortest digits that read back as the same double,
    // so 0.1 yields "0.1" and 12.125 yields "12.125". 400 characters hold the fixed form of any
    // finite double, the smallest subnormal included.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed);
    const std::string text(buffer, result.ptr);
    const auto dot = text.find('.');
    integer = dot == std::string::npos ? text : text.substr(0, dot);
    fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
}

// Rounds the digits half away from zero to the given number of decimals.
void roundDigits(std::string &integer, std::string &fraction, int decimals)
{
    // With too few digits the fraction is padded with zeros and nothing rounds: "5" to 3 decimals
    // becomes "500".
    if (int(fraction.size()) <= decimals) {
        fraction.append(decimals - fraction.size(), '0');
        return;
    }
    // Only the first dropped digit decides, applied to the magnitude, hence half away from zero:
    // "675" to 2 decimals sees '5' and rounds up.
    const bool up = fraction[decimals] >= '5';
    fraction.resize(decimals);
    if (!up)
        return;
    // The carry runs through integer and fraction digits together, and an all-nines string gains a
    // leading 1. Example: 9.996 to 2 decimals gives "999", then "1000", split from the end into
    // "10" and "00".
    std::string digits = integer + fraction;
    int i = int(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            break;
        }
    }
    if (i < 0)
        digits.insert(digits.begin(), '1');
    integer = digits.substr(0, digits.size() - decimals);
    fraction = digits.substr(digits.size() - decimals);
}

// The digits of |value| rounded half away from zero to the pattern's decimals; the pattern.
Pattern roundedDigits(double value, const QString &pattern, std::string &integer,
                      std::string &fraction)
{
    const Pattern p = parse(pattern);
    decimalDigits(value, integer, fraction);
    roundDigits(integer, fraction, p.requiredDecimals + p.optionalDecimals);
    return p;
}

} // namespace

QString FormattaNumero(double value, const QString &pattern)
{
    return FormattaNumero(value, pattern, CarattereDecimale());
}

QString FormattaNumero(double value, const QString &pattern, QChar decimalChar)
{
    if (!std::isfinite(value))
        return {};
    std::string integer, fraction;
    const Pattern p = roundedDigits(value, pattern, integer, fraction);

    // Optional decimals drop their trailing zeros.
    while (int(fraction.size()) > p.requiredDecimals && fraction.back() == '0')
        fraction.pop_back();
    // Leading zeros go, down to the required integer digits.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    // Example: 0.5 with "#0.0#" rounds to "0" and "50". The optional trailing 0 goes, leaving "5";
    // the integer "0" is erased and padded back to one digit, giving "0.5".
    if (int(integer.size()) < p.minIntegerDigits)
        integer.insert(0, p.minIntegerDigits - integer.size(), '0');

    // Zero is judged on the rounded digits, so -0.004 with "0.00" prints "0.00", not "-0.00".
    const bool zero = integer.find_first_not_of('0') == std::string::npos
                      && fraction.find_first_not_of('0') == std::string::npos;
    QString text = QString::fromStdString(integer);
    if (!fraction.empty())
        text += decimalChar + QString::fromStdString(fraction);
    if (value < 0 && !zero)
        text.prepend(u'-');
    return text;
}

double ValoreMostrato(double value, const QString &pattern)
{
    if (!std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    std::string integer, fraction;
    roundedDigits(value, pattern, integer, fraction);
    // The digits are rebuilt with '.' whatever the decimal character, since from_chars reads only
    // '.'. The sign returns unless the result is 0: -2.675 with "0.00" gives -2.68.
    const std::string digits = fraction.empty() ? integer : integer + '.' + fraction;
    double shown = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shown);
    return value < 0 && shown != 0 ? -shown : shown;
}

QString TestoGenerale(double value)
{
    return TestoGenerale(value, CarattereDecimale());
}

QString TestoGenerale(double value, QChar decimalChar)
{
    if (!std::isfinite(value))
        return {};
    // -0.0 also compares equal to 0 here, so it prints "0" with no sign.
    if (value == 0)
        return u"0"_s;
    // The 15 significant digits and the decimal exponent of the first one.
    char buffer[64];
    // Precision 14 after the point gives 15 significant digits. 123.45 gives
    // "1.23450000000000e+02", so the digits without the point become "12345" once trailing zeros
    // go, with exponent 2.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    const int exponent = std::stoi(text.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string integer, fraction;
    // A negative exponent puts -exponent - 1 zeros before the digits: 1e-7 gives six zeros then
    // "1", that is "0.0000001".
    if (exponent < 0) {
        integer = "0";
        fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (std::size_t(exponent) + 1 >= digits.size()) {
        integer = digits + std::string(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        integer = digits.substr(0, std::size_t(exponent) + 1);
        fraction = digits.substr(std::size_t(exponent) + 1);
    }
    QString out = QString::fromStdString(integer);
    if (!fraction.empty())
        out += decimalChar + QString::fromStdString(fraction);
    if (value < 0)
        out.prepend(u'-');
    return out;
}

QString ModelloNumero(int interi, int decimali, QChar separatore)
{
    QString pattern = QString(qMax(interi - 1, 0), u'#') + u'0';
    if (decimali > 0)
        pattern += separatore + QString(decimali, u'0');
    return pattern;
}

QString CreaFormatoNumeri(int interi, int decimali)
{
    define().FormatoCorrente = ModelloNumero(interi, decimali);
    return define().FormatoCorrente;
}

QString FormatoProbabilita(const QString &pattern)
{
    // Every character after the first '.' counts as a decimal. "##0.0" has 1, so it becomes
    // "##0.000"; "#0" becomes "#0.000"; "0.0000" is kept.
    constexpr qsizetype MinDecimali = 3;
    const qsizetype punto = pattern.indexOf(u'.');
    const qsizetype decimali = punto < 0 ? 0 : pattern.size() - punto - 1;
    if (decimali >= MinDecimali)
        return pattern;
    return (punto < 0 ? pattern : pattern.left(punto)) + u'.' + QString(MinDecimali, u'0');
}

QString AltroSeparatore(const QString &separatore)
{
    return separatore == u","_s ? u"."_s : u","_s;
}

QString TestoFormatoNumeri(int interi, int decimali)
{
    return u"Formato numeri: Interi "_s + QString::number(interi) + u"  Decimali "_s
           + QString::number(decimali);
}

LimitiCella CalcolaLimitiCella(int interi, int decimali, QChar separatore)
{
    LimitiCella limiti;
    limiti.minimo = QString(interi, u'0');
    limiti.massimo = QString(interi, u'9');
    if (decimali > 0) {
        limiti.minimo += separatore + QString(decimali, u'0');
        limiti.massimo += separatore + QString(decimali, u'9');
    }
    limiti.larghezza = limiti.massimo.size() + 0.5;
    return limiti;
}

namespace {

// The value of a field of digits only; a number too long to hold counts as very large.
qint64 valoreCampo(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.size() > 9)
        return 999'999'999;
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? value : 999'999'999;
}

} // namespace

std::optional<QString> ControllaFormatoNumeri(const QString &interi, const QString &decimali)
{
    if (interi.trimmed().isEmpty() || decimali.trimmed().isEmpty())
        return u"Inserire il numero degli interi e il numero dei decimali"_s;
    const qint64 i = valoreCampo(interi);
    const qint64 d = valoreCampo(decimali);
    // Example: 8 and 5 make 13 and pass; 8 and 6 make 14 and are refused. Since the sum comes
    // first, 0 and 20 report the sum, not the integers.
    if (i + d > MaxCifreFormato)
        return u"La somma di interi e decimali non puo' eccedere %1"_s.arg(MaxCifreFormato);
    if (i < 1)
        return u"Il valore degli interi deve essere > 0"_s;
    return std::nullopt;
}

std::optional<QString> ControllaInteriRichiesti(int interi, int decimali, int richiesti)
{
    // Example: richiesti 5 with 2 decimals asks for 5 to 11 integers. With 10 decimals only 3
    // remain, so the message asks for 5 to 13 integers with at most 8 decimals.
    if (interi >= richiesti)
        return std::nullopt;
    const QString dati = u"I dati della finestra hanno valori con %1 cifre intere: "_s.arg(richiesti);
    if (MaxCifreFormato - decimali >= richiesti)
        return dati + u"il numero degli interi deve essere compreso tra %1 e %2."_s
                          .arg(richiesti)
                          .arg(MaxCifreFormato - decimali);
    return dati + u"il numero degli interi deve essere compreso tra %1 e %2, con al più %3 decimali."_s
                      .arg(richiesti)
                      .arg(MaxCifreFormato)
                      .arg(MaxCifreFormato - richiesti);
}
