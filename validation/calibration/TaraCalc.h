#pragma once

#include "stats/ProdottiCentrati.h"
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
    int k = 0;                  // concentration levels (the window admits 3 to 15)
    int n = 0;                  // replicates per level (the window admits 3 to 40)
    std::vector<double> conc;   // k concentrations, level by level; NaN where the header is no number
    std::vector<double> dati;   // n × k responses, row by row (replicate i, level j at i·k + j);
                                // NaN for an empty cell
    int decimali = 3;           // the decimals the grid shows: its values are rounded to them
    double risposta(int i, int j) const { return dati[std::size_t(i) * std::size_t(k) + std::size_t(j)]; }
};

// The sums of one run: the centred sums of the N pairs (concentration, response), each response
// paired with its level's concentration, taken row by row as TaraDati lays the responses out.
// Its n is N; the totals sommaX and sommaY (a total of 0 stops the run); the means Σ/N that
// enter the intercept; the origins (the first concentration and the first response) and the
// means of the shifted values, from which every deviation is taken; SSxx, SSyy and SSxy, sums
// of squared deviations and of products of deviations.
using TaraSomme = ProdottiCentrati;

// The least-squares line of the responses on the concentrations.
struct TaraRetta {
    double SSxx = 0;   // Σ (x - x̄)² over the N pairs
    double SSyy = 0;   // Σ (y - ȳ)² (total deviance)
    double SSxy = 0;   // Σ (x - x̄)·(y - ȳ)
    double b = 0;      // slope (regression coefficient), SSxy / SSxx
    double a = 0;      // intercept (ordinate at the origin), ȳ - b·x̄
    double SSreg = 0;  // regression deviance, SSxy² / SSxx
    double SSres = 0;  // deviance of the residuals about the line, Σ (y - ȳ - b·(x - x̄))²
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
    double p = 0;               // upper-tail probability of F; 0 below what its series can give
    bool significativo = false; // p ≤ 0.05; with MSerr = 0, X > 0
};

struct RisultatoTara {
    enum class Stato {
        Calcolato,              // the fields below hold the results
        ConcentrazioniMancanti, // a concentration is not a number or not greater than 0
        RisposteMancanti,       // a response cell is empty or not a number
        TuttiZero,              // the sum of the concentrations or of the responses is 0
        Impossibile,            // the values give no line: equal concentrations or responses,
                                // a slope of 0, or a value that is not finite
    };
    Stato stato = Stato::Impossibile;
    int k = 0, n = 0, N = 0;
    int livelloMancante = 0;   // RisposteMancanti: the level (1..k) of the first empty cell
    int rigaMancante = 0;      // and its replicate (1..n)
    TaraSomme somme;
    TaraRetta retta;
    double SScurv = 0;   // curvature deviance, Σ_j n·(ȳ_j - ȳ - b·(x_j - x̄))²
    double SSerr = 0;    // error deviance (within levels), Σ (y_ij - ȳ_j)²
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

// The sums of a run with finite values; no limit on k or n.
TaraSomme SommeTaratura(const TaraDati &dati);

// The line through the data of `dati` whose sums are `s`: SSxx, SSyy, SSxy, b, a, SSreg and
// SSres (summed over the responses from the shifted values and means), then sb, sx, sy, r and
// sa. The deviances follow the rule of stats/Devianza.h: SSxx is 0 when the concentrations are
// all equal, SSyy when the responses are, and SSres when the data leave no residual (identical
// replicates in every level and level means on a line, see LivelliSuRetta).
// N > 2 and SSxx > 0 are the caller's to check.
TaraRetta CalcolaRetta(const TaraDati &dati, const TaraSomme &s);

// True when the level means lie exactly on a line in the concentrations: decided in integers
// of the shown decimals (every concentration and response read as a whole number of units of
// its last decimal, `decimali`), so no rounding enters. The curvature deviance is then 0, and
// the residual one too when the replicates of every level are equal.
// False when the level means are off the line, and whenever it cannot be decided so: fewer than
// 2 levels, fewer than 1 or more than 2^20 replicates, `decimali` outside 0 to 15, every
// concentration equal, or a value that is not finite, not the double nearest a whole number of
// units, or of 2^52 units or more.
bool LivelliSuRetta(const TaraDati &dati);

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
