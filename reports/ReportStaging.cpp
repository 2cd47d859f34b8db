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

CampiStaging CampiDescrizione(const QString &metodo, const QString &analita,
                              const QString &campione)
{
    return {
        {u"METODO"_s, TestoDescrizione(metodo)},
        {u"ANALITA"_s, TestoDescrizione(analita)},
        {u"CAMPIONE"_s, TestoDescrizione(campione)},
    };
}

CampiStaging CampiDescrizione(const QString &metodo, const QString &analita,
                              const QString &campione, const QString &unita)
{
    CampiStaging campi = CampiDescrizione(metodo, analita, campione);
    campi.append({u"UM"_s, TestoUnita(unita)});
    return campi;
}
