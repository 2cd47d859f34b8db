#pragma once

#include "reports/ReportStaging.h"
#include "validation/calibration/TaraCalc.h"
#include "validation/common/RigheRisultato.h"

#include <QString>
#include <QStringList>

#include <array>

// The results of the calibration window: the regression line (frame "Risultato
// dell'elaborazione") and the intercept's confidence limits (frame "Proporzionalità").
const TabellaRisultati &RisultatiRetta();
const TabellaRisultati &RisultatiProporzionalita();
// The texts of both tables' rows from the texts of a calculation.
TestiRisultati TestiRisultatiTara(const TaraTesti &testi);

// What the calibration window hands its print command: the texts of its last calculation,
// as the window shows them.
struct DatiStampaTara {
    Intestazione intestazione;      // aInputData(0) to aInputData(3)
    TestiRisultati Risultati;       // the texts of the last calculation, by result row
    std::array<QString, 2> TestoConclusioni;                  // Italian, English
    // The fifteen value cells of SprLinearita: rows 2 to 5, columns 2 to 6 (empty where the
    // sheet has no value).
    std::array<std::array<QString, 5>, 4> Foglio;
    QStringList Concentrazioni;     // the header of each level, as shown
    QList<QStringList> Risposte;    // per level, its responses as shown, replicate by replicate
    int Decimali = 3;               // decimal places of GridData's number cells
};

// The concentration as CONC stores it: the header read as a number in the user's locale and
// written back in its general form (no trailing zeros, SepDecimale); empty when the header is
// not a number.
QString ConcentrazioneStaging(const QString &header);

// The Tara record and the TaraTabella rows (level by level, NDATI restarting at 1 for each
// level); the conclusion of the language (0 Italian, 1 English), empty for any other.
ReportStaging StagingTara(const DatiStampaTara &dati, int lingua);
