#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class ChartView;

// The means chart of the series windows: for each series a bar over the confidence interval
// of its mean, the mean marked on it, the series' number under it.
struct BarraMedia {
    QString etichetta;   // "1", "2", ...
    double inferiore = 0;
    double superiore = 0;
    double media = 0;
};

// Fills the chart: one bar per series, category labels, no legend.
void RiempiGraficoMedie(ChartView *chart, const QList<BarraMedia> &barre);

// The footnote in a language (0 Italian, 1 English): the four description fields, each after
// its label (the window's captions in Italian), one line each; the last line break cut to its CR.
QString NotaGraficoSerie(int lingua, const QStringList &etichette, const QStringList &campi);

// Title (10 points), footnote (7 points) and the horizontal axis title "Serie"/"Series"
// (10 points, plain); the legend hidden.
void ImpostaTestiGraficoMedie(ChartView *chart, const QString &titolo, const QString &nota, int lingua);
