/*
 * Draws the two calibration charts on a ChartView. Each fill function resets the chart and adds
 * series built from TaraDatiGrafici, widening an Intervallo per axis as it goes. It then calls
 * assi last, which creates the value axes and attaches them to every series added so far. The
 * description functions give each chart's name and its texts in both languages. DatiGraficiTara
 * maps a run's data to chart points.
 */
#include "validation/calibration/TaraGrafico.h"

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

using namespace Qt::Literals::StringLiterals;

namespace {

// A level's colour at random, drawn again until it reads on the chart's white ground (a
// contrast ratio of at least 3).
QColor coloreCasuale()
{
    // Each channel is drawn uniformly in 0–255; a colour below MinimumGraphicContrast against
    // white is discarded and redrawn.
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
    // min and max start at 0, so the axis covers 0 unless a caller overwrites them. puntoMin and
    // puntoMax start at ±infinity, so the first marker sets them; with no marker they stay
    // infinite and never move an end.
    double min = 0, max = 0;
    double puntoMin = std::numeric_limits<double>::infinity();
    double puntoMax = -std::numeric_limits<double>::infinity();
    void include(double v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    // Markers widen the range and also count for the margin; plain values from include only widen
    // it.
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
        // Width 0 only when every value coincides: all at 0 gives −0.1 to 0.1, all at 5 gives 4.5
        // to 5.5.
        if (range->max - range->min <= 0) {
            const double d = std::max(std::fabs(range->max), 1.0) * 0.1;
            range->min -= d;
            range->max += d;
        }
        // Axis 0 to 10 with a point at 10: margin 0.5, end becomes 10.5; a point at 9.8 is within
        // 0.5, so the end becomes 10.3.
        const double margine = (range->max - range->min) / 20;
        if (range->max - range->puntoMax < margine)
            range->max = range->puntoMax + margine;
        if (range->puntoMin - range->min < margine)
            range->min = range->puntoMin - margine;
        axis->setRange(range->min, range->max);
        // Rounds the ends to nice numbers, which can widen the range further.
        axis->applyNiceNumbers();
    }
    chart->chart()->addAxis(assex, Qt::AlignBottom);
    chart->chart()->addAxis(assey, Qt::AlignLeft);
    // Every series already on the chart gets both axes; a series added after assi would have none.
    const auto series = chart->chart()->series();
    for (QAbstractSeries *s : series) {
        s->attachAxis(assex);
        s->attachAxis(assey);
    }
}

} // namespace

DescrizioneGrafico DescrizioneGraficoRegressione()
{
    return {.nome = u"VtGrafRegr"_s,
            .scheda = u"Grafici"_s,
            .testi = {TestiGrafico{.titolo = u"Regressione"_s, .asseX = u"Concentrazioni"_s,
                                   .asseY = u"Risposte"_s},
                      TestiGrafico{.titolo = u"Linearity"_s, .asseX = u"Concentrations"_s,
                                   .asseY = u"Results"_s}}};
}

DescrizioneGrafico DescrizioneGraficoProporzionalita()
{
    // Only titles are set; scheda and the axis texts keep their defaults.
    return {.nome = u"VtGrafProp"_s,
            .testi = {TestiGrafico{.titolo = u"Proporzionalità"_s},
                      TestiGrafico{.titolo = u"Proportionality"_s}}};
}

TaraDatiGrafici DatiGraficiTara(const TaraDati &dati, const RisultatoTara &r)
{
    TaraDatiGrafici g;
    g.k = dati.k;
    g.n = dati.n;
    g.punti.reserve(std::size_t(dati.k) * std::size_t(dati.n));
    for (int j = 0; j < dati.k; ++j) {
        for (int i = 0; i < dati.n; ++i)
            g.punti.push_back({dati.conc[std::size_t(j)], dati.risposta(i, j)});
    }
    const double a = r.retta.a, b = r.retta.b;
    const auto [minX, maxX] = std::minmax_element(dati.conc.begin(), dati.conc.end());
    g.retta = {PuntoGrafico{*minX, a + b * *minX}, PuntoGrafico{*maxX, a + b * *maxX}};
    g.tratto = {PuntoGrafico{(r.U - a) / b, r.U}, PuntoGrafico{0, a}, PuntoGrafico{(r.L - a) / b, r.L}};
    g.intervallo = {PuntoGrafico{0, r.U}, PuntoGrafico{0, (r.L + r.U) / 2}, PuntoGrafico{0, r.L}};
    return g;
}

void RiempiGraficoRegressione(ChartView *chart, const TaraDatiGrafici &dati)
{
    chart->reset();
    Intervallo x, y;
    // The first level is red; each later level takes a colour from coloreCasuale.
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
    // A partly filled last series, when the point count is not a multiple of n, is still added.
    if (livello)
        chart->chart()->addSeries(livello);
    auto *retta = new QLineSeries;
    retta->setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine));
    for (const PuntoGrafico &pt : dati.retta) {
        retta->append(pt.x, pt.y);
        // The line's heights only widen the y range without a margin. Its x values already lie
        // within the markers' range.
        y.include(pt.y);
    }
    chart->chart()->addSeries(retta);
    assi(chart, x, y);
}

void RiempiGraficoProporzionalita(ChartView *chart, const TaraDatiGrafici &dati)
{
    chart->reset();
    Intervallo x, y;
    // y starts at the interval's middle instead of 0, so the y axis covers only U, a and L, while
    // x still reaches 0.
    y.min = y.max = dati.intervallo[1].y;
    for (const auto &serie : {dati.tratto, dati.intervallo}) {
        auto *s = new QLineSeries;
        // Both series show their points: the interval is a vertical segment at x = 0 with markers
        // at U, its middle and L.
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
