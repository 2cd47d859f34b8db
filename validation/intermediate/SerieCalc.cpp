#include "validation/intermediate/SerieCalc.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "stats/Devianza.h"
#include "stats/StatisticheCampione.h"
#include "stats/ValoriCritici.h"

#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString FormatoMedie = u"###0.000"_s;
const QString FormatoGdl = u"##0"_s;

// The F as the sheet shows it, read back as a number: the verdict compares what the user sees.
double FMostrato(double F, const QString &formato)
{
    bool ok = false;
    const double shown = FormattaNumero(F, formato, u'.').toDouble(&ok);
    return ok ? shown : F;
}

} // namespace

SerieRisultati CalcolaSerie(const SerieDati &d)
{
    SerieRisultati r;
    r.k = d.k;
    r.n = d.n;
    r.N = d.k * d.n;
    if (d.k < SerieDati::MinSerie || d.k > SerieDati::MaxSerie || d.n < SerieDati::MinDati
        || d.n > SerieDati::MaxDati || d.valori.size() != std::size_t(r.N)) {
        r.esito = SerieEsito::Impossibile;
        return r;
    }

    // Every result, series by series, as the calculation takes them.
    std::vector<double> tutti;
    tutti.reserve(std::size_t(r.N));
    for (int j = 0; j < d.k; ++j) {
        for (int i = 0; i < d.n; ++i) {
            const double x = d.valore(i, j);
            if (!std::isfinite(x)) {
                r.esito = SerieEsito::CellaVuota;
                r.riga = i + 1;
                r.serie = j + 1;
                return r;
            }
            tutti.push_back(x);
        }
    }
    for (const double x : tutti) {
        r.S = r.S + x;
        r.Q = r.Q + x * x;
    }
    if (r.S == 0) {
        r.esito = SerieEsito::SommaZero;
        return r;
    }
    Statistiche generale;
    StatisticheBase(tutti, generale);
    r.M = generale.media;

    // Each series on its own: total, mean, standard deviation and the interval of the mean.
    const double tSerie = ValoreT(std::int16_t(d.n), 1);
    std::vector<double> totali(std::size_t(d.k));
    std::vector<double> quadratiTotali(std::size_t(d.k));
    std::vector<double> medie(std::size_t(d.k));
    r.statistiche.resize(std::size_t(d.k));
    for (int j = 0; j < d.k; ++j) {
        const std::span<const double> valori(tutti.data() + std::size_t(j) * std::size_t(d.n),
                                             std::size_t(d.n));
        const double T = SommaArray(valori);
        totali[std::size_t(j)] = T;
        quadratiTotali[std::size_t(j)] = T * T;
        Statistiche s;  // a series of zeros keeps its zeros
        StatisticheBase(valori, s);
        SerieStatistica &st = r.statistiche[std::size_t(j)];
        st.media = s.media;
        st.devStd = std::sqrt(s.varianza);
        const IntervalloMedia im = IntervalloConfidenza(valori, st.media, st.devStd, s.cv, tSerie);
        st.inferiore = im.inferiore;
        st.superiore = im.superiore;
        medie[std::size_t(j)] = st.media;
    }
    Statistiche traMedie;
    if (StatisticheBase(medie, traMedie))
        r.sM = std::sqrt(traMedie.varianza);

    // The analysis of variance: one-pass sums of squares, each deviance under the zero rule.
    const double N = r.N;
    const double correzione = r.S * r.S / N;
    r.SSt = Devianza(r.Q - correzione, ValoriUguali(tutti));
    r.SSb = Devianza(SommaArray(quadratiTotali) / d.n - correzione, ValoriUguali(totali));
    r.SSe = DevianzaEntroGruppi(r.SSt - r.SSb, d.valori, std::size_t(d.k));
    r.dfb = d.k - 1;
    r.dfe = r.N - d.k;
    r.dft = r.N - 1;
    r.MSb = r.SSb / r.dfb;
    r.MSe = r.SSe / r.dfe;
    r.t = ValoreT(std::int16_t(r.N), 1);
    r.Fcrit = ValoreF(std::int16_t(r.dfb), std::int16_t(r.dfe));
    if (!std::isfinite(r.Fcrit) || !std::isfinite(r.t) || !std::isfinite(tSerie)) {
        r.esito = SerieEsito::Impossibile;
        return r;
    }

    // Standard deviations: between series from the mean squares, or else from the means.
    const double s2L = (r.MSb - r.MSe) / d.n;
    r.stima = !(s2L > 0);
    r.sTrat = r.stima ? r.sM : std::sqrt(s2L);
    r.sErr = std::sqrt(r.MSe);
    r.sRipr = std::sqrt(r.sErr * r.sErr + r.sTrat * r.sTrat);
    r.P = r.sRipr * r.t * 100 / (std::sqrt(N) * r.M);

    // Significance: without an error variance the verdict alone.
    if (r.MSe == 0) {
        r.Fcalcolato = false;
        r.significativo = r.MSb > 0;
        r.testoF = CentraStringa(r.significativo ? u"S"_s : u"NS"_s, 14);
    } else {
        r.Fcalcolato = true;
        r.F = r.MSb / r.MSe;
        r.testoF = FormattaNumero(r.F, d.formato);
        r.significativo = FMostrato(r.F, d.formato) > r.Fcrit;
    }
    r.esito = SerieEsito::Ok;
    return r;
}

SerieTesti TestiSerie(const SerieRisultati &r, const QString &formato)
{
    SerieTesti x;
    x.STrat = FormattaNumero(r.sTrat, formato);
    x.SErr = FormattaNumero(r.sErr, formato);
    x.SRipr = FormattaNumero(r.sRipr, formato);
    x.PrecRipr = FormattaNumero(r.P, formato);
    x.celle[0] = {FormattaNumero(r.SSb, formato), FormattaNumero(r.dfb, FormatoGdl),
                  FormattaNumero(r.MSb, formato), r.testoF,
                  FormattaNumero(r.Fcrit, u"#0.00"_s) + (r.significativo ? u" (S)"_s : u" (NS)"_s)};
    x.celle[1] = {FormattaNumero(r.SSe, formato), FormattaNumero(r.dfe, FormatoGdl),
                  FormattaNumero(r.MSe, formato), QString(), QString()};
    x.celle[2] = {FormattaNumero(r.SSt, formato), FormattaNumero(r.dft, FormatoGdl), QString(),
                  QString(), QString()};
    for (const SerieStatistica &s : r.statistiche)
        x.medie << FormattaNumero(s.media, FormatoMedie);
    return x;
}

SerieTesti TestiSerieVuoti(int k, const QString &formato)
{
    SerieTesti x;
    const QString zero = FormattaNumero(0, formato);
    x.STrat = zero;
    x.SErr = zero;
    x.SRipr = zero;
    x.PrecRipr = zero;
    const QString cella = u"0"_s;
    x.celle[0] = {cella, cella, cella, cella, cella};
    x.celle[1] = {cella, cella, cella, QString(), QString()};
    x.celle[2] = {cella, cella, QString(), QString(), QString()};
    for (int i = 0; i < k; ++i)
        x.medie << FormattaNumero(0, FormatoMedie);
    return x;
}
