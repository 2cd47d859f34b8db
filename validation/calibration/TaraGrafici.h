#pragma once

#include "validation/calibration/TaraCalc.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// What the two charts of the calibration window show after a run: the regression chart
// (every response against its concentration, level by level, and the least-squares line) and
// the proportionality chart (the stretch of the line between the intercept's confidence limits,
// beside the interval itself on the response axis).

struct PuntoGrafico {
    double x = 0;
    double y = 0;
    bool operator==(const PuntoGrafico &) const = default;
};

struct TaraDatiGrafici {
    int k = 0, n = 0;
    std::vector<PuntoGrafico> punti;        // n × k, level by level: point j·n + i is (x_j, y_ij)
    std::array<PuntoGrafico, 2> retta;      // the line a + b·x over the concentrations' range
    std::array<PuntoGrafico, 3> tratto;     // heights U, a, L on the line: ((U−a)/b, U), (0, a), ((L−a)/b, L)
    std::array<PuntoGrafico, 3> intervallo; // (0, U), (0, (L+U)/2), (0, L)
};

// Needs a run whose stato is Calcolato (b ≠ 0).
TaraDatiGrafici DatiGraficiTara(const TaraDati &dati, const RisultatoTara &r);

struct TaraTestiGrafici {
    QString titoloRegressione;     // "Regressione" / "Linearity"
    QString titoloProporzionalita; // "Proporzionalità" / "Proportionality"
    QString asseX;                 // "Concentrazioni" / "Concentrations"
    QString asseY;                 // "Risposte" / "Results"
    QString nota;                  // four lines "label: field", joined by CR LF
};

// The chart texts in Italian (0) or English (1). etichette are the captions of the four
// description fields (used for Italian), campi their texts; both are trimmed.
TaraTestiGrafici TestiGraficiTara(int lingua, const QStringList &etichette, const QStringList &campi);
