#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct RisultatoPrec;

// The precision curve: the normal density of the results around their mean, over eight
// standard deviations as the window shows them.
struct PuntoCurva {
    double x = 0;
    double y = 0;
};

struct CurvaPrec {
    // False when the standard deviation is 0 or shows as 0 with the window's decimals: there is
    // no curve to draw, only the title DevStandardZero.
    bool disponibile = false;
    std::vector<PuntoCurva> punti;  // at most 1000, from xMin by span / 1000
    double xMin = 0, xMax = 0;      // mean ∓ 4 s', s' the standard deviation as shown
    double yMax = 0;                // the density at the mean (the peak)
};

// The title of a chart without a curve.
QString DevStandardZero();

// The curve of a calculated run; pattern is the one its labels were shown with
// (the window's FormatoNumeri), which decides s'.
CurvaPrec CurvaPrecisione(const RisultatoPrec &r, const QString &pattern);

struct TestiGraficoPrec {
    QString titolo;   // "Precisione" / "Precision"
    QString asseX;    // "Curva di precisione" / "Precision curve"
    QString nota;     // three lines "label: field", joined by CR LF
};

// The chart texts in Italian (0) or English (1). etichette are the captions of the three
// description fields (used for Italian), campi their texts; both are trimmed.
TestiGraficoPrec TestiGraficoPrecisione(int lingua, const QStringList &etichette,
                                        const QStringList &campi);
