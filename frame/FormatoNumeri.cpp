/*
 * Builds the texts of a window's number format: the pattern from integer digits and decimals, the
 * status-bar label, the range and width of a decimal cell, and the check of the dialog's two
 * fields. CreaFormatoNumeri also stores its pattern in the program-wide FormatoCorrente, so later
 * readers of that setting see the last format created.
 */
#include "frame/FormatoNumeri.h"

#include "frame/Define.h"

using namespace Qt::Literals::StringLiterals;

QString ModelloNumero(int interi, int decimali, QChar separatore)
{
    // Example: interi 3, decimali 2 and '.' give "##0.00"; interi 0 or 1 still gives a single "0".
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
    // The width counts the separator too: 3 and 2 with ',' give "999,99", 6 characters, width 6.5.
    limiti.larghezza = limiti.massimo.size() + 0.5;
    return limiti;
}

namespace {

// The value of a field of digits only; a number too long to hold counts as very large.
qint64 valoreCampo(const QString &text)
{
    const QString digits = text.trimmed();
    // Ten or more characters, like any text toLongLong rejects, become 999999999, which the sum
    // test below then refuses.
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
    // Example: 8 and 6 sum to 14 and are refused, while 7 and 6 pass; the sum is tested before the
    // integer minimum.
    if (i + d >= 14)
        return u"La somma di interi e decimali non puo' eccedere 13"_s;
    if (i < 1)
        return u"Il valore degli interi deve essere > 0"_s;
    return std::nullopt;
}
