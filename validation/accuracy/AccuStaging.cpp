#include "validation/accuracy/AccuStaging.h"

#include "reports/TabelleReport.h"

using namespace Qt::Literals::StringLiterals;

ReportStaging StagingAccu(const DatiStampaAccu &dati, int lingua)
{
    ReportStaging staging;
    staging.TabellaRisultati = TabelleReport::Accu.toString();
    staging.TabellaDati = TabelleReport::Accu3Tabella.toString();
    staging.Risultati = CampiDescrizione(dati.intestazione);
    staging.Risultati += CampiStaging{
        {u"NDET"_s, ValoreConteggio(dati.NDet)},
        {u"ACCUONE"_s, TestoStaging(dati.AccuOne)},
        {u"ACCUSUP"_s, TestoStaging(dati.AccuSup)},
        {u"ACCUCEN"_s, TestoStaging(dati.AccuCen)},
        {u"ACCUINF"_s, TestoStaging(dati.AccuInf)},
        {u"ACCUMED"_s, TestoStaging(dati.AccuMed)},
    };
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
    const int colonneScritte[3] = {5, 3, 2};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < std::size_t(colonneScritte[r]); ++c)
            staging.Risultati.append({righe[r] + colonne[c], TestoStaging(dati.Foglio[r][c])});
    }

    const QList<int> livelli = dati.unLivello ? QList<int>{1} : QList<int>{0, 1, 2};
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
    return ValoreConteggio(dati.NDet) > (dati.unLivello ? 15 : 6);
}
