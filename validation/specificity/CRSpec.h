#pragma once

#include "platform/report/ReportDefinition.h"

// The specificity report: the laboratory header, the description of the method and of the two
// groups, the values of both groups side by side, means, confidence limits and variances of
// each group, F, degrees of freedom, t, P, the verdict and the conclusions. Its threshold
// section lays the values out in two column groups.
ReportDefinition CRSpec();
