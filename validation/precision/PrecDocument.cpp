/*
 * Reads and writes the repeatability document through the shared document-text helpers. Writer and
 * reader both use one model, a Precisione document with no unit. Writing emits the opening through
 * ScriviAperturaTest, then the count line and one data row per stored determination. Reading
 * passes the bytes and the same model to LeggiDocumento, which calls leggiCorpo for the count and
 * the rows. The file variant wraps the byte reader.
 */
#include "validation/precision/PrecDocument.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Writing passes this as the row width; reading asks LeggiRigaDati for CampiRiga - 1, that is one
// value field, because the label is not read as a value.
constexpr int CampiRiga = 2;   // the row label and the determination

const ModelloDocumento &modello()
{
    // A function-local static built on first use and shared by writer and reader, so both sides
    // describe the document the same way.
    static const ModelloDocumento m{.tipo = u"un documento Precisione"_s, .senzaUnita = true};
    return m;
}

// The number of determinations and the data lines: label (ignored), comma, value or NIL.
// Lines after the n-th are not read.
EsitoFile leggiCorpo(RigheLette &righe, const AperturaDocumento &, DocumentoPrec &doc)
{
    // The count goes into doc.nDet, bounded by MinDet and MaxDet (3 and 99); a failing esito is
    // returned as it is, before any row is read.
    if (const EsitoFile esito = righe.conteggio(u"il numero delle determinazioni"_s,
                                                DocumentoPrec::MinDet, DocumentoPrec::MaxDet, doc.nDet);
        !esito.riuscito())
        return esito;
    // Data cells take no sign, accept NIL for a blank cell and refuse an empty field.
    const RegoleCella risultato{.conSegno = false, .nil = true, .vuota = false};
    for (int row = 1; row <= doc.nDet; ++row) {
        QList<std::optional<double>> valori;
        const auto nome = [row](int) { return u"il risultato %1"_s.arg(row); };
        if (const EsitoFile esito = LeggiRigaDati(righe, CampiRiga - 1, risultato, nome, valori);
            !esito.riuscito())
            return esito;
        // Only one value field was asked for, so valori.at(0) is this row's determination; rows
        // are appended in file order, giving row k at index k - 1.
        doc.dati.append(valori.at(0));
    }
    return {};
}

} // namespace

QByteArray ScriviDocumentoPrec(const DocumentoPrec &doc, const QString &pattern)
{
    ScrittoreDocumento w = ScriviAperturaTest(doc, modello(), CampiRiga);
    w.riga(QString::number(doc.nDet));
    // The loop runs over dati.size(), not nDet, and i + 1 becomes the row label written before
    // each value.
    for (int i = 0; i < doc.dati.size(); ++i)
        ScriviRigaDati(w, i + 1, {doc.dati.at(i)}, pattern, CampoNil);
    return w.dati();
}

LetturaPrec LeggiDocumentoPrec(const QByteArray &bytes)
{
    return LeggiDocumento(bytes, modello(), &leggiCorpo);
}

LetturaPrec ReadPrecDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoPrec);
}
