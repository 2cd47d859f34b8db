#pragma once

#include "validation/common/DocumentText.h"
#include "validation/intermediate/SerieCalc.h"

#include <QList>
#include <QString>

#include <optional>

// The series document (.PRI, .RIP): number format, description, the sizes, the option the
// results come from, and the results one grid row per line. Results are not stored: opening
// a document recalculates it.
struct DocumentoSerie {
    int interi = 3;                  // integer digits of the number format (3 in older documents)
    int decimali = 3;                // decimals of the number format
    Intestazione intestazione;
    int n = 3;                       // results per series: the grid's rows, 2 to 40
    int k = 3;                       // series: the grid's columns, 3 to 20
    QString totale;                  // "N. dati totali" as written; the window recomputes it
    QString opzione;                 // the caption of the option the results come from, or empty
    // n × k values row by row (row i, series j at i·k + j); an empty cell (nullopt) is an
    // empty field.
    QList<std::optional<double>> valori;
    bool operator==(const DocumentoSerie &) const = default;
};

struct LetturaSerie {
    DocumentoSerie documento;
    EsitoFile esito;
};

// The document's text; values are written with pattern (the window's FormatoNumeri) and ".".
QByteArray ScriviDocumentoSerie(const DocumentoSerie &doc, const QString &pattern);

// Reads a document written by this program or by its older versions (without the title and
// format lines). Every count is checked before anything is returned; on failure the reason
// names the line.
LetturaSerie LeggiDocumentoSerie(const QByteArray &bytes);

// The same on a file.
LetturaSerie ReadSerieDocument(const QString &fileName);
