#pragma once

#include "validation/common/DescrizioneRisultati.h"

#include <QString>

#include <optional>
#include <span>

// The detection and quantitation limits from repeated measurements of a concentration close
// to the detection limit and of the blank.
struct RisultatoLimi {
    enum class Stato {
        Calcolato,        // the three values below hold the results
        SommaZero,        // the measurements add up to 0, or their mean is 0: nothing is calculated
        MisuraMancante,   // a measurement in use is empty or not a number: see riga
        MisureInsufficienti, // fewer than two measurements
    };
    Stato stato = Stato::Calcolato;
    int riga = 0;                     // the first measurement (from 1) without a number
    double devStandard = 0;           // SD, the square root of the sample variance
    double limiteRilevazione = 0;     // LOD = SD + SD
    double limiteDeterminazione = 0;  // LOQ = 10 × SD
};

// misure: the grid's rows 1 to n, an empty optional for a cell without a number.
// No Student t or other factor enters: twice and ten times the standard deviation.
RisultatoLimi CalcolaLimiti(std::span<const std::optional<double>> misure);

// The results of the limits window: the standard deviation and both limits, each with the
// window's format; a default result gives a new document's zeros.
const RigheDescritte<RisultatoLimi> &RigheLimi();
const TabellaRisultati &RisultatiLimi();

// The results of the test: the rows above, the Limi record with the unit and NDET, one
// LimiTabella row (COLA) per measurement.
const DescrizioneRisultati &DescrizioneLimi();

// The limits report's threshold section: on with more than 12 measurements.
bool SogliaLimi(const QString &nDet);
