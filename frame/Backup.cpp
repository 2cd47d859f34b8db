/*
 * Backs up the documents folder by copying each file directly inside it into the backup folder.
 * BackupDati takes both folders from define() and checks three things in turn, each with a
 * critical message: the backup folder is not the documents folder or inside it, the documents
 * folder can be listed, and the backup folder exists. Only then does copiaDocumenti copy file by
 * file through copyReplacing. The failed files are gathered with their reasons into one message,
 * and the success message appears only when nothing failed and silent is false.
 */
#include "frame/Backup.h"

#include "frame/Define.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Copies from over to; empty when it succeeded, otherwise why not, as a phrase for a message.
QString copyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return u"il file non può essere letto (%1)"_s.arg(source.errorString());
    ScritturaFile target(to);
    if (!target.apri())
        return target.errore();
    while (!source.atEnd()) {
        // Each read takes at most 1 << 16 = 65536 bytes, so a large file never has to fit in
        // memory at once.
        const QByteArray chunk = source.read(1 << 16);
        // atEnd was false, so an empty read here means the source could not be read, not that it
        // ended; annulla is called so the write is not closed as if complete.
        if (chunk.isEmpty()) {
            target.annulla();
            return u"il file non può essere letto (%1)"_s.arg(source.errorString());
        }
        if (!target.scrivi(chunk)) {
            target.annulla();
            return target.errore();
        }
    }
    // The copy counts as done only when chiudi succeeds; otherwise its error becomes the reason.
    return target.chiudi() ? QString() : target.errore();
}

QString canonical(const QString &folder)
{
    const QFileInfo info(folder);
    // A folder that does not exist has no canonical path, so its absolute path stands in;
    // cleanPath then drops ".." and trailing separators so both sides of a comparison are written
    // alike.
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QDir::cleanPath(path);
}

// True when folder exists and its files can be listed: an unreadable folder lists as empty,
// and must fail before the copy rather than pass as done.
bool cartellaLeggibile(const QString &folder)
{
    const QFileInfo info(folder);
    // Both read and execute rights are required, since on systems with Unix-style permissions a
    // folder needs both before its entries can be listed.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

bool cartellaDentro(const QString &folder, const QString &documents)
{
    const QString f = canonical(folder);
    const QString d = canonical(documents);
    // The documents path gets exactly one trailing "/" before the prefix test, so a sibling with a
    // longer name is not taken as inside: "/data/doc2" does not start with "/data/doc/", while
    // "/data/doc/bak" does.
    return f == d || f.startsWith(d.endsWith(u'/') ? d : d + u'/');
}

QStringList copiaDocumenti(const QString &documents, const QString &backup)
{
    QStringList failed;
    const QDir dir(documents);
    // Only plain files are listed: sub-folders are left out, and so are hidden and system files,
    // because the filter does not ask for them. They are sorted by name, so the failure list
    // follows that order.
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        // A failed file does not stop the loop; each of them is recorded as name, ": " and reason,
        // and the copying goes on with the next.
        if (const QString motivo = copyReplacing(dir.filePath(name), QDir(backup).filePath(name));
            !motivo.isEmpty())
            failed << u"%1: %2"_s.arg(name, motivo);
        // Letting the event loop run after each file keeps the windows repainting during a long
        // backup.
        QCoreApplication::processEvents();
    }
    return failed;
}

void BackupDati(const bool &silent)
{
    const Define &d = define();
    // The comparison uses canonical paths, so a backup folder written with ".." or reached through
    // a link to the documents folder is still refused when both exist.
    if (cartellaDentro(d.CartellaBackup, d.CartellaDoc)) {
        Dialogs::message(nullptr, Dialogs::Icon::Critical, d.TitoloMsg,
                         u"La cartella di backup coincide con la cartella dei documenti o si "
                         u"trova al suo interno: il backup non è stato eseguito. Scegliere "
                         u"un'altra cartella di backup nelle Opzioni."_s);
        return;
    }
    // An unreadable documents folder would list as empty and look like a finished backup, so it is
    // refused here, before any copying.
    if (!cartellaLeggibile(d.CartellaDoc)) {
        Dialogs::message(nullptr, Dialogs::Icon::Critical, d.TitoloMsg,
                         u"La cartella dei documenti %1 non esiste o non può essere letta: il "
                         u"backup non è stato eseguito."_s
                             .arg(d.CartellaDoc));
        return;
    }
    if (!QFileInfo(d.CartellaBackup).isDir()) {
        Dialogs::message(nullptr, Dialogs::Icon::Critical, d.TitoloMsg,
                         u"La cartella di backup %1 non esiste: il backup non è stato eseguito."_s
                             .arg(d.CartellaBackup));
        return;
    }
    // Failures are reported whatever silent says; silent only suppresses the success message.
    const QStringList failed = copiaDocumenti(d.CartellaDoc, d.CartellaBackup);
    if (!failed.isEmpty()) {
        Dialogs::message(nullptr, Dialogs::Icon::Critical, d.TitoloMsg,
                         u"Backup non completato. Non è stato possibile copiare:\r\n"_s
                             + failed.join(u"\r\n"_s));
        return;
    }
    if (!silent)
        Dialogs::message(nullptr, Dialogs::Icon::Information, d.TitoloMsg, u"Backup completato"_s);
}
