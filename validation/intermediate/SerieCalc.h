#pragma once

#include "validation/common/DescrizioneRisultati.h"

#include <QString>
#include <QStringList>

#include <vector>

// The calculation of the series windows (intermediate precision and reproducibility): k series
// of n results, the one-way analysis of variance between the series, the between-series,
// repeatability and reproducibility standard deviations, the relative precision P % and each
// series' mean with its 95 % confidence interval. No widgets: the window copies its grid into
// SerieDati once and formats the RisultatoSerie it gets back.

// The two series tests: intermediate precision (series of analysts or other series within one
// laboratory) and reproducibility (laboratories).
enum class TipoSerie { Prin, Ripr };

// The data of one run, copied from the grid.
struct SerieDati {
    static constexpr int MinSerie = 3, MaxSerie = 20, MinDati = 2, MaxDati = 40;

    int k = 0;                   // series, 3 to 20: the grid's columns
    int n = 0;                   // results per series, 2 to 40: the grid's rows
    std::vector<double> valori;  // n × k results, row by row (result i of series j at i·k + j);
                                 // NaN for an empty cell
    QString formato;             // the window's FormatoNumeri: the F is compared with its critical value as shown
    int decimali = 3;            // the decimals the grid shows, to which (three at the least) the
                                 // series' confidence half widths are cut

    double valore(int i, int j) const { return valori[std::size_t(i) * std::size_t(k) + std::size_t(j)]; }
};

// One series: its mean and the 95 % confidence interval of the mean, the half width cut to the
// grid's decimals, three at the least (all 0 for a series of zeros).
struct SerieStatistica {
    double media = 0;       // m_i
    double devStd = 0;      // s_i
    double inferiore = 0;   // L_i = m_i - h_i
    double superiore = 0;   // U_i = m_i + h_i
};

struct RisultatoSerie {
    enum class Stato {
        Calcolato,
        CellaVuota,   // a cell of the data is empty or not a number: `riga`, `serie`
        SommaZero,    // the results add up to 0 (every result is 0), or their mean is 0
        Impossibile,  // sizes outside the limits, or a critical F that cannot be read
    };
    Stato stato = Stato::Impossibile;
    int riga = 0, serie = 0;  // the first empty cell, from 1, series by series (CellaVuota)
    int k = 0, n = 0, N = 0;
    std::vector<SerieStatistica> statistiche;  // one per series, series 1 first
    double S = 0;       // sum of all N results
    double M = 0;       // mean of all N results, S / N
    double sM = 0;      // standard deviation of the k series means (denominator k - 1)
    // The deviances, each summed from deviations (stats/SommeCentrate.h), none a difference:
    double SSb = 0;     // between the series, Σ n (m_j - M)²; 0 when the series means are equal
    double SSe = 0;     // within the series, Σ (y - m_j)²; 0 when every series' values are equal
    double SSt = 0;     // total, Σ (y - M)²; 0 when every result is equal
    int dfb = 0, dfe = 0, dft = 0;  // k - 1, N - k, N - 1
    double MSb = 0;     // SSb / dfb
    double MSe = 0;     // SSe / dfe
    double t = 0;       // two-sided 95 % t for N - 1 degrees of freedom
    double Fcrit = 0;   // F(0.95; k - 1, N - k)
    bool Fcalcolato = false;  // false when MSe is 0: the verdict alone, no F
    double F = 0;       // MSb / MSe, when Fcalcolato
    double sTrat = 0;   // between-series standard deviation: √((MSb - MSe)/n), or sM
    bool stima = false; // true when sTrat is sM, estimated on the means ((MSb - MSe)/n ≤ 0)
    double sErr = 0;    // √MSe, the repeatability standard deviation
    double sRipr = 0;   // √(sErr² + sTrat²), the reproducibility standard deviation
    double P = 0;       // sRipr · t · 100 / (√N · M), per cent
    QString testoF;     // the F cell: F formatted, or "S" / "NS" centred in 14 characters
    bool significativo = false;  // the series differ: the F as shown exceeds Fcrit
};

// The whole calculation; on any stato but Calcolato only `riga` and `serie` are to be used.
RisultatoSerie CalcolaSerie(const SerieDati &dati);

// The results of the series windows: the between-series, reproducibility, repeatability
// standard deviations and the precision, with their fields (the intermediate-precision window
// fills the reproducibility ones without showing them), each with the window's format, and the
// cells of the analysis-of-variance sheet. A result not calculated (a default one) gives a new
// document's texts: the rows' zeros and "0" in the sheet.
const RigheDescritte<RisultatoSerie> &RigheSerie();
const TabellaRisultati &RisultatiSerie();

// The results of a series test: the rows above, the analysis-of-variance sheet SprLinearita
// (cells TRA_DEV to TOT_GDL), the record (Prin or Ripr) with the sizes and RISDIVERSI, one data
// row (PrinTabella or RiprTabella) per result with its series and the series' mean.
const DescrizioneRisultati &DescrizioneSerie(TipoSerie tipo);

// The means of k series as the window shows them ("###0.000"): 0 for a series the result has
// none of (a new document's).
QStringList MedieSerie(const RisultatoSerie &r, int k);

// The data rows of the report: each result with its series and the series' mean, series by
// series; valori holds the cells' texts series by series, medie the means the window shows.
QList<CampiStaging> RigheReportSerie(const QList<QStringList> &valori, const QStringList &medie);
// The sizes of k series of n results and where the series come from (RISDIVERSI), as staged.
CampiStaging CampiReportSerie(int k, int n, const QString &origine);
