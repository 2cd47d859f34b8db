#include "validation/intermediate/SerieGrafico.h"

#include "platform/chart/ChartView.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

void RiempiGraficoMedie(ChartView *chart, const QList<BarraMedia> &barre)
{
    chart->reset();
    if (barre.isEmpty())
        return;
    auto *medie = new QScatterSeries;
    medie->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    medie->setMarkerSize(9);
    medie->setColor(QColor(255, 0, 0));
    medie->setBorderColor(QColor(255, 0, 0));
    double minimo = barre.first().inferiore;
    double massimo = barre.first().superiore;
    QList<QAbstractSeries *> serie;
    for (qsizetype i = 0; i < barre.size(); ++i) {
        const BarraMedia &b = barre.at(i);
        auto *barra = new QLineSeries;
        barra->setPen(QPen(QColor(0, 0, 255), 6, Qt::SolidLine, Qt::FlatCap));
        barra->append(double(i + 1), b.inferiore);
        barra->append(double(i + 1), b.superiore);
        serie << barra;
        medie->append(double(i + 1), b.media);
        minimo = std::min({minimo, b.inferiore, b.media});
        massimo = std::max({massimo, b.superiore, b.media});
    }
    serie << medie;
    for (QAbstractSeries *s : std::as_const(serie))
        chart->chart()->addSeries(s);

    auto *assex = new QCategoryAxis;
    assex->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    assex->setRange(0.5, double(barre.size()) + 0.5);
    for (qsizetype i = 0; i < barre.size(); ++i)
        assex->append(barre.at(i).etichetta, double(i + 1));
    auto *assey = new QValueAxis;
    if (massimo - minimo <= 0) {
        const double d = std::max(std::fabs(massimo), 1.0) * 0.1;
        minimo -= d;
        massimo += d;
    }
    const double margine = (massimo - minimo) * 0.1;
    assey->setRange(minimo - margine, massimo + margine);
    assey->applyNiceNumbers();
    chart->chart()->addAxis(assex, Qt::AlignBottom);
    chart->chart()->addAxis(assey, Qt::AlignLeft);
    for (QAbstractSeries *s : std::as_const(serie)) {
        s->attachAxis(assex);
        s->attachAxis(assey);
    }
    chart->setLegendVisible(false);
}

QString NotaGraficoSerie(int lingua, const QStringList &etichette, const QStringList &campi)
{
    const QStringList inglese = {u"Analytical method"_s, u"Analyte"_s, u"Sample"_s,
                                 u"Measure unit of the analyte concentration"_s};
    QString nota;
    for (int i = 0; i < 4; ++i) {
        const QString etichetta = lingua == 1 ? inglese.at(i) : etichette.value(i).trimmed();
        nota += etichetta + u": "_s + campi.value(i).trimmed() + u"\r\n"_s;
    }
    nota.chop(1);
    return nota;
}

void ImpostaTestiGraficoMedie(ChartView *chart, const QString &titolo, const QString &nota, int lingua)
{
    chart->setTitle(titolo, 10);
    chart->setFootnote(nota, 7);
    chart->setAxisTitle(Qt::Horizontal, lingua == 1 ? u"Series"_s : u"Serie"_s, 10);
    chart->setLegendVisible(false);
}
