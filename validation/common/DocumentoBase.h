#pragma once

#include "validation/common/DocumentText.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What every test document holds before its own items, and the opening its reader and writer
// share: the title line, the number format, the fields line and the description. A format
// keeps only its body: the items after the description and the data lines.
//
//     LetturaLimi LeggiDocumentoLimi(const QByteArray &bytes)
//     {
//         return LeggiDocumento(bytes, modello(), &leggiCorpo);   // the model, the body
//     }

// The number format of the document's grids and its description. A type's default format is
// the one a new document starts with and the one an older document (without the title and
// format lines) is read with: 7 and 3 for accuracy and calibration, 6 and 3 for specificity,
// 3 and 3 for the others.
struct DocumentoBase {
    DocumentoBase(int interiPredefiniti, int decimaliPredefiniti)
        : interi(interiPredefiniti), decimali(decimaliPredefiniti) {}

    int interi;                 // integer digits of the number format
    int decimali;               // decimals of the number format
    Intestazione intestazione;

    bool operator==(const DocumentoBase &) const = default;
};

// What sets a type's opening apart from the others'.
struct ModelloDocumento {
    QString tipo = {};         // "un documento Limiti": a file of another kind is "il file non è " + tipo
    bool primoCampo = false;   // only the text before the first comma of the fields line counts
    bool senzaUnita = false;   // the description has no unit: it is read and written empty
    // The fields per data line the opening requires, 0 when the body checks them itself, and
    // the reason for another number: %1 the fields line, %2 its number, %3 the one required.
    int campi = 0;
    QString campiErrati = {};
};

// A reader's outcome: on a reason, a fresh document and the reason.
template <class Documento>
struct LetturaDocumento {
    Documento documento;
    EsitoFile esito;
    bool vecchioFormato = false;  // read without the title line and the number format
};

// The opening of a test document into doc (LeggiAperturaDocumento, the fields check of the
// model, the number format unless the document is older, the description); the reason when it
// is not a document of the type or is malformed.
EsitoFile LeggiAperturaTest(RigheLette &righe, const ModelloDocumento &modello,
                            AperturaDocumento &apertura, DocumentoBase &doc);

// A type's body: the lines after the description, into doc; the reason when they are malformed.
template <class Documento>
using LettoreCorpo = EsitoFile (*)(RigheLette &righe, const AperturaDocumento &apertura,
                                   Documento &doc);

// A test document read from its text: the opening, then the body.
template <class Documento>
LetturaDocumento<Documento> LeggiDocumento(const QByteArray &bytes, const ModelloDocumento &modello,
                                           LettoreCorpo<Documento> corpo)
{
    LetturaDocumento<Documento> lettura;
    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    EsitoFile esito = LeggiAperturaTest(righe, modello, apertura, lettura.documento);
    if (esito.riuscito())
        esito = corpo(righe, apertura, lettura.documento);
    if (!esito.riuscito())
        return {.documento = Documento{}, .esito = esito};
    lettura.vecchioFormato = apertura.inizio.vecchio;
    return lettura;
}

// A data line of a label (not read) and quanti values after commas, each by regole; nome(v)
// names value v (from 1) in a reason.
EsitoFile LeggiRigaDati(RigheLette &righe, int quanti, RegoleCella regole,
                        const std::function<QString(int)> &nome,
                        QList<std::optional<double>> &valori);

// The opening every writer shares, as LeggiAperturaTest reads it: the title line, the
// document's number format, campi (the fields per data line) and the description.
ScrittoreDocumento ScriviAperturaTest(const DocumentoBase &doc, const ModelloDocumento &modello,
                                      int campi);

// Data line riga (from 1) as LeggiRigaDati reads it: its label (" 1", then "2", "3", ...) and
// the values after commas, each with pattern and ".", vuota for an empty cell.
void ScriviRigaDati(ScrittoreDocumento &w, int riga, const QList<std::optional<double>> &valori,
                    const QString &pattern, QStringView vuota = {});

// The field of an empty cell in the formats that mark it.
constexpr QStringView CampoNil = u"NIL      ";
