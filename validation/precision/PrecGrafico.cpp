/*
 * Builds the repeatability chart: its description, the precision curve as points of the normal
 * density, and the drawing of those points on a ChartView. CurvaPrecisione derives every figure
 * from the calculated run and the display pattern. RiempiGraficoPrec only resets the chart and
 * turns the curve into one series and two axes.
 */
#include "validation/precision/PrecGrafico.h"

#include "frame/NumberFormat.h"
#include "platform/chart/ChartView.h"
#include "stats/StatisticheCampione.h"
#include "validation/precision/PrecCalc.h"

#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

DescrizioneGrafico DescrizioneGraficoPrec()
{
    return {.nome = u"VtGrafPrec"_s,
            .scheda = u"Grafico"_s,
            .testi = {TestiGrafico{.titolo = u"Precisione"_s, .asseX = u"Curva di precisione"_s},
                      TestiGrafico{.titolo = u"Precision"_s, .asseX = u"Precision curve"_s}},
            .righeNota = 3,
            .testiSoloConSerie = true};
}

QString DevStandardZero()
{
    return u"Dev.standard = 0: grafico non disponibile"_s;
}

CurvaPrec CurvaPrecisione(const RisultatoPrec &r, const QString &pattern)
{
    CurvaPrec c;
    const double m = r.media;
    const double s = r.devStandard;
    // s' as shown, so that the axes end on the figures the user sees.
    const double mostrata = ValoreMostrato(s, pattern);
    // The negated comparison also turns away a shown value that is NaN, as well as one that rounds
    // to 0 with the pattern's decimals.
    if (s == 0 || !(std::fabs(mostrata) > 0))
        return c;
    c.disponibile = true;
    // Example: mean 10 and shown deviation 0.5 give a span of 4, so xMin 8, xMax 12 and a step of
    // 0.004.
    const double span = 8 * mostrata;
    const double step = span / 1000;
    c.xMin = m - span / 2;
    c.xMax = m + span / 2;
    c.yMax = DensitaNormale(m, m, s);
    c.punti.reserve(1000);
    double x = c.xMin;
    // k caps the curve at 1000 points, so the last point is at xMin plus 999 steps, just short of
    // xMax; the x test also stops early if rounding pushes x past xMax.
    for (int k = 1; x <= c.xMax && k <= 1000; ++k) {
        c.punti.push_back({x, DensitaNormale(x, m, s)});
        x = x + step;
    }
    return c;
}

void RiempiGraficoPrec(ChartView *chart, const RisultatoPrec &r, const QString &pattern)
{
    chart->reset();
    const CurvaPrec curva = CurvaPrecisione(r, pattern);
    if (!curva.disponibile) {
        chart->setTitle(DevStandardZero(), 10);
        return;
    }
    // The series and both axes are created without a parent; addSeries and addAxis hand them to
    // the chart, which owns them from then on.
    auto *serie = new QLineSeries;
    serie->setPen(QPen(QColor(0, 0, 160), 2));
    for (const PuntoCurva &p : curva.punti)
        serie->append(p.x, p.y);
    QChart *c = chart->chart();
    c->addSeries(serie);
    auto *asseX = new QValueAxis;
    asseX->setRange(curva.xMin, curva.xMax);
    asseX->setTickCount(5);
    asseX->setMinorTickCount(1);
    auto *asseY = new QValueAxis;
    asseY->setRange(0, curva.yMax);
    // The axes are added to the chart before attachAxis, which can only link a series to axes the
    // chart already holds.
    c->addAxis(asseX, Qt::AlignBottom);
    c->addAxis(asseY, Qt::AlignLeft);
    serie->attachAxis(asseX);
    serie->attachAxis(asseY);
}
