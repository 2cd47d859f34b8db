#pragma once

#include "validation/intermediate/SerieCalc.h"

#include <QString>

#include <array>

// Which option of the intermediate-precision window is selected: "Analisti diversi nello
// stesso laboratorio" (0), "Altro (serie diverse)" (2) or none.
enum class OpzioneSerie { Analisti, Laboratori, Altro, Nessuna };

// The caption of an option button: "Analisti diversi nello stesso laboratorio", "Laboratori
// diversi", "Altro (serie diverse)"; empty for none.
QString CaptionOpzione(OpzioneSerie opzione);

// The treatment word of the conclusions, upper case, in one language (0 Italian, 1 English):
// "ANALISTI"/"ANALYSTS", "SERIE"/"SERIES", empty when no option is selected; always
// "LABORATORI"/"laboratories" in the reproducibility test.
QString ParolaTrattamento(TipoSerie tipo, OpzioneSerie opzione, int lingua);

// RISDIVERSI: where the series come from, in the report language (0 Italian, 1 English).
QString OrigineSerie(TipoSerie tipo, OpzioneSerie opzione, int lingua);

// The conclusion texts of a run: Italian (0) and English (1), each the title block, one more
// line break and the filled template; lines joined by CR LF. formato is the current number
// format.
std::array<QString, 2> ConclusioniSerie(TipoSerie tipo, OpzioneSerie opzione,
                                        const RisultatoSerie &r, const QString &formato);
