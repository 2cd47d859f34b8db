#pragma once

#include "platform/report/ReportDefinition.h"
#include "validation/common/RigheRisultato.h"

#include <QString>

struct RisultatoAccu;

// The accuracy reports. suffisso is the unit suffix of the level captions: empty, or " (unit)".

// The unit suffix of the level captions: empty for a blank unit, else " (unit)" trimmed.
QString SuffissoUnita(const QString &unita);

// One level: the laboratory header, the description, the central level's weighed and found
// amounts with their recoveries, the accuracy and the conclusions.
ReportDefinition CRAccu1(const QString &suffisso);

// Three levels: the three levels' data, their accuracies and the total mean, the analysis of
// variance between the levels and the conclusions; senzaMedia leaves out the total mean's row
// (the level means differ).
ReportDefinition CRAccu3(const QString &suffisso, bool senzaMedia);

// The report of the mode chosen when printing: CRAccu1 with one level, otherwise CRAccu3,
// without the total mean's row when the last result shown (r) has none.
ReportDefinition DefinizioneAccu(bool unLivello, const QString &unita, const RisultatoAccu &r);
