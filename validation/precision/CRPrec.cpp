/*
 * Assembles the repeatability report definition. The result and data tables come from
 * DescrizionePrec, followed by the bilingual texts in the order they are set, a two-column data
 * table and the sequence of blocks. The result rows are split after the sixth row, so the
 * confidence limits get their own captioned block between the results and the conclusions.
 */
#include "validation/precision/CRPrec.h"

#include "reports/StampaReport.h"
#include "validation/common/ReportRisultati.h"
#include "validation/precision/PrecCalc.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRPrec()
{
    ReportDefinition d;
    d.name = u"CRPrec"_s;
    d.resultsTable = DescrizionePrec().tabella;
    d.dataTable = DescrizionePrec().tabellaDati;
    // The seventeen texts with an English form, in the order they are set; CV, t and P keep
    // their Italian captions.
    d.texts = TestiIntestazioneReport(u"PRECISIONE"_s, u"PRECISION"_s, false);
    const TabellaRisultati &righe = RisultatiPrec();
    // This split depends on the order of RighePrec: rows 0 to 5 are Media to P, and rows 6 onward
    // are the three confidence rows.
    const TabellaRisultati risultati = righe.mid(0, 6);   // Media to P
    const TabellaRisultati limiti = righe.mid(6);         // InfConf, SupConf, IntConf
    d.texts += {
        {u"LblDati"_s, u"Dati"_s, u"Data"_s},
        {u"LblValori"_s, u"Risultati"_s, u"Results"_s},
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
    };
    d.texts += TestiReport(risultati);
    d.texts.append({u"LblLimiti"_s, u"Limiti di confidenza della media:"_s,
                    u"Confidence limits for the mean:"_s});
    // The limit texts are appended after LblLimiti, so they follow that caption in the list just
    // as their block follows it in the report.
    d.texts += TestiReport(limiti);
    d.texts += {
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Precisione"_s, u"Precision"_s},
    };
    // The footer shows the NomeBreve text set just above, Precisione or Precision.
    d.footer = u"NomeBreve"_s;

    ReportTableBlock dati;
    dati.columns = {
        {u"LblDati"_s, u"NDATI"_s, 1000, Qt::AlignRight, false},
        {u"LblValori"_s, u"COLA"_s, 1800, Qt::AlignRight, true},
    };
    // Above the report's threshold, the determinations are laid out in two column groups.
    dati.groupsOverThreshold = 2;

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(false),
        dati,
        BloccoRisultatiReport(u"LblRisultati"_s, risultati),
        BloccoRisultatiReport(u"LblLimiti"_s, limiti),
        BloccoConclusioniReport(),
    };
    return d;
}
