/*
 * Gathers the staged fields of a series test report: the result rows, where the series come from,
 * the conclusions in the report language, the analysis-of-variance cells and one data row per
 * result. StagingSerie picks the Prin or Ripr tables from the test type. It appends the fields to
 * staging.Risultati in a fixed order, then the data rows to staging.Righe.
 */
#include "validation/intermediate/SerieStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

const TabellaRisultati &RisultatiSerie()
{
    // Four rows: STrat, SErr, SRipr, PrecRipr; the English labels of SErr and PrecRipr are empty.
    static const TabellaRisultati righe = {
        {u"STrat"_s, u"LabelTrat"_s, u"Deviazione std. tra serie"_s, u"S trat. ="_s, u"STRAT"_s,
         {u"LblSTrat"_s, u"S trat. ="_s, u"s trat"_s}},
        {u"SErr"_s, u"LblSErr"_s, u"Deviazione std. tra analisi"_s, u"S err. ="_s, u"SERR"_s,
         {u"LblSErr"_s, u"S err. ="_s, {}}},
        {u"SRipr"_s, u"LblSRipr"_s, u"Deviazione std. di riproducibilità"_s, u"S ripr. ="_s,
         u"SRIPR"_s, {u"LblSRipr"_s, u"S ripr. ="_s, u"s ripr"_s}},
        {u"PrecRipr"_s, u"LblPrecRipr"_s, u"Precisione (come riproducibilità)"_s, u"P % = ±"_s,
         u"PRECISIONE"_s, {u"LblP"_s, u"P % = ±"_s, {}}},
    };
    return righe;
}

TestiRisultati TestiRisultatiSerie(const SerieTesti &t)
{
    return {{u"STrat"_s, t.STrat}, {u"SErr"_s, t.SErr}, {u"SRipr"_s, t.SRipr},
            {u"PrecRipr"_s, t.PrecRipr}};
}

QString OrigineSerie(TipoSerie tipo, OpzioneSerie opzione, int lingua)
{
    if (tipo == TipoSerie::Ripr)
        return lingua == 1 ? u"Different laboratories"_s : CaptionOpzione(OpzioneSerie::Laboratori);
    const bool analisti = opzione == OpzioneSerie::Analisti;
    if (lingua == 1)
        return analisti ? u"Various analysts in the same laboratory"_s : u"Other (different series)"_s;
    return CaptionOpzione(analisti ? OpzioneSerie::Analisti : OpzioneSerie::Altro);
}

ReportStaging StagingSerie(const DatiStampaSerie &dati, int lingua)
{
    const bool ripr = dati.tipo == TipoSerie::Ripr;
    ReportStaging staging;
    staging.TabellaRisultati = (ripr ? TabelleReport::Ripr : TabelleReport::Prin).toString();
    staging.TabellaDati = (ripr ? TabelleReport::RiprTabella : TabelleReport::PrinTabella).toString();
    const SerieTesti &t = dati.testi;
    // Only languages 0 and 1 have a conclusion text; any other lingua stages an empty one.
    const QString conclusioni = lingua == 0 || lingua == 1
                                    ? dati.TestoConclusioni[std::size_t(lingua)]
                                    : QString();
    staging.Risultati = CampiDescrizione(dati.intestazione);
    staging.Risultati += CampiStaging{
        {u"NSERIE"_s, dati.k},
        {u"NDATISERIE"_s, dati.n},
        {u"NDATITOT"_s, dati.N},
    };
    // TestiRisultatiSerie keys the four texts of t by the same names as the rows of
    // RisultatiSerie.
    staging.Risultati += CampiRisultati(RisultatiSerie(), TestiRisultatiSerie(t));
    staging.Risultati += CampiStaging{
        {u"RISDIVERSI"_s, OrigineSerie(dati.tipo, dati.opzione, lingua)},
        {u"CONCLUSIONI"_s, TestoStaging(conclusioni)},
    };
    const QString righe[3] = {u"TRA"_s, u"ERR"_s, u"TOT"_s};
    const QString colonne[5] = {u"DEV"_s, u"GDL"_s, u"VAR"_s, u"F"_s, u"FT"_s};
    // Columns written per row: between series all five, error DEV to VAR, total DEV and GDL. The
    // names run TRA_DEV to TRA_FT, ERR_DEV to ERR_VAR, then TOT_DEV and TOT_GDL.
    const int colonneScritte[3] = {5, 3, 2};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < colonneScritte[r]; ++c)
            staging.Risultati.append({righe[r] + u'_' + colonne[c],
                                      TestoStaging(t.celle[std::size_t(r)][std::size_t(c)])});
    }
    // Valori holds one list of cell texts per series. Each result gets its index within the series
    // from 1, the series number from 1, and the mean text t.medie.value gives, an empty string
    // when the list is shorter.
    for (qsizetype j = 0; j < dati.Valori.size(); ++j) {
        const QString media = TestoStaging(t.medie.value(j));
        const QStringList &valori = dati.Valori.at(j);
        for (qsizetype i = 0; i < valori.size(); ++i)
            staging.Righe.append({{u"NDATI"_s, int(i + 1)},
                                  {u"VALORE"_s, TestoStaging(valori.at(i))},
                                  {u"SERIE"_s, int(j + 1)},
                                  {u"MEDIA"_s, media}});
    }
    return staging;
}
