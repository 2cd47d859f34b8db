#pragma once

#include "validation/common/DescrizioneRisultati.h"

#include <QHash>
#include <QList>

#include <initializer_list>

class QGridLayout;
class QLabel;
class QWidget;

// The result labels of a window, keyed by row name (RigaRisultato::nome).
using EtichetteRisultato = QHash<QString, QLabel *>;

// Lays the rows out on layout from grid row `primaRiga`, one row a result: the caption in
// column 0 (word-wrapped when aCapo, for long descriptions), the symbol right-aligned in
// column 1 when the table has symbols, and the value label (EtichettaRisultato) after them.
// The labels are children of parent and named as the rows say. Returns the value labels.
EtichetteRisultato CreaRigheRisultato(QWidget *parent, QGridLayout *layout,
                                      const TabellaRisultati &righe, int primaRiga = 0,
                                      bool aCapo = false);

// Binds the designed members to the value labels named nomi by position: the first member
// takes the label of the first name, and so on, so a member's object name is its name's (the
// kit test checks each designed member by its name: a swapped list fails it). False when the
// counts differ or a name has no label.
bool LegaEtichette(const EtichetteRisultato &etichette, const QStringList &nomi,
                   std::initializer_list<QLabel **> membri);
// The same over the rows' names.
bool LegaEtichette(const EtichetteRisultato &etichette, const TabellaRisultati &righe,
                   std::initializer_list<QLabel **> membri);
