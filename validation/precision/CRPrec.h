#pragma once

#include "platform/report/ReportDefinition.h"

// The repeatability report: the laboratory header, the description of the method (no unit),
// the determinations, mean, standard deviation, CV, degrees of freedom, t and P, the
// confidence limits of the mean and the conclusions. Its threshold section lays the
// determinations out in two column groups side by side.
ReportDefinition CRPrec();
