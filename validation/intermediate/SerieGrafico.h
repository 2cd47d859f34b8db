#pragma once

#include <QString>
#include <QStringList>

class ChartView;

// The footnote in a language (0 Italian, 1 English): the four description fields, each after
// its label (the window's captions in Italian), one line each; the last line break cut to its CR.
QString NotaGraficoSerie(int lingua, const QStringList &etichette, const QStringList &campi);

// Title (10 points), footnote (7 points) and the horizontal axis title "Serie"/"Series"
// (10 points, plain); the legend hidden.
void ImpostaTestiGraficoMedie(ChartView *chart, const QString &titolo, const QString &nota, int lingua);
