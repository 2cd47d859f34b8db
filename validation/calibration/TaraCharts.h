#pragma once

#include "validation/calibration/TaraGrafici.h"

class ChartView;

// Fills the regression chart: one marker series per level (the first red, every later level a
// random colour drawn afresh at each run, one that reads on white), the least-squares line in
// blue, no joining lines.
void RiempiGraficoRegressione(ChartView *chart, const TaraDatiGrafici &dati);
// Fills the proportionality chart: the stretch of the line and the interval of the intercept.
void RiempiGraficoProporzionalita(ChartView *chart, const TaraDatiGrafici &dati);
// Titles (10 points), footnote (7 points), axis titles of the regression chart (10 points,
// plain), legends hidden.
void ImpostaTestiGraficiTara(ChartView *regressione, ChartView *proporzionalita,
                             const TaraTestiGrafici &testi);
