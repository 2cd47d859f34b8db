#pragma once

#include <QString>

#include <vector>

// The calibration document (.TAR): a Windows-1252 text file, lines ended by CR LF, numbers with
// "." whatever the locale. Lines: the title "Quorin for Windows", the integer digits and the
// decimals of the number format, the fields per data line (k + 1), nine items (method,
// analyte, unit, sample, a reserved line, n, k, N, an empty line), k, the k concentrations one
// a line, and n data lines: a label (" 1", then 2, 3, ...) and the k responses after commas.
// A document without the first three lines (an older one) is read with 7 digits and 3 decimals.

struct TaraDocumento {
    int nInteri = 7;            // integer digits of the number format
    int nDecimali = 3;          // decimals
    QString metodo, analita, campione, unita;
    int k = 5;                  // concentration levels, 3 to 15
    int n = 3;                  // replicates per level, 3 to 40
    std::vector<double> conc;   // k concentrations; NaN where there is none
    std::vector<double> dati;   // n × k responses, row by row; NaN for an empty cell
};

struct TaraLettura {
    bool ok = false;
    QString errore;             // what is wrong, when not ok
    bool vecchioFormato = false;// read without the title line and the number format
    TaraDocumento documento;
};

// The document's text, lines ended by CR LF (the last one too).
QString TestoDocumentoTara(const TaraDocumento &doc);

// Writes the document through a save file: a failed write leaves the old file as it was.
// False with the reason in errore when the file cannot be written.
bool ScriviDocumentoTara(const QString &fileName, const TaraDocumento &doc, QString *errore);

// Reads a document, checking every count against the window's limits before anything is used.
TaraLettura LeggiDocumentoTara(const QString &fileName);
TaraLettura LeggiTestoTara(const QString &text);
