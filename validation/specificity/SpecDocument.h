#pragma once

#include "validation/common/DocumentText.h"

#include <QList>
#include <QString>

#include <optional>

// The specificity document (.SPC): number format, description, the two group sizes and the
// grid's rows, group A and group B side by side. Results are not stored: opening a document
// recalculates it.
struct DocumentoSpec {
    // A size the window keeps on leaving its field, and the sizes a document may bring
    // (a smaller one stays until the user edits the field; two values make a variance).
    static constexpr int MinGruppo = 5;
    static constexpr int MinGruppoDocumento = 2;
    static constexpr int MaxGruppo = 99;

    int interi = 6;                   // integer digits of the number format
    int decimali = 3;                 // decimals of the number format
    Intestazione intestazione;        // method, analyte, sample; no unit
    int nA = 5;                       // size of group A
    int nB = 5;                       // size of group B
    // Rows 1 to max(nA, nB) of each column; empty for an empty cell and below a group's size.
    QList<std::optional<double>> colA;
    QList<std::optional<double>> colB;
    bool operator==(const DocumentoSpec &) const = default;
};

struct LetturaSpec {
    DocumentoSpec documento;
    EsitoFile esito;
};

// The document's text; values are written with pattern (the window's FormatoNumeri) and ".",
// an empty cell as "NIL      ".
QByteArray ScriviDocumentoSpec(const DocumentoSpec &doc, const QString &pattern);

// Reads a document written by this program or by its older versions (without the title and
// format lines, read with 6 integer digits and 3 decimals). Every count is checked before
// anything is returned; on failure the reason names the line.
LetturaSpec LeggiDocumentoSpec(const QByteArray &bytes);

// The same on a file.
LetturaSpec ReadSpecDocument(const QString &fileName);
