/*
 * Looks up a critical F value by its two degrees of freedom. Each lookup opens a fresh read-only
 * connection on the path the provider returns at that moment, then sorts the first matching row
 * into found, no row or unreadable.
 */
#include "frame/FTableDb.h"

#include "platform/db/Database.h"

#include <cmath>
#include <utility>

using namespace Qt::Literals::StringLiterals;

FTableDb::FTableDb(std::function<QString()> databasePath) : m_databasePath(std::move(databasePath))
{
}

TabellaF::Risultato FTableDb::lookup(std::int16_t g1, std::int16_t g2)
{
    Database db(m_databasePath(), Database::Mode::ReadOnly);
    const auto rows = db.select(u"SELECT VAL_F FROM TabF WHERE GDL_1 = ? AND GDL_2 = ? LIMIT 1"_s,
                                {int(g1), int(g2)});
    if (!rows)
        return {Esito::Illeggibile, 0};
    if (rows->isEmpty())
        return {Esito::NessunaRiga, 0};
    const QVariant value = rows->first().value(0);
    bool ok = false;
    const double valF = value.toDouble(&ok);
    // A NULL, text that is not a number, or an infinite or NaN value counts as unreadable, never
    // as 0.
    if (value.isNull() || !ok || !std::isfinite(valF))
        return {Esito::Illeggibile, 0};
    return {Esito::Trovato, valF};
}
