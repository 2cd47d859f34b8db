/*
 * Builds the report definition of a series test from the result description of its type. It
 * gathers the label texts in Italian and English, defines a data table of series, value and mean,
 * and lists the blocks in print order. The reproducibility type adds the precision note, its
 * deviation's texts, its deviation block and a precision block. CRPrin is the same definition with
 * the Prin type.
 */
#include "validation/intermediate/CRPrin.h"

#include "reports/StampaReport.h"
#include "validation/common/ReportRisultati.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition DefinizioneReportSerie(TipoSerie tipo, bool stima)
{
    const bool ripr = tipo == TipoSerie::Ripr;
    const DescrizioneRisultati &descrizione = DescrizioneSerie(tipo);
    // The description must hold at least one sheet, since first() is taken without a check. That
    // sheet supplies the analysis-of-variance texts and its block.
    const FoglioRisultati &anova = descrizione.fogli.first();
    // The result row named nome, alone.
    const auto riga = [&descrizione](const QString &nome) {
        // A name that matches no row gives an empty table rather than an error.
        TabellaRisultati righe;
        for (const RigaRisultato &r : descrizione.righe) {
            if (r.nome == nome)
                righe.append(r);
        }
        return righe;
    };
    ReportDefinition d;
    // CRRipr only for the reproducibility type; every other type, Prin included, gets CRPrin.
    d.name = ripr ? u"CRRipr"_s : u"CRPrin"_s;
    d.resultsTable = descrizione.tabella;
    d.dataTable = descrizione.tabellaDati;
    // The texts with an English form come first, in the order they are set.
    d.texts = ripr ? TestiIntestazioneReport(u"RIPRODUCIBILITA'"_s, u"REPRODUCIBILITY"_s)
                   : TestiIntestazioneReport(u"PRECISIONE INTERMEDIA"_s, u"INTERMEDIATE PRECISION"_s);
    d.texts += {
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblRisDiversi"_s, u"Risultati ottenuti da:"_s, u"Results obtained from:"_s},
        {u"LblDevTrat"_s, u"Deviazione std. tra serie"_s, u"Standard deviation between series"_s},
        stima ? ReportText{u"LblStima"_s, u"(stima sulle medie)"_s, u"(means assessment)"_s}
              : ReportText{u"LblStima"_s, QString(), QString()},
        {u"LblDevErr"_s, u"Deviazione std. tra analisi"_s, u"Standard deviation between analysis"_s},
    };
    // Only reproducibility needs the precision caption, its note and the reproducibility
    // deviation. Their texts and SRipr's go in ahead of the between-series row's texts.
    if (ripr) {
        d.texts += {
            {u"LblPrecisione"_s, u"Precisione"_s, u"Precision"_s},
            {u"LblNotaPrecisione"_s, u"(come riproducibilità)"_s, u"(like reproducibility)"_s},
            {u"LblDevRipr"_s, u"Deviazione std. di riproducibilità"_s,
             u"Reproducibility standard deviation"_s},
        };
        d.texts += TestiReport(riga(u"SRipr"_s));
    }
    d.texts += TestiReport(riga(u"STrat"_s));
    d.texts += TestiFoglioReport(anova);
    d.texts += {
        {u"LblValori"_s, u"Valori"_s, u"Values"_s},
        {u"LblSerie"_s, u"Serie"_s, u"Series"_s},
        {u"LblMedia"_s, u"Media"_s, u"Mean"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        ripr ? ReportText{u"NomeBreve"_s, u"Riproducibilità"_s, u"Reproducibility"_s}
             : ReportText{u"NomeBreve"_s, u"Precisione intermedia"_s, u"Intermediate precision"_s},
    };
    // The symbols are the same in both languages.
    d.texts += TestiReport(riga(u"SErr"_s)) + TestiReport(riga(u"PrecRipr"_s));
    // The footer refers to the NomeBreve text set just above, so it reads the test's short name in
    // the report's language.
    d.footer = u"NomeBreve"_s;

    // Each result with its series and the series' mean: the two numeric fields.
    ReportTableBlock dati;
    // The captions come from the label texts defined above. The values are read from the staged
    // fields SERIE, VALORE and MEDIA.
    dati.columns = {
        {u"LblSerie"_s, u"SERIE"_s, 1000, Qt::AlignRight, false},
        {u"LblValori"_s, u"VALORE"_s, 2000, Qt::AlignRight, true},
        // The means as the window shows them, with their own decimals.
        {u"LblMedia"_s, u"MEDIA"_s, 2000, Qt::AlignRight, false},
    };

    // The extra LblStima row is added only when stima is set. Without it, the LblStima text still
    // exists with both languages empty.
    ReportFieldsBlock trat = BloccoRisultatiReport(u"LblDevTrat"_s, riga(u"STrat"_s));
    if (stima)
        trat.rows.append({u"LblStima"_s, QString()});

    // Blocks print in this order: title, method description, origin of the results, data table,
    // between-series deviation, between-analysis deviation.
    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        ReportFieldsBlock{u"LblRisultati"_s, {{u"LblRisDiversi"_s, u"RISDIVERSI"_s}}},
        dati,
        trat,
        BloccoRisultatiReport(u"LblDevErr"_s, riga(u"SErr"_s)),
    };
    if (ripr) {
        // The precision block starts with its note row and then the rows of PrecRipr, all
        // right-aligned.
        d.blocks += {
            BloccoRisultatiReport(u"LblDevRipr"_s, riga(u"SRipr"_s)),
            ReportFieldsBlock{u"LblPrecisione"_s,
                              QList<ReportFieldsBlock::Row>{{u"LblNotaPrecisione"_s, QString()}}
                                  + RigheReport(riga(u"PrecRipr"_s)),
                              Qt::AlignRight},
        };
    }
    // Both report types end with the analysis of variance and the conclusions.
    d.blocks += {BloccoFoglioReport(anova), BloccoConclusioniReport()};
    return d;
}

ReportDefinition CRPrin(bool stima)
{
    return DefinizioneReportSerie(TipoSerie::Prin, stima);
}
