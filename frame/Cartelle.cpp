/*
 * Creates and checks the program's folders, and shows a critical message titled TitoloMsg before
 * any false return. On NT systems both routines compare the effective rights from
 * Rights::DirittiEffettivi with the requested mask; otherwise VerificaCartella accepts any folder
 * and CreaCartella only makes the folder.
 */
#include "frame/Cartelle.h"

#include "frame/Define.h"
#include "frame/StrFunc.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/rights/Rights.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

void MessaggioCritico(const QString &text)
{
    Dialogs::message(nullptr, Dialogs::Icon::Critical, define().TitoloMsg, text);
}

void MessaggioErroreImprevisto(int number, const QString &procedure, const QString &description)
{
    // For example, number 75 and procedure "CreaCartella" give "Errore 75 nella procedura
    // DEFINE.CreaCartella.", then a blank line, then the description.
    MessaggioCritico(u"Errore %1 nella procedura DEFINE.%2.\r\n\r\n%3"_s.arg(number).arg(
        procedure, description));
}

bool EsisteCartella(const QString &path)
{
    return QFileInfo(path).isDir();
}

bool CreaCartella(const QString &path, const quint32 &mask)
{
    if (EsisteCartella(path))
        return true;
    // The rights are checked on the parent because the folder to be created does not exist yet.
    if (Rights::SistemaNT()) {
        QString parent = CartellaPadre(path);
        // When CartellaPadre finds no parent, creation stops with error 5 before any rights are
        // asked.
        if (parent.isEmpty()) {
            MessaggioErroreImprevisto(5, u"CreaCartella"_s,
                                      u"Chiamata di routine o argomento non valido."_s);
            return false;
        }
        // The rights must equal the mask exactly, so the lack of any one requested right makes
        // creation fail.
        if (Rights::DirittiEffettivi(parent, mask) != qint32(mask)) {
            MessaggioCritico(u"Permessi insufficienti per creare la cartella "_s + path);
            return false;
        }
    }
    // Another copy of the program starting at the same moment may have made it meanwhile.
    if (!QDir().mkdir(path) && !EsisteCartella(path)) {
        MessaggioErroreImprevisto(75, u"CreaCartella"_s,
                                  u"Impossibile creare la cartella %1."_s.arg(path));
        return false;
    }
    return true;
}

bool VerificaCartella(const QString &path, const quint32 &mask)
{
    if (!Rights::SistemaNT())
        return true;
    QString copy = path;
    // As in CreaCartella, every bit of mask must be granted.
    if (Rights::DirittiEffettivi(copy, mask) != qint32(mask)) {
        MessaggioCritico(u"Permessi insufficienti per la cartella "_s + copy);
        return false;
    }
    return true;
}
