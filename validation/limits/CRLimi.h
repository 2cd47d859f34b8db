#pragma once

#include "platform/report/ReportDefinition.h"

// The limits report: the laboratory header, the description of the method, the measured
// values, the standard deviation with both limits, and the conclusions. Its threshold
// section lays the values out in column groups side by side.
ReportDefinition CRLimi();
