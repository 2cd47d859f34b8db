#include "validation/common/RigheRisultato.h"

TestiRisultati TestiUguali(const TabellaRisultati &righe, const QString &testo)
{
    TestiRisultati testi;
    for (const RigaRisultato &riga : righe)
        testi.insert(riga.nome, testo);
    return testi;
}

CampiStaging CampiRisultati(const TabellaRisultati &righe, const TestiRisultati &testi)
{
    CampiStaging campi;
    for (const RigaRisultato &riga : righe)
        campi.append({riga.campo, TestoStaging(testi.value(riga.nome))});
    return campi;
}
