#pragma once

#include "platform/report/ReportDefinition.h"

// The intermediate precision report (tables Prin and PrinTabella); stima: the between-series
// deviation was estimated on the series' means, and the report says so.
ReportDefinition CRPrin(bool stima);
