#pragma once

#include "frame/Cartelle.h"
#include "frame/ServiziGriglia.h"

#include <QString>

// Start-up: prepares the per-user data folder, the settings file, the working database and
// the documents and backup folders, and fills the program-wide values of Define.
// Every failure has told the user why before a routine returns false.

// The whole load sequence; false when the program must end.
bool CaricaImpostazioni();

// Writes a new settings file at FileIni with its five lines: the documents and backup folders
// given ("0", not chosen yet, unless given or when one would not fit on its line) and no
// backup at closing. A settings file already there is kept as it is.
bool CreaIni(const QString &openSave = QStringLiteral("0"),
             const QString &backup = QStringLiteral("0"));

// Copies the template database when the working copy is missing, then checks the write rights
// on the copy. An existing copy is never overwritten.
bool CopiaDatabase(const QString &source, const QString &destination);

// The user's documents folder with a trailing "/", or an empty text.
QString GetSpecialFolder(int folder);

// The logo path of the laboratory record; empty when there is none or it cannot be read.
QString LeggiLogo();

// Each test window adds itself, once, to the registry that the menus and the window-switcher
// panels open windows from, and the reports get the test windows' print name; a test window
// left for another by a command of the main window first takes in the value typed into it.
void registerTestWindows();

// Installs Qt's own Italian translations, so that standard buttons and dialogs speak the
// program's language; false when they are not installed on this system.
bool CaricaTraduzioniQt();
