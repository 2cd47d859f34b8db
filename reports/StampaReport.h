#pragma once

#include "platform/report/ReportDefinition.h"
#include "reports/ReportStaging.h"

#include <memory>

class QWidget;
class Report;
struct ReportDefinition;

// The report of a test as every print command prepares it: the staging written into the
// database PathDB and read back in one transaction, the print date shown only with StampaData,
// the English texts when LinguaReport is 1, its numeric fields with the grid's decimals and
// SepDecimale, the logo band from PathLogo and the threshold section, laid out. Nothing, after
// a message titled TitoloMsg that says what went wrong, when the database cannot be written
// or read.
std::unique_ptr<Report> PreparaStampa(QWidget *parent, const ReportStaging &staging,
                                      const ReportDefinition &definizione, int decimali,
                                      bool soglia);

// The steps of every print command after the report-language dialog: prepares the report
// (PreparaStampa) and shows it in the viewer until the user closes it. False when no report
// could be shown.
bool StampaReport(QWidget *parent, const ReportStaging &staging,
                  const ReportDefinition &definizione, int decimali, bool soglia);

// What every report's head shares: the title text "Titolo", the test's name as the text
// "NomeTest" (Italian and English), the labels of the description and the block that prints
// method, analyte, sample and, with conUnita, the unit (tests without a unit have neither its
// label nor its line).
QList<ReportText> TestiIntestazioneReport(const QString &nomeTest, const QString &testName,
                                          bool conUnita = true);
ReportFieldsBlock BloccoDescrizioneReport(bool conUnita = true);
