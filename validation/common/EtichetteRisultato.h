#pragma once

#include "platform/report/ReportDefinition.h"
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

// The report's rows of the results (caption text object and field, in the table's order) and
// the captions' text objects, for the report definition.
QList<ReportFieldsBlock::Row> RigheReport(const TabellaRisultati &righe);
QList<ReportText> TestiReport(const TabellaRisultati &righe);

// The rows of results under a heading (none when empty), their values right-aligned.
ReportFieldsBlock BloccoRisultatiReport(const QString &titolo, const TabellaRisultati &righe);

// A results sheet on the report: its heading, the captions' column and one column per value
// column, each row its caption and fields; and the text objects of its heading and captions.
ReportSheetBlock BloccoFoglioReport(const FoglioRisultati &foglio);
QList<ReportText> TestiFoglioReport(const FoglioRisultati &foglio);

// The conclusions at the end of every report, under "Conclusioni:".
ReportMemoBlock BloccoConclusioniReport();
