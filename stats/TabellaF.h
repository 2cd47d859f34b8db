#pragma once

#include <cstdint>
#include <memory>

// The table of critical F values (TabF): VAL_F = F(0.95; GDL_1, GDL_2) by pairs of degrees of
// freedom. ValoreF reads it through the one installed implementation, so the statistical
// routines know nothing of the database that holds it.
class TabellaF
{
public:
    enum class Esito {
        Trovato,      // a row matched; its VAL_F is in `valF`
        NessunaRiga,  // the table holds no such pair
        Illeggibile,  // the database or the table cannot be read, or VAL_F is empty
    };
    struct Risultato {
        Esito esito = Esito::Illeggibile;
        double valF = 0;
    };

    virtual ~TabellaF() = default;
    // VAL_F of the first row with GDL_1 = g1 and GDL_2 = g2; shows no message.
    virtual Risultato lookup(std::int16_t g1, std::int16_t g2) = 0;
};

// The installed table, or nullptr before one is installed.
TabellaF *tabellaF();
// Installs the table ValoreF reads; returns the one it replaces.
std::unique_ptr<TabellaF> setTabellaF(std::unique_ptr<TabellaF> tabella);
