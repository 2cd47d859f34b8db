/*
 * Builds the report layouts of the accuracy test. base supplies the tables, the header texts and
 * the footer that both layouts share. CRAccu1 and CRAccu3 add the captions and blocks for one or
 * three levels. Each grid is drawn by tabellaLivello, whose field names carry the level number
 * that StagingAccu writes. DefinizioneAccu chooses between the two layouts from the print mode and
 * from whether the total mean's row is shown.
 */
#include "validation/accuracy/CRAccu.h"

#include "reports/StampaReport.h"
#include "validation/accuracy/AccuCalc.h"
#include "validation/common/ReportRisultati.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ReportDefinition base(const QString &name)
{
    ReportDefinition d;
    d.name = name;
    d.resultsTable = DescrizioneAccu().tabella;
    d.dataTable = DescrizioneAccu().tabellaDati;
    d.texts = TestiIntestazioneReport(u"ACCURATEZZA"_s, u"ACCURACY"_s);
    // The footer names the NomeBreve text, which each caller adds to texts.
    d.footer = u"NomeBreve"_s;
    return d;
}

// A level's rows: the row number, then weighed, found and recovery, the three numeric fields.
ReportTableBlock tabellaLivello(int livello, const QString &titolo, const QString &pesati,
                                const QString &trovati)
{
    ReportTableBlock t;
    t.heading = titolo;
    // The field names take the level number, so level 1 gives PESATI1, TROVATI1 and PERC1, the
    // names StagingAccu writes. The caller passes the caption keys of the weighed and found
    // columns, so each grid can have its own.
    t.columns = {
        {u"LblDati"_s, u"NDATI"_s, 600, Qt::AlignRight, false},
        {pesati, u"PESATI%1"_s.arg(livello), 1300, Qt::AlignRight, true},
        {trovati, u"TROVATI%1"_s.arg(livello), 1300, Qt::AlignRight, true},
        {u"LblPerc"_s, u"PERC%1"_s.arg(livello), 1300, Qt::AlignRight, true},
    };
    t.groupsOverThreshold = 2;
    return t;
}

} // namespace

QString SuffissoUnita(const QString &unita)
{
    // For example, "  mg/l " gives " (mg/l)", and "   " gives an empty string.
    const QString u = unita.trimmed();
    return u.isEmpty() ? QString() : u" ("_s + u + u')';
}

ReportDefinition CRAccu1(const QString &suffisso)
{
    ReportDefinition d = base(u"CRAccu1"_s);
    d.texts += {
        {u"LblPesati"_s, u"Pesati"_s, u"True"_s},
        {u"LblTrovati"_s, u"Trovati"_s, u"Measured"_s},
        {u"LblCentrale"_s, u"Livello centrale"_s + suffisso, u"Central level"_s + suffisso},
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Accuratezza"_s, u"Accuracy"_s},
        {u"LblDati"_s, u"N."_s, {}},
        {u"LblPerc"_s, u"%"_s, {}},
    };
    // Only the first row, AccuOne, following RisultatiAccu's order.
    const TabellaRisultati uno = DescrizioneAccu().righe.mid(0, 1);
    d.texts += TestiReport(uno);
    // Level 1 is used because StagingAccu writes the central grid's fields when there is one
    // level.
    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        tabellaLivello(1, u"LblCentrale"_s, u"LblPesati"_s, u"LblTrovati"_s),
        BloccoRisultatiReport(u"LblRisultati"_s, uno),
        BloccoConclusioniReport(),
    };
    return d;
}

ReportDefinition CRAccu3(const QString &suffisso, bool senzaMedia)
{
    ReportDefinition d = base(u"CRAccu3"_s);
    // The first sheet of the accuracy description. Its texts and its block both come from this one
    // object, so the captions and the fields match.
    const FoglioRisultati &anova = DescrizioneAccu().fogli.at(0);
    d.texts += {
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
    };
    d.texts += TestiFoglioReport(anova);
    // Each grid gets its own weighed and found keys (LblPesati0 to LblPesati2), although the texts
    // are equal, because tabellaLivello takes its keys per level.
    d.texts += {
        {u"LblSuperiore"_s, u"Liv. superiore"_s + suffisso, u"Higher level"_s + suffisso},
        {u"LblCentrale"_s, u"Liv. centrale"_s + suffisso, u"Central level"_s + suffisso},
        {u"LblInferiore"_s, u"Liv. inferiore"_s + suffisso, u"Lower level"_s + suffisso},
        {u"LblPesati0"_s, u"Pesati"_s, u"True"_s},
        {u"LblTrovati0"_s, u"Trovati"_s, u"Measured"_s},
        {u"LblPesati1"_s, u"Pesati"_s, u"True"_s},
        {u"LblTrovati1"_s, u"Trovati"_s, u"Measured"_s},
        {u"LblPesati2"_s, u"Pesati"_s, u"True"_s},
        {u"LblTrovati2"_s, u"Trovati"_s, u"Measured"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Accuratezza"_s, u"Accuracy"_s},
        {u"LblDati"_s, u"N."_s, {}},
        {u"LblPerc"_s, u"%"_s, {}},
    };

    // The three levels and, unless the means differ, their total mean.
    const TabellaRisultati livelli = DescrizioneAccu().righe.mid(1, senzaMedia ? 3 : 4);
    d.texts += TestiReport(livelli);
    // The same rows give both the texts and the results block, so every field has its caption.
    const ReportFieldsBlock risultati = BloccoRisultatiReport(u"LblRisultati"_s, livelli);

    // The blocks are printed in this order: the title, the description, the superior, central and
    // inferior grids, the results, the variance sheet and the conclusions.
    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        tabellaLivello(0, u"LblSuperiore"_s, u"LblPesati0"_s, u"LblTrovati0"_s),
        tabellaLivello(1, u"LblCentrale"_s, u"LblPesati1"_s, u"LblTrovati1"_s),
        tabellaLivello(2, u"LblInferiore"_s, u"LblPesati2"_s, u"LblTrovati2"_s),
        risultati,
        BloccoFoglioReport(anova),
        BloccoConclusioniReport(),
    };
    return d;
}

ReportDefinition DefinizioneAccu(bool unLivello, const QString &unita, const RisultatoAccu &r)
{
    const QString suffisso = SuffissoUnita(unita);
    // senzaMedia is true when RigheAccu does not show AccuMed for r.
    const bool senzaMedia = !RigheAccu().visibile(u"AccuMed"_s, r);
    return unLivello ? CRAccu1(suffisso) : CRAccu3(suffisso, senzaMedia);
}
