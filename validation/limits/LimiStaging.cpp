/*
 * Prepares the print data of the limits report. StagingLimi fills the record in a fixed order:
 * description fields, NDET, the result rows from RisultatiLimi, and CONCLUSIONI in the chosen
 * language. It then adds one COLA row for each shown cell. The conclusion is built by
 * ConclusioniReportLimi from the four stored texts.
 */
#include "validation/limits/LimiStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString CrLf = u"\r\n"_s;

QString titoloItaliano()
{
    return u"C O N V A L I D A  D E L   M E T O D O   A N A L I T I C O"_s + CrLf + CrLf
           + u"TEST LIMITI DI RILEVAZIONE / DETERMINAZIONE"_s + CrLf + CrLf;
}

QString titoloInglese()
{
    return u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D"_s + CrLf + CrLf
           + u"DETECTION AND QUANTITATION LIMITS"_s + CrLf + CrLf;
}

} // namespace

// Language 0 takes texts 0 and 1, and language 1 takes texts 2 and 3. QStringList::value gives an
// empty string for an index that is missing, so a short list leaves those parts empty instead of
// failing.
QString ConclusioniReportLimi(const QStringList &testoConclusioni, int lingua)
{
    if (lingua == 0)
        return titoloItaliano() + CrLf + testoConclusioni.value(0) + CrLf + CrLf
               + testoConclusioni.value(1);
    if (lingua == 1)
        return titoloInglese() + CrLf + testoConclusioni.value(2) + CrLf + CrLf
               + testoConclusioni.value(3);
    return u""_s;
}

const TabellaRisultati &RisultatiLimi()
{
    // This static table is built on the first call and returned by reference on every later call.
    static const TabellaRisultati righe = {
        {u"StDev"_s, u"Label1"_s, u"Dev. standard"_s, {}, u"STDEV"_s,
         {u"LblStDev"_s, u"Deviazione standard"_s, u"Standard deviation"_s}},
        {u"LimRil"_s, u"LabelRil"_s, u"Limite di rilevazione"_s, {}, u"LIMRIL"_s,
         {u"LblLimRil"_s, u"Limite di rilevazione"_s, u"Detection limit"_s}},
        {u"LimDet"_s, u"LabelDet"_s, u"Limite di determinazione"_s, {}, u"LIMDET"_s,
         {u"LblLimDet"_s, u"Limite di determinazione"_s, u"Quantitation limit"_s}},
    };
    return righe;
}

ReportStaging StagingLimi(const DatiStampaLimi &dati, int lingua)
{
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Limi.toString();
    staging.TabellaDati = TabelleReport::LimiTabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione);
    staging.Risultati += CampiStaging{
        {u"NDET"_s, ValoreConteggio(dati.NDet)},
    };
    staging.Risultati += CampiRisultati(RisultatiLimi(), dati.Risultati);
    staging.Risultati.append({u"CONCLUSIONI"_s, ConclusioniReportLimi(dati.TestoConclusioni, lingua)});
    // Every cell in Celle becomes a row, including empty ones, and the rows keep the order of the
    // list.
    for (const QString &cella : dati.Celle)
        staging.Righe.append({{u"COLA"_s, TestoStaging(cella)}});
    return staging;
}

bool SogliaLimi(const QString &nDet)
{
    // The count is read from the text. For example, "13" turns the threshold section on and "12"
    // leaves it off.
    return ValoreConteggio(nDet) > 12;
}
