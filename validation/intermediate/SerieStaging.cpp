#include "validation/intermediate/SerieStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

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
    const QString conclusioni = lingua == 0 || lingua == 1
                                    ? dati.TestoConclusioni[std::size_t(lingua)]
                                    : QString();
    staging.Risultati = CampiDescrizione(dati.intestazione);
    staging.Risultati += CampiStaging{
        {u"NSERIE"_s, dati.k},
        {u"NDATISERIE"_s, dati.n},
        {u"NDATITOT"_s, dati.N},
        {u"STRAT"_s, TestoStaging(t.STrat)},
        {u"SERR"_s, TestoStaging(t.SErr)},
        {u"SRIPR"_s, TestoStaging(t.SRipr)},
        {u"PRECISIONE"_s, TestoStaging(t.PrecRipr)},
        {u"RISDIVERSI"_s, OrigineSerie(dati.tipo, dati.opzione, lingua)},
        {u"CONCLUSIONI"_s, TestoStaging(conclusioni)},
    };
    const QString righe[3] = {u"TRA"_s, u"ERR"_s, u"TOT"_s};
    const QString colonne[5] = {u"DEV"_s, u"GDL"_s, u"VAR"_s, u"F"_s, u"FT"_s};
    const int colonneScritte[3] = {5, 3, 2};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < colonneScritte[r]; ++c)
            staging.Risultati.append({righe[r] + u'_' + colonne[c],
                                      TestoStaging(t.celle[std::size_t(r)][std::size_t(c)])});
    }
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
