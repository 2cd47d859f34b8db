/*
 * Compares two groups of results and describes how the outcome is shown and stored.
 * CalcolaSpecificita copies each group's numbers and stops at an empty cell, a group of the wrong
 * size, a zero sum or equal values. It then computes each group's statistics, the F test on the
 * variances through TestF, and a t test. The F probability decides whether that t test is pooled
 * or uses GradiLibertaWelch, and DifferenzaMedie gives its mean difference. RigheSpec,
 * FoglioGruppi and DescrizioneSpec build the tables that turn a RisultatoSpec into labelled texts
 * and report fields, each once as a function static, with field keys shared through testiGruppi.
 */
#include "validation/specificity/SpecCalc.h"

#include "frame/NumberFormat.h"
#include "reports/TabelleReport.h"
#include "stats/SommeCentrate.h"
#include "stats/ValoriCritici.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// The larger variance always goes on top, so its group's n − 1 comes first: nA 5, S2A 4, nB 8, S2B
// 1 give F 4 with 4 and 7 degrees of freedom. The caller compares the result exactly against -1.
double TestF(std::int16_t nA, std::int16_t nB, double S2A, double S2B)
{
    if (S2A == 0 && S2B == 0)
        return -1;
    if (S2A >= S2B) {
        const double F = S2B == 0 ? 0 : S2A / S2B;
        return ProbabilitaF(F, std::int16_t(nA - 1), std::int16_t(nB - 1));
    }
    const double F = S2A == 0 ? 0 : S2B / S2A;
    return ProbabilitaF(F, std::int16_t(nB - 1), std::int16_t(nA - 1));
}

std::int16_t GradiLibertaWelch(double varA, int nA, double varB, int nB)
{
    const double qa = varA / nA;
    const double qb = varB / nB;
    const double q = qa + qb;
    const double rapporto = q * q / (qa * qa / nA + qb * qb / nB);
    return std::int16_t(std::floor(rapporto + 0.5));
}

double DifferenzaMedie(std::span<const double> a, std::span<const double> b)
{
    std::vector<double> valori(a.begin(), a.end());
    valori.insert(valori.end(), b.begin(), b.end());
    // The labels start as one 0 per value of A, and the resize appends a 1 for each value of B, so
    // DevianzeGruppi sees two groups: three values in A and two in B are labelled 0 0 0 1 1.
    std::vector<std::size_t> gruppo(a.size(), 0);
    gruppo.resize(valori.size(), 1);
    const DevianzeUnaVia dev = DevianzeGruppi(valori, gruppo, 2);
    return std::fabs(dev.medieScostate[0] - dev.medieScostate[1]);
}

namespace {

// Copies a group's numbers; false, with the row, at the first cell without a number.
bool valoriGruppo(std::span<const CellaSpec> celle, std::vector<double> &valori, int &riga)
{
    valori.clear();
    for (std::size_t i = 0; i < celle.size(); ++i) {
        if (!celle[i].valore || !std::isfinite(*celle[i].valore)) {
            riga = int(i) + 1;
            return false;
        }
        valori.push_back(*celle[i].valore);
    }
    return true;
}

bool finito(const Statistiche &s)
{
    return std::isfinite(s.media) && std::isfinite(s.varianza) && std::isfinite(s.cv);
}

bool finito(const IntervalloMedia &l)
{
    return std::isfinite(l.inferiore) && std::isfinite(l.superiore);
}

} // namespace

RisultatoSpec CalcolaSpecificita(std::span<const CellaSpec> gruppoA,
                                 std::span<const CellaSpec> gruppoB, int decimali)
{
    RisultatoSpec r;
    using Stato = RisultatoSpec::Stato;
    std::vector<double> a, b;
    if (!valoriGruppo(gruppoA, a, r.riga)) {
        r.stato = Stato::CellaVuota;
        r.gruppo = 0;
        return r;
    }
    if (!valoriGruppo(gruppoB, b, r.riga)) {
        r.stato = Stato::CellaVuota;
        r.gruppo = 1;
        return r;
    }
    // The upper bound keeps each size within std::int16_t, into which the sizes are cast below;
    // two values are the fewest that give a variance.
    if (a.size() < 2 || b.size() < 2 || a.size() > 32767 || b.size() > 32767) {
        r.stato = Stato::NonCalcolabile;
        return r;
    }
    // Sums are tested before equality, so a group of zeros ends as TuttiNulli, not TuttiUguali.
    if (SommaArray(a) == 0 || SommaArray(b) == 0) {
        r.stato = Stato::TuttiNulli;
        return r;
    }
    const bool ugualiA = std::all_of(a.begin(), a.end(), [&a](double v) { return v == a.front(); });
    const bool ugualiB = std::all_of(gruppoB.begin(), gruppoB.end(), [&gruppoB](const CellaSpec &c) {
        return c.testo == gruppoB.front().testo;
    });
    if (ugualiA || ugualiB) {
        r.stato = Stato::TuttiUguali;
        return r;
    }

    const auto nA = std::int16_t(a.size());
    const auto nB = std::int16_t(b.size());
    if (!StatisticheBase(a, r.a) || !StatisticheBase(b, r.b) || !finito(r.a) || !finito(r.b)) {
        r.stato = Stato::NonCalcolabile;
        return r;
    }
    r.tA = ValoreT(nA, 1);
    r.tB = ValoreT(nB, 1);

    r.pF = TestF(nA, nB, r.a.varianza, r.b.varianza);
    // Returning here leaves every later result at its default.
    if (r.pF == -1) {
        r.stato = Stato::Interrotto;
        return r;
    }
    const double maggiore = std::max(r.a.varianza, r.b.varianza);
    const double minore = std::min(r.a.varianza, r.b.varianza);
    r.F = minore == 0 ? 0 : maggiore / minore;

    const double differenza = DifferenzaMedie(a, b);
    // A pF of exactly 0.05 keeps the pooled form.
    r.welch = r.pF < 0.05;
    if (!r.welch) {
        // The pooled standard deviation weights each variance by its degrees of freedom. With nA
        // 5, s²A 4, nB 5, s²B 1, sp = sqrt(20 / 8) ≈ 1.58 and the standard error is sqrt(0.4) ×
        // 1.58 ≈ 1.0. Welch's error for the same data is sqrt(0.8 + 0.2) = 1.
        const double sp = std::sqrt(((nB - 1) * r.b.varianza + (nA - 1) * r.a.varianza)
                                    / (nA + nB - 2));
        r.t = differenza / (std::sqrt(1.0 / nB + 1.0 / nA) * sp);
        r.df = std::int16_t(nA + nB - 2);
    } else {
        const double q = r.a.varianza / nA + r.b.varianza / nB;
        r.t = differenza / std::sqrt(q);
        r.df = GradiLibertaWelch(r.a.varianza, nA, r.b.varianza, nB);
    }
    r.pT = ProbabilitaT(r.t, r.df);

    r.limitiA = IntervalloConfidenza(a, r.a.media, std::sqrt(r.a.varianza), r.a.cv, r.tA, decimali);
    r.limitiB = IntervalloConfidenza(b, r.b.media, std::sqrt(r.b.varianza), r.b.cv, r.tB, decimali);

    // The check comes after every value is filled in, so a NonCalcolabile result still carries the
    // computed fields. Any infinite or NaN probability, t or limit rejects the whole run.
    if (!std::isfinite(r.pF) || !std::isfinite(r.t) || !std::isfinite(r.pT) || !std::isfinite(r.tA)
        || !std::isfinite(r.tB) || !finito(r.limitiA) || !finito(r.limitiB)) {
        r.stato = Stato::NonCalcolabile;
        return r;
    }
    // Both flags hold at once only when pT is exactly 0.05 and pF is below 0.05.
    r.significativo = r.pT <= 0.05;
    r.dispersione = r.pF < 0.05 && r.pT >= 0.05;
    return r;
}

namespace {

// A default result, a new document's, has no degrees of freedom: a calculated one has.
bool calcolato(const RisultatoSpec &r)
{
    return r.stato == RisultatoSpec::Stato::Calcolato && r.df > 0;
}

// The two groups' sheet: each value with the format; a new document's means and variances 0
// with the format, its limits a bare "0".
TestiRisultati testiGruppi(const RisultatoSpec &r, const QString &formato)
{
    const auto f = [&formato](double v) { return FormattaNumero(v, formato); };
    const auto limite = [&](double v) { return calcolato(r) ? f(v) : u"0"_s; };
    return {
        {u"MediaA"_s, f(r.a.media)},
        {u"InfConfA"_s, limite(r.limitiA.inferiore)},
        {u"SupConfA"_s, limite(r.limitiA.superiore)},
        {u"MediaB"_s, f(r.b.media)},
        {u"InfConfB"_s, limite(r.limitiB.inferiore)},
        {u"SupConfB"_s, limite(r.limitiB.superiore)},
        {u"Sa"_s, f(r.a.varianza)},
        {u"Sb"_s, f(r.b.varianza)},
    };
}

} // namespace

const RigheDescritte<RisultatoSpec> &RigheSpec()
{
    using R = RisultatoSpec;
    // The table is built on the first call and shared from then on. Each entry pairs a row
    // description with a lambda that formats that row's value from a result and the window's
    // format; testiGruppi supplies the texts of the groups' sheet.
    static const RigheDescritte<R> righe = {
        {
            {{u"F"_s, u"LblF"_s, u"F"_s, {}, u"F"_s, {u"LblF"_s, u"F"_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.F, f); }},
            {{u"GdL"_s, u"LblGdL"_s, u"GdL"_s, {}, u"GDL"_s, {u"LblGdL"_s, u"GdL"_s, u"DF"_s}},
             [](const R &r, const QString &) { return FormattaNumero(r.df, u"##0"_s); }},
            {{u"T"_s, u"LblT"_s, u"t"_s, {}, u"T"_s, {u"LblT"_s, u"t"_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.t, f); }},
            {{u"P"_s, u"LblP"_s, u"P"_s, {}, u"P"_s, {u"LblP"_s, u"P"_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.pT, FormatoProbabilita(f)); }},
        },
        testiGruppi};
    return righe;
}

const TabellaRisultati &RisultatiSpec()
{
    return RigheSpec().tabella();
}

namespace {

// The two groups side by side, a label each value: its object name, then its field.
FoglioRisultati FoglioGruppi()
{
    FoglioRisultati foglio;
    foglio.nome = u"Frame5"_s;   // the frame that holds the labels
    foglio.titoloReport = {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s};
    foglio.colonne = {
        {QString(), 0, {u"LblVuota"_s, QString(), {}}, 3600, Qt::AlignLeft},
        {u"Gruppo A"_s, 0, {u"LblRisA"_s, u"Gruppo A"_s, u"Group A"_s}, 1800, Qt::AlignRight},
        {u"Gruppo B"_s, 0, {u"LblRisB"_s, u"Gruppo B"_s, u"Group B"_s}, 1800, Qt::AlignRight},
    };
    // The caption of the limits introduces the two rows under it and has no values.
    foglio.righe = {
        {u"Media"_s, {u"LblMedia"_s, u"Media"_s, u"Mean"_s},
         {{u"MediaA"_s, u"MEDIAA"_s}, {u"MediaB"_s, u"MEDIAB"_s}}},
        {u"Limiti di confidenza della media"_s,
         {u"LblLimiti"_s, u"Limiti di confidenza della media:"_s, u"Confidence limits for the mean:"_s},
         {}},
        {u"Inferiore"_s, {u"LblInferiore"_s, u"Inferiore"_s, u"Lower"_s},
         {{u"InfConfA"_s, u"LIMCONFINFA"_s}, {u"InfConfB"_s, u"LIMCONFINFB"_s}}},
        {u"Superiore"_s, {u"LblSuperiore"_s, u"Superiore"_s, u"Higher"_s},
         {{u"SupConfA"_s, u"LIMCONFSUPA"_s}, {u"SupConfB"_s, u"LIMCONFSUPB"_s}}},
        {u"s²"_s, {u"LblS2"_s, u"s²"_s, {}}, {{u"Sa"_s, u"S2A"_s}, {u"Sb"_s, u"S2B"_s}}},
    };
    return foglio;
}

} // namespace

const DescrizioneRisultati &DescrizioneSpec()
{
    // The description is built once by an immediately invoked lambda. Its rows are RisultatiSpec's
    // and its sheet FoglioGruppi's, and COLA and COLB are the field names RigheDatiSpec writes.
    static const DescrizioneRisultati descrizione = [] {
        DescrizioneRisultati d;
        d.tabella = TabelleReport::Spec.toString();
        d.tabellaDati = TabelleReport::SpecTabella.toString();
        d.conUnita = false;
        d.righe = RisultatiSpec();
        d.fogli = {FoglioGruppi()};
        d.altriCampi = {u"NDETA"_s, u"NDETB"_s, u"GIUDIZIO"_s};
        d.campiDati = {u"COLA"_s, u"COLB"_s};
        return d;
    }();
    return descrizione;
}

QList<CampiStaging> RigheDatiSpec(const QStringList &colA, const QStringList &colB)
{
    QList<CampiStaging> righe;
    // Rows run to the longer column, and QStringList::value gives an empty string past the end.
    // With three cells in A and five in B, rows 4 and 5 carry only COLB.
    const qsizetype n = std::max(colA.size(), colB.size());
    for (qsizetype i = 0; i < n; ++i) {
        CampiStaging riga;
        if (const QString a = colA.value(i); !a.isEmpty())
            riga.append({u"COLA"_s, a});
        if (const QString b = colB.value(i); !b.isEmpty())
            riga.append({u"COLB"_s, b});
        righe.append(riga);
    }
    return righe;
}

bool SogliaSpec(const QString &gruppoA, const QString &gruppoB)
{
    return ValoreConteggio(gruppoA) > 8 || ValoreConteggio(gruppoB) > 8;
}
