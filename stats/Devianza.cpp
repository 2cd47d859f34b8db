/*
 * Implements the data checks and the clamp of the zero rule for deviances.
 */
#include "stats/Devianza.h"

bool ValoriUguali(std::span<const double> valori)
{
    for (double v : valori) {
        if (v != valori.front())
            return false;
    }
    return true;
}

bool GruppiCostanti(std::span<const double> valori, std::size_t gruppi)
{
    if (gruppi == 0)
        return true;
    for (std::size_t i = gruppi; i < valori.size(); ++i) {
        // Value i belongs to group i % gruppi and is compared with that group's first value. With
        // 3 groups, value 7 is checked against value 1.
        if (valori[i] != valori[i % gruppi])
            return false;
    }
    return true;
}

double Devianza(double calcolata, bool zeroDaiDati)
{
    if (zeroDaiDati || calcolata <= 0)
        return 0;
    return calcolata;
}
