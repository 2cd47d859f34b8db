#pragma once

// The document part of the test-window kit. This header declares NomeStampa, the print name of
// a window. FinestraTestDocumento.cpp defines the FinestraTest members of the document: the
// modified rule (modificato, azzeraModifiche), the name and caption, the save question, the
// document commands (FileNuovo_Click, FileApri_Click, FileSalva_Click, FileSalvaNome_Click,
// FileChiudi_Click, StrumentiSetup_Click), the header fields, New (nuovoDocumento) and the glue
// of the readers and writers (FinestraTest.h).

#include <QString>

class QWidget;

// The name a print to a PDF file offers for a test window: its document's file name without
// folder and extension, or the window caption for a new document; empty for any other widget.
QString NomeStampa(const QWidget *window);
