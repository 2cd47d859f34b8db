#pragma once

#include <QString>

class ChartView;

// Title (10 points), footnote (7 points) and the horizontal axis title "Serie"/"Series"
// (10 points, plain); the legend hidden.
void ImpostaTestiGraficoMedie(ChartView *chart, const QString &titolo, const QString &nota, int lingua);
