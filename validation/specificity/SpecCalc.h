#pragma once

#include "stats/StatisticheCampione.h"
#include "validation/common/DescrizioneRisultati.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// One cell of a group as the grid holds it: its number (none for an empty or non-numeric
// cell) and its text as shown.
struct CellaSpec {
    std::optional<double> valore;
    QString testo;
};

// The specificity test: two groups of results for the same analyte, A in the presence of
// other substances and B without them, compared by an F test on the variances and a Student
// t test on the means (pooled when the variances do not differ, Welch's form otherwise).
struct RisultatoSpec {
    enum class Stato {
        Calcolato,    // every value below holds the results
        CellaVuota,   // a cell of a group holds no number: see gruppo and riga
        TuttiNulli,   // a group's values add up to 0
        TuttiUguali,  // a group's values are all equal
        Interrotto,   // the F test could not be made: both variances are 0 (TestF gave -1)
        NonCalcolabile, // a result came out infinite or undefined
    };
    Stato stato = Stato::Calcolato;
    int gruppo = 0;               // CellaVuota: 0 group A, 1 group B
    int riga = 0;                 // CellaVuota: the row (from 1)

    Statistiche a;                // mean, variance s² and CV of each group (StatisticheBase)
    Statistiche b;
    double tA = 0;                // two-sided 95 % t of each group (n - 1 degrees of freedom)
    double tB = 0;
    IntervalloMedia limitiA;      // confidence limits of each mean, half width cut to the decimals
    IntervalloMedia limitiB;
    double pF = 0;                // upper-tail probability of the F test (not shown)
    double F = 0;                 // larger variance over the smaller; 0 when the smaller is 0
    bool welch = false;           // true: Welch's t, the variances differ (pF < 0.05)
    double t = 0;                 // |meanA - meanB| over its standard error
    std::int16_t df = 0;          // degrees of freedom of t
    double pT = 0;                // two-tailed probability of t
    bool significativo = false;   // pT <= 0.05
    bool dispersione = false;     // pF < 0.05 and pT >= 0.05: the verdict of dispersion
};

// The upper-tail probability of the F test of the larger variance against the smaller, the
// larger variance's degrees of freedom first; -1 when both variances are 0.
double TestF(std::int16_t nA, std::int16_t nB, double S2A, double S2B);

// Welch's degrees of freedom: q²/((vA/nA)²/nA + (vB/nB)²/nB) with q = vA/nA + vB/nB, taken to the
// nearest whole number, halves going up. The squared terms are divided by n, not n - 1.
std::int16_t GradiLibertaWelch(double varA, int nA, double varB, int nB);

// |mean A − mean B|, taken from the means of the values shifted by A's first value, so that the
// digits the two groups share do not swallow the difference.
double DifferenzaMedie(std::span<const double> a, std::span<const double> b);

// The test on groups A (rows 1 to nA) and B (rows 1 to nB), shown with `decimali` decimals (to
// which, three at the least, the confidence half widths are cut). A group is all equal by its
// numbers (A) or by its cell texts (B); a group of zeros is reported before one of equal values.
RisultatoSpec CalcolaSpecificita(std::span<const CellaSpec> gruppoA,
                                 std::span<const CellaSpec> gruppoB, int decimali);

// The single results, beside the two groups: F, GdL, t and P, with the texts of the two
// groups' sheet. Each value with the window's format, the degrees of freedom with "##0", P
// with at least three decimals; a default result gives a new document's texts (0 with the
// format, the limits and GdL a bare "0").
const RigheDescritte<RisultatoSpec> &RigheSpec();
const TabellaRisultati &RisultatiSpec();

// The results of the test: the sheet of the two groups side by side (mean, confidence limits,
// s² of A and of B), the rows above, the Spec record with the group sizes and the verdict, one
// SpecTabella row (COLA, COLB) per grid row.
const DescrizioneRisultati &DescrizioneSpec();

// The SpecTabella rows of the grid's columns as shown: one a row, an empty cell's field left
// out (NULL).
QList<CampiStaging> RigheDatiSpec(const QStringList &colA, const QStringList &colB);

// The report's threshold section: on when either group has more than 8 results.
bool SogliaSpec(const QString &gruppoA, const QString &gruppoB);
