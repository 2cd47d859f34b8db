/*
 * Calculates the limits and describes their result rows. CalcolaLimiti stops at the first missing
 * or non-finite measurement, needs at least two, rejects a zero sum, and then takes SD from the
 * sample variance. RigheLimi is a static table that pairs each result with its label, its field
 * and its formatter. RisultatiLimi and DescrizioneLimi are derived from that table, so the window,
 * the records and the report share one list.
 */
#include "validation/limits/LimiCalc.h"

#include "frame/NumberFormat.h"
#include "reports/TabelleReport.h"
#include "stats/StatisticheCampione.h"

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

RisultatoLimi CalcolaLimiti(std::span<const std::optional<double>> misure)
{
    RisultatoLimi r;
    std::vector<double> x;
    x.reserve(misure.size());
    for (std::size_t i = 0; i < misure.size(); ++i) {
        // For example, {1.0, empty, 2.0} stops here with MisuraMancante and riga 2, and the
        // measurements after it are not checked.
        if (!misure[i] || !std::isfinite(*misure[i])) {
            r.stato = RisultatoLimi::Stato::MisuraMancante;
            r.riga = int(i) + 1;
            return r;
        }
        x.push_back(*misure[i]);
    }
    // For example, {0.3} gives MisureInsufficienti.
    if (x.size() < 2) {
        r.stato = RisultatoLimi::Stato::MisureInsufficienti;
        return r;
    }
    // A zero sum, such as {1, -1}, is rejected before the variance is computed.
    if (SommaArray(x) == 0) {
        r.stato = RisultatoLimi::Stato::SommaZero;
        return r;
    }
    Statistiche s;
    // A failed statistics call or a non-finite variance is also reported as SommaZero.
    if (!StatisticheBase(x, s) || !std::isfinite(s.varianza)) {
        r.stato = RisultatoLimi::Stato::SommaZero;
        return r;
    }
    // For example, SD 0.5 gives LOD 1.0 and LOQ 5.0.
    r.devStandard = std::sqrt(s.varianza);
    r.limiteRilevazione = r.devStandard + r.devStandard;
    r.limiteDeterminazione = 10 * r.devStandard;
    return r;
}

const RigheDescritte<RisultatoLimi> &RigheLimi()
{
    using R = RisultatoLimi;
    // Built once on the first call. The row order is SD, detection limit, quantitation limit,
    // which is the order Limi binds its labels in.
    static const RigheDescritte<R> righe = {
        {{u"StDev"_s, u"Label1"_s, u"Dev. standard"_s, {}, u"STDEV"_s,
          {u"LblStDev"_s, u"Deviazione standard"_s, u"Standard deviation"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.devStandard, f); }},
        {{u"LimRil"_s, u"LabelRil"_s, u"Limite di rilevazione"_s, {}, u"LIMRIL"_s,
          {u"LblLimRil"_s, u"Limite di rilevazione"_s, u"Detection limit"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.limiteRilevazione, f); }},
        {{u"LimDet"_s, u"LabelDet"_s, u"Limite di determinazione"_s, {}, u"LIMDET"_s,
          {u"LblLimDet"_s, u"Limite di determinazione"_s, u"Quantitation limit"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.limiteDeterminazione, f); }},
    };
    return righe;
}

const TabellaRisultati &RisultatiLimi()
{
    return RigheLimi().tabella();
}

const DescrizioneRisultati &DescrizioneLimi()
{
    static const DescrizioneRisultati descrizione = [] {
        DescrizioneRisultati d;
        d.tabella = TabelleReport::Limi.toString();
        d.tabellaDati = TabelleReport::LimiTabella.toString();
        d.conUnita = true;
        d.righe = RisultatiLimi();
        d.altriCampi = {u"NDET"_s};
        d.campiDati = {u"COLA"_s};
        return d;
    }();
    return descrizione;
}

bool SogliaLimi(const QString &nDet)
{
    // For example, "13" turns the threshold on and "12" leaves it off.
    return ValoreConteggio(nDet) > 12;
}
