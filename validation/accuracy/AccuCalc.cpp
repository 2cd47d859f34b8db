/*
 * Turns the recovery grids of one or three concentration levels into a RisultatoAccu, and then
 * into the window's texts, result rows and report fields. CalcolaAccuratezza reads the levels and
 * stops at the first empty cell or zero-sum level. It then gives each level its mean and
 * half-width and, with three levels, calls CalcAnovaLivelli and compares F with the tabled value.
 * TestiAccuratezza formats a finished result, and RigheAccu's row and sheet functions call it only
 * when stato is Calcolato. DescrizioneAccu builds its static description from RigheAccu's table,
 * while RigheAccu reaches DescrizioneAccu only inside its sheet lambda, at call time.
 */
#include "validation/accuracy/AccuCalc.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "reports/TabelleReport.h"
#include "stats/SommeCentrate.h"
#include "stats/StatisticheCampione.h"
#include "stats/ValoriCritici.h"

#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

bool contiene(double media, double h)
{
    // True when the interval media ± h reaches 100 %. Media 98.8 with h 1.5 spans 97.3 to 100.3,
    // so the result is true; with h 1.0 the upper end is 99.8 and it is false.
    return media - h <= 100 && media + h >= 100;
}

} // namespace

AnovaLivelli CalcAnovaLivelli(const std::array<std::vector<double>, 3> &x,
                              const std::array<double, 3> &m, int n)
{
    // The levels as the groups 0 to 2 of a one-way analysis of variance: both deviances come
    // from the values shifted by the first one, so means close together keep their differences.
    std::vector<double> valori;
    // Parallel to valori, it holds the group index of each value, so the routine sees 3·n values
    // in groups 0, 1 and 2 in that order.
    std::vector<std::size_t> livello;
    for (std::size_t L = 0; L < 3; ++L) {
        // Only the first n rows of each level are taken, so x must hold at least n values per
        // level.
        for (int i = 0; i < n; ++i) {
            valori.push_back(x[L][std::size_t(i)]);
            livello.push_back(L);
        }
    }
    const DevianzeUnaVia dev = DevianzeGruppi(valori, livello, 3);
    AnovaLivelli a;
    a.SSe = dev.SSe;
    // G averages the given means, not the pooled values; with equal counts per level both give the
    // same number.
    a.G = (m[1] + m[0] + m[2]) / 3;
    a.SSb = dev.SSb;
    // The total deviance is rebuilt from its parts rather than summed again; SSt feeds the total
    // half-width in CalcolaAccuratezza.
    a.SSt = a.SSe + a.SSb;
    a.MSb = a.SSb / (3 - 1);
    // The error degrees of freedom are 3(n − 1): with n = 4 SSe is divided by 9, while SSb is
    // always divided by 2.
    a.MSe = a.SSe / ((n - 1) * 3);
    // MSe is 0 when each level's values are all equal. F is then left at 0 and the caller judges
    // by MSb alone.
    a.fCalcolato = a.MSe != 0;
    a.F = a.fCalcolato ? a.MSb / a.MSe : 0.0;
    return a;
}

RisultatoAccu CalcolaAccuratezza(const AccuDati &dati)
{
    RisultatoAccu r;
    // The mode and n are copied first, so even an early return tells the texts which rows it
    // belongs to.
    r.treLivelli = dati.treLivelli;
    r.n = dati.n;
    const int n = dati.n;
    // One level reads only the central column; the other two slots of x and livelli keep their
    // defaults.
    const std::vector<int> letti = dati.treLivelli ? std::vector<int>{0, 1, 2}
                                                   : std::vector<int>{LivelloCentrale};

    // The recoveries, level by level and row by row, as the grids are read.
    std::array<std::vector<double>, 3> x;
    std::array<double, 3> somma{};
    for (const int L : letti) {
        const auto &colonna = dati.recuperi[std::size_t(L)];
        for (int i = 0; i < n; ++i) {
            // A row beyond the column's length counts as an empty cell, so a short column stops
            // the run just like a blank cell.
            const std::optional<double> v = i < int(colonna.size()) ? colonna[std::size_t(i)]
                                                                    : std::nullopt;
            // NaN and infinity are treated as empty too. The first bad cell is reported, scanning
            // levels in the order 0, 1, 2 and then rows; riga counts from 1, so the third row of
            // the inferior level gives livello 2, riga 3.
            if (!v || !std::isfinite(*v)) {
                r.stato = RisultatoAccu::Stato::CellaVuota;
                r.livello = L;
                r.riga = i + 1;
                return r;
            }
            x[std::size_t(L)].push_back(*v);
            somma[std::size_t(L)] = somma[std::size_t(L)] + *v;
        }
    }
    // Checked only after every cell has been read, so an empty cell is reported before a zero-sum
    // level.
    for (const int L : letti) {
        if (somma[std::size_t(L)] == 0) {
            r.stato = RisultatoAccu::Stato::SommaZero;
            r.livello = L;
            return r;
        }
    }

    // One t value serves every level, since each has n rows; n is narrowed to 16 bits for the
    // table lookup.
    r.t = ValoreT(std::int16_t(n), 1);
    for (const int L : letti) {
        LivelloAccu &liv = r.livelli[std::size_t(L)];
        Statistiche st;
        StatisticheBase(x[std::size_t(L)], st);
        liv.media = st.media;
        liv.varianza = st.varianza;
        liv.s = std::sqrt(st.varianza);
        // Half-width of the mean's interval: with t = 2.776, s = 1.2 and n = 5, h = 2.776 · 1.2 /
        // 2.236 ≈ 1.49.
        liv.h = r.t * liv.s / std::sqrt(double(n));
        liv.contiene = contiene(liv.media, liv.h);
    }
    // One level ends here: the analysis-of-variance fields keep their defaults and stato becomes
    // Calcolato.
    if (!dati.treLivelli) {
        r.stato = RisultatoAccu::Stato::Calcolato;
        return r;
    }

    r.N = 3 * n;
    // All 3n recoveries are pooled in level order for sAll, the spread of the total curve in the
    // chart.
    std::vector<double> tutti;
    for (const auto &livello : x)
        tutti.insert(tutti.end(), livello.begin(), livello.end());
    Statistiche st;
    StatisticheBase(tutti, st);
    r.sAll = std::sqrt(st.varianza);

    const std::array<double, 3> medie = {r.livelli[0].media, r.livelli[1].media,
                                         r.livelli[2].media};
    r.anova = CalcAnovaLivelli(x, medie, n);
    r.t2 = ValoreT(std::int16_t(r.N - 2), 1);
    // SSt / (N − 1) is the variance of all N values; divided by N and rooted, it is the standard
    // error of the total mean. With n = 4, N is 12, the t lookup above gets 10 and the F lookup
    // below gets 2 and 9.
    r.hT = r.t2 * std::sqrt(r.anova.SSt / (r.N - 1) / r.N);
    r.contieneT = contiene(r.anova.G, r.hT);
    r.Fcrit = ValoreF(2, std::int16_t(3 * (n - 1)));
    // A non-finite tabled F stops the run with TabellaF. The levels and the analysis already
    // filled stay in r, but no verdict is set.
    if (!std::isfinite(r.Fcrit)) {
        r.stato = RisultatoAccu::Stato::TabellaF;
        return r;
    }
    // Without spread within the levels F has no value: means that differ are significant,
    // equal means are not.
    r.nonSignificativo = r.anova.fCalcolato ? r.anova.F < r.Fcrit : r.anova.MSb == 0;
    // From here on senzaMedia is the opposite of nonSignificativo; it hides the total-mean row.
    r.senzaMedia = !r.nonSignificativo;
    r.stato = RisultatoAccu::Stato::Calcolato;
    return r;
}

QString TestoRecupero(double media, double h, const QString &formato)
{
    return FormattaNumero(media, formato) + u" ± "_s + FormattaNumero(h, formato);
}

TestiAccu TestiAccuratezza(const RisultatoAccu &r, const QString &formato)
{
    TestiAccu t;
    for (std::size_t L = 0; L < 3; ++L) {
        // Only levels that were read get text; with one level the superior and inferior entries
        // stay empty.
        if (r.treLivelli || int(L) == LivelloCentrale)
            t.livelli[L] = TestoRecupero(r.livelli[L].media, r.livelli[L].h, formato);
    }
    auto &f = t.foglio;
    // One level has no analysis of variance. The sheet shows zero values in its used cells, 0
    // degrees of freedom and an Ft cell of "0.00 (S)", and the total text stays empty.
    if (!r.treLivelli) {
        const QString zero = FormattaNumero(0, formato);
        f[0] = {zero, u"0"_s, zero, zero, FormattaNumero(0, u"#0.00"_s) + u" (S)"_s};
        f[1] = {zero, u"0"_s, zero, {}, {}};
        f[2] = {zero, u"0"_s, {}, {}, {}};
        return t;
    }
    const AnovaLivelli &a = r.anova;
    t.media = r.senzaMedia ? u"NONE"_s : TestoRecupero(a.G, r.hT, formato);
    // With MSe = 0 F has no number. The F cell holds "S" when the means differ and "NS" when they
    // are equal, centred in 14 characters.
    const QString F = a.fCalcolato ? FormattaNumero(a.F, formato)
                                   : CentraStringa(a.MSb > 0 ? u"S"_s : u"NS"_s, 14);
    // The degrees of freedom are 2, N − 3 and N − 1, so with n = 5 the rows read 2, 12 and 14. The
    // Ft cell carries the verdict in brackets.
    f[0] = {FormattaNumero(a.SSb, formato), FormattaNumero(2, u"##0"_s),
            FormattaNumero(a.MSb, formato), F,
            FormattaNumero(r.Fcrit, u"#0.00"_s) + (r.nonSignificativo ? u" (NS)"_s : u" (S)"_s)};
    f[1] = {FormattaNumero(a.SSe, formato), FormattaNumero(r.N - 3, u"##0"_s),
            FormattaNumero(a.MSe, formato), {}, {}};
    f[2] = {FormattaNumero(a.SSt, formato), FormattaNumero(r.N - 1, u"##0"_s), {}, {}, {}};
    return t;
}

namespace {

bool calcolato(const RisultatoAccu &r)
{
    return r.stato == RisultatoAccu::Stato::Calcolato;
}

// The text of a level's row: "0" before a calculation; none (the row keeps what it shows) in
// a run of the other mode.
QString testoLivello(const RisultatoAccu &r, const QString &formato, int livello, bool treLivelli)
{
    if (!calcolato(r))
        return u"0"_s;
    if (r.treLivelli != treLivelli)
        return {};
    return TestiAccuratezza(r, formato).livelli[std::size_t(livello)];
}

} // namespace

const RigheDescritte<RisultatoAccu> &RigheAccu()
{
    using R = RisultatoAccu;
    // Built once on first call. Each entry pairs a row description with a text function, and the
    // total-mean row adds a visibility predicate.
    static const RigheDescritte<R> righe = {
        {
            {{u"AccuOne"_s, u"LabOne"_s, u"Accuratezza"_s, {}, u"ACCUONE"_s,
              {u"LblAccuratezza"_s, u"Accuratezza"_s, u"Accuracy"_s}},
             [](const R &r, const QString &f) { return testoLivello(r, f, LivelloCentrale, false); }},
            {{u"AccuSup"_s, u"LabSup"_s, u"Accuratezza livello superiore"_s, {}, u"ACCUSUP"_s,
              {u"LblAccuSup"_s, u"Accuratezza livello superiore"_s, u"Accuracy higher level"_s}},
             [](const R &r, const QString &f) { return testoLivello(r, f, LivelloSuperiore, true); }},
            {{u"AccuCen"_s, u"LabCen"_s, u"Accuratezza livello centrale"_s, {}, u"ACCUCEN"_s,
              {u"LblAccuCen"_s, u"Accuratezza livello centrale"_s, u"Accuracy center level"_s}},
             [](const R &r, const QString &f) { return testoLivello(r, f, LivelloCentrale, true); }},
            {{u"AccuInf"_s, u"LabInf"_s, u"Accuratezza livello inferiore"_s, {}, u"ACCUINF"_s,
              {u"LblAccuInf"_s, u"Accuratezza livello inferiore"_s, u"Accuracy lower level"_s}},
             [](const R &r, const QString &f) { return testoLivello(r, f, LivelloInferiore, true); }},
            // "NONE" when the level means differ: the row is then neither shown nor printed.
            {{u"AccuMed"_s, u"LabMed"_s, u"Accuratezza media"_s, {}, u"ACCUMED"_s,
              {u"LblAccuMed"_s, u"Accuratezza media"_s, u"Accuracy mean"_s}},
             [](const R &r, const QString &f) {
                 // Same rule as testoLivello: "0" before a run, and nothing after a one-level run,
                 // which leaves the row's own text.
                 if (!calcolato(r))
                     return u"0"_s;
                 if (!r.treLivelli)
                     return QString();
                 return TestiAccuratezza(r, f).media;
             },
             [](const R &r) { return !r.senzaMedia; }},
        },
        [](const R &r, const QString &f) {
            // DescrizioneAccu is reached only when this lambda runs, so building RigheAccu's
            // static never calls DescrizioneAccu and the two initialisations do not loop.
            const FoglioRisultati &foglio = DescrizioneAccu().fogli.at(0);
            return calcolato(r) ? TestiFoglio(foglio, TestiAccuratezza(r, f).foglio)
                                : TestiFoglioUguali(foglio, u"0"_s);
        }};
    return righe;
}

const TabellaRisultati &RisultatiAccu()
{
    return RigheAccu().tabella();
}

const DescrizioneRisultati &DescrizioneAccu()
{
    // Built once; calling RisultatiAccu inside this initialisation constructs RigheAccu's rows
    // first.
    static const DescrizioneRisultati descrizione = [] {
        DescrizioneRisultati d;
        d.tabella = TabelleReport::Accu.toString();
        d.tabellaDati = TabelleReport::Accu3Tabella.toString();
        d.righe = RisultatiAccu();
        // The accuracy's figures are short: narrower columns leave the level grids their room.
        d.fogli = {FoglioVarianzaRisultati(
            u"SprLinearita"_s, {u"LblAnova"_s, u"ACCURATEZZA: AN.O.VA."_s, u"ACCURACY: AN.O.VA."_s},
            {{u"Tra livelli"_s, {u"LblTraLivelli"_s, u"Tra livelli"_s, u"Between levels"_s}, u"TRALIV"_s},
             {u"Errore"_s, {u"LblErrore"_s, u"Errore"_s, u"Error"_s}, u"ERR"_s},
             {u"Totali"_s, {u"LblTotali"_s, u"Totali"_s, u"Totals"_s}, u"TOT"_s}},
            {2100, 1700, 600, 1700, 1700, 1838}, {11, 12, 5, 12, 14, 12})};
        d.altriCampi = {u"NDET"_s, u"LIVCONC"_s};
        d.campiDati = {u"NDATI"_s};
        // The data fields per level come in the order 0, 1, 2: PESATI0, TROVATI0, PERC0, then the
        // same with 1 and 2, the keys RigheReportAccu fills.
        for (int L = 0; L < 3; ++L)
            d.campiDati += {u"PESATI%1"_s.arg(L), u"TROVATI%1"_s.arg(L), u"PERC%1"_s.arg(L)};
        return d;
    }();
    return descrizione;
}

CampiStaging CampiReportAccu(const QString &nDet, bool unLivello, int lingua)
{
    // NDET goes through ValoreConteggio. LIVCONC is added only for lingua 0 or 1, so any other
    // language leaves it out.
    CampiStaging campi{{u"NDET"_s, ValoreConteggio(nDet)}};
    if (lingua == 1)
        campi.append({u"LIVCONC"_s, unLivello ? u"1 Level of concentration"_s
                                              : u"3 Level of concentrations"_s});
    else if (lingua == 0)
        campi.append({u"LIVCONC"_s, unLivello ? u"1 Livello di concentrazione"_s
                                              : u"3 Livelli di concentrazione"_s});
    return campi;
}

QList<CampiStaging> RigheReportAccu(const std::array<CelleLivello, 3> &celle, bool unLivello)
{
    // The row count comes from the first level listed: the central grid with one level, the
    // superior one with three.
    const QList<int> livelli = unLivello ? QList<int>{LivelloCentrale} : QList<int>{0, 1, 2};
    const qsizetype n = celle[std::size_t(livelli.first())].size();
    QList<CampiStaging> righe;
    for (qsizetype r = 0; r < n; ++r) {
        CampiStaging riga{{u"NDATI"_s, int(r + 1)}};
        for (const int L : livelli) {
            // QList::value gives an empty triple past a grid's end, so a shorter grid yields empty
            // texts instead of reading out of range.
            const std::array<QString, 3> cella = celle[std::size_t(L)].value(r);
            riga += CampiStaging{{u"PESATI%1"_s.arg(L), TestoStaging(cella[0])},
                                 {u"TROVATI%1"_s.arg(L), TestoStaging(cella[1])},
                                 {u"PERC%1"_s.arg(L), TestoStaging(cella[2])}};
        }
        righe.append(riga);
    }
    return righe;
}

bool SogliaAccu(const QString &nDet, bool unLivello)
{
    // The comparison is strictly greater: with one level 16 determinations pass and 15 do not;
    // with three, 7 pass and 6 do not.
    return ValoreConteggio(nDet) > (unLivello ? 15 : 6);
}
