#pragma once

#include <QStringList>

// Copies every normal file directly inside the documents folder into the backup folder,
// replacing copies of the same name; sub-folders, hidden and system files stay behind.
// Lets the event loop run after each file. Unless silent, ends with "Backup completato".
// A backup folder equal to the documents folder or inside it is refused, a documents folder
// that is missing or cannot be listed is a failure, and files that could not be copied are
// reported by name, silent or not.
void BackupDati(const bool &silent);

// The copy itself: the files that could not be copied, each as its name, ": " and why.
QStringList copiaDocumenti(const QString &documents, const QString &backup);

// True when folder is the documents folder itself or lies inside it.
bool cartellaDentro(const QString &folder, const QString &documents);
