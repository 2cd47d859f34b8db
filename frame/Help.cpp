#include "frame/Help.h"

#include "frame/Define.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/shell/Shell.h"

void MostraGuida(QWidget *)
{
}

bool ApriDocumento(const QString &path, const QString &message, int)
{
    if (Shell::openFile(path))
        return true;
    Dialogs::message(nullptr, Dialogs::Icon::None, define().TitoloMsg, message);
    return false;
}

void MostraAnagrafica(QWidget *)
{
}

void MostraOpzioni(QWidget *)
{
}

void MostraInformazioni(QWidget *)
{
}
