#pragma once

#include "platform/report/ReportDefinition.h"
#include "reports/Intestazione.h"
#include "reports/ReportStaging.h"
#include "validation/common/DescrizioneRisultati.h"

#include <QList>
#include <QString>

// How a description of results becomes a report: the print command stages the texts of the
// last calculation into the results record and the data rows, and the window's report
// definition prints each staged field with its caption, block by block.

// ---- What the print command stages

// What a print command stages for its report: the results record (METODO to UM, the
// window's other fields, the texts of the rows and of the sheet cells, then the conclusion)
// and the data rows. A field the description does not list among altriCampi is not staged.
ReportStaging StagingRisultati(const DescrizioneRisultati &descrizione,
                               const Intestazione &intestazione, const CampiStaging &altri,
                               const TestiRisultati &testi, const QString &conclusione,
                               const QList<CampiStaging> &righe);

// The results record's fields of the rows, in their order, each with its text as staged
// (never null; a row without a text stages an empty text).
CampiStaging CampiRisultati(const TabellaRisultati &righe, const TestiRisultati &testi);

// The data rows of a one-column grid: the field campo of each row, with the cell's text.
QList<CampiStaging> RigheColonna(const QStringList &celle, const QString &campo);

// ---- The blocks of the report definition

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
