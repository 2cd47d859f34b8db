#include "validation/accuracy/CRAccu.h"

#include "reports/StampaReport.h"
#include "reports/TabelleReport.h"
#include "validation/accuracy/AccuStaging.h"
#include "validation/common/EtichetteRisultato.h"

using namespace Qt::Literals::StringLiterals;

namespace {

ReportDefinition base(const QString &name)
{
    ReportDefinition d;
    d.name = name;
    d.resultsTable = TabelleReport::Accu.toString();
    d.dataTable = TabelleReport::Accu3Tabella.toString();
    d.texts = TestiIntestazioneReport(u"ACCURATEZZA"_s, u"ACCURACY"_s);
    d.footer = u"NomeBreve"_s;
    return d;
}

// A level's rows: the row number, then weighed, found and recovery, the three numeric fields.
ReportTableBlock tabellaLivello(int livello, const QString &titolo, const QString &pesati,
                                const QString &trovati)
{
    ReportTableBlock t;
    t.heading = titolo;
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
    const TabellaRisultati uno = RisultatiAccu().mid(0, 1);
    d.texts += TestiReport(uno);
    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        tabellaLivello(1, u"LblCentrale"_s, u"LblPesati"_s, u"LblTrovati"_s),
        ReportFieldsBlock{u"LblRisultati"_s, RigheReport(uno), Qt::AlignRight},
        ReportMemoBlock{u"LblConclusioni"_s, u"CONCLUSIONI"_s},
    };
    return d;
}

ReportDefinition CRAccu3(const QString &suffisso, bool senzaMedia)
{
    ReportDefinition d = base(u"CRAccu3"_s);
    d.texts += {
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblAnova"_s, u"ACCURATEZZA: AN.O.VA."_s, u"ACCURACY: AN.O.VA."_s},
        {u"LblVariazione"_s, u"Variazione"_s, u"Variation"_s},
        {u"LblDevianza"_s, u"Devianza"_s, u"Deviance"_s},
        {u"LblGdL"_s, u"GdL"_s, u"DF"_s},
        {u"LblVarianza"_s, u"Varianza"_s, u"Variance"_s},
        {u"LblTraLivelli"_s, u"Tra livelli"_s, u"Between levels"_s},
        {u"LblErrore"_s, u"Errore"_s, u"Error"_s},
        {u"LblTotali"_s, u"Totali"_s, u"Totals"_s},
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
        {u"LblF"_s, u"F"_s, {}},
        {u"LblFt"_s, u"Ft"_s, {}},
    };

    // The three levels and, unless the means differ, their total mean.
    const TabellaRisultati livelli = RisultatiAccu().mid(1, senzaMedia ? 3 : 4);
    d.texts += TestiReport(livelli);
    const ReportFieldsBlock risultati{u"LblRisultati"_s, RigheReport(livelli), Qt::AlignRight};

    ReportSheetBlock anova;
    anova.heading = u"LblAnova"_s;
    anova.columns = {
        {u"LblVariazione"_s, {}, 2100, Qt::AlignLeft, false},
        {u"LblDevianza"_s, {}, 1700, Qt::AlignRight, false},
        {u"LblGdL"_s, {}, 600, Qt::AlignRight, false},
        {u"LblVarianza"_s, {}, 1700, Qt::AlignRight, false},
        {u"LblF"_s, {}, 1700, Qt::AlignRight, false},
        {u"LblFt"_s, {}, 1838, Qt::AlignRight, false},
    };
    anova.rows = {
        {u"LblTraLivelli"_s, {u"TRALIVDEV"_s, u"TRALIVGDL"_s, u"TRALIVVAR"_s, u"TRALIVF"_s, u"TRALIVFT"_s}},
        {u"LblErrore"_s, {u"ERRDEV"_s, u"ERRGDL"_s, u"ERRVAR"_s, {}, {}}},
        {u"LblTotali"_s, {u"TOTDEV"_s, u"TOTGDL"_s, {}, {}, {}}},
    };

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(),
        tabellaLivello(0, u"LblSuperiore"_s, u"LblPesati0"_s, u"LblTrovati0"_s),
        tabellaLivello(1, u"LblCentrale"_s, u"LblPesati1"_s, u"LblTrovati1"_s),
        tabellaLivello(2, u"LblInferiore"_s, u"LblPesati2"_s, u"LblTrovati2"_s),
        risultati,
        anova,
        ReportMemoBlock{u"LblConclusioni"_s, u"CONCLUSIONI"_s},
    };
    return d;
}
