#pragma once

#include "validation/common/DocumentoBase.h"

#include <QList>
#include <QString>

#include <optional>

// The repeatability document (.PRE): number format, description (no unit), number of
// determinations and the determinations. Results are not stored: opening recalculates.
struct DocumentoPrec : DocumentoBase {
    static constexpr int MinDet = 3;
    static constexpr int MaxDet = 99;

    DocumentoPrec() : DocumentoBase(3, 3) {}   // also an older document's format; no unit

    int nDet = 6;                    // number of determinations: the grid's rows
    QList<std::optional<double>> dati; // rows 1 to nDet; empty for a blank cell

    bool operator==(const DocumentoPrec &) const = default;
};

using LetturaPrec = LetturaDocumento<DocumentoPrec>;

// The document's text; values are written with pattern (the window's FormatoNumeri) and ".",
// a blank cell as "NIL      ".
QByteArray ScriviDocumentoPrec(const DocumentoPrec &doc, const QString &pattern);

// Reads a document written by this program or by its older versions (without the title and
// format lines: format 3/3). Every count is checked before anything is returned; on failure
// the reason names the line.
LetturaPrec LeggiDocumentoPrec(const QByteArray &bytes);

// The same on a file.
LetturaPrec ReadPrecDocument(const QString &fileName);
