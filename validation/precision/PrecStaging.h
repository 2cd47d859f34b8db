#pragma once

#include "reports/ReportStaging.h"
#include "validation/precision/PrecCalc.h"

#include <QString>
#include <QStringList>

#include <array>

// What the repeatability window hands its print command: its description, the texts of its
// last results (from the result and the pattern they were shown with), its conclusions and
// its cells as shown.
struct DatiStampaPrec {
    Intestazione intestazione;      // aInputData(0) to aInputData(2)
    QString NDet;                   // the text of nDet
    TestiRisultati Risultati;       // the texts of the last calculation, by result row
    std::array<QString, 2> TestoConclusioni; // Italian, English
    QStringList Celle;              // column 1 of GridData, rows 1 to MaxRows, as shown
    int Decimali = 3;               // decimal places of GridData's number cells
};

// The Prec record and the PrecTabella rows; the conclusion of the language (0 Italian,
// 1 English), empty for any other.
ReportStaging StagingPrec(const DatiStampaPrec &dati, int lingua);

// The report's threshold section: on with more than 15 determinations.
bool SogliaPrec(const QString &nDet);
