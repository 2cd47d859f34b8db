#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/accuracy/AccuStaging.h"

class QWidget;

// The unit suffix of the level captions: empty for a blank unit, else " (unit)" trimmed.
QString SuffissoUnita(const QString &unita);

// The report of the mode chosen when printing: CRAccu1 with one level, otherwise CRAccu3,
// without the total mean's row when its text is "NONE".
ReportDefinition DefinizioneAccu(const DatiStampaAccu &dati);

// The accuracy report of "&Stampa..." and of the toolbar key "Print": asks for the report
// language and the print date, stages Accu and Accu3Tabella, prepares CRAccu1 (one level
// chosen at print) or CRAccu3 and shows it in the report viewer until the user closes it.
// A database that cannot be written or read gives a message and no report.
void StampaAccu(QWidget *parent, const DatiStampaAccu &dati);
