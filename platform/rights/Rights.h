#pragma once

#include <QString>

#include <functional>

// Effective access rights of the current user on a folder or file.
namespace Rights {

constexpr quint32 FolderRights = 0xF0000;    // delete, read/change permissions, take ownership
constexpr quint32 FileGenericWrite = 0x120116;

// The requested mask when the user holds it, 0 when a right is missing, -1 when the check does
// not apply (the path does not exist). Drops one trailing "/" from the caller's path.
// A folder holds the folder rights when the user may list, enter and change it; a file holds
// the write rights when the user may write it.
qint32 DirittiEffettivi(QString &path, quint32 desired);

// Rights checks always run on this platform.
bool SistemaNT();

// Tests replace the computation (they run as root, who passes every check); an empty function
// restores it.
void setOverride(std::function<qint32(const QString &path, quint32 desired)> computation);

} // namespace Rights
