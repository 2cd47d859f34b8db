#include "validation/precision/PrecStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

ReportStaging StagingPrec(const DatiStampaPrec &dati, int lingua)
{
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Prec.toString();
    staging.TabellaDati = TabelleReport::PrecTabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione, false);
    const TestiRisultatoPrec &r = dati.risultati;
    const QString conclusioni = lingua == 0 || lingua == 1 ? dati.TestoConclusioni[std::size_t(lingua)]
                                                           : QString();
    staging.Risultati += CampiStaging{
        {u"NDET"_s, ValoreConteggio(dati.NDet)},
        {u"MEDIA"_s, TestoStaging(r.Media)},
        {u"LIMCONFINF"_s, TestoStaging(r.InfConf)},
        {u"LIMCONFSUP"_s, TestoStaging(r.SupConf)},
        {u"INTERVALLOCONF"_s, TestoStaging(r.IntConf)},
        {u"STDEV"_s, TestoStaging(r.StDev)},
        {u"CV"_s, TestoStaging(r.CV)},
        {u"GDL"_s, TestoStaging(r.GdL)},
        {u"T"_s, TestoStaging(r.T)},
        {u"P"_s, TestoStaging(r.P)},
        {u"CONCLUSIONI"_s, TestoStaging(conclusioni)},
    };
    for (const QString &cella : dati.Celle)
        staging.Righe.append({{u"COLA"_s, TestoStaging(cella)}});
    return staging;
}

bool SogliaPrec(const QString &nDet)
{
    return ValoreConteggio(nDet) > 15;
}
