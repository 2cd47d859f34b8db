#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/precision/PrecStaging.h"

class QWidget;

// The repeatability report: the laboratory header, the description of the method (no unit),
// the determinations, mean, standard deviation, CV, degrees of freedom, t and P, the
// confidence limits of the mean and the conclusions. Its threshold section lays the
// determinations out in two column groups side by side.
ReportDefinition CRPrec();

// The print command of the repeatability window ("&Stampa..." and toolbar "Print"): asks for
// the report language and the print date, stages Prec and PrecTabella, prepares CRPrec and
// shows it in the report viewer until the user closes it. A database that cannot be written
// or read gives a message and no report.
void StampaPrec(QWidget *parent, const DatiStampaPrec &dati);
