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

void StampaAccu(QWidget *parent, const DatiStampaAccu &dati)
{
    MostraMyPrintLanDlg(parent);
    const QString suffisso = SuffissoUnita(dati.intestazione.unita);
    const ReportDefinition definizione = dati.unLivello
                                             ? CRAccu1(suffisso)
                                             : CRAccu3(suffisso, dati.AccuMed == u"NONE");
    StampaReport(parent, StagingAccu(dati, define().LinguaReport), definizione, dati.Decimali,
                 SogliaAccu(dati));
}
