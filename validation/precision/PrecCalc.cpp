/*
 * Computes the repeatability statistics and describes their result rows. CalcolaPrecisione first
 * checks every cell, then takes the mean, variance and CV from StatisticheBase, t from ValoreT and
 * the interval from IntervalloConfidenza. RighePrec pairs each result row with a formatter.
 * RisultatiPrec and DescrizionePrec derive the window table and the report description from it,
 * each built once.
 */
#include "validation/precision/PrecCalc.h"

#include "frame/NumberFormat.h"
#include "reports/TabelleReport.h"
#include "stats/ValoriCritici.h"

#include <cmath>
#include <cstdint>
#include <vector>

using namespace Qt::Literals::StringLiterals;

RisultatoPrec CalcolaPrecisione(std::span<const std::optional<double>> dati, int decimali)
{
    RisultatoPrec r;
    std::vector<double> x;
    x.reserve(dati.size());
    for (std::size_t i = 0; i < dati.size(); ++i) {
        // The first empty or non-finite cell stops the calculation, and its row is counted from 1;
        // for example, a bad third cell gives riga 3.
        if (!dati[i] || !std::isfinite(*dati[i])) {
            r.stato = RisultatoPrec::Stato::CellaVuota;
            r.riga = int(i) + 1;
            return r;
        }
        x.push_back(*dati[i]);
    }
    Statistiche s;
    // Four cases are all reported as SommaZero: fewer than two values, a sum of zero, a failure in
    // StatisticheBase, or a non-finite variance. For example, {1, -1} adds up to 0.
    if (x.size() < 2 || SommaArray(x) == 0 || !StatisticheBase(x, s) || !std::isfinite(s.varianza)) {
        r.stato = RisultatoPrec::Stato::SommaZero;
        return r;
    }
    r.n = int(x.size());
    r.gdl = r.n - 1;
    // ValoreT receives n itself, not gdl, together with 1.
    r.t = ValoreT(std::int16_t(r.n), 1);
    r.media = s.media;
    r.varianza = s.varianza;
    r.cv = s.cv;
    // The standard deviation is the square root of the sample variance; for example, a variance of
    // 0.04 gives 0.2.
    r.devStandard = std::sqrt(s.varianza);
    // The confidence interval receives the grid's decimals, so its half width depends on how the
    // grid shows the values.
    r.intervallo = IntervalloConfidenza(x, r.media, r.devStandard, r.cv, r.t, decimali);
    return r;
}

const RigheDescritte<RisultatoPrec> &RighePrec()
{
    using R = RisultatoPrec;
    static const RigheDescritte<R> righe = {
        {{u"Media"_s, u"Label4"_s, u"Media"_s, {}, u"MEDIA"_s, {u"LblMedia"_s, u"Media"_s, u"Mean"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.media, f); }},
        {{u"StDev"_s, u"Label1"_s, u"Dev. standard"_s, {}, u"STDEV"_s,
          {u"LblStDev"_s, u"Dev. standard"_s, u"Standard dev."_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.devStandard, f); }},
        {{u"CV"_s, u"Label13"_s, u"CV"_s, {}, u"CV"_s, {u"LblCV"_s, u"CV"_s, {}}},
         [](const R &r, const QString &f) { return FormattaNumero(r.cv, f); }},
        {{u"GdL"_s, u"Label18"_s, u"GdL"_s, {}, u"GDL"_s, {u"LblGdL"_s, u"GdL"_s, u"DF"_s}},
         [](const R &r, const QString &) { return FormattaNumero(r.gdl, u"##0"_s); }},
        {{u"T"_s, u"Label29"_s, u"t (p;n-1)"_s, {}, u"T"_s, {u"LblT"_s, u"t (p;n-1)"_s, {}}},
         [](const R &r, const QString &f) { return FormattaNumero(r.t, f); }},
        // The probability level of t, not P%.
        {{u"P"_s, u"Label30"_s, u"P"_s, {}, u"P"_s, {u"LblP"_s, u"P"_s, {}}},
         [](const R &r, const QString &f) {
             // P shows 0.05 only after a successful calculation with n greater than 0. A default
             // result shows 0, as a new document does.
             const bool calcolato = r.stato == R::Stato::Calcolato && r.n > 0;
             return FormattaNumero(calcolato ? 0.05 : 0, FormatoProbabilita(f));
         }},
        {{u"InfConf"_s, u"Label5"_s, u"Inferiore"_s, {}, u"LIMCONFINF"_s,
          {u"LblInf"_s, u"Inferiore"_s, u"Lower"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.intervallo.inferiore, f); }},
        {{u"SupConf"_s, u"Label6"_s, u"Superiore"_s, {}, u"LIMCONFSUP"_s,
          {u"LblSup"_s, u"Superiore"_s, u"Higher"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.intervallo.superiore, f); }},
        {{u"IntConf"_s, u"Label14"_s, u"Intervallo di Confidenza"_s, {}, u"INTERVALLOCONF"_s,
          {u"LblIntervallo"_s, u"Intervallo di confidenza"_s, u"Confidence interval"_s}},
         [](const R &r, const QString &f) { return FormattaNumero(r.intervallo.ampiezza, f); }},
    };
    return righe;
}

const TabellaRisultati &RisultatiPrec()
{
    return RighePrec().tabella();
}

const DescrizioneRisultati &DescrizionePrec()
{
    // The lambda runs once, on the first call, and the description is shared on every later call.
    static const DescrizioneRisultati descrizione = [] {
        DescrizioneRisultati d;
        d.tabella = TabelleReport::Prec.toString();
        d.tabellaDati = TabelleReport::PrecTabella.toString();
        d.conUnita = false;
        d.righe = RisultatiPrec();
        d.altriCampi = {u"NDET"_s};
        d.campiDati = {u"COLA"_s};
        return d;
    }();
    return descrizione;
}

bool SogliaPrec(const QString &nDet)
{
    // More than 15 determinations turn the threshold section on; "15" leaves it off.
    return ValoreConteggio(nDet) > 15;
}
