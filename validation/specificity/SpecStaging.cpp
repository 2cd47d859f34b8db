/*
 * Fills the report staging for the specificity test from the texts the window shows. It builds one
 * results record of header fields, group sizes, results and, for a known language, the verdict and
 * conclusion. Then it adds one data row per grid row.
 */
#include "validation/specificity/SpecStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

ReportStaging StagingSpec(const DatiStampaSpec &dati, int lingua)
{
    const TestiRisultatiSpec &r = dati.risultati;
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Spec.toString();
    staging.TabellaDati = TabelleReport::SpecTabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione, false);
    staging.Risultati += CampiStaging{
        {u"NDETA"_s, ValoreConteggio(dati.GruppoA)},
        {u"NDETB"_s, ValoreConteggio(dati.GruppoB)},
        {u"MEDIAA"_s, TestoStaging(r.MediaA)},
        {u"MEDIAB"_s, TestoStaging(r.MediaB)},
        {u"LIMCONFINFA"_s, TestoStaging(r.InfConfA)},
        {u"LIMCONFINFB"_s, TestoStaging(r.InfConfB)},
        {u"LIMCONFSUPA"_s, TestoStaging(r.SupConfA)},
        {u"LIMCONFSUPB"_s, TestoStaging(r.SupConfB)},
        {u"S2A"_s, TestoStaging(r.Sa)},
        {u"S2B"_s, TestoStaging(r.Sb)},
        {u"F"_s, TestoStaging(r.F)},
        {u"GDL"_s, TestoStaging(r.GdL)},
        {u"T"_s, TestoStaging(r.T)},
        {u"P"_s, TestoStaging(r.P)},
    };
    // Any lingua other than 0 or 1 leaves GIUDIZIO and CONCLUSIONI out, which also keeps the index
    // within the two array entries.
    if (lingua == 0 || lingua == 1) {
        staging.Risultati += CampiStaging{
            {u"GIUDIZIO"_s, TestoStaging(dati.TestoGiudizio[std::size_t(lingua)])},
            {u"CONCLUSIONI"_s, TestoStaging(dati.TestoConclusioni[std::size_t(lingua)])},
        };
    }
    // Rows run to the longer column. A missing or empty cell adds no field, but the row is
    // appended even when it has no fields.
    const qsizetype righe = std::max(dati.ColA.size(), dati.ColB.size());
    for (qsizetype i = 0; i < righe; ++i) {
        CampiStaging riga;
        if (const QString a = dati.ColA.value(i); !a.isEmpty())
            riga.append({u"COLA"_s, a});
        if (const QString b = dati.ColB.value(i); !b.isEmpty())
            riga.append({u"COLB"_s, b});
        staging.Righe.append(riga);
    }
    return staging;
}

bool SogliaSpec(const QString &gruppoA, const QString &gruppoB)
{
    return ValoreConteggio(gruppoA) > 8 || ValoreConteggio(gruppoB) > 8;
}
