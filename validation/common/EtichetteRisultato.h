#pragma once

#include "validation/common/DescrizioneRisultati.h"

#include <QHash>
#include <QList>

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
