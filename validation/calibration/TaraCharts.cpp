#include "validation/calibration/TaraCharts.h"

#include "platform/chart/ChartView.h"
#include "platform/chart/Contrast.h"

#include <QLineSeries>
#include <QPen>
#include <QRandomGenerator>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A level's colour at random, drawn again until it reads on the chart's white ground (a
// contrast ratio of at least 3).
QColor coloreCasuale()
{
    QRandomGenerator *g = QRandomGenerator::global();
    for (;;) {
        const int red = int(g->bounded(256));
        const int green = int(g->bounded(256));
        const int blue = int(g->bounded(256));
        const QColor colore(red, green, blue);
        if (contrastRatio(colore, Qt::white) >= MinimumGraphicContrast)
            return colore;
    }
}

// The range an axis covers: the values plotted, 0 and, apart, the points drawn with a marker.
struct Intervallo {
    double min = 0, max = 0;
    double puntoMin = std::numeric_limits<double>::infinity();
    double puntoMax = -std::numeric_limits<double>::infinity();
    void include(double v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    void includePunto(double v)
    {
        include(v);
        puntoMin = std::min(puntoMin, v);
        puntoMax = std::max(puntoMax, v);
    }
};

// Axes over the range, from 0 when the values lie on one side of it, with round ends. An end
// that a point lies on or near moves out by a twentieth of the range, so that the point and
// its marker are drawn whole inside the plot.
void assi(ChartView *chart, Intervallo x, Intervallo y)
{
    auto *assex = new QValueAxis;
    auto *assey = new QValueAxis;
    for (auto [axis, range] : {std::pair{assex, &x}, std::pair{assey, &y}}) {
        if (range->max - range->min <= 0) {
            const double d = std::max(std::fabs(range->max), 1.0) * 0.1;
            range->min -= d;
            range->max += d;
        }
        const double margine = (range->max - range->min) / 20;
        if (range->max - range->puntoMax < margine)
            range->max = range->puntoMax + margine;
        if (range->puntoMin - range->min < margine)
            range->min = range->puntoMin - margine;
        axis->setRange(range->min, range->max);
        axis->applyNiceNumbers();
    }
    chart->chart()->addAxis(assex, Qt::AlignBottom);
    chart->chart()->addAxis(assey, Qt::AlignLeft);
    const auto series = chart->chart()->series();
    for (QAbstractSeries *s : series) {
        s->attachAxis(assex);
        s->attachAxis(assey);
    }
}

} // namespace

void RiempiGraficoRegressione(ChartView *chart, const TaraDatiGrafici &dati)
{
    chart->reset();
    Intervallo x, y;
    QColor colore(255, 0, 0);
    QScatterSeries *livello = nullptr;
    for (std::size_t p = 0; p < dati.punti.size(); ++p) {
        if (!livello) {
            livello = new QScatterSeries;
            livello->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            livello->setMarkerSize(6);
            livello->setColor(colore);
            livello->setBorderColor(colore);
        }
        const PuntoGrafico &pt = dati.punti[p];
        livello->append(pt.x, pt.y);
        x.includePunto(pt.x);
        y.includePunto(pt.y);
        // The last replicate of a level: the next level gets a colour of its own.
        if ((p + 1) % std::size_t(dati.n) == 0) {
            chart->chart()->addSeries(livello);
            livello = nullptr;
            colore = coloreCasuale();
        }
    }
    if (livello)
        chart->chart()->addSeries(livello);
    auto *retta = new QLineSeries;
    retta->setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine));
    for (const PuntoGrafico &pt : dati.retta) {
        retta->append(pt.x, pt.y);
        y.include(pt.y);
    }
    chart->chart()->addSeries(retta);
    assi(chart, x, y);
}

void RiempiGraficoProporzionalita(ChartView *chart, const TaraDatiGrafici &dati)
{
    chart->reset();
    Intervallo x, y;
    y.min = y.max = dati.intervallo[1].y;
    for (const auto &serie : {dati.tratto, dati.intervallo}) {
        auto *s = new QLineSeries;
        s->setPointsVisible(true);
        for (const PuntoGrafico &pt : serie) {
            s->append(pt.x, pt.y);
            x.includePunto(pt.x);
            y.includePunto(pt.y);
        }
        chart->chart()->addSeries(s);
    }
    assi(chart, x, y);
}

void ImpostaTestiGraficiTara(ChartView *regressione, ChartView *proporzionalita,
                             const TaraTestiGrafici &testi)
{
    regressione->setTitle(testi.titoloRegressione, 10);
    regressione->setFootnote(testi.nota, 7);
    regressione->setAxisTitle(Qt::Horizontal, testi.asseX, 10);
    regressione->setAxisTitle(Qt::Vertical, testi.asseY, 10);
    proporzionalita->setTitle(testi.titoloProporzionalita, 10);
    proporzionalita->setFootnote(testi.nota, 7);
    regressione->setLegendVisible(false);
    proporzionalita->setLegendVisible(false);
}
