#pragma once

#include "validation/accuracy/AccuCalc.h"
#include "validation/common/DescrizioneRisultati.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/intermediate/SerieCalc.h"
#include "validation/limits/LimiCalc.h"
#include "validation/precision/PrecCalc.h"
#include "validation/specificity/SpecCalc.h"

#include <QLabel>
#include <QMap>
#include <QWidget>

// What a test window shows of its results, read off the screen: each result label of the
// description by its object name, each value cell of its sheets by the cell's name (from the
// sheet's grid, or from the label that stands for it).
inline QMap<QString, QString> TestiMostrati(const QWidget &finestra, const DescrizioneRisultati &d)
{
    QMap<QString, QString> testi;
    for (const RigaRisultato &riga : d.righe) {
        if (const QLabel *label = finestra.findChild<QLabel *>(riga.nome))
            testi.insert(riga.nome, label->text());
    }
    for (const FoglioRisultati &foglio : d.fogli) {
        const auto *sheet = finestra.findChild<FoglioVarianza *>(foglio.nome);
        for (qsizetype r = 0; r < foglio.righe.size(); ++r) {
            const QList<CellaFoglio> &celle = foglio.righe.at(r).celle;
            for (qsizetype c = 0; c < celle.size(); ++c) {
                const CellaFoglio &cella = celle.at(c);
                if (cella.grigia())
                    continue;
                if (sheet)
                    testi.insert(cella.nome, sheet->cellText(int(c) + 2, int(r) + 2));
                else if (const QLabel *label = finestra.findChild<QLabel *>(cella.nome))
                    testi.insert(cella.nome, label->text());
            }
        }
    }
    return testi;
}

// The description of the results of a window of plain results, by its registry name.
inline const DescrizioneRisultati &DescrizioneFinestra(const QString &finestra)
{
    if (finestra == QStringLiteral("Prec"))
        return DescrizionePrec();
    if (finestra == QStringLiteral("Limi"))
        return DescrizioneLimi();
    if (finestra == QStringLiteral("Prin"))
        return DescrizioneSerie(TipoSerie::Prin);
    if (finestra == QStringLiteral("Ripr"))
        return DescrizioneSerie(TipoSerie::Ripr);
    if (finestra == QStringLiteral("Spec"))
        return DescrizioneSpec();
    return DescrizioneAccu();
}
