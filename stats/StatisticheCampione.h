#pragma once

#include <span>

// The basic statistics of a sample: sum, mean, variance and coefficient of variation,
// confidence interval of a mean and the normal density of the bell curves.
// Plain functions without state; every operation runs in the order written in the .cpp,
// so the results reproduce to the last digit. No routine shows a message.
//
// A quiet NaN marks a result for arguments outside a routine's range (said at each routine);
// results that overflow a double come out infinite. Callers test with std::isfinite before
// they use or show a result.

// The three results of StatisticheBase.
struct Statistiche {
    double media = 0;     // mean
    double varianza = 0;  // sample variance (denominator n - 1), not its square root
    double cv = 0;        // coefficient of variation in %, negative for a negative mean
};

// The confidence interval of a mean, with the half width h cut to the decimals of its values,
// three at the least.
struct IntervalloMedia {
    double inferiore = 0;              // mean - h
    double superiore = 0;              // h + mean
    double ampiezza = 0;               // h + h
    double semiampiezzaPercento = 0;   // the half width in % of the mean, cut to three decimals
};

// The sum of all values, added from the first to the last; 0 for no values.
double SommaArray(std::span<const double> valori);

// Mean S/n (the sum of the values in their order over n), variance (the deviance of
// DevianzaCampione, from the deviations of the values shifted by the first one, over n - 1;
// exactly 0 for equal values) and CV of 2 to 32767 values.
// A mean of exactly 0 writes nothing: `out` keeps what it held and the result is false.
// Fewer than 2 or more than 32767 values write a quiet NaN into all three fields.
// True when `out` was written.
bool StatisticheBase(std::span<const double> valori, Statistiche &out);

// The confidence interval of the mean of `valori` (only their count n, 1 to 32767, is used):
// h = sd·t/√n cut toward minus infinity to the larger of three decimals and `decimali`, the
// decimals the values are shown with (so the interval keeps every digit its format shows), the
// limits mean ∓ h, the width 2h, and P = sd·t·100 / (√n·mean) cut to three decimals. `cv`
// does not enter the computation.
// No values or more than 32767: every field is a quiet NaN; a mean of 0: P is a quiet NaN.
IntervalloMedia IntervalloConfidenza(std::span<const double> valori, double media, double sd,
                                     double cv, double t, int decimali);

// The normal density at x with the given mean and standard deviation, computed with 2π taken
// as 6.283186 (the unit peak is 0.398942258406591); 0 when sd is 0.
double DensitaNormale(double x, double media, double sd);
