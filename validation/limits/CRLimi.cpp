/*
 * Builds the limits report definition. Its tables and result rows come from DescrizioneLimi(), so
 * the report's fields and labels follow the window's result rows. The blocks print the title, the
 * description, the measurement table, the results and the conclusions.
 */
#include "validation/limits/CRLimi.h"

#include "reports/StampaReport.h"
#include "validation/common/ReportRisultati.h"
#include "validation/limits/LimiCalc.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRLimi()
{
    ReportDefinition d;
    d.name = u"CRLimi"_s;
    d.resultsTable = DescrizioneLimi().tabella;
    d.dataTable = DescrizioneLimi().tabellaDati;
    d.texts = TestiIntestazioneReport(u"LIMITI DI RILEVAZIONE E DI DETERMINAZIONE"_s,
                                      u"DETECTION AND QUANTITATION LIMITS"_s);
    d.texts += {
        {u"LblDati"_s, u"Dati"_s, u"Data"_s},
        {u"LblValori"_s, u"Risultati"_s, u"Results"_s},
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
    };
    // Adds one bilingual label per result row: SD, detection limit and quantitation limit.
    d.texts += TestiReport(DescrizioneLimi().righe);
    d.texts += {
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Limiti"_s, u"Limits"_s},
    };
    d.footer = u"NomeBreve"_s;

    ReportTableBlock dati;
    dati.columns = {
        {u"LblDati"_s, u"NDATI"_s, 1000, Qt::AlignRight, false},
        {u"LblValori"_s, u"COLA"_s, 1800, Qt::AlignRight, true},
    };
    // When the report's threshold section is on, the two data columns are laid out in 3 groups
    // side by side.
    dati.groupsOverThreshold = 3;

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        dati,
        BloccoRisultatiReport(u"LblRisultati"_s, DescrizioneLimi().righe),
        BloccoConclusioniReport(),
    };
    return d;
}
