#pragma once

#include "validation/accuracy/AccuCalc.h"
#include "validation/common/GraficoTest.h"

#include <QString>

#include <vector>

class ChartView;

// The recovery curves of the accuracy chart: normal densities over the recovery axis from 0 %
// to 200 %, one curve with one level ("CSOLO"), one for the total when the three level means do
// not differ ("CMEDIA"), three (superior, central, inferior) when they differ ("CSUP").

struct CurvaAccu {
    double media = 0;
    double sd = 0;
    std::vector<double> x;     // 0, 0.2, 0.4, ... accumulated by adding 0.2: 1001 values
    std::vector<double> y;     // DensitaNormale(x, media, sd); 0 everywhere when sd is 0
};

struct GraficoAccu {
    QString chiave;            // "CSOLO", "CMEDIA" or "CSUP"
    std::vector<CurvaAccu> curve;
};

// The curves of a run whose stato is Calcolato.
GraficoAccu DatiGraficoAccu(const RisultatoAccu &r);

// The accuracy chart "VtGrafAccu" on the tab "Grafico", titled "Accuratezza", its note the
// method, analyte, sample and unit; each curve is named in a legend (series "CSOLO_0",
// "CMEDIA_0", "CSUP_0" to "CSUP_2": superior, central, inferior).
DescrizioneGrafico DescrizioneGraficoAccu();

// Draws the curves of a calculated run, each series named after its key and place
// ("CSUP_1"), the recovery axis from 0 to 200 and the density axis up to the highest peak.
void RiempiGraficoAccu(ChartView *chart, const RisultatoAccu &r);
