/*
 * Flattens the printed calibration data into ReportStaging: named result fields for the Tara
 * table, and one row per response for TaraTabella. Two fixed tables give each result key its
 * report names. TestiRisultatiTara pairs those keys with the window's texts.
 */
#include "validation/calibration/TaraStaging.h"

#include "frame/NumberFormat.h"
#include "reports/TabelleReport.h"
#include "validation/common/DocumentText.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

QString ConcentrazioneStaging(const QString &header)
{
    // A header that is not a number in the locale gives an empty concentration.
    const std::optional<double> v = NumeroLocale(header);
    if (!v)
        return {};
    // The general form, never with an exponent: 0.00005, not 5e-05.
    return TestoGenerale(*v);
}

const TabellaRisultati &RisultatiRetta()
{
    // Built once; its keys, with those of RisultatiProporzionalita, are the ones
    // TestiRisultatiTara gives values for.
    static const TabellaRisultati righe = {
        {u"Regr"_s, u"LabelRegr"_s, u"Coefficiente di correlazione"_s, u"r ="_s, u"R"_s,
         {u"LblR"_s, u"r ="_s, {}}},
        {u"CoeffA"_s, u"LabelCoeffA"_s, u"Ordinata all'origine"_s, u"a ="_s, u"A"_s,
         {u"LblA"_s, u"a ="_s, {}}},
        {u"CoeffB"_s, u"LabelCoeffB"_s, u"Coefficiente di regressione"_s, u"b ="_s, u"B"_s,
         {u"LblB"_s, u"b ="_s, {}}},
        {u"Sa"_s, u"LabelSa"_s, u"Deviazione standard dell'ordinata all'origine"_s, u"Sa ="_s,
         u"SA"_s, {u"LblSa"_s, u"Sa ="_s, {}}},
        {u"Sb"_s, u"LabelSb"_s, u"Deviazione standard del coefficiente di regressione"_s,
         u"Sb ="_s, u"SB"_s, {u"LblSb"_s, u"Sb ="_s, {}}},
    };
    return righe;
}

const TabellaRisultati &RisultatiProporzionalita()
{
    static const TabellaRisultati righe = {
        {u"ConfLim1"_s, u"LabelConfLim1"_s, u"a+ts(a) ="_s, {}, u"PROP1"_s,
         {u"LblProp1"_s, u"a+ts(a) ="_s, {}}},
        {u"ConfLim2"_s, u"LabelConfLim2"_s, u"a-ts(a) ="_s, {}, u"PROP2"_s,
         {u"LblProp2"_s, u"a-ts(a) ="_s, {}}},
    };
    return righe;
}

TestiRisultati TestiRisultatiTara(const TaraTesti &t)
{
    return {{u"Regr"_s, t.Regr}, {u"CoeffA"_s, t.CoeffA}, {u"CoeffB"_s, t.CoeffB},
            {u"Sa"_s, t.Sa},     {u"Sb"_s, t.Sb},         {u"ConfLim1"_s, t.ConfLim1},
            {u"ConfLim2"_s, t.ConfLim2}};
}

ReportStaging StagingTara(const DatiStampaTara &dati, int lingua)
{
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Tara.toString();
    staging.TabellaDati = TabelleReport::TaraTabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione);
    // A language outside 0 and 1 prints an empty conclusion.
    const QString conclusioni = lingua == 0 || lingua == 1 ? dati.TestoConclusioni[std::size_t(lingua)]
                                                           : QString();
    staging.Risultati += CampiRisultati(RisultatiRetta(), dati.Risultati);
    staging.Risultati += CampiRisultati(RisultatiProporzionalita(), dati.Risultati);
    staging.Risultati.append({u"CONCLUSIONI"_s, TestoStaging(conclusioni)});
    const QString righe[4] = {u"REG"_s, u"CUR"_s, u"ERR"_s, u"TOT"_s};
    const QString colonne[5] = {u"DEV"_s, u"GDL"_s, u"VAR"_s, u"F"_s, u"FT"_s};
    // Fields written per row of the variance table: REG and CUR all five, ERR up to VAR, TOT only
    // DEV and GDL. Foglio needs 4 rows with at least that many columns.
    const int colonneScritte[4] = {5, 5, 3, 2};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < colonneScritte[r]; ++c)
            staging.Risultati.append({righe[r] + u'_' + colonne[c],
                                      TestoStaging(dati.Foglio[std::size_t(r)][std::size_t(c)])});
    }
    const QString unita = TestoUnita(dati.intestazione.unita);
    // One row per response, numbered from 1 within its level. value(j) gives an empty list when
    // Risposte is shorter, and that level adds no rows.
    for (qsizetype j = 0; j < dati.Concentrazioni.size(); ++j) {
        const QString conc = TestoStaging(ConcentrazioneStaging(dati.Concentrazioni.at(j)));
        const QStringList risposte = dati.Risposte.value(j);
        for (qsizetype i = 0; i < risposte.size(); ++i)
            staging.Righe.append({{u"NDATI"_s, int(i + 1)},
                                  {u"VALORE"_s, TestoStaging(risposte.at(i))},
                                  {u"CONC"_s, conc},
                                  {u"UM"_s, unita}});
    }
    return staging;
}
