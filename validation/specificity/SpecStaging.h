#pragma once

#include "reports/ReportStaging.h"
#include "validation/specificity/SpecConclusions.h"

#include <QString>
#include <QStringList>

#include <array>

// What the specificity window hands its print command: the texts of its last calculation as
// it shows them, and the grid's cells.
struct DatiStampaSpec {
    Intestazione intestazione;            // aInputData(0) to aInputData(2)
    QString GruppoA;                      // the texts of the size fields
    QString GruppoB;
    TestiRisultatiSpec risultati;         // the result labels' captions
    std::array<QString, 2> TestoGiudizio;      // (0) Italian, (1) English
    std::array<QString, 2> TestoConclusioni;
    QStringList ColA;                     // GridData column 1 and 2, rows 1 to MaxRows, as shown
    QStringList ColB;
    int Decimali = 3;                     // decimal places of GridData's number cells
};

// The Spec record and the SpecTabella rows; verdict and conclusion in the report's language
// (0 Italian, 1 English; none for another). An empty cell leaves its field out (NULL).
ReportStaging StagingSpec(const DatiStampaSpec &dati, int lingua);

// The specificity report's threshold section: on when either group has more than 8 results.
bool SogliaSpec(const QString &gruppoA, const QString &gruppoB);
