#pragma once

#include "platform/report/ReportDefinition.h"

// The reproducibility report (tables Ripr and RiprTabella); stima: the between-laboratories
// deviation was estimated on the laboratories' means, and the report says so.
ReportDefinition CRRipr(bool stima);
