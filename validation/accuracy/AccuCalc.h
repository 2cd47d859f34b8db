#pragma once

#include "validation/common/DescrizioneRisultati.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The accuracy (recovery) calculation: for one concentration level, or for three (superior,
// central, inferior), the mean recovery of each level with the half-width of its 95 %
// confidence interval; with three levels the one-way analysis of variance between the levels
// and, when their means do not differ, the total mean recovery with its interval.
// No widgets: the window copies the "%" columns into AccuDati once and formats the result.

// Level indexes everywhere: 0 superior, 1 central, 2 inferior; one level uses the central one.
inline constexpr int LivelloSuperiore = 0;
inline constexpr int LivelloCentrale = 1;
inline constexpr int LivelloInferiore = 2;
// The levels' names in messages, by index.
inline constexpr QStringView NomiLivelli[3] = {u"superiore", u"centrale", u"inferiore"};

struct AccuDati {
    bool treLivelli = false;   // false: the central level alone
    int n = 0;                 // rows per level, 2 to 99
    // The recoveries of each level, rows 1 to n; nothing where a cell holds no number.
    std::array<std::vector<std::optional<double>>, 3> recuperi;
};

// One level's mean recovery and its confidence interval.
struct LivelloAccu {
    double media = 0;          // mean recovery
    double varianza = 0;       // sample variance (StatisticheBase)
    double s = 0;              // standard deviation, √varianza
    double h = 0;              // half-width t·s/√n, not cut
    bool contiene = false;     // media − h ≤ 100 ≤ media + h
};

// The analysis of variance between the three levels (n rows each).
struct AnovaLivelli {
    double G = 0;              // mean of the three level means
    double SSb = 0;            // deviance between the levels, 2 degrees of freedom
    double SSe = 0;            // deviance within the levels, 3(n − 1) degrees of freedom
    double SSt = 0;            // SSe + SSb, 3n − 1 degrees of freedom
    double MSb = 0;            // SSb / 2
    double MSe = 0;            // SSe / (3(n − 1))
    double F = 0;              // MSb / MSe; not calculated when MSe is 0
    bool fCalcolato = false;   // false when MSe = 0: the verdict alone stands
};

// The analysis of variance of the three levels' n rows x, from the one-way routine
// (stats/SommeCentrate.h, the levels as groups 0 to 2): SSe and SSb from the deviations of the
// shifted values and level means, each under the zero rule; SSt = SSe + SSb, the mean squares
// and F. G is the mean of the shown level means m.
AnovaLivelli CalcAnovaLivelli(const std::array<std::vector<double>, 3> &x,
                              const std::array<double, 3> &m, int n);

struct RisultatoAccu {
    enum class Stato {
        Calcolato,
        SommaZero,         // the recoveries of the level livello sum to 0 (a column of zeros)
        CellaVuota,        // the "%" cell at livello, riga holds no number
        TabellaF,          // the critical F could not be read (the user has been told)
    };
    Stato stato = Stato::SommaZero;
    int livello = 0;           // SommaZero, CellaVuota: the level (0 to 2); CellaVuota: the row
                               // (from 1)
    int riga = 0;

    bool treLivelli = false;
    int n = 0;
    int N = 0;                 // 3n with three levels
    double t = 0;              // two-sided 95 % t for n − 1 degrees of freedom
    std::array<LivelloAccu, 3> livelli; // the levels read; the central one alone with one level

    // Three levels only.
    AnovaLivelli anova;
    double sAll = 0;           // standard deviation of all 3n recoveries together (chart)
    double t2 = 0;             // two-sided 95 % t for N − 3 degrees of freedom
    double hT = 0;             // total half-width t2·√(SSt / (N − 1) / N)
    bool contieneT = false;    // G − hT ≤ 100 ≤ G + hT
    double Fcrit = 0;          // F(0.95; 2, N − 3)
    // The means do not differ: F < Fcrit; with MSe = 0, MSb = 0 (equal means without spread).
    bool nonSignificativo = false;
    // Three levels whose means differ: no total mean, its row neither shown nor printed
    // (its text reads "NONE").
    bool senzaMedia = false;
};

RisultatoAccu CalcolaAccuratezza(const AccuDati &dati);

// What the window shows of a run, formatted with the current number format.
struct TestiAccu {
    std::array<QString, 3> livelli; // "100.000 ± 2.484" for each level read
    QString media;                  // the total text; "NONE" when the means differ
    // The analysis-of-variance sheet: rows 2 to 4 (between, error, totals), columns 2 to 6
    // (deviance, degrees of freedom, variance, F, Ft); empty where the sheet has no value.
    std::array<std::array<QString, 5>, 3> foglio;
};

// The text of a mean and its half-width: "100.000 ± 2.484".
QString TestoRecupero(double media, double h, const QString &formato);

// The texts of a run whose stato is Calcolato. One level: the central text, the sheet of
// zero values and an empty total.
TestiAccu TestiAccuratezza(const RisultatoAccu &r, const QString &formato);

// The result rows of the accuracy window: the one-level result, the three levels and their
// total mean ("NONE", and not shown, when the level means differ), with the sheet's cells. A
// default result gives a new document's "0" everywhere; a run of one mode gives no text to
// the rows of the other, which keep theirs.
const RigheDescritte<RisultatoAccu> &RigheAccu();
const TabellaRisultati &RisultatiAccu();

// The results of the test: the rows above, the analysis-of-variance sheet SprLinearita
// (between the levels, error, totals; narrower columns than the other tests'), the Accu
// record with NDET and LIVCONC, one Accu3Tabella row (NDATI, then weighed, found and recovery
// of each level) per determination.
const DescrizioneRisultati &DescrizioneAccu();

// The report's fields of the Accu record particular to the test: NDET, and LIVCONC in the
// language of the report (0 Italian, 1 English; none for another).
CampiStaging CampiReportAccu(const QString &nDet, bool unLivello, int lingua);

// A level grid's rows as the grid shows them: weighed, found, recovery.
using CelleLivello = QList<std::array<QString, 3>>;
// The Accu3Tabella rows: with three levels the three grids row by row; with one level the
// central grid alone, the fields of the other two left out (NULL).
QList<CampiStaging> RigheReportAccu(const std::array<CelleLivello, 3> &celle, bool unLivello);

// The threshold of the report's long layout: n > 15 with one level, n > 6 with three.
bool SogliaAccu(const QString &nDet, bool unLivello);
