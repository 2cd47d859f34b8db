#include "validation/intermediate/SerieGrafico.h"

#include "platform/chart/ChartView.h"

using namespace Qt::Literals::StringLiterals;

void ImpostaTestiGraficoMedie(ChartView *chart, const QString &titolo, const QString &nota, int lingua)
{
    chart->setTitle(titolo, 10);
    chart->setFootnote(nota, 7);
    chart->setAxisTitle(Qt::Horizontal, lingua == 1 ? u"Series"_s : u"Serie"_s, 10);
    chart->setLegendVisible(false);
}
