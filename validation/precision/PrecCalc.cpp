#include "validation/precision/PrecCalc.h"

#include "frame/NumberFormat.h"
#include "stats/ValoriCritici.h"

#include <cmath>
#include <cstdint>
#include <vector>

using namespace Qt::Literals::StringLiterals;

RisultatoPrec CalcolaPrecisione(std::span<const std::optional<double>> dati)
{
    RisultatoPrec r;
    std::vector<double> x;
    x.reserve(dati.size());
    for (std::size_t i = 0; i < dati.size(); ++i) {
        if (!dati[i] || !std::isfinite(*dati[i])) {
            r.stato = RisultatoPrec::Stato::CellaVuota;
            r.riga = int(i) + 1;
            return r;
        }
        x.push_back(*dati[i]);
    }
    Statistiche s;
    if (x.size() < 2 || SommaArray(x) == 0 || !StatisticheBase(x, s) || !std::isfinite(s.varianza)) {
        r.stato = RisultatoPrec::Stato::SommaZero;
        return r;
    }
    r.n = int(x.size());
    r.gdl = r.n - 1;
    r.t = ValoreT(std::int16_t(r.n), 1);
    r.media = s.media;
    r.varianza = s.varianza;
    r.cv = s.cv;
    r.devStandard = std::sqrt(s.varianza);
    r.intervallo = IntervalloConfidenza(x, r.media, r.devStandard, r.cv, r.t);
    return r;
}

TestiRisultatoPrec TestiRisultatoPrecisione(const RisultatoPrec &r, const QString &pattern)
{
    TestiRisultatoPrec t;
    t.Media = FormattaNumero(r.media, pattern);
    t.StDev = FormattaNumero(r.devStandard, pattern);
    t.CV = FormattaNumero(r.cv, pattern);
    t.GdL = FormattaNumero(r.gdl, u"##0"_s);
    t.T = FormattaNumero(r.t, pattern);
    t.P = FormattaNumero(r.stato == RisultatoPrec::Stato::Calcolato && r.n > 0 ? 0.05 : 0, pattern);
    t.InfConf = FormattaNumero(r.intervallo.inferiore, pattern);
    t.SupConf = FormattaNumero(r.intervallo.superiore, pattern);
    t.IntConf = FormattaNumero(r.intervallo.ampiezza, pattern);
    return t;
}
