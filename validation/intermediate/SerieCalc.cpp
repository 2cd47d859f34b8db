#include "validation/intermediate/SerieCalc.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "reports/TabelleReport.h"
#include "stats/SommeCentrate.h"
#include "stats/StatisticheCampione.h"
#include "stats/ValoriCritici.h"

#include <array>
#include <cmath>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView FormatoMedie = u"###0.000";
constexpr QStringView FormatoGdl = u"##0";

// The F as the sheet shows it, read back as a number: the verdict compares what the user sees.
double FMostrato(double F, const QString &formato)
{
    bool ok = false;
    const double shown = FormattaNumero(F, formato, u'.').toDouble(&ok);
    return ok ? shown : F;
}

// The sheet of the analysis of variance: the two tests' sheets have the same cells.
const FoglioRisultati &FoglioSerie()
{
    return DescrizioneSerie(TipoSerie::Prin).fogli.first();
}

DescrizioneRisultati descrizione(QStringView tabella, QStringView tabellaDati,
                                 const TestoReportRisultato &titoloVarianza)
{
    DescrizioneRisultati d;
    d.tabella = tabella.toString();
    d.tabellaDati = tabellaDati.toString();
    d.righe = RisultatiSerie();
    // The sources' captions are longer here, the numbers fewer.
    d.fogli = {FoglioVarianzaRisultati(
        u"SprLinearita"_s, titoloVarianza,
        {{u"Tratt. (tra le serie)"_s,
          {u"LblTrattamento"_s, u"Tratt. (tra le serie)"_s, u"Treatmens (between series)"_s}, u"TRA_"_s},
         {u"Errore (in ogni serie)"_s,
          {u"LblErrore"_s, u"Errore (in ogni serie)"_s, u"Error (in every series)"_s}, u"ERR_"_s},
         {u"Totali"_s, {u"LblTotali"_s, u"Totali"_s, u"Totals"_s}, u"TOT_"_s}},
        {3000, 1500, 600, 1500, 1700, 1338}, {22, 14, 5, 14, 15, 11})};
    d.altriCampi = {u"NSERIE"_s, u"NDATISERIE"_s, u"NDATITOT"_s, u"RISDIVERSI"_s};
    d.campiDati = {u"NDATI"_s, u"VALORE"_s, u"SERIE"_s, u"MEDIA"_s};
    return d;
}

// The cells of the analysis-of-variance sheet of a calculated run.
TestiRisultati testiFoglio(const RisultatoSerie &r, const QString &formato)
{
    std::array<std::array<QString, 5>, 3> celle;
    celle[0] = {FormattaNumero(r.SSb, formato), FormattaNumero(r.dfb, FormatoGdl.toString()),
                FormattaNumero(r.MSb, formato), r.testoF,
                FormattaNumero(r.Fcrit, u"#0.00"_s) + (r.significativo ? u" (S)"_s : u" (NS)"_s)};
    celle[1] = {FormattaNumero(r.SSe, formato), FormattaNumero(r.dfe, FormatoGdl.toString()),
                FormattaNumero(r.MSe, formato), QString(), QString()};
    celle[2] = {FormattaNumero(r.SSt, formato), FormattaNumero(r.dft, FormatoGdl.toString()), QString(),
                QString(), QString()};
    return TestiFoglio(FoglioSerie(), celle);
}

} // namespace

const RigheDescritte<RisultatoSerie> &RigheSerie()
{
    using R = RisultatoSerie;
    static const RigheDescritte<R> righe = {
        {
            {{u"STrat"_s, u"LabelTrat"_s, u"Deviazione std. tra serie"_s, u"S trat. ="_s, u"STRAT"_s,
              {u"LblSTrat"_s, u"S trat. ="_s, u"s trat"_s}},
             [](const R &r, const QString &f) { return FormattaNumero(r.sTrat, f); }},
            {{u"SErr"_s, u"LblSErr"_s, u"Deviazione std. tra analisi"_s, u"S err. ="_s, u"SERR"_s,
              {u"LblSErr"_s, u"S err. ="_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.sErr, f); }},
            {{u"SRipr"_s, u"LblSRipr"_s, u"Deviazione std. di riproducibilità"_s, u"S ripr. ="_s,
              u"SRIPR"_s, {u"LblSRipr"_s, u"S ripr. ="_s, u"s ripr"_s}},
             [](const R &r, const QString &f) { return FormattaNumero(r.sRipr, f); }},
            {{u"PrecRipr"_s, u"LblPrecRipr"_s, u"Precisione (come riproducibilità)"_s, u"P % = ±"_s,
              u"PRECISIONE"_s, {u"LblP"_s, u"P % = ±"_s, {}}},
             [](const R &r, const QString &f) { return FormattaNumero(r.P, f); }},
        },
        [](const R &r, const QString &f) {
            return r.stato == R::Stato::Calcolato ? testiFoglio(r, f)
                                                  : TestiFoglioUguali(FoglioSerie(), u"0"_s);
        }};
    return righe;
}

const TabellaRisultati &RisultatiSerie()
{
    return RigheSerie().tabella();
}

const DescrizioneRisultati &DescrizioneSerie(TipoSerie tipo)
{
    static const DescrizioneRisultati prin =
        descrizione(TabelleReport::Prin, TabelleReport::PrinTabella,
                    {u"LblAnova"_s, u"PRECISIONE INTERMEDIA: AN.O.VA."_s, u"INTERMEDIATE PRECISION: AN.O.VA."_s});
    static const DescrizioneRisultati ripr =
        descrizione(TabelleReport::Ripr, TabelleReport::RiprTabella,
                    {u"LblAnova"_s, u"RIPRODUCIBILITA': AN.O.VA."_s, u"REPRODUCIBILITY: AN.O.VA."_s});
    return tipo == TipoSerie::Ripr ? ripr : prin;
}

RisultatoSerie CalcolaSerie(const SerieDati &d)
{
    RisultatoSerie r;
    r.k = d.k;
    r.n = d.n;
    r.N = d.k * d.n;
    if (d.k < SerieDati::MinSerie || d.k > SerieDati::MaxSerie || d.n < SerieDati::MinDati
        || d.n > SerieDati::MaxDati || d.valori.size() != std::size_t(r.N)) {
        r.stato = RisultatoSerie::Stato::Impossibile;
        return r;
    }

    // Every result, series by series, as the calculation takes them.
    std::vector<double> tutti;
    tutti.reserve(std::size_t(r.N));
    for (int j = 0; j < d.k; ++j) {
        for (int i = 0; i < d.n; ++i) {
            const double x = d.valore(i, j);
            if (!std::isfinite(x)) {
                r.stato = RisultatoSerie::Stato::CellaVuota;
                r.riga = i + 1;
                r.serie = j + 1;
                return r;
            }
            tutti.push_back(x);
        }
    }
    for (const double x : tutti)
        r.S = r.S + x;
    Statistiche generale;
    if (r.S == 0 || !StatisticheBase(tutti, generale)) {
        r.stato = RisultatoSerie::Stato::SommaZero;
        return r;
    }
    r.M = generale.media;

    // Each series on its own: mean, standard deviation and the interval of the mean.
    const double tSerie = ValoreT(std::int16_t(d.n), 1);
    r.statistiche.resize(std::size_t(d.k));
    for (int j = 0; j < d.k; ++j) {
        const std::span<const double> valori(tutti.data() + std::size_t(j) * std::size_t(d.n),
                                             std::size_t(d.n));
        Statistiche s;  // a series of zeros keeps its zeros
        StatisticheBase(valori, s);
        SerieStatistica &st = r.statistiche[std::size_t(j)];
        st.media = s.media;
        st.devStd = std::sqrt(s.varianza);
        const IntervalloMedia im =
            IntervalloConfidenza(valori, st.media, st.devStd, s.cv, tSerie, d.decimali);
        st.inferiore = im.inferiore;
        st.superiore = im.superiore;
    }

    // The analysis of variance: the three deviances, each a sum of squared deviations of the
    // values shifted by the first one (SS_t about the grand mean, SS_b of the series means about
    // it, SS_e about each series' mean), each under the zero rule of the data.
    const DevianzeUnaVia dev = DevianzeGriglia(d.valori, std::size_t(d.k));
    r.SSt = dev.SSt;
    r.SSb = dev.SSb;
    r.SSe = dev.SSe;
    // The scatter of the series means (denominator k - 1): Σ (m_j - M)² / (k - 1), that is
    // SS_b / n / (k - 1), under the same zero rule.
    r.sM = std::sqrt(r.SSb / d.n / (d.k - 1));
    const double N = r.N;
    r.dfb = d.k - 1;
    r.dfe = r.N - d.k;
    r.dft = r.N - 1;
    r.MSb = r.SSb / r.dfb;
    r.MSe = r.SSe / r.dfe;
    r.t = ValoreT(std::int16_t(r.N), 1);
    r.Fcrit = ValoreF(std::int16_t(r.dfb), std::int16_t(r.dfe));
    if (!std::isfinite(r.Fcrit) || !std::isfinite(r.t) || !std::isfinite(tSerie)) {
        r.stato = RisultatoSerie::Stato::Impossibile;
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
    r.stato = RisultatoSerie::Stato::Calcolato;
    return r;
}

QStringList MedieSerie(const RisultatoSerie &r, int k)
{
    QStringList medie;
    for (int j = 0; j < k; ++j) {
        const double media = j < int(r.statistiche.size()) ? r.statistiche[std::size_t(j)].media : 0;
        medie << FormattaNumero(media, FormatoMedie.toString());
    }
    return medie;
}

QList<CampiStaging> RigheReportSerie(const QList<QStringList> &valori, const QStringList &medie)
{
    QList<CampiStaging> righe;
    for (qsizetype j = 0; j < valori.size(); ++j) {
        const QString media = TestoStaging(medie.value(j));
        for (qsizetype i = 0; i < valori.at(j).size(); ++i)
            righe.append({{u"NDATI"_s, int(i + 1)},
                          {u"VALORE"_s, TestoStaging(valori.at(j).at(i))},
                          {u"SERIE"_s, int(j + 1)},
                          {u"MEDIA"_s, media}});
    }
    return righe;
}

CampiStaging CampiReportSerie(int k, int n, const QString &origine)
{
    return {{u"NSERIE"_s, k}, {u"NDATISERIE"_s, n}, {u"NDATITOT"_s, k * n}, {u"RISDIVERSI"_s, origine}};
}
