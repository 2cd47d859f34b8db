#pragma once

#include <QString>
#include <QStringList>

// The texts of the specificity chart in one language.
struct TestiGraficoSpec {
    QString titolo;   // 10 points
    QString nota;     // the footnote, 7 points: three lines, the last ending with its CR
    QString asse;     // title of the axis of the two groups, 10 points
};

// nLan 0 Italian, 1 English. etichette are the captions of LblData(0..2) (used in Italian),
// campi the texts of aInputData(0..2); both are trimmed.
TestiGraficoSpec TestiGraficoSpecificita(int nLan, const QStringList &etichette,
                                         const QStringList &campi);
