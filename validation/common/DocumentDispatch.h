#pragma once

#include <QString>
#include <QStringList>

class FinestraTest;

// The document commands of the test windows: the one common file dialog, pointed at the
// active window's document type, Open, Save and Save As.

// The state of the common file dialog.
struct DialogoFile {
    QString cartella;        // initial folder: the documents folder
    QString filtro;          // "Limiti (*.LIM)|*.LIM"
    QString estensione;      // "LIM"
};
DialogoFile &CMDialog();

// Points the dialog at the document type; any other code leaves filter and extension as they were.
void ImpostaDialogoFile(DialogoFile &dialog, const QString &codice);

// Open: the save question on the full modified state, the open dialog, the window's reader and
// calculation, both flags cleared. A document that cannot be read is reported and leaves a new,
// empty document. True when a document was read.
bool ApriFile(FinestraTest &window, const QString &codice);

// Save: to the window's own file, asking for a name only when it has none. A failed write is
// reported and keeps the flags and the old file. True when the document was written.
bool SalvaFile(FinestraTest &window, const QString &codice);

// Save As: always asks for a name first.
bool SalvaFileConNome(FinestraTest &window, const QString &codice);
