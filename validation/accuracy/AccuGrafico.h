#pragma once

#include "validation/accuracy/AccuCalc.h"

#include <QString>
#include <QStringList>

#include <vector>

// The recovery curves of the accuracy chart: normal densities over the recovery axis from 0 %
// to 200 %, one curve with one level ("CSOLO"), one for the total when the three level means do
// not differ ("CMEDIA"), three (superior, central, inferior) when they differ ("CSUP").

struct CurvaAccu {
    double media = 0;
    double sd = 0;
    std::vector<double> x;     // 0, 0.2, 0.4, ... accumulated by adding 0.2: 1001 values
    std::vector<double> y;     // DensitaNormale(x, media, sd); 0 everywhere when sd is 0
};

struct GraficoAccu {
    QString chiave;            // "CSOLO", "CMEDIA" or "CSUP"
    std::vector<CurvaAccu> curve;
};

// The curves of a run whose stato is Calcolato.
GraficoAccu DatiGraficoAccu(const RisultatoAccu &r);

struct TestiGraficoAccu {
    QString titolo;            // "Accuratezza" / "Accuracy"
    QString nota;              // four lines "label: field", joined by CR LF
    QStringList nomi;          // the name of each curve; none for an unknown key
};

// The chart's texts in Italian (0) or English (1) for the curves of chiave; etichette are the
// captions of the four description fields (used for Italian), campi their texts.
TestiGraficoAccu TestiGraficoAccuratezza(int lingua, const QString &chiave,
                                         const QStringList &etichette, const QStringList &campi);
