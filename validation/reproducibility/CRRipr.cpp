#include "validation/reproducibility/CRRipr.h"

#include "validation/intermediate/StampaSerie.h"

ReportDefinition CRRipr(bool stima)
{
    return DefinizioneReportSerie(TipoSerie::Ripr, stima);
}
