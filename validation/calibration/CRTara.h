#pragma once

#include "platform/report/ReportDefinition.h"

// The calibration report: the laboratory header, the description of the method, the responses
// with their concentrations, the line with its standard deviations, the confidence limits of
// the intercept, the analysis of variance for linearity, and the conclusions.
ReportDefinition CRTara();
