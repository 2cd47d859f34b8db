#pragma once

#include "validation/common/DocumentText.h"

#include <QList>
#include <QString>

#include <optional>

// The repeatability document (.PRE): number format, description (no unit), number of
// determinations and the determinations. Results are not stored: opening recalculates.
struct DocumentoPrec {
    static constexpr int MinDet = 3;
    static constexpr int MaxDet = 99;

    int interi = 3;                  // integer digits of the number format
    int decimali = 3;                // decimals of the number format
    Intestazione intestazione;       // the unit stays empty
    int nDet = 6;                    // number of determinations: the grid's rows
    QList<std::optional<double>> dati; // rows 1 to nDet; empty for a blank cell
    bool operator==(const DocumentoPrec &) const = default;
};

struct LetturaPrec {
    DocumentoPrec documento;
    EsitoFile esito;
};

// The document's text; values are written with pattern (the window's FormatoNumeri) and ".",
// a blank cell as "NIL      ".
QByteArray ScriviDocumentoPrec(const DocumentoPrec &doc, const QString &pattern);

// Reads a document written by this program or by its older versions (without the title and
// format lines: format 3/3). Every count is checked before anything is returned; on failure
// the reason names the line.
LetturaPrec LeggiDocumentoPrec(const QByteArray &bytes);

// The same on a file.
LetturaPrec ReadPrecDocument(const QString &fileName);
