#pragma once

#include "validation/common/GraficoTest.h"

#include <QString>

#include <vector>

class ChartView;
struct RisultatoPrec;

// The repeatability chart "VtGrafPrec" on the tab "Grafico": the precision curve, the normal
// density of the results around their mean over eight standard deviations as the window shows
// them; titled "Precisione", its note the method, analyte and sample.
DescrizioneGrafico DescrizioneGraficoPrec();

struct PuntoCurva {
    double x = 0;
    double y = 0;
};

struct CurvaPrec {
    // False when the standard deviation is 0 or shows as 0 with the window's decimals: there is
    // no curve to draw, only the title DevStandardZero.
    bool disponibile = false;
    std::vector<PuntoCurva> punti;  // at most 1000, from xMin by span / 1000
    double xMin = 0, xMax = 0;      // mean ∓ 4 s', s' the standard deviation as shown
    double yMax = 0;                // the density at the mean (the peak)
};

// The title of a chart without a curve.
QString DevStandardZero();

// The curve of a calculated run; pattern is the one its labels were shown with
// (the window's FormatoNumeri), which decides s'.
CurvaPrec CurvaPrecisione(const RisultatoPrec &r, const QString &pattern);

// Draws the curve of a calculated run in dark blue, the axes over its span and up to its
// peak; a run without a curve leaves the chart empty but for the title DevStandardZero.
void RiempiGraficoPrec(ChartView *chart, const RisultatoPrec &r, const QString &pattern);
