#include "validation/limits/LimiCalc.h"

#include "stats/StatisticheCampione.h"

#include <cmath>
#include <vector>

RisultatoLimi CalcolaLimiti(std::span<const std::optional<double>> misure)
{
    RisultatoLimi r;
    std::vector<double> x;
    x.reserve(misure.size());
    for (std::size_t i = 0; i < misure.size(); ++i) {
        if (!misure[i] || !std::isfinite(*misure[i])) {
            r.stato = RisultatoLimi::Stato::MisuraMancante;
            r.riga = int(i) + 1;
            return r;
        }
        x.push_back(*misure[i]);
    }
    if (x.size() < 2) {
        r.stato = RisultatoLimi::Stato::MisureInsufficienti;
        return r;
    }
    if (SommaArray(x) == 0) {
        r.stato = RisultatoLimi::Stato::SommaZero;
        return r;
    }
    Statistiche s;
    if (!StatisticheBase(x, s) || !std::isfinite(s.varianza)) {
        r.stato = RisultatoLimi::Stato::SommaZero;
        return r;
    }
    r.devStandard = std::sqrt(s.varianza);
    r.limiteRilevazione = r.devStandard + r.devStandard;
    r.limiteDeterminazione = 10 * r.devStandard;
    return r;
}
