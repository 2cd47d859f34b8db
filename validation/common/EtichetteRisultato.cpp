/*
 * Builds the result rows of a window on a grid layout and binds designed members to the value
 * labels made there. CreaRigheRisultato returns the value labels keyed by row name, which
 * LegaEtichette then reads, so binding can only follow the rows' creation.
 */
#include "validation/common/EtichetteRisultato.h"

#include "validation/common/Controlli.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

EtichetteRisultato CreaRigheRisultato(QWidget *parent, QGridLayout *layout,
                                      const TabellaRisultati &righe, int primaRiga, bool aCapo)
{
    const bool simboli = std::any_of(righe.begin(), righe.end(),
                                     [](const RigaRisultato &r) { return !r.simbolo.isEmpty(); });
    // One row with a symbol moves every value to column 2; in a table without symbols values sit
    // in column 1.
    const int colonnaValore = simboli ? 2 : 1;
    EtichetteRisultato etichette;
    int row = primaRiga;
    for (const RigaRisultato &riga : righe) {
        QLabel *didascalia = Etichetta(parent, riga.nomeDidascalia, riga.didascalia);
        didascalia->setWordWrap(aCapo);
        layout->addWidget(didascalia, row, 0);
        if (!riga.simbolo.isEmpty()) {
            QLabel *simbolo = Etichetta(parent, u"Simbolo"_s + riga.nome, riga.simbolo);
            simbolo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(simbolo, row, 1);
        }
        QLabel *valore = EtichettaRisultato(parent, riga.nome);
        layout->addWidget(valore, row, colonnaValore);
        // A repeated row name replaces the earlier label in the hash, leaving only the last bound.
        etichette.insert(riga.nome, valore);
        ++row;
    }
    return etichette;
}

bool LegaEtichette(const EtichetteRisultato &etichette, const QStringList &nomi,
                   std::initializer_list<QLabel **> membri)
{
    bool legati = qsizetype(membri.size()) == nomi.size();
    qsizetype i = 0;
    for (QLabel **membro : membri) {
        *membro = etichette.value(nomi.value(i++));
        legati = legati && *membro;
    }
    // Every member is still assigned before this check, which stops a debug build on a mismatch.
    Q_ASSERT(legati);
    return legati;
}

bool LegaEtichette(const EtichetteRisultato &etichette, const TabellaRisultati &righe,
                   std::initializer_list<QLabel **> membri)
{
    return LegaEtichette(etichette, NomiRighe(righe), membri);
}
