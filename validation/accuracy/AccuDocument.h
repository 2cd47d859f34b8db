#pragma once

#include "validation/common/DocumentText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The accuracy document (.ACC). Lines: the title "Quorin for Windows", the integer digits and
// the decimals of the number format, the fields per data line (always 4), seven items (method,
// analyte, unit, sample, a reserved line, n, the level mode "1" or "3"), then three blocks of
// n lines, one per level grid (superior, central, inferior): a label (" 1", then 2, 3, ...,
// restarting in every block) and the weighed amount, the amount found and the recovery after
// commas. Every block is written whatever the mode. A document without the first three lines
// (an older one) is read with 7 integer digits and 3 decimals. Results are not stored.
struct DocumentoAccu {
    static constexpr int MinDeterminazioni = 2;   // older documents may hold 2
    static constexpr int MaxDeterminazioni = 99;
    static constexpr int Campi = 4;

    // One data row: weighed, found, recovery; nothing for an empty cell.
    using Riga = std::array<std::optional<double>, 3>;

    int interi = 7;            // integer digits of the number format
    int decimali = 3;          // decimals
    Intestazione intestazione;
    int nDet = 3;              // determinations per level
    int modo = 1;              // 1 or 3 levels; 0 for any other item, which keeps the window's mode
    std::array<std::vector<Riga>, 3> livelli;  // n rows per level grid
    bool operator==(const DocumentoAccu &) const = default;
};

struct LetturaAccu {
    DocumentoAccu documento;
    EsitoFile esito;
    bool vecchioFormato = false;  // read without the title line and the number format
};

// The document's text; values formatted with the document's own number format and ".";
// an empty cell is an empty field.
QByteArray ScriviDocumentoAccu(const DocumentoAccu &doc);

// Reads a document of this program or of its older versions. Every count is checked against
// the window's limits before anything is returned; on failure the reason names the line.
// An empty field reads as an empty cell.
LetturaAccu LeggiDocumentoAccu(const QByteArray &bytes);

// The same on a file.
LetturaAccu ReadAccuDocument(const QString &fileName);
