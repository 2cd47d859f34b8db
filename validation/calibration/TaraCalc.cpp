/*
 * Runs the linearity calculation and turns its outcome into texts. CalcolaTaratura checks the
 * sizes and values, takes the centred sums from SommeTaratura and the line from CalcolaRetta, then
 * adds the curvature and error deviances, the intercept limits and the two F tests. LivelliSuRetta
 * decides in integers when a deviance must be exactly 0, which rounding could not show.
 * TestiTaratura and RigheTara format a RisultatoTara, and DescrizioneTara describes the rows, the
 * analysis-of-variance sheet and the report fields. Each description is a function-local static,
 * built on its first call and shared after that.
 */
#include "validation/calibration/TaraCalc.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "reports/TabelleReport.h"
#include "stats/Devianza.h"
#include "stats/SommeCentrate.h"
#include "stats/ValoriCritici.h"
#include "validation/common/DocumentText.h"

#include <cmath>
#include <cstdint>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// True only when every value is finite; an empty list gives true.
bool finiti(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The significance rule: the term X over the error variance with nu and N - k degrees of freedom.
TaraTestF testF(double X, double MSerr, int nu, int gdlErrore)
{
    TaraTestF t;
    // With no error variance there is no ratio, and the verdict comes from X alone: X = 0 is NS
    // and any X > 0 is S.
    if (MSerr == 0) {
        t.calcolato = false;
        t.significativo = X > 0;
        return t;
    }
    t.calcolato = true;
    // Example: X = 10 and MSerr = 2 give F = 5, whose upper-tail p is then compared with 0.05.
    t.F = X / MSerr;
    t.p = ProbabilitaF(t.F, std::int16_t(nu), std::int16_t(gdlErrore));
    t.significativo = t.p <= 0.05;
    return t;
}

} // namespace

TaraSomme SommeTaratura(const TaraDati &d)
{
    // Responses are laid out row by row, so index i belongs to level i % k; with k = 3, index 4 is
    // replicate 1 of level 1 and pairs with conc[1].
    std::vector<double> x(d.dati.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = d.conc[i % std::size_t(d.k)];
    return CalcolaProdottiCentrati(x, d.dati, d.conc.front(), d.dati.front());
}

bool LivelliSuRetta(const TaraDati &d)
{
    // 128-bit products: a sum of level totals (at most 2^52 units each) times a difference of
    // concentrations stays far inside them for any grid the window holds.
    __extension__ typedef __int128 Intero;
    // Outside these bounds the question cannot be decided in integers, so the answer is false.
    // Capping n at 2^20 keeps each level total inside the 128-bit products.
    if (d.k < 2 || d.n < 1 || d.n > (1 << 20) || d.decimali < 0 || d.decimali > 15)
        return false;
    // 10^decimali, e.g. 1000 for 3 decimals, so that 1.234 becomes 1234 units.
    double scala = 1;
    for (int i = 0; i < d.decimali; ++i)
        scala *= 10;
    // The value as a whole number of units of the last decimal, when it is exactly the double
    // nearest such a number (as every value read from the grid is).
    const auto unita = [scala](double v, Intero &out) {
        const double m = std::round(v * scala);
        // A value with more decimals than shown fails because m / scala differs from v; values of
        // 2^52 units or more also fail, since they cannot be told apart from their neighbours.
        if (!(std::fabs(m) < 0x1p52) || m / scala != v)
            return false;
        out = Intero(std::int64_t(m));
        return true;
    };
    const std::size_t k = std::size_t(d.k);
    // X holds each level's concentration in units and T the total of its responses. Level means
    // are T / n with the same n, so comparing totals decides the same question.
    std::vector<Intero> X(k), T(k, 0);
    for (std::size_t j = 0; j < k; ++j) {
        if (!unita(d.conc[j], X[j]))
            return false;
        for (int i = 0; i < d.n; ++i) {
            Intero y = 0;
            if (!unita(d.risposta(i, int(j)), y))
                return false;
            T[j] += y;
        }
    }
    // The level means T_j / n on the line through two levels of different concentration.
    std::size_t q = 1;
    // q is the first level whose concentration differs from level 0; when every concentration is
    // equal there is no line.
    while (q < k && X[q] == X[0])
        ++q;
    if (q == k)
        return false;
    for (std::size_t j = 1; j < k; ++j) {
        // Collinearity by cross-multiplication, with no division: for X = 1, 2, 3 and T = 10, 20,
        // 30, q = 1 and level 2 gives 20·1 = 10·2.
        if ((T[j] - T[0]) * (X[q] - X[0]) != (T[q] - T[0]) * (X[j] - X[0]))
            return false;
    }
    return true;
}

TaraRetta CalcolaRetta(const TaraDati &d, const TaraSomme &s)
{
    const double N = double(s.n);
    TaraRetta r;
    // The N x values are the k concentrations repeated, so testing the k concentrations for
    // equality covers them all.
    r.SSxx = Devianza(s.SSxx, ValoriUguali(d.conc));
    r.SSyy = Devianza(s.SSyy, ValoriUguali(d.dati));
    r.SSxy = s.SSxy;
    // SSxx = 0 makes b infinite or NaN; CalcolaTaratura catches this afterwards.
    r.b = r.SSxy / r.SSxx;
    r.a = s.mediaY - r.b * s.mediaX;
    r.SSreg = r.SSxy * r.SSxy / r.SSxx;
    // The residuals from the shifted values: y - ȳ and x - x̄ as differences of shifted means.
    double SSres = 0;
    for (int i = 0; i < d.n; ++i) {
        for (int j = 0; j < d.k; ++j) {
            const double dy = (d.risposta(i, j) - s.origineY) - s.mediaScostataY;
            const double dx = (d.conc[std::size_t(j)] - s.origineX) - s.mediaScostataX;
            const double e = dy - r.b * dx;
            SSres += e * e;
        }
    }
    // Forced to 0 only when every point lies on the line: constant replicates within each level
    // and level means on a line.
    r.SSres = Devianza(SSres, GruppiCostanti(d.dati, std::size_t(d.k)) && LivelliSuRetta(d));
    // The residual variance has N - 2 degrees of freedom, for the two fitted parameters.
    r.sb = std::sqrt(r.SSres / (N - 2) / r.SSxx);
    r.sx = std::sqrt(r.SSxx / (N - 1));
    r.sy = std::sqrt(r.SSyy / (N - 1));
    // Covariance over the product of the standard deviations; the N - 1 in each cancels.
    r.r = (r.SSxy / (N - 1)) / (r.sy * r.sx);
    r.sa = std::sqrt((s.mediaX * s.mediaX / r.SSxx + 1 / N) * r.SSres / (N - 2));
    return r;
}

RisultatoTara CalcolaTaratura(const TaraDati &d)
{
    RisultatoTara r;
    r.k = d.k;
    r.n = d.n;
    r.N = d.k * d.n;
    // These are the window's minimums. Checking the sizes here keeps risposta and conc inside
    // their vectors for the rest of the run.
    if (d.k < 3 || d.n < 3 || d.conc.size() != std::size_t(d.k)
        || d.dati.size() != std::size_t(d.k) * std::size_t(d.n)) {
        r.stato = RisultatoTara::Stato::Impossibile;
        return r;
    }
    // Level by level, as the grid is read: its concentration, then its responses.
    for (int j = 0; j < d.k; ++j) {
        const double x = d.conc[std::size_t(j)];
        if (!std::isfinite(x) || x <= 0) {
            r.stato = RisultatoTara::Stato::ConcentrazioniMancanti;
            return r;
        }
        for (int i = 0; i < d.n; ++i) {
            if (!std::isfinite(d.risposta(i, j))) {
                r.stato = RisultatoTara::Stato::RisposteMancanti;
                // Both positions are 1-based, as the grid shows them.
                r.livelloMancante = j + 1;
                r.rigaMancante = i + 1;
                return r;
            }
        }
    }

    const TaraSomme s = SommeTaratura(d);
    r.somme = s;
    if (s.sommaX == 0 || s.sommaY == 0) {
        r.stato = RisultatoTara::Stato::TuttiZero;
        return r;
    }
    r.retta = CalcolaRetta(d, s);
    const TaraRetta &t = r.retta;
    // Equal concentrations or equal responses leave no line to fit, nor does a slope of 0.
    if (t.SSxx == 0 || t.SSyy == 0 || t.b == 0) {
        r.stato = RisultatoTara::Stato::Impossibile;
        return r;
    }

    // The levels as groups of replicates: the spread of the replicates about their level's mean
    // is the error (0 when they are equal within every level), the distance of each level's
    // mean from the line the curvature (0 when the level means lie on a line). The level means
    // are differenced with the mean of the line's sums: both are of the responses shifted by
    // the one origin of those sums.
    const DevianzeUnaVia livelli = DevianzeGriglia(d.dati, std::size_t(d.k), s.origineY);
    const double n = d.n;
    double SScurv = 0;
    for (int j = 0; j < d.k; ++j) {
        const double dx = (d.conc[std::size_t(j)] - s.origineX) - s.mediaScostataX;
        const double e = (livelli.medieScostate[std::size_t(j)] - s.mediaScostataY) - t.b * dx;
        // Each level mean stands for its n replicates, hence the weight n.
        SScurv += n * (e * e);
    }
    const double N = r.N;
    const double k = d.k;
    r.SScurv = Devianza(SScurv, LivelliSuRetta(d));
    r.SSerr = livelli.SSe;
    // Example: k = 5 and n = 3 give 3 degrees of freedom for curvature and N - k = 10 for error.
    r.MScurv = r.SScurv / (k - 2);
    r.MSerr = r.SSerr / (N - k);
    r.t1 = ValoreT(std::int16_t(r.N), 1);
    r.U = t.a + r.t1 * t.sa;
    r.L = t.a - r.t1 * t.sa;
    r.t2 = ValoreT(std::int16_t(r.N), std::int16_t(d.k));
    r.D = (std::sqrt(r.MSerr) / t.b) * r.t2;
    // A non-finite value, whether from an overflow or from dividing by a zero variance, ends the
    // run as Impossibile, so none of them reaches the texts or charts.
    if (!finiti({t.SSxx, t.SSyy, t.SSxy, t.b, t.a, t.SSreg, t.SSres, t.sb, t.sx, t.sy, t.r,
            t.sa, r.SScurv, r.SSerr, r.MScurv, r.MSerr, r.t1, r.t2, r.U, r.L, r.D})) {
        r.stato = RisultatoTara::Stato::Impossibile;
        return r;
    }
    // Regression has 1 degree of freedom, so its variance is SSreg itself.
    r.regressione = testF(t.SSreg, r.MSerr, 1, r.N - d.k);
    r.curvatura = testF(r.MScurv, r.MSerr, d.k - 2, r.N - d.k);
    // The p values are checked too, since the F distribution is evaluated only at this point.
    if (!finiti({r.regressione.F, r.regressione.p, r.curvatura.F, r.curvatura.p})) {
        r.stato = RisultatoTara::Stato::Impossibile;
        return r;
    }
    r.stato = RisultatoTara::Stato::Calcolato;
    return r;
}

QString TestoF(const TaraTestF &test, const QString &formato)
{
    if (!test.calcolato)
        return CentraStringa(test.significativo ? u"S"_s : u"NS"_s, 14);
    return FormattaNumero(test.F, formato);
}

QString TestoSignificativita(const TaraTestF &test)
{
    return test.significativo ? u"  (S)"_s : u" (NS)"_s;
}

TestiTara TestiTaratura(const RisultatoTara &r, const QString &formato)
{
    // The format for whole degree-of-freedom counts.
    const QString gdl = u"##0"_s;
    const TaraRetta &t = r.retta;
    TestiTara x;
    x.Regr = FormattaNumero(t.r, formato);
    x.CoeffA = FormattaNumero(t.a, formato);
    x.CoeffB = FormattaNumero(t.b, formato);
    x.Sa = FormattaNumero(t.sa, formato);
    x.Sb = FormattaNumero(t.sb, formato);
    x.ConfLim1 = FormattaNumero(r.U, formato);
    x.ConfLim2 = FormattaNumero(r.L, formato);
    // The regression row shows SSreg as both deviance and variance, because it has 1 degree of
    // freedom.
    x.celle[0] = {FormattaNumero(t.SSreg, formato), u"1"_s, FormattaNumero(t.SSreg, formato),
                  TestoF(r.regressione, formato), TestoSignificativita(r.regressione)};
    x.celle[1] = {FormattaNumero(r.SScurv, formato), FormattaNumero(r.k - 2, gdl),
                  FormattaNumero(r.MScurv, formato), TestoF(r.curvatura, formato),
                  TestoSignificativita(r.curvatura)};
    x.celle[2] = {FormattaNumero(r.SSerr, formato), FormattaNumero(r.N - r.k, gdl),
                  FormattaNumero(r.MSerr, formato), QString(), QString()};
    // The totals row shows the regression and residual deviances summed, with N - 1 degrees of
    // freedom and no variance or test.
    x.celle[3] = {FormattaNumero(t.SSres + t.SSreg, formato), FormattaNumero(r.N - 1, gdl),
                  QString(), QString(), QString()};
    return x;
}

const RigheDescritte<RisultatoTara> &RigheTara()
{
    using R = RisultatoTara;
    static const RigheDescritte<R> righe = {
        {
            {{u"Regr"_s, u"LabelRegr"_s, u"Coefficiente di correlazione"_s, u"r ="_s, u"R"_s,
              {u"LblR"_s, u"r ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.retta.r, f); }},
            {{u"CoeffA"_s, u"LabelCoeffA"_s, u"Ordinata all'origine"_s, u"a ="_s, u"A"_s,
              {u"LblA"_s, u"a ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.retta.a, f); }},
            {{u"CoeffB"_s, u"LabelCoeffB"_s, u"Coefficiente di regressione"_s, u"b ="_s, u"B"_s,
              {u"LblB"_s, u"b ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.retta.b, f); }},
            {{u"Sa"_s, u"LabelSa"_s, u"Deviazione standard dell'ordinata all'origine"_s, u"Sa ="_s,
              u"SA"_s, {u"LblSa"_s, u"Sa ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.retta.sa, f); }},
            {{u"Sb"_s, u"LabelSb"_s, u"Deviazione standard del coefficiente di regressione"_s,
              u"Sb ="_s, u"SB"_s, {u"LblSb"_s, u"Sb ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.retta.sb, f); }},
            {{u"ConfLim1"_s, u"LabelConfLim1"_s, u"a+ts(a) ="_s, {}, u"PROP1"_s,
              {u"LblProp1"_s, u"a+ts(a) ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.U, f); }},
            {{u"ConfLim2"_s, u"LabelConfLim2"_s, u"a-ts(a) ="_s, {}, u"PROP2"_s,
              {u"LblProp2"_s, u"a-ts(a) ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.L, f); }},
        },
        [](const R &r, const QString &f) {
            // A calculated run fills the sheet cells; any other state fills every cell with "0",
            // as in a new document.
            const FoglioRisultati &foglio = DescrizioneTara().fogli.first();
            return r.stato == R::Stato::Calcolato ? TestiFoglio(foglio, TestiTaratura(r, f).celle)
                                                  : TestiFoglioUguali(foglio, u"0"_s);
        }};
    return righe;
}

const TabellaRisultati &RisultatiRetta()
{
    // The first five rows, r, a, b, Sa and Sb, belong to the regression frame.
    static const TabellaRisultati righe = RigheTara().tabella().mid(0, 5);
    return righe;
}

const TabellaRisultati &RisultatiProporzionalita()
{
    // The remaining rows are the two intercept limits.
    static const TabellaRisultati righe = RigheTara().tabella().mid(5);
    return righe;
}

const DescrizioneRisultati &DescrizioneTara()
{
    static const DescrizioneRisultati descrizione = [] {
        DescrizioneRisultati d;
        d.tabella = TabelleReport::Tara.toString();
        d.tabellaDati = TabelleReport::TaraTabella.toString();
        d.righe = RigheTara().tabella();
        FoglioRisultati foglio = FoglioVarianzaRisultati(
            u"SprLinearita"_s, {u"LblAnova"_s, u"LINEARITA': AN.O.VA."_s, u"LINEARITY: AN.O.VA."_s},
            {{u"Regressione"_s, {u"LblRegressione"_s, u"Regressione"_s, u"Regression"_s}, u"REG_"_s},
             {u"Curvatura"_s, {u"LblCurvatura"_s, u"Curvatura"_s, u"Curvature"_s}, u"CUR_"_s},
             {u"Errore"_s, {u"LblErrore"_s, u"Errore"_s, u"Error"_s}, u"ERR_"_s},
             {u"Totali"_s, {u"LblTotali"_s, u"Totali"_s, u"Totals"_s}, u"TOT_"_s}},
            {1700, 1800, 600, 1800, 1600, 2138});
        // The last column holds the significance of F, not Ft.
        ColonnaFoglio &ultima = foglio.colonne.last();
        // The significance column takes its own title in the window and in the report.
        ultima.titolo = u"Signif. (0,05%)"_s;
        ultima.testoReport = {u"LblSignif"_s, u"Signif. (0,05%)"_s, u"Significance (0,05%)"_s};
        d.fogli = {foglio};
        // The fields of each TaraTabella row, one row per response.
        d.campiDati = {u"NDATI"_s, u"VALORE"_s, u"CONC"_s, u"UM"_s};
        return d;
    }();
    return descrizione;
}

QString ConcentrazioneStaging(const QString &header)
{
    const std::optional<double> v = NumeroLocale(header);
    // A header that is not a number in the user's locale gives an empty CONC.
    if (!v)
        return {};
    // The general form, never with an exponent: 0.00005, not 5e-05.
    return TestoGenerale(*v);
}
