/*
 * Normalises texts and counts before they are staged and builds the description fields that the
 * report's head prints.
 */
#include "reports/ReportStaging.h"

using namespace Qt::Literals::StringLiterals;

QString TestoStaging(const QString &testo)
{
    return testo.isNull() ? u""_s : testo;
}

QString TestoUnita(const QString &testo)
{
    return TestoStaging(testo.trimmed());
}

int ValoreConteggio(const QString &testo)
{
    const QString t = testo.trimmed();
    qsizetype i = 0;
    // Takes at most nine ASCII digits after trimming, so the number fits in an int: "12a" gives 12
    // and "-3" gives 0.
    while (i < t.size() && i < 9 && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    return i == 0 ? 0 : t.left(i).toInt();
}

CampiStaging CampiDescrizione(const Intestazione &intestazione, bool conUnita)
{
    CampiStaging campi = {
        {u"METODO"_s, TestoStaging(intestazione.metodo)},
        {u"ANALITA"_s, TestoStaging(intestazione.analita)},
        {u"CAMPIONE"_s, TestoStaging(intestazione.campione)},
    };
    if (conUnita)
        campi.append({u"UM"_s, TestoUnita(intestazione.unita)});
    return campi;
}
