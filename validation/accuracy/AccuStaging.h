#pragma once

#include "reports/ReportStaging.h"
#include "validation/common/RigheRisultato.h"

#include <QString>
#include <QStringList>

#include <array>

// What the accuracy window hands its print command: the texts of its last results (as the
// window shows them), its data cells and the mode chosen when printing.
struct DatiStampaAccu {
    Intestazione intestazione;       // aInputData(0) to aInputData(3)
    QString NDet;                    // the size field's text
    bool unLivello = true;           // Option1 selected at print
    TestiRisultati Risultati;        // AccuOne, AccuSup, AccuCen, AccuInf, AccuMed
    std::array<QString, 2> TestoConclusioni;  // Italian, English
    // The ten value cells of SprLinearita: rows 2 to 4, columns 2 to 6 (empty where the sheet
    // has no value).
    std::array<std::array<QString, 5>, 3> Foglio;
    // Per level grid, its rows: weighed, found, recovery as the grid shows them.
    std::array<QList<std::array<QString, 3>>, 3> Celle;
    int Decimali = 3;                // decimal places of the central grid's number cells
};

// The result rows of the accuracy window: the one-level result, the three levels and their
// total mean ("NONE" when the level means differ).
const TabellaRisultati &RisultatiAccu();

// The Accu record and the Accu3Tabella rows: with three levels the three grids row by row;
// with one level the central grid alone, the fields of the other two left out (NULL).
// LIVCONC and CONCLUSIONI are written for the languages 0 (Italian) and 1 (English) only.
ReportStaging StagingAccu(const DatiStampaAccu &dati, int lingua);

// The threshold of the report's long layout: n > 15 with one level, n > 6 with three.
bool SogliaAccu(const DatiStampaAccu &dati);
