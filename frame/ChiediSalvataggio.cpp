/*
 * Asks the save question only when something is modified, and maps the dialog's answer to
 * RispostaSalvataggio.
 */
#include "frame/ChiediSalvataggio.h"

#include "frame/Define.h"
#include "platform/dialogs/Dialogs.h"

using namespace Qt::Literals::StringLiterals;

RispostaSalvataggio ChiediSalvataggio(QWidget *window, bool modified)
{
    if (!modified)
        return RispostaSalvataggio::NonModificato;
    const Dialogs::Answer answer = Dialogs::message(
        window, Dialogs::Icon::Exclamation, define().TitoloMsg,
        u"I dati sono stati modificati.\nVuoi salvare le modifiche correnti?"_s,
        Dialogs::Buttons::YesNoCancel);
    switch (answer) {
    case Dialogs::Answer::Yes: return RispostaSalvataggio::Si;
    case Dialogs::Answer::No: return RispostaSalvataggio::No;
    // Any answer other than Yes or No, such as closing the box, counts as Annulla.
    default: return RispostaSalvataggio::Annulla;
    }
}
