/*
 * Computes deviances for one sample and for a one-way layout in two passes. The first pass adds
 * the values less the origin to get the shifted means, and the second adds the squares of each
 * shifted value's distance from those means. DevianzeGruppi does the grouped work; one overload
 * takes the first value as origin, and DevianzeGriglia builds the group indices of a column-wise
 * grid and hands over to it. Each deviance goes through Devianza with a flag saying whether the
 * data meet its zero rule.
 */
#include "stats/SommeCentrate.h"

#include "stats/Devianza.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool tuttiFiniti(std::span<const double> valori)
{
    return std::all_of(valori.begin(), valori.end(), [](double x) { return std::isfinite(x); });
}

} // namespace

SommeCampione DevianzaCampione(std::span<const double> valori)
{
    SommeCampione s;
    s.n = valori.size();
    if (valori.empty())
        return s;
    // Any NaN or infinity makes every result NaN, though n is still set.
    if (!tuttiFiniti(valori)) {
        s.origine = s.mediaScostata = s.devianza = NaN;
        return s;
    }
    // With the first value as origin, the values 1000.1, 1000.2 and 1000.3 add 0, about 0.1 and
    // about 0.2 instead of numbers near 3000.
    s.origine = valori.front();
    double somma = 0;
    for (const double x : valori)
        somma = somma + (x - s.origine);
    s.mediaScostata = somma / double(s.n);
    double devianza = 0;
    for (const double x : valori) {
        const double d = (x - s.origine) - s.mediaScostata;
        devianza = devianza + d * d;
    }
    // ValoriUguali tells Devianza whether every value is equal, the case its zero rule covers.
    s.devianza = Devianza(devianza, ValoriUguali(valori));
    return s;
}

DevianzeUnaVia DevianzeGruppi(std::span<const double> valori, std::span<const std::size_t> gruppo,
                              std::size_t gruppi, double origine)
{
    DevianzeUnaVia r;
    // N, one zero count per group and one zero mean per group are set before any check, so even a
    // NaN result has vectors of size gruppi.
    r.N = valori.size();
    r.numerosita.assign(gruppi, 0);
    r.medieScostate.assign(gruppi, 0.0);
    if (gruppo.size() != valori.size() || !tuttiFiniti(valori) || !std::isfinite(origine)) {
        r.SSt = r.SSb = r.SSe = NaN;
        return r;
    }
    // Every index is checked before anything is added, so gruppi of 0 with one or more values
    // fails here.
    for (const std::size_t j : gruppo) {
        if (j >= gruppi) {
            r.SSt = r.SSb = r.SSe = NaN;
            return r;
        }
    }
    // With no values every deviance and mean stays 0, and origine stays 0 whatever origin was
    // passed.
    if (valori.empty())
        return r;

    // The shifted sums of each group and of all values; whether each group is constant.
    r.origine = origine;
    std::vector<double> somme(gruppi, 0.0);
    std::vector<double> sommeValori(gruppi, 0.0);
    std::vector<double> primoValore(gruppi, 0.0);
    bool gruppiCostanti = true;
    double somma = 0;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        const std::size_t j = gruppo[i];
        const double y = valori[i] - r.origine;
        // The first raw value of each group is its reference: any later value that differs marks
        // the groups as not all constant, which decides the zero rule for SSe.
        if (r.numerosita[j] == 0)
            primoValore[j] = valori[i];
        else if (valori[i] != primoValore[j])
            gruppiCostanti = false;
        ++r.numerosita[j];
        somme[j] = somme[j] + y;
        // The unshifted sums serve only the test of equal group means below.
        sommeValori[j] = sommeValori[j] + valori[i];
        somma = somma + y;
    }
    r.mediaScostata = somma / double(r.N);
    for (std::size_t j = 0; j < gruppi; ++j) {
        // An empty group keeps the mean 0, which the loop below never reads, since no value
        // carries that group's index.
        if (r.numerosita[j] > 0)
            r.medieScostate[j] = somme[j] / double(r.numerosita[j]);
    }

    // The squares of the deviations, about the grand mean and about each group's mean.
    double SSt = 0, SSe = 0;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        const double y = valori[i] - r.origine;
        const double dt = y - r.mediaScostata;
        const double de = y - r.medieScostate[gruppo[i]];
        SSt = SSt + dt * dt;
        SSe = SSe + de * de;
    }
    // The group means are equal, compared as values, when they come out equal either from the
    // shifted values or from the values as they are (0.3 and 0.5 against 0.4 and 0.4: the shifts
    // 0.2 and 0.1 are not exact, the sums 0.8 are).
    double SSb = 0;
    bool scostateUguali = true, valoriUguali = true;
    // primo holds the first group with values; gruppi means none has been found yet.
    std::size_t primo = gruppi;
    for (std::size_t j = 0; j < gruppi; ++j) {
        if (r.numerosita[j] == 0)
            continue;
        const double d = r.medieScostate[j] - r.mediaScostata;
        SSb = SSb + double(r.numerosita[j]) * (d * d);
        if (primo == gruppi) {
            primo = j;
            continue;
        }
        scostateUguali = scostateUguali && r.medieScostate[j] == r.medieScostate[primo];
        valoriUguali = valoriUguali
                       && sommeValori[j] / double(r.numerosita[j])
                              == sommeValori[primo] / double(r.numerosita[primo]);
    }
    const bool medieUguali = scostateUguali || valoriUguali;
    r.SSt = Devianza(SSt, ValoriUguali(valori));
    r.SSb = Devianza(SSb, medieUguali);
    r.SSe = Devianza(SSe, gruppiCostanti);
    return r;
}

DevianzeUnaVia DevianzeGruppi(std::span<const double> valori, std::span<const std::size_t> gruppo,
                              std::size_t gruppi)
{
    return DevianzeGruppi(valori, gruppo, gruppi, valori.empty() ? 0 : valori.front());
}

DevianzeUnaVia DevianzeGriglia(std::span<const double> valori, std::size_t gruppi, double origine)
{
    std::vector<std::size_t> gruppo(valori.size());
    // With gruppi 3, value 7 goes to group 1; gruppi 0 sends every value to index 0, which the
    // range check turns into NaN.
    for (std::size_t i = 0; i < valori.size(); ++i)
        gruppo[i] = gruppi == 0 ? 0 : i % gruppi;
    return DevianzeGruppi(valori, gruppo, gruppi, origine);
}

DevianzeUnaVia DevianzeGriglia(std::span<const double> valori, std::size_t gruppi)
{
    return DevianzeGriglia(valori, gruppi, valori.empty() ? 0 : valori.front());
}
