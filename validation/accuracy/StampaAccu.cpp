/*
 * Prints the accuracy report from the window's print data. It shows the language dialog, then
 * passes StampaReport the staging, the chosen layout, the decimal places and the long-layout
 * threshold.
 */
#include "validation/accuracy/StampaAccu.h"

#include "frame/Define.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "validation/accuracy/CRAccu.h"

using namespace Qt::Literals::StringLiterals;

QString SuffissoUnita(const QString &unita)
{
    const QString u = unita.trimmed();
    return u.isEmpty() ? QString() : u" ("_s + u + u')';
}

ReportDefinition DefinizioneAccu(const DatiStampaAccu &dati)
{
    const QString suffisso = SuffissoUnita(dati.intestazione.unita);
    return dati.unLivello ? CRAccu1(suffisso)
                          : CRAccu3(suffisso, dati.Risultati.value(u"AccuMed"_s) == u"NONE");
}

void StampaAccu(QWidget *parent, const DatiStampaAccu &dati)
{
    // define().LinguaReport is read only after this dialog has been shown.
    MostraMyPrintLanDlg(parent);
    StampaReport(parent, StagingAccu(dati, define().LinguaReport), DefinizioneAccu(dati),
                 dati.Decimali, SogliaAccu(dati));
}
