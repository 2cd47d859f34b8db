#include "validation/accuracy/AccuGrafico.h"

#include "stats/StatisticheCampione.h"
#include "validation/common/NotaGrafico.h"

using namespace Qt::Literals::StringLiterals;

namespace {

CurvaAccu curva(double media, double sd)
{
    CurvaAccu c;
    c.media = media;
    c.sd = sd;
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

TestiGraficoAccu TestiGraficoAccuratezza(int lingua, const QString &chiave,
                                         const QStringList &etichette, const QStringList &campi)
{
    const bool inglese = lingua == 1;
    TestiGraficoAccu t;
    t.titolo = inglese ? u"Accuracy"_s : u"Accuratezza"_s;
    t.nota = NotaGrafico(lingua, etichette, campi);
    if (chiave == u"CSOLO")
        t.nomi = {inglese ? u"One level curve"_s : u"Curva a un livello"_s};
    else if (chiave == u"CMEDIA")
        t.nomi = {inglese ? u"Accuracy mean curve "_s : u"Curva dell'accuratezza media"_s};
    else if (chiave == u"CSUP")
        t.nomi = inglese ? QStringList{u"Higher level curve"_s, u"Center level curve"_s,
                                       u"Lower level curve"_s}
                         : QStringList{u"Curva livello superiore"_s, u"Curva livello centrale"_s,
                                       u"Curva livello inferiore"_s};
    return t;
}
