#pragma once

#include <QString>

// The program's folders: creating and checking them with the user's messages. Every failure has
// told the user why before a routine returns false.

// True when path is an existing folder.
bool EsisteCartella(const QString &path);

// Creates the folder path (one level) unless it exists, after checking the rights on its parent.
bool CreaCartella(const QString &path, const quint32 &mask);

// Checks the rights on an existing folder.
bool VerificaCartella(const QString &path, const quint32 &mask);

// Shows a critical message titled TitoloMsg.
void MessaggioCritico(const QString &text);

// Tells the user of an unexpected failure, numbered, of a routine of the program's set-up.
void MessaggioErroreImprevisto(int number, const QString &procedure, const QString &description);
