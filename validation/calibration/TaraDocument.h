#pragma once

#include "validation/common/DocumentoBase.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The calibration document (.TAR). Lines: the title "Quorin for Windows", the integer digits
// and the decimals of the number format, the fields per data line (k + 1), nine items
// (method, analyte, unit, sample, a reserved line, n, k, N, an empty line), k, the k
// concentrations one a line, and n data lines: a label (" 1", then 2, 3, ...) and the k
// responses after commas. A document without the first three lines (an older one) is read
// with 7 integer digits and 3 decimals. Results are not stored: opening recalculates.
struct DocumentoTara : DocumentoBase {
    static constexpr int MinLivelli = 3;
    static constexpr int MaxLivelli = 15;
    static constexpr int MinRepliche = 3;
    static constexpr int MaxRepliche = 40;

    DocumentoTara() : DocumentoBase(7, 3) {}   // also an older document's format

    int k = 5;                  // concentration levels
    int n = 3;                  // replicates per level
    std::vector<double> conc;   // k concentrations; NaN where there is none
    std::vector<double> dati;   // n × k responses, row by row; NaN for an empty cell

    // Empty cells (NaN) in the same places count as equal.
    bool operator==(const DocumentoTara &altro) const;
};

using LetturaTara = LetturaDocumento<DocumentoTara>;

// The document's text; values are formatted with the document's own number format and ".".
// An empty cell is an empty field.
QByteArray ScriviDocumentoTara(const DocumentoTara &doc);

// Reads a document written by this program or by its older versions. Every count is checked
// against the window's limits before anything is returned; on failure the reason names the
// line. An empty field reads as an empty cell (NaN), an empty concentration as none.
LetturaTara LeggiDocumentoTara(const QByteArray &bytes);

// The same on a file.
LetturaTara ReadTaraDocument(const QString &fileName);
