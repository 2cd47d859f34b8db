#pragma once

#include "platform/report/ReportDefinition.h"
#include "reports/ReportStaging.h"

#include <memory>

class QWidget;
class Report;
struct ReportDefinition;

// Writes the staging of a test into the database PathDB; false, after a message titled
// TitoloMsg that says what went wrong, when the database cannot be opened or written.
bool ScriviStaging(QWidget *parent, const ReportStaging &staging);

// A new report of the definition, prepared as every print command prepares it: its tables
// at PathDB, the print date shown only with StampaData, the English texts when LinguaReport
// is 1, its numeric fields with the grid's decimals and SepDecimale, the logo band from
// PathLogo and the threshold section, then read from the database. Nothing, after a message
// titled TitoloMsg, when the database cannot be read.
std::unique_ptr<Report> PreparaReport(QWidget *parent, const ReportDefinition &definizione,
                                      int decimali, bool soglia);

// The steps of every print command after the report-language dialog: stages the test,
// prepares its report and shows it in the viewer until the user closes it. False when no
// report could be shown.
bool StampaReport(QWidget *parent, const ReportStaging &staging,
                  const ReportDefinition &definizione, int decimali, bool soglia);

// What every report's head shares: the title text "Titolo", the test's name as the text
// "NomeTest" (Italian and English), the labels of the description and the block that prints
// method, analyte, sample and, with conUnita, the unit (tests without a unit have neither its
// label nor its line).
QList<ReportText> TestiIntestazioneReport(const QString &nomeTest, const QString &testName,
                                          bool conUnita = true);
ReportFieldsBlock BloccoDescrizioneReport(bool conUnita = true);
