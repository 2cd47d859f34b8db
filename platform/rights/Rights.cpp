/*
 * Answers rights queries with POSIX faccessat using the effective user and group, unless tests
 * have installed a replacement computation, kept in a function-local static.
 */
#include "platform/rights/Rights.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Rights {
namespace {

std::function<qint32(const QString &, quint32)> &override()
{
    static std::function<qint32(const QString &, quint32)> computation;
    return computation;
}

bool userMay(const QByteArray &path, int mode)
{
    return faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

} // namespace

void setOverride(std::function<qint32(const QString &, quint32)> computation)
{
    override() = std::move(computation);
}

bool SistemaNT()
{
    return true;
}

qint32 DirittiEffettivi(QString &path, quint32 desired)
{
    if (path.endsWith(u'/') && path.size() > 1)
        path.chop(1);
    if (override())
        return override()(path, desired);

    const QByteArray native = QFile::encodeName(path);
    if (!userMay(native, F_OK))
        return -1;
    // FileGenericWrite asks for write access alone; any other mask, the folder rights among them,
    // asks for read, write and execute together.
    const int mode = desired == FileGenericWrite ? W_OK : (R_OK | W_OK | X_OK);
    return userMay(native, mode) ? qint32(desired) : 0;
}

} // namespace Rights
