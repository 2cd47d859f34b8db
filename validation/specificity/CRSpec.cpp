/*
 * Defines the specificity report from the specificity results description. Captions of the groups'
 * sheet and of the single results are taken from that description by name. The group texts and
 * headings are given here in both languages. The blocks lay out, in print order, the header, the
 * description, the group sizes, the data table, the results, the verdict and the conclusions.
 */
#include "validation/specificity/CRSpec.h"

#include "reports/StampaReport.h"
#include "validation/common/ReportRisultati.h"
#include "validation/specificity/SpecCalc.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRSpec()
{
    const DescrizioneRisultati &descrizione = DescrizioneSpec();
    const FoglioRisultati &gruppi = descrizione.fogli.first();
    // The captions of the results, by text object.
    QHash<QString, ReportText> descritti;
    // QHash::insert replaces an earlier entry, so a name present in both lists keeps the text from
    // descrizione.righe.
    for (const ReportText &t : TestiFoglioReport(gruppi) + TestiReport(descrizione.righe))
        descritti.insert(t.name, t);
    const auto testo = [&descritti](const QString &nome) {
        // Every name asked for must be in the description; without the assertion a missing name
        // yields a default-constructed ReportText.
        Q_ASSERT(descritti.contains(nome));
        return descritti.value(nome);
    };

    ReportDefinition d;
    d.name = u"CRSpec"_s;
    d.resultsTable = descrizione.tabella;
    d.dataTable = descrizione.tabellaDati;
    // The twenty-two texts with an English form come first, in the order they are set; the
    // table has no unit.
    d.texts = TestiIntestazioneReport(u"SPECIFICITA'"_s, u"SPECIFICITY"_s, false);
    // The entries are set in this order; in the column headings \r splits the group name from
    // Risultati, and LblGiudizio has no caption in either language.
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
        testo(u"LblRisultati"_s),
        {u"LblColB"_s, u"Gruppo B\rRisultati"_s, u"Group B\rResults"_s},
        {u"LblDati"_s, u"Dati"_s, u"Data"_s},
        {u"LblColA"_s, u"Gruppo A\rRisultati"_s, u"Group A\rResults"_s},
        testo(u"LblMedia"_s),
        testo(u"LblLimiti"_s),
        testo(u"LblGdL"_s),
        testo(u"LblInferiore"_s),
        testo(u"LblSuperiore"_s),
        testo(u"LblRisB"_s),
        testo(u"LblRisA"_s),
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Specificità"_s, u"Specificity"_s},
        // The symbols are the same in both languages.
        testo(u"LblVuota"_s),
        testo(u"LblS2"_s),
        testo(u"LblF"_s),
        testo(u"LblT"_s),
        testo(u"LblP"_s),
        {u"LblGiudizio"_s, QString(), {}},
    };
    // The footer uses the NomeBreve text, Specificità or Specificity by language.
    d.footer = u"NomeBreve"_s;

    // The two groups side by side: the two numeric fields.
    ReportTableBlock dati;
    dati.columns = {
        {u"LblDati"_s, u"NDATI"_s, 900, Qt::AlignRight, false},
        {u"LblColA"_s, u"COLA"_s, 1700, Qt::AlignRight, true},
        {u"LblColB"_s, u"COLB"_s, 1700, Qt::AlignRight, true},
    };
    dati.groupsOverThreshold = 2;

    // The results heading, the sheet of the two groups, the test and its verdict on one page.
    ReportSheetBlock risultati = BloccoFoglioReport(gruppi);
    risultati.keepWithNext = true;
    ReportFieldsBlock test = BloccoRisultatiReport(QString(), descrizione.righe);
    test.keepWithNext = true;

    // The blocks print in this order; NDETA, NDETB and GIUDIZIO are filled by the window's
    // campiReport.
    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(false),
        ReportFieldsBlock{u"LblGruppoA"_s, {{u"DescrGruppoA"_s, u"NDETA"_s}}, Qt::AlignRight},
        ReportFieldsBlock{u"LblGruppoB"_s, {{u"DescrGruppoB"_s, u"NDETB"_s}}, Qt::AlignRight},
        dati,
        risultati,
        test,
        ReportFieldsBlock{{}, {{u"LblGiudizio"_s, u"GIUDIZIO"_s}}},
        BloccoConclusioniReport(),
    };
    return d;
}
