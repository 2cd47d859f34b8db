#pragma once

#include <QString>

class QWidget;

// The program's reading material, all in the program folder: the help, the description of each
// test's method, the statistics notes (shown in the text viewer WinGui) and the reference PDF
// documents (opened with the desktop's program).

// Shows the help, QUO.html, at its contents.
void MostraGuida(QWidget *parent = nullptr);

// Shows the description of a test's method, the file code + ".GUI" (Windows-1252 plain text,
// its name matched regardless of case), in a window captioned "Metodo: " + title. Nothing
// happens when the file is missing.
void MostraDescrizioneMetodo(const QString &code, const QString &title, QWidget *parent = nullptr);

// Shows the statistics notes, Stat.html, captioned "Elementi di statistica".
void MostraElementiStatistica(QWidget *parent = nullptr);

// Opens a document with the program the desktop associates with it; shows message, titled
// with the program title, when it cannot, or a message naming the file and its folder when
// the file is missing. windowStyle is the window state asked for.
bool ApriDocumento(const QString &path, const QString &message, int windowStyle);
