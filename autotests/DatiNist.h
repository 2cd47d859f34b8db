#pragma once

#include "autotests/TestSupport.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

// NIST's one-way analysis-of-variance reference sets, as autotests/data/nist keeps them.

// The number of correct leading digits of a result against a reference: −log10 of the relative
// error (of the absolute error when the reference is 0); 99 when they agree to the last bit.
inline double CifreEsatte(double calcolato, double riferimento)
{
    if (calcolato == riferimento)
        return 99;
    const double errore = std::fabs(calcolato - riferimento);
    return -std::log10(riferimento == 0 ? errore : errore / std::fabs(riferimento));
}

// A reference set of the one-way analysis of variance: its values with their groups (from 0)
// and the certified results.
struct InsiemeNist {
    std::vector<double> valori;
    std::vector<std::size_t> gruppo;
    std::size_t gruppi = 0;
    int gdlTra = 0, gdlEntro = 0;
    double SSb = 0, MSb = 0, F = 0, SSe = 0, MSe = 0, sdResidua = 0;
};

// The certified values from the lines "Between …", "Within …" and "Standard Deviation …"; the
// data, one "group value" pair a line, after the last line that begins with "Data:".
inline InsiemeNist LeggiInsiemeNist(const QString &nome)
{
    InsiemeNist r;
    const QStringList righe = leggiTesto(QStringLiteral("nist/") + nome + QStringLiteral(".dat")).split(u'\n');
    qsizetype inizioDati = -1;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QString riga = righe.at(i).trimmed();
        const QStringList campi = riga.split(u' ', Qt::SkipEmptyParts);
        if (riga.startsWith(QStringLiteral("Data:")))
            inizioDati = i + 1;
        else if (riga.startsWith(QStringLiteral("Between")) && campi.size() >= 4) {
            r.gdlTra = campi.at(campi.size() - 4).toInt();
            r.SSb = campi.at(campi.size() - 3).toDouble();
            r.MSb = campi.at(campi.size() - 2).toDouble();
            r.F = campi.at(campi.size() - 1).toDouble();
        } else if (riga.startsWith(QStringLiteral("Within")) && campi.size() >= 3) {
            r.gdlEntro = campi.at(campi.size() - 3).toInt();
            r.SSe = campi.at(campi.size() - 2).toDouble();
            r.MSe = campi.at(campi.size() - 1).toDouble();
        } else if (riga.startsWith(QStringLiteral("Standard Deviation"))) {
            r.sdResidua = campi.last().toDouble();
        }
    }
    for (qsizetype i = inizioDati; inizioDati > 0 && i < righe.size(); ++i) {
        const QStringList campi = righe.at(i).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (campi.size() != 2)
            continue;
        const std::size_t j = std::size_t(campi.at(0).toULongLong() - 1);
        r.gruppo.push_back(j);
        r.valori.push_back(campi.at(1).toDouble());
        r.gruppi = std::max(r.gruppi, j + 1);
    }
    return r;
}

