#pragma once

#include "validation/calibration/TaraCalc.h"
#include "validation/common/GraficoTest.h"

#include <array>
#include <vector>

class ChartView;

// The two charts of the calibration window, side by side on the tab "Grafici": the regression
// chart "VtGrafRegr" (every response against its concentration, level by level, and the
// least-squares line) and the proportionality chart "VtGrafProp" (the stretch of the line
// between the intercept's confidence limits, beside the interval itself on the response axis).
// Both have the note of the method, analyte, sample and unit, and no legend.

// "Regressione" over the axes "Concentrazioni" and "Risposte".
DescrizioneGrafico DescrizioneGraficoRegressione();
// "Proporzionalità", on the tab of the regression chart.
DescrizioneGrafico DescrizioneGraficoProporzionalita();

struct PuntoGrafico {
    double x = 0;
    double y = 0;
    bool operator==(const PuntoGrafico &) const = default;
};

struct TaraDatiGrafici {
    int k = 0, n = 0;
    std::vector<PuntoGrafico> punti;        // n × k, level by level: point j·n + i is (x_j, y_ij)
    std::array<PuntoGrafico, 2> retta;      // the line a + b·x over the concentrations' range
    std::array<PuntoGrafico, 3> tratto;     // heights U, a, L on the line: ((U−a)/b, U), (0, a), ((L−a)/b, L)
    std::array<PuntoGrafico, 3> intervallo; // (0, U), (0, (L+U)/2), (0, L)
};

// Needs a run whose stato is Calcolato (b ≠ 0).
TaraDatiGrafici DatiGraficiTara(const TaraDati &dati, const RisultatoTara &r);

// Fills the regression chart: one marker series per level (the first red, every later level a
// random colour drawn afresh at each run, one that reads on white), the least-squares line in
// blue, no joining lines.
void RiempiGraficoRegressione(ChartView *chart, const TaraDatiGrafici &dati);
// Fills the proportionality chart: the stretch of the line and the interval of the intercept.
void RiempiGraficoProporzionalita(ChartView *chart, const TaraDatiGrafici &dati);
