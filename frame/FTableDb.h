#pragma once

#include "stats/TabellaF.h"

#include <QString>

#include <functional>

// The table of critical F values read from the program's database: one read-only connection per
// lookup, opened on the path the provider gives at that moment and closed before returning.
class FTableDb final : public TabellaF
{
public:
    explicit FTableDb(std::function<QString()> databasePath);

    // A missing file, a missing table or column, or a VAL_F that is empty or not a number
    // gives Esito::Illeggibile.
    Risultato lookup(std::int16_t g1, std::int16_t g2) override;

private:
    std::function<QString()> m_databasePath;
};
