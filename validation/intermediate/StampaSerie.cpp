/*
 * Builds the report layout of the two series tests and runs their print command.
 * DefinizioneReportSerie picks the reproducibility (Ripr) or intermediate-precision (Prin) form:
 * the report name, the results and data tables, the bilingual texts and the blocks in print order.
 * The result symbols come from RisultatiSerie() through TestoRisultato, so the report labels
 * follow the window's result rows. StampaSerie shows the language dialog first, then stages the
 * data with StagingSerie and hands it, with the definition and the grid's decimal places, to
 * StampaReport.
 */
#include "validation/intermediate/StampaSerie.h"

#include "frame/Define.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The report text of a result row (its symbol, "S trat. =" / "s trat").
ReportText TestoRisultato(const QString &nome)
{
    // Linear search by row name; the first row with that name wins.
    for (const RigaRisultato &r : RisultatiSerie()) {
        if (r.nome == nome)
            return {r.testoReport.nome, r.testoReport.italiano, r.testoReport.inglese};
    }
    // An unknown name gives a default-constructed ReportText, so the list still gets an entry
    // instead of the call failing.
    return {};
}

} // namespace

ReportDefinition DefinizioneReportSerie(TipoSerie tipo, bool stima)
{
    // Any tipo other than Ripr produces the Prin report.
    const bool ripr = tipo == TipoSerie::Ripr;
    ReportDefinition d;
    // The name, the results table and the data table all switch on the same flag, so a Ripr report
    // never reads Prin tables.
    d.name = ripr ? u"CRRipr"_s : u"CRPrin"_s;
    d.resultsTable = (ripr ? TabelleReport::Ripr : TabelleReport::Prin).toString();
    d.dataTable = (ripr ? TabelleReport::RiprTabella : TabelleReport::PrinTabella).toString();
    // The texts with an English form come first, in the order they are set.
    d.texts = ripr ? TestiIntestazioneReport(u"RIPRODUCIBILITA'"_s, u"REPRODUCIBILITY"_s)
                   : TestiIntestazioneReport(u"PRECISIONE INTERMEDIA"_s, u"INTERMEDIATE PRECISION"_s);
    // LblStima is always added. When stima is false it keeps its name but has empty texts, so the
    // trat block, which only adds that row when stima is true, finds no stray text in either case.
    d.texts += {
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblRisDiversi"_s, u"Risultati ottenuti da:"_s, u"Results obtained from:"_s},
        {u"LblDevTrat"_s, u"Deviazione std. tra serie"_s, u"Standard deviation between series"_s},
        stima ? ReportText{u"LblStima"_s, u"(stima sulle medie)"_s, u"(means assessment)"_s}
              : ReportText{u"LblStima"_s, QString(), QString()},
        {u"LblDevErr"_s, u"Deviazione std. tra analisi"_s, u"Standard deviation between analysis"_s},
    };
    // Only the Ripr report has precision and reproducibility texts and the SRipr symbol; the Prin
    // report has no blocks that use them.
    if (ripr) {
        d.texts += {
            {u"LblPrecisione"_s, u"Precisione"_s, u"Precision"_s},
            {u"LblNotaPrecisione"_s, u"(come riproducibilità)"_s, u"(like reproducibility)"_s},
            {u"LblDevRipr"_s, u"Deviazione std. di riproducibilità"_s,
             u"Reproducibility standard deviation"_s},
            TestoRisultato(u"SRipr"_s),
        };
    }
    // NomeBreve doubles as the footer text below, so the footer shows the short test name in the
    // report language.
    d.texts += {
        TestoRisultato(u"STrat"_s),
        ripr ? ReportText{u"LblAnova"_s, u"RIPRODUCIBILITA': AN.O.VA."_s, u"REPRODUCIBILITY: AN.O.VA."_s}
             : ReportText{u"LblAnova"_s, u"PRECISIONE INTERMEDIA: AN.O.VA."_s,
                          u"INTERMEDIATE PRECISION: AN.O.VA."_s},
        {u"LblDevianza"_s, u"Devianza"_s, u"Deviance"_s},
        {u"LblGdL"_s, u"GdL"_s, u"DF"_s},
        {u"LblVarianza"_s, u"Varianza"_s, u"Variance"_s},
        {u"LblVariazione"_s, u"Variazione"_s, u"Variation"_s},
        {u"LblTrattamento"_s, u"Tratt. (tra le serie)"_s, u"Treatmens (between series)"_s},
        {u"LblErrore"_s, u"Errore (in ogni serie)"_s, u"Error (in every series)"_s},
        {u"LblTotali"_s, u"Totali"_s, u"Totals"_s},
        {u"LblValori"_s, u"Valori"_s, u"Values"_s},
        {u"LblSerie"_s, u"Serie"_s, u"Series"_s},
        {u"LblMedia"_s, u"Media"_s, u"Mean"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        ripr ? ReportText{u"NomeBreve"_s, u"Riproducibilità"_s, u"Reproducibility"_s}
             : ReportText{u"NomeBreve"_s, u"Precisione intermedia"_s, u"Intermediate precision"_s},
        // The symbols are the same in both languages.
        TestoRisultato(u"SErr"_s),
        TestoRisultato(u"PrecRipr"_s),
        {u"LblF"_s, u"F"_s, {}},
        {u"LblFt"_s, u"Ft"_s, {}},
    };
    d.footer = u"NomeBreve"_s;

    // Each result with its series and the series' mean: the two numeric fields.
    ReportTableBlock dati;
    // The series number, the value and the series mean side by side, one row per result.
    dati.columns = {
        {u"LblSerie"_s, u"SERIE"_s, 1000, Qt::AlignRight, false},
        {u"LblValori"_s, u"VALORE"_s, 2000, Qt::AlignRight, true},
        // The means as the window shows them, with their own decimals.
        {u"LblMedia"_s, u"MEDIA"_s, 2000, Qt::AlignRight, false},
    };

    // The between-series block always has the STRAT field. With stima true it gets a second row
    // with no field, which prints only the LblStima note.
    ReportFieldsBlock trat{u"LblDevTrat"_s, {{u"LblSTrat"_s, u"STRAT"_s}}, Qt::AlignRight};
    if (stima)
        trat.rows.append({u"LblStima"_s, QString()});

    // The six ANOVA column widths add up to 9638.
    ReportSheetBlock anova;
    anova.heading = u"LblAnova"_s;
    anova.columns = {
        {u"LblVariazione"_s, {}, 3000, Qt::AlignLeft, false},
        {u"LblDevianza"_s, {}, 1500, Qt::AlignRight, false},
        {u"LblGdL"_s, {}, 600, Qt::AlignRight, false},
        {u"LblVarianza"_s, {}, 1500, Qt::AlignRight, false},
        {u"LblF"_s, {}, 1700, Qt::AlignRight, false},
        {u"LblFt"_s, {}, 1338, Qt::AlignRight, false},
    };
    // The treatment row fills all five numeric cells. The error row leaves F and Ft empty, and the
    // totals row has only deviance and degrees of freedom.
    anova.rows = {
        {u"LblTrattamento"_s, {u"TRA_DEV"_s, u"TRA_GDL"_s, u"TRA_VAR"_s, u"TRA_F"_s, u"TRA_FT"_s}},
        {u"LblErrore"_s, {u"ERR_DEV"_s, u"ERR_GDL"_s, u"ERR_VAR"_s, {}, {}}},
        {u"LblTotali"_s, {u"TOT_DEV"_s, u"TOT_GDL"_s, {}, {}, {}}},
    };

    // The list order is the printed order: title, description, origin of the series, data table,
    // between-series SD, repeatability SD.
    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        ReportFieldsBlock{u"LblRisultati"_s, {{u"LblRisDiversi"_s, u"RISDIVERSI"_s}}},
        dati,
        trat,
        ReportFieldsBlock{u"LblDevErr"_s, {{u"LblSErr"_s, u"SERR"_s}}, Qt::AlignRight},
    };
    // Ripr puts the reproducibility and precision blocks after the repeatability SD. Prin goes
    // straight on to the ANOVA.
    if (ripr) {
        d.blocks += {
            ReportFieldsBlock{u"LblDevRipr"_s, {{u"LblSRipr"_s, u"SRIPR"_s}}, Qt::AlignRight},
            ReportFieldsBlock{u"LblPrecisione"_s,
                              {{u"LblNotaPrecisione"_s, QString()}, {u"LblP"_s, u"PRECISIONE"_s}},
                              Qt::AlignRight},
        };
    }
    // The ANOVA and the conclusions always close the report.
    d.blocks += {anova, ReportMemoBlock{u"LblConclusioni"_s, u"CONCLUSIONI"_s}};
    return d;
}

void StampaSerie(QWidget *parent, const DatiStampaSerie &dati)
{
    // The dialog comes first: define().LinguaReport is read on the next line only after the dialog
    // has been shown.
    MostraMyPrintLanDlg(parent);
    // The staging uses the report language. The definition depends only on the test type and on
    // whether the estimate note is shown.
    StampaReport(parent, StagingSerie(dati, define().LinguaReport),
                 DefinizioneReportSerie(dati.tipo, dati.stima), dati.Decimali, false);
}
