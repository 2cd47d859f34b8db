#include "validation/common/RigheRisultato.h"

TestiRisultati TestiUguali(const TabellaRisultati &righe, const QString &testo)
{
    TestiRisultati testi;
    for (const RigaRisultato &riga : righe)
        testi.insert(riga.nome, testo);
    return testi;
}
