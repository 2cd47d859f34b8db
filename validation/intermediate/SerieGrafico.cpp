/*
 * Describes the two means charts of the series windows and fills one from a calculated run. Both
 * descriptions share graficoSerie, which places the chart on the "Grafici" tab with Italian and
 * English titles and axis names. RiempiGraficoSerie turns each series' statistics into a bar and
 * passes the bars to RiempiGraficoMedie.
 */
#include "validation/intermediate/SerieGrafico.h"

#include "validation/common/GraficoMedie.h"
#include "validation/intermediate/SerieCalc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

DescrizioneGrafico graficoSerie(const QString &nome, const QString &titolo, const QString &title)
{
    return {.nome = nome,
            .scheda = u"Grafici"_s,
            .testi = {TestiGrafico{.titolo = titolo, .asseX = u"Serie"_s},
                      TestiGrafico{.titolo = title, .asseX = u"Series"_s}},
            .fineNota = u"\r"_s};
}

} // namespace

DescrizioneGrafico DescrizioneGraficoPrin()
{
    return graficoSerie(u"VtGrafPrin"_s, u"Medie"_s, u"Means"_s);
}

DescrizioneGrafico DescrizioneGraficoRipr()
{
    return graficoSerie(u"VtGrafRipr"_s, u"Riproducibilità: medie"_s, u"Reproducibility: means"_s);
}

void RiempiGraficoSerie(ChartView *chart, const RisultatoSerie &r)
{
    QList<BarraMedia> barre;
    for (std::size_t i = 0; i < r.statistiche.size(); ++i) {
        const SerieStatistica &s = r.statistiche[i];
        // Labels count from 1; a result with no statistics gives no bars.
        barre.append({QString::number(i + 1), s.inferiore, s.superiore, s.media});
    }
    RiempiGraficoMedie(chart, barre);
}
