#pragma once

#include <QString>

#include <functional>

// The desktop shell: the user's documents folder and opening a file with its program.
namespace Shell {

// The user's documents folder with a trailing "/", created when missing; empty when the
// desktop names none or it cannot be created.
QString documentsFolder();

// Opens a local file with the program the desktop associates with it; false when the file
// is missing or no program takes it. No command line is built.
bool openFile(const QString &path);

// Tests replace the opener; an empty function restores the desktop's.
void setOpener(std::function<bool(const QString &path)> opener);

} // namespace Shell
