#pragma once

#include "validation/common/DescrizioneRisultati.h"

#include <QString>

#include <array>
#include <vector>

// The linearity calculation of the calibration window: the least-squares line
// response = a + b · concentration over k levels of n replicates, the analysis of variance
// with regression, curvature and error, the confidence interval of the intercept and the
// discriminating ability. No Qt widgets: the window copies its grid into TaraDati once and
// formats the RisultatoTara it gets back.

// The data of one run, copied from the grid.
struct TaraDati {
    int k = 0;                  // concentration levels, 3 to 15
    int n = 0;                  // replicates per level, 3 to 40
    std::vector<double> conc;   // k concentrations, level by level; NaN where the header is no number
    std::vector<double> dati;   // n × k responses, row by row (replicate i, level j at i·k + j);
                                // NaN for an empty cell
    double risposta(int i, int j) const { return dati[std::size_t(i) * std::size_t(k) + std::size_t(j)]; }
};

// The sums of one run: each level's concentration counts n times.
struct TaraSomme {
    double N = 0;    // number of data, k · n
    double Sx = 0;   // Σ x
    double Sxx = 0;  // Σ x²
    double Sy = 0;   // Σ y
    double Syy = 0;  // Σ y²
    double Sxy = 0;  // Σ x·y
};

// The least-squares line from the sums (any set of points, grouped or not).
struct TaraRetta {
    double SSxx = 0;   // corrected sum of squares of the concentrations
    double SSyy = 0;   // corrected sum of squares of the responses (total deviance)
    double SSxy = 0;   // corrected sum of the cross products
    double b = 0;      // slope (regression coefficient)
    double a = 0;      // intercept (ordinate at the origin)
    double SSreg = 0;  // regression deviance
    double SSres = 0;  // deviance of the residuals about the line
    double sb = 0;     // standard deviation of the slope
    double sx = 0;     // standard deviation of the concentrations
    double sy = 0;     // standard deviation of the responses
    double r = 0;      // correlation coefficient
    double sa = 0;     // standard deviation of the intercept
};

// One F test of the analysis of variance.
struct TaraTestF {
    bool calcolato = false;     // false when the error variance is 0: no F, the verdict alone
    double F = 0;               // X / MSerr, when calcolato
    double p = 0;               // upper-tail probability of F (-1 after its overflow message)
    bool significativo = false; // p ≤ 0.05; with MSerr = 0, X > 0
};

struct RisultatoTara {
    enum class Stato {
        Calcolato,              // the fields below hold the results
        ConcentrazioniMancanti, // a concentration is not a number or not greater than 0
        RisposteMancanti,       // a response cell is empty or not a number
        TuttiZero,              // the sum of the concentrations or of the responses is 0
        Impossibile,            // the values give no line: equal concentrations or responses,
                                // a slope of 0, a negative residual deviance, or a value that is
                                // not finite
    };
    Stato stato = Stato::Impossibile;
    int k = 0, n = 0, N = 0;
    int livelloMancante = 0;   // RisposteMancanti: the level (1..k) of the first empty cell
    int rigaMancante = 0;      // and its replicate (1..n)
    TaraSomme somme;
    TaraRetta retta;
    double B = 0;        // between-levels term (Σ T_j²)/n
    double SScurv = 0;   // curvature deviance
    double SSerr = 0;    // error deviance (within levels)
    double MScurv = 0;   // curvature variance, k - 2 degrees of freedom
    double MSerr = 0;    // error variance, N - k degrees of freedom
    double t1 = 0;       // two-sided 95 % t for N - 1 degrees of freedom
    double t2 = 0;       // two-sided 95 % t for N - k degrees of freedom
    double U = 0;        // upper limit of the intercept, a + t1·sa
    double L = 0;        // lower limit of the intercept, a - t1·sa
    double D = 0;        // discriminating ability (√MSerr / b)·t2; negative for a falling line
    TaraTestF regressione; // X = SSreg, 1 degree of freedom
    TaraTestF curvatura;   // X = MScurv, k - 2 degrees of freedom
};

// The sums, in the order of the calculation: levels for Sx and Sxx, then rows and levels.
TaraSomme SommeTaratura(const TaraDati &dati);

// SSxx, SSyy, SSxy, b, a, SSreg and SSres, then sb, sx, sy, r and sa. The deviances follow
// the rule of stats/Devianza.h: SSxx is 0 when the concentrations are all equal (xUguali), SSyy
// when the responses are (yUguali), and one that rounding leaves below 0 counts as 0.
// N > 2 and SSxx > 0 are the caller's to check.
TaraRetta CalcolaRetta(const TaraSomme &s, bool xUguali = false, bool yUguali = false);

// The whole calculation; on any stato but Calcolato the other fields are not to be used.
RisultatoTara CalcolaTaratura(const TaraDati &dati);

// What the window shows of a run, formatted with the current number format.
struct TestiTara {
    QString Regr, CoeffA, CoeffB, Sa, Sb, ConfLim1, ConfLim2;
    // The analysis-of-variance sheet: rows 2 to 5 (regression, curvature, error, totals),
    // columns 2 to 6 (deviance, degrees of freedom, variance, F, significance); empty where
    // the sheet has no value.
    std::array<std::array<QString, 5>, 4> celle;
};

// The F text of a test: the value formatted, or "S" / "NS" centred in 14 characters when the
// error variance is 0.
QString TestoF(const TaraTestF &test, const QString &formato);
// "  (S)" or " (NS)".
QString TestoSignificativita(const TaraTestF &test);

TestiTara TestiTaratura(const RisultatoTara &r, const QString &formato);

// The results of the calibration window with the sheet's cells: the regression line (frame
// "Risultato dell'elaborazione"), then the intercept's confidence limits (frame
// "Proporzionalità"), every value with the window's format. A result not calculated (a default
// one) gives a new document's texts: the rows' zeros and "0" in the sheet.
const RigheDescritte<RisultatoTara> &RigheTara();
const TabellaRisultati &RisultatiRetta();
const TabellaRisultati &RisultatiProporzionalita();

// The results of the test: the rows above, the analysis-of-variance sheet SprLinearita
// (regression, curvature, error, totals; its last column the significance), the Tara record,
// one TaraTabella row (NDATI, VALORE, CONC, UM) per response.
const DescrizioneRisultati &DescrizioneTara();

// The concentration as CONC stores it: the header read as a number in the user's locale and
// written back in its general form (no trailing zeros, SepDecimale); empty when the header is
// not a number.
QString ConcentrazioneStaging(const QString &header);
