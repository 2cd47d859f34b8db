#pragma once

#include "validation/common/GraficoMedie.h"
#include "validation/common/GraficoTest.h"

#include <QList>
#include <QString>

class ChartView;
struct RisultatoSpec;

// The specificity chart "VtGrafSpec" on the tab "Grafico": the means chart of groups A and B,
// titled "Specificità: medie" over the axis "Gruppi"; its note the method, analyte and sample,
// the last line keeping its carriage return, not its line feed.
DescrizioneGrafico DescrizioneGraficoSpec();

// The bars of groups A and B: their confidence limits and means as the window shows them with
// the pattern (its FormatoNumeri), so that the chart draws the figures of the labels.
QList<BarraMedia> BarreSpec(const RisultatoSpec &r, const QString &pattern);

// Draws the bars of a calculated run.
void RiempiGraficoSpec(ChartView *chart, const RisultatoSpec &r, const QString &pattern);
