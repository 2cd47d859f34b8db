#pragma once

#include "validation/common/DocumentText.h"

#include <QList>
#include <QString>

#include <optional>

// The limits document (.LIM): number format, description, number of measurements, chosen
// limit and the measured values. Results are not stored: opening a document recalculates it.
struct DocumentoLimi {
    enum class Limite { Rilevazione, Determinazione, Nessuno };

    static constexpr int MinMisure = 5;
    static constexpr int MaxMisure = 99;

    int interi = 3;                  // integer digits of the number format
    int decimali = 3;                // decimals of the number format
    Intestazione intestazione;
    int nDet = 10;                   // number of measurements: the grid's rows
    Limite limite = Limite::Rilevazione;
    QList<std::optional<double>> misure; // rows 1 to nDet; empty for a blank cell
    bool operator==(const DocumentoLimi &) const = default;
};

struct LetturaLimi {
    DocumentoLimi documento;
    EsitoFile esito;
};

// The document's text; values are written with pattern (the window's FormatoNumeri) and ".".
QByteArray ScriviDocumentoLimi(const DocumentoLimi &doc, const QString &pattern);

// Reads a document written by this program or by its older versions (without the title and
// format lines). Every count is checked before anything is returned; on failure the reason
// names the line.
LetturaLimi LeggiDocumentoLimi(const QByteArray &bytes);

// The same on a file.
LetturaLimi ReadLimiDocument(const QString &fileName);
