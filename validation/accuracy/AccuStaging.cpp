/*
 * Turns the accuracy window's print data into the report's staging record and its rows.
 * RisultatiAccu fixes the five result rows in the order that the report layouts slice them.
 * StagingAccu writes fields under the names the report columns expect: the header, the size, the
 * results, the language-dependent texts, the variance sheet and the per-level grids. SogliaAccu
 * chooses the long layout from the data count.
 */
#include "validation/accuracy/AccuStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

const TabellaRisultati &RisultatiAccu()
{
    // Built once, on the first call. Other code relies on this order: index 0 is the one-level
    // result, indexes 1 to 3 are the superior, central and inferior levels, and index 4 is the
    // total mean.
    static const TabellaRisultati righe = {
        {u"AccuOne"_s, u"LabOne"_s, u"Accuratezza"_s, {}, u"ACCUONE"_s,
         {u"LblAccuratezza"_s, u"Accuratezza"_s, u"Accuracy"_s}},
        {u"AccuSup"_s, u"LabSup"_s, u"Accuratezza livello superiore"_s, {}, u"ACCUSUP"_s,
         {u"LblAccuSup"_s, u"Accuratezza livello superiore"_s, u"Accuracy higher level"_s}},
        {u"AccuCen"_s, u"LabCen"_s, u"Accuratezza livello centrale"_s, {}, u"ACCUCEN"_s,
         {u"LblAccuCen"_s, u"Accuratezza livello centrale"_s, u"Accuracy center level"_s}},
        {u"AccuInf"_s, u"LabInf"_s, u"Accuratezza livello inferiore"_s, {}, u"ACCUINF"_s,
         {u"LblAccuInf"_s, u"Accuratezza livello inferiore"_s, u"Accuracy lower level"_s}},
        {u"AccuMed"_s, u"LabMed"_s, u"Accuratezza media"_s, {}, u"ACCUMED"_s,
         {u"LblAccuMed"_s, u"Accuratezza media"_s, u"Accuracy mean"_s}},
    };
    return righe;
}

ReportStaging StagingAccu(const DatiStampaAccu &dati, int lingua)
{
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Accu.toString();
    staging.TabellaDati = TabelleReport::Accu3Tabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione);
    staging.Risultati += CampiStaging{
        {u"NDET"_s, ValoreConteggio(dati.NDet)},
    };
    staging.Risultati += CampiRisultati(RisultatiAccu(), dati.Risultati);
    // TestoConclusioni is indexed by lingua only inside this branch, so the index is always 0 or
    // 1.
    if (lingua == 0 || lingua == 1) {
        const QString livelli = lingua == 1
                                    ? (dati.unLivello ? u"1 Level of concentration"_s
                                                      : u"3 Level of concentrations"_s)
                                    : (dati.unLivello ? u"1 Livello di concentrazione"_s
                                                      : u"3 Livelli di concentrazione"_s);
        staging.Risultati += CampiStaging{
            {u"LIVCONC"_s, livelli},
            {u"CONCLUSIONI"_s, TestoStaging(dati.TestoConclusioni[std::size_t(lingua)])},
        };
    }
    const QString righe[3] = {u"TRALIV"_s, u"ERR"_s, u"TOT"_s};
    const QString colonne[5] = {u"DEV"_s, u"GDL"_s, u"VAR"_s, u"F"_s, u"FT"_s};
    // Each field name joins a row and a column. TRALIV gets five fields, TRALIVDEV to TRALIVFT.
    // ERR gets ERRDEV, ERRGDL and ERRVAR. TOT gets TOTDEV and TOTGDL. That makes ten cells in all.
    const int colonneScritte[3] = {5, 3, 2};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < std::size_t(colonneScritte[r]); ++c)
            staging.Risultati.append({righe[r] + colonne[c], TestoStaging(dati.Foglio[r][c])});
    }

    // With one level only the central grid (index 1) is written, under PESATI1, TROVATI1 and
    // PERC1.
    const QList<int> livelli = dati.unLivello ? QList<int>{1} : QList<int>{0, 1, 2};
    // The row count comes from the first grid that is written. QList::value returns empty texts
    // for a grid shorter than that, so that grid's fields are left blank.
    const qsizetype n = dati.Celle[dati.unLivello ? 1 : 0].size();
    for (qsizetype r = 0; r < n; ++r) {
        CampiStaging riga{{u"NDATI"_s, int(r + 1)}};
        for (const int L : livelli) {
            const std::array<QString, 3> celle = dati.Celle[std::size_t(L)].value(r);
            riga += CampiStaging{{u"PESATI%1"_s.arg(L), TestoStaging(celle[0])},
                                 {u"TROVATI%1"_s.arg(L), TestoStaging(celle[1])},
                                 {u"PERC%1"_s.arg(L), TestoStaging(celle[2])}};
        }
        staging.Righe.append(riga);
    }
    return staging;
}

bool SogliaAccu(const DatiStampaAccu &dati)
{
    // For example, an NDet of 10 gives the long layout with three levels but not with one.
    return ValoreConteggio(dati.NDet) > (dati.unLivello ? 15 : 6);
}
