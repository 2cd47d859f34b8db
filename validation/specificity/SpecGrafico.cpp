/*
 * Describes the specificity means chart and turns a result into two bars, A then B. Each bar holds
 * the lower and upper confidence limits and the mean, passed through the window's pattern before
 * RiempiGraficoMedie draws them.
 */
#include "validation/specificity/SpecGrafico.h"

#include "frame/NumberFormat.h"
#include "validation/specificity/SpecCalc.h"

using namespace Qt::Literals::StringLiterals;

DescrizioneGrafico DescrizioneGraficoSpec()
{
    return {.nome = u"VtGrafSpec"_s,
            .scheda = u"Grafico"_s,
            .testi = {TestiGrafico{.titolo = u"Specificità: medie"_s, .asseX = u"Gruppi"_s},
                      TestiGrafico{.titolo = u"Specificity: means"_s, .asseX = u"Groups"_s}},
            .righeNota = 3,
            .fineNota = u"\r"_s};
}

QList<BarraMedia> BarreSpec(const RisultatoSpec &r, const QString &pattern)
{
    const auto barra = [&pattern](const QString &gruppo, const IntervalloMedia &limiti,
                                  double media) {
        return BarraMedia{gruppo, ValoreMostrato(limiti.inferiore, pattern),
                          ValoreMostrato(limiti.superiore, pattern), ValoreMostrato(media, pattern)};
    };
    return {barra(u"A"_s, r.limitiA, r.a.media), barra(u"B"_s, r.limitiB, r.b.media)};
}

void RiempiGraficoSpec(ChartView *chart, const RisultatoSpec &r, const QString &pattern)
{
    RiempiGraficoMedie(chart, BarreSpec(r, pattern));
}
