/*
 * Wraps desktop services for the documents folder and for opening files, with a replaceable opener
 * in a function-local static for tests.
 */
#include "platform/shell/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace Shell {
namespace {

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> function;
    return function;
}

} // namespace

QString documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    return path.endsWith(u'/') ? path : path + u'/';
}

bool openFile(const QString &path)
{
    // An installed opener receives every path, even a missing one; only the desktop path checks
    // for an existing regular file.
    if (opener())
        return opener()(path);
    if (!QFileInfo(path).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpener(std::function<bool(const QString &)> function)
{
    opener() = std::move(function);
}

} // namespace Shell
