/*
 * Shows the program's reading material. Documents are looked up in the program folder by name
 * regardless of case. HTML documents and method descriptions go to a modal WinGui viewer, and
 * reference documents go to the desktop's associated program. A missing HTML document, an
 * unreadable description file or a missing reference document brings up a warning naming it; a
 * missing description file is passed over without a word.
 */
#include "frame/Help.h"

#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "frame/WinGui.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// The file of the program folder whose name is name regardless of case; empty when none.
QString fileOfProgramFolder(const QString &name)
{
    // The folder is listed on every call, so a document copied in while the program runs is found
    // at once; the first entry that matches case-insensitively is taken.
    const QDir folder(define().CartellaProgramma);
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

void missingDocument(QWidget *parent, const QString &name)
{
    Dialogs::message(parent, Dialogs::Icon::Exclamation, define().TitoloMsg,
                     u"Il documento %1 non si trova nella cartella del programma."_s.arg(name));
}

// Shows an HTML document of the program folder in the text viewer.
void showHtml(QWidget *parent, const QString &name, const QString &caption)
{
    const QString path = fileOfProgramFolder(name);
    if (path.isEmpty()) {
        missingDocument(parent, name);
        return;
    }
    ModalDialog<WinGui> viewer(parent);
    viewer->setWindowTitle(caption);
    viewer->setDocument(path);
    viewer.exec();
}

} // namespace

void MostraGuida(QWidget *parent)
{
    showHtml(parent, u"QUO.html"_s, u"Guida in linea"_s);
}

void MostraDescrizioneMetodo(const QString &code, const QString &title, QWidget *parent)
{
    // Unlike the HTML documents, a missing description file returns with no message.
    const QString path = fileOfProgramFolder(code + u".GUI"_s);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Dialogs::message(parent, Dialogs::Icon::Exclamation, define().TitoloMsg,
                         u"Impossibile leggere il file %1."_s.arg(QDir::toNativeSeparators(path)));
        return;
    }
    ModalDialog<WinGui> viewer(parent);
    // The bytes are decoded as Windows-1252, not UTF-8, and shown as plain text rather than HTML.
    viewer->setPlainText(fromCp1252(file.readAll()));
    viewer->setWindowTitle(u"Metodo: "_s + title);
    viewer.exec();
}

void MostraElementiStatistica(QWidget *parent)
{
    showHtml(parent, u"Stat.html"_s, u"Elementi di statistica"_s);
}

bool ApriDocumento(const QString &path, const QString &message, int)
{
    // Without the file no reader could help: say which file is missing and where it goes.
    const QFileInfo file(path);
    // isFile is false both for a missing path and for a folder, so either gets the message naming
    // the file and its absolute folder.
    if (!file.isFile()) {
        Dialogs::message(nullptr, Dialogs::Icon::Exclamation, define().TitoloMsg,
                         u"Il documento %1 non si trova.\nCopiare il file %1 nella cartella %2 "
                         u"e ripetere il comando."_s
                             .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
        return false;
    }
    // When the desktop cannot open the file, the caller's own message is shown with no icon and
    // false is returned.
    if (Shell::openFile(path))
        return true;
    Dialogs::message(nullptr, Dialogs::Icon::None, define().TitoloMsg, message);
    return false;
}
