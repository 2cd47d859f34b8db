#pragma once

#include "reports/ReportStaging.h"
#include "validation/common/RigheRisultato.h"

#include <QString>
#include <QStringList>

// The results of the limits window: the standard deviation and both limits.
const TabellaRisultati &RisultatiLimi();

// What the limits window hands its print command: the texts of its last calculation, as the
// window shows them.
struct DatiStampaLimi {
    Intestazione intestazione;      // aInputData(0) to aInputData(3)
    QString NDet;                   // the text of nDet
    TestiRisultati Risultati;       // StDev, LimRil and LimDet, by result row
    QStringList TestoConclusioni;   // the four texts of the last calculation (0..3)
    QStringList Celle;              // column 1 of GridData, rows 1 to MaxRows, as shown
    int Decimali = 3;               // decimal places of GridData's number cells
};

// The conclusion of the limits report: title, detection and quantitation texts of the
// language (0 Italian, 1 English); empty for any other language.
QString ConclusioniReportLimi(const QStringList &testoConclusioni, int lingua);

// The Limi record and the LimiTabella rows.
ReportStaging StagingLimi(const DatiStampaLimi &dati, int lingua);

// The limits report's threshold section: on with more than 12 measurements.
bool SogliaLimi(const QString &nDet);
