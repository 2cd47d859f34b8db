#include "validation/specificity/CRSpec.h"

#include "frame/Define.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRSpec()
{
    ReportDefinition d;
    d.name = u"CRSpec"_s;
    d.resultsTable = TabelleReport::Spec.toString();
    d.dataTable = TabelleReport::SpecTabella.toString();
    // The twenty-two texts with an English form come first, in the order they are set; the
    // table has no unit.
    d.texts = TestiIntestazioneReport(u"SPECIFICITA'"_s, u"SPECIFICITY"_s, false);
    d.texts += {
        {u"LblGruppoA"_s, u"Gruppo A"_s, u"Group A"_s},
        {u"DescrGruppoA"_s,
         u"Risultati ottenuti nella determinazione dell'analita in presenza di altre sostanze "
         u"(prodotti di degradazione, impurezze di sintesi, eccipienti, ...)"_s,
         u"Results obtained in the determination of the analyte in presence of other substances "
         u"(products of degradation, impurities of synthesis, excipients...)"_s},
        {u"LblGruppoB"_s, u"Gruppo B"_s, u"Group B"_s},
        {u"DescrGruppoB"_s,
         u"Risultati ottenuti nella determinazione dell'analita in assenza di altre sostanze "
         u"(prodotti di degradazione, impurezze di sintesi, eccipienti, ...)"_s,
         u"Results obtained in the determination of the analyte in absence of other substances "
         u"(products of degradation, impurities of synthesis, excipients...)"_s},
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblColB"_s, u"Gruppo B\rRisultati"_s, u"Group B\rResults"_s},
        {u"LblDati"_s, u"Dati"_s, u"Data"_s},
        {u"LblColA"_s, u"Gruppo A\rRisultati"_s, u"Group A\rResults"_s},
        {u"LblMedia"_s, u"Media"_s, u"Mean"_s},
        {u"LblLimiti"_s, u"Limiti di confidenza della media:"_s, u"Confidence limits for the mean:"_s},
        {u"LblGdL"_s, u"GdL"_s, u"DF"_s},
        {u"LblInferiore"_s, u"Inferiore"_s, u"Lower"_s},
        {u"LblSuperiore"_s, u"Superiore"_s, u"Higher"_s},
        {u"LblRisB"_s, u"Gruppo B"_s, u"Group B"_s},
        {u"LblRisA"_s, u"Gruppo A"_s, u"Group A"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Specificità"_s, u"Specificity"_s},
        // The symbols are the same in both languages.
        {u"LblVuota"_s, QString(), {}},
        {u"LblS2"_s, u"s²"_s, {}},
        {u"LblF"_s, u"F"_s, {}},
        {u"LblT"_s, u"t"_s, {}},
        {u"LblP"_s, u"P"_s, {}},
        {u"LblGiudizio"_s, QString(), {}},
    };
    d.footer = u"NomeBreve"_s;

    // The two groups side by side: the two numeric fields.
    ReportTableBlock dati;
    dati.columns = {
        {u"LblDati"_s, u"NDATI"_s, 900, Qt::AlignRight, false},
        {u"LblColA"_s, u"COLA"_s, 1700, Qt::AlignRight, true},
        {u"LblColB"_s, u"COLB"_s, 1700, Qt::AlignRight, true},
    };
    dati.groupsOverThreshold = 2;

    ReportSheetBlock risultati;
    risultati.heading = u"LblRisultati"_s;
    risultati.columns = {
        {u"LblVuota"_s, {}, 3600, Qt::AlignLeft, false},
        {u"LblRisA"_s, {}, 1800, Qt::AlignRight, false},
        {u"LblRisB"_s, {}, 1800, Qt::AlignRight, false},
    };
    risultati.rows = {
        {u"LblMedia"_s, {u"MEDIAA"_s, u"MEDIAB"_s}},
        {u"LblLimiti"_s, {{}, {}}},
        {u"LblInferiore"_s, {u"LIMCONFINFA"_s, u"LIMCONFINFB"_s}},
        {u"LblSuperiore"_s, {u"LIMCONFSUPA"_s, u"LIMCONFSUPB"_s}},
        {u"LblS2"_s, {u"S2A"_s, u"S2B"_s}},
    };

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(false),
        ReportFieldsBlock{u"LblGruppoA"_s, {{u"DescrGruppoA"_s, u"NDETA"_s}}, Qt::AlignRight},
        ReportFieldsBlock{u"LblGruppoB"_s, {{u"DescrGruppoB"_s, u"NDETB"_s}}, Qt::AlignRight},
        dati,
        risultati,
        ReportFieldsBlock{{},
                          {{u"LblF"_s, u"F"_s},
                           {u"LblGdL"_s, u"GDL"_s},
                           {u"LblT"_s, u"T"_s},
                           {u"LblP"_s, u"P"_s}},
                          Qt::AlignRight},
        ReportFieldsBlock{{}, {{u"LblGiudizio"_s, u"GIUDIZIO"_s}}},
        ReportMemoBlock{u"LblConclusioni"_s, u"CONCLUSIONI"_s},
    };
    return d;
}

void StampaSpec(QWidget *parent, const DatiStampaSpec &dati)
{
    MostraMyPrintLanDlg(parent);
    StampaReport(parent, StagingSpec(dati, define().LinguaReport), CRSpec(), dati.Decimali,
                 SogliaSpec(dati.GruppoA, dati.GruppoB));
}
