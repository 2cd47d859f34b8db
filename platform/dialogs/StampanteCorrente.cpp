/*
 * One printer for the whole program, created on first call.
 */
#include "platform/dialogs/StampanteCorrente.h"

#include <QPrinter>

QPrinter &StampanteCorrente()
{
    static QPrinter printer;
    return printer;
}
