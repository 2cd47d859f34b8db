#pragma once

#include "validation/common/GraficoTest.h"

class ChartView;
struct RisultatoSerie;

// The means chart of a series window on the tab "Grafici": each series' mean with its
// confidence interval over the axis "Serie"; its note the method, analyte, sample and unit,
// the last line keeping its carriage return, not its line feed.
// The intermediate precision chart "VtGrafPrin", titled "Medie".
DescrizioneGrafico DescrizioneGraficoPrin();
// The reproducibility chart "VtGrafRipr", titled "Riproducibilità: medie".
DescrizioneGrafico DescrizioneGraficoRipr();

// Draws the bars of a calculated run, labelled "1", "2", ... in the order of the series.
void RiempiGraficoSerie(ChartView *chart, const RisultatoSerie &r);
