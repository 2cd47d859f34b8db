#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/limits/LimiStaging.h"

class QWidget;

// The limits report: the laboratory header, the description of the method, the measured
// values, the standard deviation with both limits, and the conclusions. Its threshold
// section lays the values out in column groups side by side.
ReportDefinition CRLimi();

// The print command of the limits window (its "&Stampa..." and toolbar "Print"): asks for
// the report language and the print date, stages Limi and LimiTabella from the window's
// texts, prepares CRLimi and shows it in the report viewer until the user closes it. A
// database that cannot be written or read gives a message and no report.
void StampaLimi(QWidget *parent, const DatiStampaLimi &dati);
