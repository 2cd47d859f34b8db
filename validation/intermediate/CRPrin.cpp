#include "validation/intermediate/CRPrin.h"

#include "validation/intermediate/StampaSerie.h"

ReportDefinition CRPrin(bool stima)
{
    return DefinizioneReportSerie(TipoSerie::Prin, stima);
}
