#include "validation/calibration/CRTara.h"

#include "reports/StampaReport.h"
#include "reports/TabelleReport.h"
#include "validation/calibration/TaraStaging.h"
#include "validation/common/EtichetteRisultato.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRTara()
{
    ReportDefinition d;
    d.name = u"CRTara"_s;
    d.resultsTable = TabelleReport::Tara.toString();
    d.dataTable = TabelleReport::TaraTabella.toString();
    // The twenty-three texts with an English form come first, in the order they are set.
    d.texts = TestiIntestazioneReport(u"TARATURA"_s, u"CALIBRATION"_s);
    d.texts += {
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblProporzionalita"_s, u"Proporzionalità"_s, u"Proportionality"_s},
        {u"LblRetta"_s, u"Dati della retta di regressione"_s, u"Data of a regression line"_s},
        {u"LblAnova"_s, u"LINEARITA': AN.O.VA."_s, u"LINEARITY: AN.O.VA."_s},
        {u"LblDevianza"_s, u"Devianza"_s, u"Deviance"_s},
        {u"LblGdL"_s, u"GdL"_s, u"DF"_s},
        {u"LblVarianza"_s, u"Varianza"_s, u"Variance"_s},
        {u"LblVariazione"_s, u"Variazione"_s, u"Variation"_s},
        {u"LblSignif"_s, u"Signif. (0,05%)"_s, u"Significance (0,05%)"_s},
        {u"LblRegressione"_s, u"Regressione"_s, u"Regression"_s},
        {u"LblCurvatura"_s, u"Curvatura"_s, u"Curvature"_s},
        {u"LblErrore"_s, u"Errore"_s, u"Error"_s},
        {u"LblTotali"_s, u"Totali"_s, u"Totals"_s},
        {u"LblValori"_s, u"Valori"_s, u"Values"_s},
        {u"LblConcentrazione"_s, u"Concentrazione"_s, u"Concentration"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Taratura"_s, u"Calibration"_s},
        // The symbols are the same in both languages.
        {u"LblF"_s, u"F"_s, {}},
    };
    d.texts += TestiReport(RisultatiRetta());
    d.texts += TestiReport(RisultatiProporzionalita());
    d.footer = u"NomeBreve"_s;

    // The responses level by level, each with its concentration: the two numeric fields.
    ReportTableBlock dati;
    dati.columns = {
        {u"LblConcentrazione"_s, u"CONC"_s, 2200, Qt::AlignRight, true},
        {u"LblValori"_s, u"VALORE"_s, 2200, Qt::AlignRight, true},
    };

    ReportSheetBlock anova;
    anova.heading = u"LblAnova"_s;
    anova.columns = {
        {u"LblVariazione"_s, {}, 1700, Qt::AlignLeft, false},
        {u"LblDevianza"_s, {}, 1800, Qt::AlignRight, false},
        {u"LblGdL"_s, {}, 600, Qt::AlignRight, false},
        {u"LblVarianza"_s, {}, 1800, Qt::AlignRight, false},
        {u"LblF"_s, {}, 1600, Qt::AlignRight, false},
        {u"LblSignif"_s, {}, 2138, Qt::AlignRight, false},
    };
    anova.rows = {
        {u"LblRegressione"_s, {u"REG_DEV"_s, u"REG_GDL"_s, u"REG_VAR"_s, u"REG_F"_s, u"REG_FT"_s}},
        {u"LblCurvatura"_s, {u"CUR_DEV"_s, u"CUR_GDL"_s, u"CUR_VAR"_s, u"CUR_F"_s, u"CUR_FT"_s}},
        {u"LblErrore"_s, {u"ERR_DEV"_s, u"ERR_GDL"_s, u"ERR_VAR"_s, {}, {}}},
        {u"LblTotali"_s, {u"TOT_DEV"_s, u"TOT_GDL"_s, {}, {}, {}}},
    };

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        dati,
        ReportFieldsBlock{u"LblRisultati"_s, {}},
        ReportFieldsBlock{u"LblRetta"_s, RigheReport(RisultatiRetta()), Qt::AlignRight},
        ReportFieldsBlock{u"LblProporzionalita"_s, RigheReport(RisultatiProporzionalita()),
                          Qt::AlignRight},
        anova,
        ReportMemoBlock{u"LblConclusioni"_s, u"CONCLUSIONI"_s},
    };
    return d;
}
