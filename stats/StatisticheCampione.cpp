/*
 * Computes plain sample statistics. StatisticheBase takes the sum from SommaArray and the deviance
 * from DevianzaCampione, IntervalloConfidenza derives a truncated half width, and DensitaNormale
 * evaluates the bell curve. numeroValori caps the count at 16 bits and turns larger samples into
 * 0, so the routines' range tests reject them.
 */
#include "stats/StatisticheCampione.h"

#include "stats/SommeCentrate.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The sample size as these routines hold it: a 16-bit count; 0 when it does not fit.
std::int16_t numeroValori(std::span<const double> valori)
{
    return valori.size() <= std::size_t(std::numeric_limits<std::int16_t>::max())
               ? std::int16_t(valori.size())
               : std::int16_t(0);
}

} // namespace

double SommaArray(std::span<const double> valori)
{
    double somma = 0;
    for (const double x : valori)
        somma = somma + x;
    return somma;
}

bool StatisticheBase(std::span<const double> valori, Statistiche &out)
{
    const std::int16_t n = numeroValori(valori);
    if (n < 2) {
        out = {NaN, NaN, NaN};
        return true;
    }
    const double media = SommaArray(valori) / n;
    // The mean is tested before any field is written, so a zero mean leaves out untouched; the CV
    // would otherwise divide by it.
    if (media == 0)
        return false;
    const double varianza = DevianzaCampione(valori).devianza / (n - 1);
    out.media = media;
    out.varianza = varianza;
    out.cv = std::sqrt(varianza) * 100 / media;
    return true;
}

IntervalloMedia IntervalloConfidenza(std::span<const double> valori, double media, double sd,
                                     [[maybe_unused]] double cv, double t, int decimali)
{
    const std::int16_t n = numeroValori(valori);
    if (n < 1)
        return {NaN, NaN, NaN, NaN};
    // 10^d, exact; beyond 15 decimals a double has no digit left to cut.
    double scala = 1000;
    for (int d = 3; d < decimali && d < 15; ++d)
        scala *= 10;
    double h = sd * t / std::sqrt(n);
    // floor cuts toward minus infinity: h = 0.12349 at scale 1000 becomes 0.123.
    h = std::floor(h * scala) / scala;
    double p = NaN;
    if (media != 0) {
        p = (sd * t * 100) / (std::sqrt(n) * media);
        p = std::floor(p * 1000) / 1000;
    }
    IntervalloMedia risultato;
    risultato.superiore = h + media;
    risultato.inferiore = media - h;
    risultato.ampiezza = h + h;
    risultato.semiampiezzaPercento = p;
    return risultato;
}

double DensitaNormale(double x, double media, double sd)
{
    if (sd == 0)
        return 0;
    return std::exp(-std::pow(x - media, 2) / (std::pow(sd, 2) + std::pow(sd, 2)))
           / (std::sqrt(6.283186) * sd);
}
