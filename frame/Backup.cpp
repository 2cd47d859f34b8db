#include "frame/Backup.h"

#include "frame/Define.h"
#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace {

bool copyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

QString canonical(const QString &folder)
{
    const QFileInfo info(folder);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QDir::cleanPath(path);
}

} // namespace

bool cartellaDentro(const QString &folder, const QString &documents)
{
    const QString f = canonical(folder);
    const QString d = canonical(documents);
    return f == d || f.startsWith(d.endsWith(u'/') ? d : d + u'/');
}

QStringList copiaDocumenti(const QString &documents, const QString &backup)
{
    QStringList failed;
    const QDir dir(documents);
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (!copyReplacing(dir.filePath(name), QDir(backup).filePath(name)))
            failed << name;
        QCoreApplication::processEvents();
    }
    return failed;
}

void BackupDati(const bool &silent)
{
    const Define &d = define();
    if (cartellaDentro(d.CartellaBackup, d.CartellaDoc)) {
        Dialogs::message(nullptr, Dialogs::Icon::Critical, d.TitoloMsg,
                         u"La cartella di backup coincide con la cartella dei documenti o si "
                         u"trova al suo interno: il backup non è stato eseguito. Scegliere "
                         u"un'altra cartella di backup nelle Opzioni."_s);
        return;
    }
    if (!QFileInfo(d.CartellaBackup).isDir()) {
        Dialogs::message(nullptr, Dialogs::Icon::Critical, d.TitoloMsg,
                         u"La cartella di backup %1 non esiste: il backup non è stato eseguito."_s
                             .arg(d.CartellaBackup));
        return;
    }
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
