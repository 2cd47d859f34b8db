/*
 * Keeps one handler for the whole program in a function-local static, and passes each message to
 * it only when one is installed.
 */
#include "stats/AvvisoStatistica.h"

#include <utility>

namespace {

GestoreAvvisi &installato()
{
    static GestoreAvvisi gestore;
    return gestore;
}

} // namespace

GestoreAvvisi setGestoreAvvisi(GestoreAvvisi gestore)
{
    return std::exchange(installato(), std::move(gestore));
}

void MostraAvviso(AvvisoStatistica avviso)
{
    if (const GestoreAvvisi &gestore = installato())
        gestore(avviso);
}
