#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/intermediate/SerieCalc.h"

// The report of a series test: the laboratory header, the description of the method, where
// the series come from, each result with its series and the series' mean, the standard
// deviations (the reproducibility ones only in the reproducibility report), the analysis of
// variance and the conclusions. When the between-series deviation was not estimated on the
// means (stima false) its note is empty in both languages.
ReportDefinition DefinizioneReportSerie(TipoSerie tipo, bool stima);

// The intermediate precision report (tables Prin and PrinTabella); stima: the between-series
// deviation was estimated on the series' means, and the report says so.
ReportDefinition CRPrin(bool stima);
