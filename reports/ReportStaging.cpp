#include "reports/ReportStaging.h"

using namespace Qt::Literals::StringLiterals;

QString TestoStaging(const QString &testo)
{
    return testo.isNull() ? u""_s : testo;
}

QString TestoDescrizione(const QString &testo)
{
    constexpr qsizetype Lunghezza = 50;
    qsizetype n = std::min(testo.size(), Lunghezza);
    // A character outside the basic plane is kept whole or left out whole.
    if (n < testo.size() && n > 0 && testo[n - 1].isHighSurrogate())
        --n;
    return TestoStaging(testo.left(n));
}

QString TestoUnita(const QString &testo)
{
    return TestoStaging(testo.trimmed());
}

int ValoreConteggio(const QString &testo)
{
    const QString t = testo.trimmed();
    qsizetype i = 0;
    while (i < t.size() && i < 9 && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

CampiStaging CampiDescrizione(const Intestazione &intestazione, bool conUnita)
{
    CampiStaging campi = {
        {u"METODO"_s, TestoDescrizione(intestazione.metodo)},
        {u"ANALITA"_s, TestoDescrizione(intestazione.analita)},
        {u"CAMPIONE"_s, TestoDescrizione(intestazione.campione)},
    };
    if (conUnita)
        campi.append({u"UM"_s, TestoUnita(intestazione.unita)});
    return campi;
}
