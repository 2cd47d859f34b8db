#pragma once

#include "validation/common/DocumentText.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The calibration document (.TAR). Lines: the title "Quorin for Windows", the integer digits
// and the decimals of the number format, the fields per data line (k + 1), nine items
// (method, analyte, unit, sample, a reserved line, n, k, N, an empty line), k, the k
// concentrations one a line, and n data lines: a label (" 1", then 2, 3, ...) and the k
// responses after commas. A document without the first three lines (an older one) is read
// with 7 integer digits and 3 decimals. Results are not stored: opening recalculates.
struct DocumentoTara {
    static constexpr int MinLivelli = 3;
    static constexpr int MaxLivelli = 15;
    static constexpr int MinRepliche = 3;
    static constexpr int MaxRepliche = 40;

    int interi = 7;             // integer digits of the number format
    int decimali = 3;           // decimals of the number format
    Intestazione intestazione;
    int k = 5;                  // concentration levels
    int n = 3;                  // replicates per level
    std::vector<double> conc;   // k concentrations; NaN where there is none
    std::vector<double> dati;   // n × k responses, row by row; NaN for an empty cell
    // Equal items; an empty cell or concentration (NaN) equals another empty one.
    bool operator==(const DocumentoTara &other) const;
};

struct LetturaTara {
    DocumentoTara documento;
    EsitoFile esito;
    bool vecchioFormato = false; // read without the title line and the number format
};

// The document's text; values are formatted with the document's own number format and ".".
// An empty cell is an empty field.
QByteArray ScriviDocumentoTara(const DocumentoTara &doc);

// Reads a document written by this program or by its older versions. Every count is checked
// against the window's limits before anything is returned; on failure the reason names the
// line. An empty field reads as an empty cell (NaN), an empty concentration as none.
LetturaTara LeggiDocumentoTara(const QByteArray &bytes);

// The same on a file.
LetturaTara ReadTaraDocument(const QString &fileName);
