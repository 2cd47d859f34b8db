#pragma once

#include <cstddef>
#include <span>

// The centred sums of squares and cross products of two paired series x and y. Every value is
// first shifted by the origin of its series, by default its first value (exact when the two are
// within a factor 2 of each other, so values that share many leading digits lose none of the
// rest); the sums are then sums of the squares and products of the deviations of the shifted
// values from their means, never a difference of two sums. No limit on the number of values.
// The zero rule of stats/Devianza.h is the caller's to apply.
struct ProdottiCentrati {
    std::size_t n = 0;         // number of pairs
    double sommaX = 0;         // Σx, added from the first value to the last
    double sommaY = 0;         // Σy, likewise
    double mediaX = 0;         // Σx / n: the mean as it is shown
    double mediaY = 0;         // Σy / n
    double origineX = 0;       // the origin of x, subtracted from every x
    double origineY = 0;       // the origin of y, subtracted from every y
    double mediaScostataX = 0; // mean of x - origineX: differences of means are taken from these
    double mediaScostataY = 0; // mean of y - origineY
    double SSxx = 0;           // Σ (x - x̄)², from the shifted values; ≥ 0
    double SSyy = 0;           // Σ (y - ȳ)², likewise; ≥ 0
    double SSxy = 0;           // Σ (x - x̄)·(y - ȳ), likewise
};

// The sums of the pairs (x[i], y[i]) about the origins given; x and y have the same size.
// No values: every field 0. Equal values in a series give a sum of squares of exactly 0 when its
// origin is one of them (every shifted value is then 0).
ProdottiCentrati CalcolaProdottiCentrati(std::span<const double> x, std::span<const double> y,
                                         double origineX, double origineY);

// The same about the first value of each series.
ProdottiCentrati CalcolaProdottiCentrati(std::span<const double> x, std::span<const double> y);
