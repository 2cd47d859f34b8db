/*
 * Draws a means chart. Each BarraMedia becomes its own two-point line series at x = 1, 2, and so
 * on; its mean becomes one point of a shared red scatter series, and its label a category centred
 * on that x. The value range covers every limit and mean, widened by a margin, and every series is
 * attached to both axes once the axes are added.
 */
#include "validation/common/GraficoMedie.h"

#include "platform/chart/ChartView.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr QColor ColoreBarra(0, 0, 160);
constexpr QColor ColoreMedia(200, 0, 0);

} // namespace

void RiempiGraficoMedie(ChartView *chart, const QList<BarraMedia> &barre)
{
    chart->reset();
    QChart *c = chart->chart();
    auto *medie = new QScatterSeries;
    medie->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    medie->setMarkerSize(9);
    medie->setColor(ColoreMedia);
    medie->setBorderColor(ColoreMedia);

    auto *categorie = new QCategoryAxis;
    categorie->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    categorie->setStartValue(0.5);
    // Each category spans one unit around its bar; with 3 bars the axis runs from 0.5 to 3.5, and
    // category 1 ends at 1.5.
    categorie->setRange(0.5, double(barre.size()) + 0.5);
    categorie->setGridLineVisible(false);

    double minimo = 0, massimo = 0;
    for (qsizetype i = 0; i < barre.size(); ++i) {
        const BarraMedia &b = barre.at(i);
        const double x = double(i + 1);
        const double basso = std::min({b.inferiore, b.superiore, b.media});
        const double alto = std::max({b.inferiore, b.superiore, b.media});
        // The first bar seeds the minimum and maximum.
        minimo = i == 0 ? basso : std::min(minimo, basso);
        massimo = i == 0 ? alto : std::max(massimo, alto);
        auto *barra = new QLineSeries;
        barra->setPen(QPen(ColoreBarra, 3));
        barra->append(x, b.inferiore);
        barra->append(x, b.superiore);
        c->addSeries(barra);
        medie->append(x, b.media);
        categorie->append(b.etichetta, x + 0.5);
    }
    c->addSeries(medie);

    // Room above and below the bars: a tenth of their span, or of the value where they have
    // none, so that no mark lies on the frame.
    double margine = (massimo - minimo) * 0.1;
    // This test also catches a NaN span; for example, all values at 5 give a margin of 0.5, and
    // all values at 0 give 0.1.
    if (!(margine > 0))
        margine = std::max(std::fabs(massimo), 1.0) * 0.1;
    auto *valori = new QValueAxis;
    valori->setRange(minimo - margine, massimo + margine);
    valori->applyNiceNumbers();

    c->addAxis(categorie, Qt::AlignBottom);
    c->addAxis(valori, Qt::AlignLeft);
    const auto series = c->series();
    for (QAbstractSeries *s : series) {
        s->attachAxis(categorie);
        s->attachAxis(valori);
    }
    chart->setLegendVisible(false);
}
