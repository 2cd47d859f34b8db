#include "validation/precision/CRPrec.h"

#include "frame/Define.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

ReportDefinition CRPrec()
{
    ReportDefinition d;
    d.name = u"CRPrec"_s;
    d.resultsTable = TabelleReport::Prec.toString();
    d.dataTable = TabelleReport::PrecTabella.toString();
    // The seventeen texts with an English form come first, in the order they are set.
    d.texts = TestiIntestazioneReport(u"PRECISIONE"_s, u"PRECISION"_s, false);
    d.texts += {
        {u"LblDati"_s, u"Dati"_s, u"Data"_s},
        {u"LblValori"_s, u"Risultati"_s, u"Results"_s},
        {u"LblRisultati"_s, u"Risultati:"_s, u"Results:"_s},
        {u"LblMedia"_s, u"Media"_s, u"Mean"_s},
        {u"LblStDev"_s, u"Dev. standard"_s, u"Standard dev."_s},
        {u"LblGdL"_s, u"GdL"_s, u"DF"_s},
        {u"LblLimiti"_s, u"Limiti di confidenza della media:"_s, u"Confidence limits for the mean:"_s},
        {u"LblInf"_s, u"Inferiore"_s, u"Lower"_s},
        {u"LblSup"_s, u"Superiore"_s, u"Higher"_s},
        {u"LblIntervallo"_s, u"Intervallo di confidenza"_s, u"Confidence interval"_s},
        {u"LblConclusioni"_s, u"Conclusioni:"_s, u"Conclusions:"_s},
        {u"NomeBreve"_s, u"Precisione"_s, u"Precision"_s},
        // The same in both languages.
        {u"LblCV"_s, u"CV"_s, {}},
        {u"LblT"_s, u"t (p;n-1)"_s, {}},
        {u"LblP"_s, u"P"_s, {}},
    };
    d.footer = u"NomeBreve"_s;

    ReportTableBlock dati;
    dati.columns = {
        {u"LblDati"_s, u"NDATI"_s, 1000, Qt::AlignHCenter, false},
        {u"LblValori"_s, u"COLA"_s, 1800, Qt::AlignRight, true},
    };
    dati.groupsOverThreshold = 2;

    d.blocks = {
        ReportTitleBlock{{u"Titolo"_s, u"NomeTest"_s}},
        BloccoDescrizioneReport(false),
        dati,
        ReportFieldsBlock{u"LblRisultati"_s,
                          {{u"LblMedia"_s, u"MEDIA"_s},
                           {u"LblStDev"_s, u"STDEV"_s},
                           {u"LblCV"_s, u"CV"_s},
                           {u"LblGdL"_s, u"GDL"_s},
                           {u"LblT"_s, u"T"_s},
                           {u"LblP"_s, u"P"_s}}},
        ReportFieldsBlock{u"LblLimiti"_s,
                          {{u"LblInf"_s, u"LIMCONFINF"_s},
                           {u"LblSup"_s, u"LIMCONFSUP"_s},
                           {u"LblIntervallo"_s, u"INTERVALLOCONF"_s}}},
        ReportMemoBlock{u"LblConclusioni"_s, u"CONCLUSIONI"_s},
    };
    return d;
}

void StampaPrec(QWidget *parent, const DatiStampaPrec &dati)
{
    MostraMyPrintLanDlg(parent);
    StampaReport(parent, StagingPrec(dati, define().LinguaReport), CRPrec(), dati.Decimali,
                 SogliaPrec(dati.NDet));
}
