/*
 * Turns a finished RisultatoAccu into normal density curves and draws them in a chart.
 * DatiGraficoAccu picks the case and its key, and curva samples each density over 0 to 200 %.
 * RiempiGraficoAccu names each series key_index, the names that DescrizioneGraficoAccu maps to
 * Italian and English labels.
 */
#include "validation/accuracy/AccuGrafico.h"

#include "stats/StatisticheCampione.h"
#include "platform/chart/ChartView.h"

#include <QLineSeries>
#include <QStringList>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

CurvaAccu curva(double media, double sd)
{
    CurvaAccu c;
    c.media = media;
    c.sd = sd;
    // Room is reserved for 200 / 0.2 + 1 = 1001 points.
    c.x.reserve(1001);
    c.y.reserve(1001);
    // The abscissa grows by repeated addition, as the chart has always drawn it.
    for (double x = 0; x <= 200; x += 0.2) {
        c.x.push_back(x);
        c.y.push_back(DensitaNormale(x, media, sd));
    }
    return c;
}

} // namespace

GraficoAccu DatiGraficoAccu(const RisultatoAccu &r)
{
    GraficoAccu g;
    // One level draws the central mean with its s. Equal means draw the total G with the spread of
    // all 3n values. Different means draw three curves in level order, indices 0 to 2.
    if (!r.treLivelli) {
        g.chiave = u"CSOLO"_s;
        const LivelloAccu &c = r.livelli[LivelloCentrale];
        g.curve.push_back(curva(c.media, c.s));
    } else if (r.nonSignificativo) {
        g.chiave = u"CMEDIA"_s;
        g.curve.push_back(curva(r.anova.G, r.sAll));
    } else {
        g.chiave = u"CSUP"_s;
        for (const LivelloAccu &l : r.livelli)
            g.curve.push_back(curva(l.media, l.s));
    }
    return g;
}

DescrizioneGrafico DescrizioneGraficoAccu()
{
    DescrizioneGrafico d{.nome = u"VtGrafAccu"_s,
                         .scheda = u"Grafico"_s,
                         .testi = {TestiGrafico{.titolo = u"Accuratezza"_s},
                                   TestiGrafico{.titolo = u"Accuracy"_s}}};
    // The curves as the filler names them, and their names in Italian and English.
    const QStringList curve{u"CSOLO_0"_s, u"CMEDIA_0"_s, u"CSUP_0"_s, u"CSUP_1"_s, u"CSUP_2"_s};
    const QStringList nomi[2] = {
        {u"Curva a un livello"_s, u"Curva dell'accuratezza media"_s, u"Curva livello superiore"_s,
         u"Curva livello centrale"_s, u"Curva livello inferiore"_s},
        {u"One level curve"_s, u"Accuracy mean curve "_s, u"Higher level curve"_s,
         u"Center level curve"_s, u"Lower level curve"_s}};
    // The two lists run in parallel: entry i of nomi labels the series curve.at(i) in both
    // languages.
    for (std::size_t lingua = 0; lingua < 2; ++lingua) {
        for (qsizetype i = 0; i < curve.size(); ++i)
            d.testi[lingua].serie.insert(curve.at(i), nomi[lingua].at(i));
    }
    return d;
}

void RiempiGraficoAccu(ChartView *chart, const RisultatoAccu &r)
{
    const GraficoAccu g = DatiGraficoAccu(r);
    chart->reset();
    QChart *c = chart->chart();
    // The x range is fixed at 0 to 200 with 11 ticks, one every 20 %, matching the sampled curves.
    auto *assex = new QValueAxis;
    assex->setRange(0, 200);
    assex->setTickCount(11);
    assex->setLabelFormat(u"%.0f"_s);
    auto *assey = new QValueAxis;
    double massimo = 0;
    for (std::size_t i = 0; i < g.curve.size(); ++i) {
        const CurvaAccu &curva = g.curve[i];
        auto *serie = new QLineSeries;
        serie->setObjectName(u"%1_%2"_s.arg(g.chiave).arg(i));
        for (std::size_t k = 0; k < curva.x.size(); ++k) {
            serie->append(curva.x[k], curva.y[k]);
            // The highest density over all curves sets the y range.
            massimo = std::max(massimo, curva.y[k]);
        }
        c->addSeries(serie);
    }
    // Adds 5 % headroom above the highest peak. With no positive density, for example with no
    // curves, the range is 0 to 1.
    assey->setRange(0, massimo > 0 ? massimo * 1.05 : 1);
    assey->applyNiceNumbers();
    c->addAxis(assex, Qt::AlignBottom);
    c->addAxis(assey, Qt::AlignLeft);
    // Both axes are added to the chart before the series are attached to them, and every series
    // shares both axes.
    for (QAbstractSeries *s : c->series()) {
        s->attachAxis(assex);
        s->attachAxis(assey);
    }
}
