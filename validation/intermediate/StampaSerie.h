#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/intermediate/SerieStaging.h"

class QWidget;

// The report of a series test: the laboratory header, the description of the method, where
// the series come from, each result with its series and the series' mean, the standard
// deviations (the reproducibility ones only in the reproducibility report), the analysis of
// variance and the conclusions. When the between-series deviation was not estimated on the
// means (stima false) its note is empty in both languages.
ReportDefinition DefinizioneReportSerie(TipoSerie tipo, bool stima);

// The print command of a series window ("&Stampa..." and toolbar "Print"): asks for the
// report language and the print date, stages the results and data tables, prepares the report
// and shows it in the report viewer until the user closes it. A database that cannot be
// written or read gives a message and no report.
void StampaSerie(QWidget *parent, const DatiStampaSerie &dati);
