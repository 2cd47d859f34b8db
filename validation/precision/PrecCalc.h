#pragma once

#include "stats/StatisticheCampione.h"
#include "validation/common/DescrizioneRisultati.h"

#include <QString>

#include <optional>
#include <span>

// The repeatability of a method: n determinations of one sample by one analyst give the mean,
// the standard deviation, the coefficient of variation, the two-sided Student t at 95 % for
// n - 1 degrees of freedom, the confidence limits of the mean and the precision percentage
// P% = CV · t / √n.
struct RisultatoPrec {
    enum class Stato {
        Calcolato,   // the fields below hold the results
        SommaZero,   // the determinations add up to 0, or their mean is 0: nothing is calculated
        CellaVuota,  // a determination is empty or not a number: see riga
    };
    Stato stato = Stato::Calcolato;
    int riga = 0;               // the first determination (from 1) without a number
    int n = 0;                  // number of determinations
    double media = 0;           // mean
    double varianza = 0;        // sample variance (StatisticheBase)
    double devStandard = 0;     // s, its square root
    double cv = 0;              // coefficient of variation in %
    int gdl = 0;                // degrees of freedom, n - 1
    double t = 0;               // ValoreT(n, 1)
    IntervalloMedia intervallo; // limits and width of the mean; P% as semiampiezzaPercento
};

// dati: the grid's rows 1 to n (n from 3), an empty optional for a cell without a number;
// decimali: the decimals the grid shows them with, to which the confidence half width is cut
// (three at the least).
RisultatoPrec CalcolaPrecisione(std::span<const std::optional<double>> dati, int decimali);

// The rows of the results the window shows and the report prints, in the window's order:
// Media, StDev, CV, GdL, T, P, then the confidence limits InfConf, SupConf and IntConf. Every
// value with the window's format, the degrees of freedom with "##0" and P the probability
// level 0.05 (not P%) with at least three decimals; a default result gives a new document's.
const RigheDescritte<RisultatoPrec> &RighePrec();
const TabellaRisultati &RisultatiPrec();

// The results of the test: the rows above, the Prec record with NDET, one PrecTabella row
// (COLA) per determination.
const DescrizioneRisultati &DescrizionePrec();

// The report's threshold section: on with more than 15 determinations.
bool SogliaPrec(const QString &nDet);
