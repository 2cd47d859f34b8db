#include "validation/precision/PrecGrafico.h"

#include "frame/NumberFormat.h"
#include "stats/StatisticheCampione.h"
#include "validation/common/DocumentText.h"
#include "validation/common/NotaGrafico.h"
#include "validation/precision/PrecCalc.h"

using namespace Qt::Literals::StringLiterals;

QString DevStandardZero()
{
    return u"Dev.standard = 0: grafico non disponibile"_s;
}

CurvaPrec CurvaPrecisione(const RisultatoPrec &r, const QString &pattern)
{
    CurvaPrec c;
    const double m = r.media;
    const double s = r.devStandard;
    // s' is read back from its shown text, so that the axes end on the figures the user sees.
    const double mostrata = NumeroDocumento(FormattaNumero(s, pattern, u'.')).value_or(0);
    if (s == 0 || mostrata == 0)
        return c;
    c.disponibile = true;
    const double span = 8 * mostrata;
    const double step = span / 1000;
    c.xMin = m - span / 2;
    c.xMax = m + span / 2;
    c.yMax = DensitaNormale(m, m, s);
    c.punti.reserve(1000);
    double x = c.xMin;
    for (int k = 1; x <= c.xMax && k <= 1000; ++k) {
        c.punti.push_back({x, DensitaNormale(x, m, s)});
        x = x + step;
    }
    return c;
}

TestiGraficoPrec TestiGraficoPrecisione(int lingua, const QStringList &etichette,
                                        const QStringList &campi)
{
    const bool inglese = lingua == 1;
    TestiGraficoPrec t;
    t.titolo = inglese ? u"Precision"_s : u"Precisione"_s;
    t.asseX = inglese ? u"Precision curve"_s : u"Curva di precisione"_s;
    t.nota = NotaGrafico(lingua, etichette, campi, 3);
    return t;
}
