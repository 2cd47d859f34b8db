/*
 * Reads and writes the text of a limits document through the shared document helpers. Writing
 * starts with the common opening from ScriviAperturaTest, then adds the measurement count, the
 * chosen limit as Vero or Falso, and one data row per stored measurement. Reading hands leggiCorpo
 * to LeggiDocumento, which runs it on the lines that follow the opening. ReadLimiDocument only
 * wraps the byte reader so that it works on a file.
 */
#include "validation/limits/LimiDocument.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView Vero = u"Vero";
constexpr QStringView Falso = u"Falso";
constexpr int CampiRiga = 2;   // the row label and the measurement

// Built once on the first call and shared by the reader and the writer, so both use the same
// document type text.
const ModelloDocumento &modello()
{
    static const ModelloDocumento m{.tipo = u"un documento Limiti"_s};
    return m;
}

// The number of measurements, the chosen limit and the data lines: label (ignored), comma,
// value or NIL. Lines after the n-th are not read.
EsitoFile leggiCorpo(RigheLette &righe, const AperturaDocumento &, DocumentoLimi &doc)
{
    if (const EsitoFile esito = righe.conteggio(u"il numero delle misure"_s, DocumentoLimi::MinMisure,
                                                DocumentoLimi::MaxMisure, doc.nDet);
        !esito.riuscito())
        return esito;
    QString text;
    if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
        return esito;
    const QString chosen = text.trimmed();
    // Any text other than Vero or Falso is accepted and gives Nessuno; it does not stop the read.
    doc.limite = chosen == Vero    ? DocumentoLimi::Limite::Rilevazione
                 : chosen == Falso ? DocumentoLimi::Limite::Determinazione
                                   : DocumentoLimi::Limite::Nessuno;

    const RegoleCella misura{.conSegno = false, .nil = true, .vuota = false};
    // Rows are counted from 1 to nDet. When the lines run out early, the error reports row - 1
    // rows read of nDet, so a file that stops after 4 of 10 measurements reports 4 of 10.
    for (int row = 1; row <= doc.nDet; ++row) {
        if (righe.fine())
            return {DatiIncompleti(righe.numero(), row - 1, doc.nDet, u"misure"_s)};
        text = righe.leggi();
        // Only the first comma separates the label from the value. A line with no comma stops the
        // read, naming the line, its quoted text and the measurement number.
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            return {u"alla riga %1 (%2) manca il valore della misura %3"_s.arg(righe.ultima())
                        .arg(TestoCitato(text))
                        .arg(row)};
        // The whole rest of the line is the value: "1,2,5" holds the value "2,5", which is none.
        std::optional<double> v;
        if (const EsitoFile esito = righe.cella(text.mid(comma + 1), u"la misura %1"_s.arg(row), misura, v);
            !esito.riuscito())
            return esito;
        // A measurement is appended only after its cell has been read without error, so misure
        // ends up with nDet entries.
        doc.misure.append(v);
    }
    return {};
}

} // namespace

QByteArray ScriviDocumentoLimi(const DocumentoLimi &doc, const QString &pattern)
{
    ScrittoreDocumento w = ScriviAperturaTest(doc, modello(), CampiRiga);
    w.riga(QString::number(doc.nDet));
    // Only Rilevazione is written as Vero; Determinazione and Nessuno are both written as Falso.
    w.riga((doc.limite == DocumentoLimi::Limite::Rilevazione ? Vero : Falso).toString());
    // The number of rows follows misure.size(), not nDet. Each row is numbered from 1, as the
    // reader counts them.
    for (int i = 0; i < doc.misure.size(); ++i)
        ScriviRigaDati(w, i + 1, {doc.misure.at(i)}, pattern, CampoNil);
    return w.dati();
}

LetturaLimi LeggiDocumentoLimi(const QByteArray &bytes)
{
    return LeggiDocumento(bytes, modello(), &leggiCorpo);
}

LetturaLimi ReadLimiDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoLimi);
}
