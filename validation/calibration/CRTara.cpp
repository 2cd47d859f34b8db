/*
 * Builds the calibration report layout from the calibration description. The layout holds its
 * tables, the header, result and variance-sheet texts, one data table, and the blocks in print
 * order.
 */
#include "validation/calibration/CRTara.h"

#include "reports/StampaReport.h"
#include "validation/calibration/TaraCalc.h"
#include "validation/common/ReportRisultati.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRTara()
{
    const DescrizioneRisultati &descrizione = DescrizioneTara();
    const FoglioRisultati &anova = descrizione.fogli.first();
    ReportDefinition d;
    d.name = u"CRTara"_s;
    d.resultsTable = descrizione.tabella;
    d.dataTable = descrizione.tabellaDati;
    d.texts = TestiIntestazioneReport(u"TARATURA"_s, u"CALIBRATION"_s);
    d.texts += {
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblProporzionalita"_s, u"Proporzionalità"_s, u"Proportionality"_s},
        {u"LblRetta"_s, u"Dati della retta di regressione"_s, u"Data of a regression line"_s},
        {u"LblValori"_s, u"Valori"_s, u"Values"_s},
        {u"LblConcentrazione"_s, u"Concentrazione"_s, u"Concentration"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Taratura"_s, u"Calibration"_s},
    };
    // The sheet's texts, the line's rows and the proportionality rows come from the same objects
    // that their blocks use below.
    d.texts += TestiFoglioReport(anova);
    d.texts += TestiReport(RisultatiRetta());
    d.texts += TestiReport(RisultatiProporzionalita());
    d.footer = u"NomeBreve"_s;

    // The responses level by level, each with its concentration: the two numeric fields.
    ReportTableBlock dati;
    // CONC and VALORE are the fields that Tara::righeReport writes for each response.
    dati.columns = {
        {u"LblConcentrazione"_s, u"CONC"_s, 2200, Qt::AlignRight, true},
        {u"LblValori"_s, u"VALORE"_s, 2200, Qt::AlignRight, true},
    };

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        dati,
        ReportFieldsBlock{u"LblRisultati"_s, {}},
        BloccoRisultatiReport(u"LblRetta"_s, RisultatiRetta()),
        BloccoRisultatiReport(u"LblProporzionalita"_s, RisultatiProporzionalita()),
        BloccoFoglioReport(anova),
        BloccoConclusioniReport(),
    };
    return d;
}
