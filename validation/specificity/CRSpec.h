#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/specificity/SpecStaging.h"

class QWidget;

// The specificity report: the laboratory header, the description of the method and of the two
// groups, the values of both groups side by side, means, confidence limits and variances of
// each group, F, degrees of freedom, t, P, the verdict and the conclusions. Its threshold
// section lays the values out in two column groups.
ReportDefinition CRSpec();

// The print command of the specificity window (its "&Stampa..." and toolbar "Print"): asks for
// the report language and the print date, stages Spec and SpecTabella, prepares CRSpec and
// shows it in the report viewer until the user closes it. A database that cannot be written
// or read gives a message and no report.
void StampaSpec(QWidget *parent, const DatiStampaSpec &dati);
