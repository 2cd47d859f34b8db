#pragma once

#include <QList>
#include <QString>

class ChartView;

// One bar of a means chart: a group's confidence interval of the mean, with the mean on it.
struct BarraMedia {
    QString etichetta;      // the category's label ("1", "A")
    double inferiore = 0;   // lower confidence limit
    double superiore = 0;   // upper confidence limit
    double media = 0;       // the mean
};

// Fills a means chart: one vertical bar per category, from its lower to its upper limit, its
// mean marked on it, the categories labelled in order along the horizontal axis, no legend.
// Both axes hold every point with some room around it, a bar of zero height too. Titles and
// footnote are the window's (SetLanGraf).
void RiempiGraficoMedie(ChartView *chart, const QList<BarraMedia> &barre);
