/*
 * Builds the reproducibility report from the shared series report definition, typed Ripr.
 */
#include "validation/reproducibility/CRRipr.h"

#include "validation/intermediate/CRPrin.h"

ReportDefinition CRRipr(bool stima)
{
    return DefinizioneReportSerie(TipoSerie::Ripr, stima);
}
