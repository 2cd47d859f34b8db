#pragma once

#include "reports/ReportStaging.h"

#include <QString>
#include <QStringList>

// What the limits window hands its print command: its texts as the window shows them.
struct DatiStampaLimi {
    Intestazione intestazione;      // aInputData(0) to aInputData(3)
    QString NDet;                   // the text of nDet
    QString StDev;                  // captions of StDev, LimRil and LimDet
    QString LimRil;
    QString LimDet;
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
