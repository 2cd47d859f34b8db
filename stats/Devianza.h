#pragma once

#include <cstddef>
#include <span>

// The zero rule, which every analysis of variance applies to a deviance (a sum of squared
// deviations; stats/SommeCentrate.h, stats/ProdottiCentrati.h and the calculations that use
// them refer to it here). A deviance is a sum of squares of deviations from a mean, and a mean
// comes out of a division: the mean of equal values with decimals can miss the value by a unit
// in the last place (three times 0.1 gives a mean one unit above 0.1), and the squares then
// leave a residue a hair above 0 where the data hold no scatter at all. Values shifted by one
// of themselves turn equal values into zeros, whose deviance is 0 without the rule; the means
// of groups, or of values shifted by another origin, still need it. The data, not a tolerance,
// decide when a deviance is 0:
//  - a deviance is exactly 0 when the data make it so (every value of the sample, or of each
//    group, equal, compared as values);
//  - a deviance that rounding leaves below 0 counts as 0;
//  - any other value stands as computed, however small beside the data.

// True when every value equals the first (compared as values); true for no values or one.
bool ValoriUguali(std::span<const double> valori);

// True when, in each of the `gruppi` groups, every value is equal. The values are laid out as
// a grid is, row by row: replicate i of group j at i·gruppi + j (groups in columns).
// True for no groups; the size of `valori` must be a multiple of `gruppi`.
bool GruppiCostanti(std::span<const double> valori, std::size_t gruppi);

// The deviance to use: 0 when `zeroDaiDati` (the data make it 0) or when `calcolata` < 0,
// otherwise `calcolata` as it is. A NaN stays NaN, for the caller to refuse.
double Devianza(double calcolata, bool zeroDaiDati);
