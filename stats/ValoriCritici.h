#pragma once

#include <cstdint>

// Critical values and tail probabilities of the significance tests, always at P = 0.05.
// Degrees of freedom are 16-bit integers, as are the differences, sums and the products 9·df
// formed from them; the arithmetic runs in the order written in the .cpp, so the results
// reproduce to the last digit.
//
// A quiet NaN marks a result for arguments outside a routine's range (said at each routine)
// and a critical F that cannot be read from its table; callers test with std::isfinite and stop
// the calculation rather than show it.

// The two-sided 95 % Student t critical value for ν = a - b degrees of freedom: 12.706, 4.303,
// 3.182, 2.776 for ν = 1 to 4, beyond the Cornish-Fisher expansion of the t quantile
// (Abramowitz and Stegun 26.7.5) around the normal quantile of A&S 26.2.23.
// ν ≤ 0 or outside 16 bits: quiet NaN.
double ValoreT(std::int16_t a, std::int16_t b);

// The critical value F(0.95; g1, g2).
// g1 ≤ 3: VAL_F of the installed table (TabellaF.h), read afresh on every call; a pair the table
// does not hold gives F(0.95; g1, ∞): 3.84, 3.0, 2.6 for g1 = 1, 2, 3 and 0 for any other g1.
// A table that is missing or cannot be read: the user is told (AvvisoStatistica) and the
// result is a quiet NaN.
// g1 > 3: the Cornish-Fisher expansion of Fisher's z, without the table; g2 ≤ 0 or g1 + g2
// outside 16 bits: quiet NaN.
double ValoreF(std::int16_t g1, std::int16_t g2);

// The probability that an F(g1, g2) variable exceeds F, by Paulson's normal approximation and a
// power series for the normal tail. Where a term of the series would pass 1e100 the normal
// deviate z lies beyond ±21.6, and the tail on the far side of it below anything the series can
// give: the result is 0 for z > 0 (an F far above 1, over 100 degrees of freedom in the
// denominator) and 1 for z < 0 (an F well below 1, over 100 in the numerator).
// F negative or not finite, g1 or g2 ≤ 0, or 9·g1 or 9·g2 beyond 16 bits (df > 3640): quiet NaN.
double ProbabilitaF(double F, std::int16_t g1, std::int16_t g2);

// The two-sided probability that a Student t variable with df degrees of freedom exceeds |t|,
// from the exact finite series in θ = arctan(|t|/√df) (A&S 26.7.3), π taken as 3.141593.
// df ≤ 0: quiet NaN.
double ProbabilitaT(double t, std::int16_t df);
