/*
 * Turns what the repeatability window prints into report staging. The results record gets the
 * description, the count, the result texts and the chosen conclusion. Each shown cell becomes one
 * data row.
 */
#include "validation/precision/PrecStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

ReportStaging StagingPrec(const DatiStampaPrec &dati, int lingua)
{
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Prec.toString();
    staging.TabellaDati = TabelleReport::PrecTabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione, false);
    // Only 0 and 1 index the array; any other language gets an empty conclusion instead of reading
    // outside it.
    const QString conclusioni = lingua == 0 || lingua == 1 ? dati.TestoConclusioni[std::size_t(lingua)]
                                                           : QString();
    staging.Risultati.append({u"NDET"_s, ValoreConteggio(dati.NDet)});
    staging.Risultati += CampiRisultati(RisultatiPrec(), dati.Risultati);
    staging.Risultati.append({u"CONCLUSIONI"_s, TestoStaging(conclusioni)});
    for (const QString &cella : dati.Celle)
        staging.Righe.append({{u"COLA"_s, TestoStaging(cella)}});
    return staging;
}

bool SogliaPrec(const QString &nDet)
{
    return ValoreConteggio(nDet) > 15;
}
