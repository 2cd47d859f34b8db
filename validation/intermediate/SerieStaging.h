#pragma once

#include "reports/ReportStaging.h"
#include "validation/intermediate/SerieCalc.h"
#include "validation/intermediate/SerieConclusions.h"
#include "validation/common/RigheRisultato.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// What a series window hands its print command: the texts of its last calculation (the ones
// its labels, sheet and means grid show) and its data as shown.
struct DatiStampaSerie {
    TipoSerie tipo = TipoSerie::Prin;
    OpzioneSerie opzione = OpzioneSerie::Analisti;  // the option selected
    Intestazione intestazione;                      // aInputData(0) to aInputData(3)
    int k = 0, n = 0, N = 0;                        // series, results per series, results
    SerieTesti testi;                               // result labels, sheet cells, series means
    bool stima = false;                             // LabelStima is shown
    std::array<QString, 2> TestoConclusioni;        // Italian, English
    QList<QStringList> Valori;                      // per series, its cells as shown
    int Decimali = 3;                               // decimal places of GridData's number cells
};

// The results of the series windows: the between-series, reproducibility, repeatability
// standard deviations and the precision, with their fields (the intermediate-precision window
// fills the reproducibility ones without showing them).
const TabellaRisultati &RisultatiSerie();
// The texts of the result labels of a run, by row.
TestiRisultati TestiRisultatiSerie(const SerieTesti &testi);

// RISDIVERSI: where the series come from, in the report language (0 Italian, 1 English).
QString OrigineSerie(TipoSerie tipo, OpzioneSerie opzione, int lingua);

// The results record (Prin or Ripr) and the data rows (PrinTabella or RiprTabella), series by
// series; the conclusion of the language (0 Italian, 1 English), empty for any other.
ReportStaging StagingSerie(const DatiStampaSerie &dati, int lingua);
