#pragma once

#include <cstddef>
#include <span>
#include <vector>

// Deviances (sums of squared deviations) computed from the deviations themselves, never as a
// difference of two sums. Every value is first shifted by an origin c, the first value of the
// data unless the caller gives one (x − c is exact when x and c lie within a factor 2 of each
// other), the means are taken of the shifted values, and the squares of the deviations from
// those means are added up, value by value in the order given. Values that share many leading
// digits keep their scatter whole: the shift removes the common digits before any sum is formed.
// A caller that compares these means with those of another routine passes both the same origin.
//
// Each deviance follows the zero rule of stats/Devianza.h. A value or an origin that is not a
// finite number gives NaN results, for the caller to refuse.

// A sample about its mean.
struct SommeCampione {
    std::size_t n = 0;         // number of values
    double origine = 0;        // c: the first value (0 for no values)
    double mediaScostata = 0;  // the mean of x − c; 0 for no values
    double devianza = 0;       // Σ (x − c − mediaScostata)²; zero rule: every value equal
};

// The mean (as a shift) and the deviance of the values; no values give zeros.
SommeCampione DevianzaCampione(std::span<const double> valori);

// The one-way analysis of variance of values in groups of any sizes.
struct DevianzeUnaVia {
    std::size_t N = 0;                    // number of values
    double origine = 0;                   // c, subtracted from every value
    double mediaScostata = 0;             // ȳ − c: the mean of all shifted values
    std::vector<std::size_t> numerosita;  // nⱼ, one per group
    std::vector<double> medieScostate;    // ȳⱼ − c, one per group; 0 for a group without values
    double SSt = 0;  // Σ (y − ȳ)²; zero rule: every value equal
    double SSb = 0;  // Σ nⱼ (ȳⱼ − ȳ)², from the shifted means; zero rule: the group means equal
    double SSe = 0;  // Σ (y − ȳⱼ)²; zero rule: every group's values equal
};

// valori[i] belongs to group gruppo[i], 0 to gruppi − 1; the two spans have the same size.
// Differences of means (ȳⱼ − ȳ, ȳ₁ − ȳ₂) are to be taken from the shifted means, which keep
// the digits the common part of the values would take. A group index out of range or spans of
// different sizes give NaN deviances. A group without values adds nothing.
DevianzeUnaVia DevianzeGruppi(std::span<const double> valori, std::span<const std::size_t> gruppo,
                              std::size_t gruppi, double origine);
// The same about the first value.
DevianzeUnaVia DevianzeGruppi(std::span<const double> valori, std::span<const std::size_t> gruppo,
                              std::size_t gruppi);

// The same for values laid out as a grid is, row by row: replicate i of group j at
// i·gruppi + j (groups in columns); the size of `valori` a multiple of `gruppi`.
DevianzeUnaVia DevianzeGriglia(std::span<const double> valori, std::size_t gruppi, double origine);
DevianzeUnaVia DevianzeGriglia(std::span<const double> valori, std::size_t gruppi);
