/*
 * Lists the rows' names in table order, duplicates kept.
 */
#include "validation/common/RigheRisultato.h"

QStringList NomiRighe(const TabellaRisultati &righe)
{
    QStringList nomi;
    for (const RigaRisultato &riga : righe)
        nomi.append(riga.nome);
    return nomi;
}
