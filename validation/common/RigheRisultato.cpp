#include "validation/common/RigheRisultato.h"

QStringList NomiRighe(const TabellaRisultati &righe)
{
    QStringList nomi;
    for (const RigaRisultato &riga : righe)
        nomi.append(riga.nome);
    return nomi;
}

CampiStaging CampiRisultati(const TabellaRisultati &righe, const TestiRisultati &testi)
{
    CampiStaging campi;
    for (const RigaRisultato &riga : righe)
        campi.append({riga.campo, TestoStaging(testi.value(riga.nome))});
    return campi;
}
