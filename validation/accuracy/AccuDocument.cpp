/*
 * Reads and writes the accuracy document through the shared document routines. modello describes
 * the record, leggiCorpo parses the part after the common header into a DocumentoAccu, and
 * ScriviDocumentoAccu writes the same layout back. LeggiDocumentoAccu hands the bytes and
 * leggiCorpo to LeggiDocumento, and ReadAccuDocument does the same for a file.
 */
#include "validation/accuracy/AccuDocument.h"

#include "frame/NumberFormat.h"
#include "validation/accuracy/AccuCalc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const ModelloDocumento &modello()
{
    // Built once and shared by reading and writing, so both use the same field count and error
    // text.
    static const ModelloDocumento m{.tipo = u"un documento Accuratezza"_s,
                                    .primoCampo = true,
                                    .campi = DocumentoAccu::Campi,
                                    .campiErrati = u"i campi per riga alla riga %1 sono %2 invece di %3"_s};
    return m;
}

// The number of determinations and the level mode, each a whole line, then three blocks of n
// lines: label (ignored), weighed, found, recovery; an empty field is an empty cell. A reason
// names the row and its level block.
EsitoFile leggiCorpo(RigheLette &righe, const AperturaDocumento &, DocumentoAccu &doc)
{
    if (const EsitoFile esito = righe.conteggio(u"il numero di determinazioni"_s,
                                                DocumentoAccu::MinDeterminazioni,
                                                DocumentoAccu::MaxDeterminazioni, doc.nDet);
        !esito.riuscito())
        return esito;
    QString text;
    if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
        return esito;
    // The level mode: 1 or 3; anything else leaves the window's mode as it is.
    const std::optional<double> modo = NumeroDocumento(text);
    // For example, "3" gives 3, while "2" or any text gives 0.
    doc.modo = modo && (*modo == 1 || *modo == 3) ? int(*modo) : 0;

    // Values may be empty but not signed; an empty field becomes an empty cell.
    const RegoleCella valore{.conSegno = false, .nil = false, .vuota = true};
    const QString nomi[3] = {u"il peso"_s, u"il trovato"_s, u"il recupero"_s};
    for (std::size_t L = 0; L < 3; ++L) {
        // Each block is sized to nDet rows before reading, so every level holds n rows even when
        // the mode uses one.
        doc.livelli[L].assign(std::size_t(doc.nDet), DocumentoAccu::Riga{});
        for (int r = 0; r < doc.nDet; ++r) {
            QList<std::optional<double>> riga;
            const auto nome = [&nomi, r, L](int c) {
                // c counts from 1: c = 2 on row index 0 of level 2 names "il trovato" of row 1 of
                // the inferior level.
                return nomi[c - 1] + u" della riga %1 del livello %2"_s.arg(r + 1).arg(NomiLivelli[L]);
            };
            // Three values are read per line: Campi minus the label field.
            if (const EsitoFile esito = LeggiRigaDati(righe, DocumentoAccu::Campi - 1, valore, nome, riga);
                !esito.riuscito())
                return esito;
            std::copy(riga.cbegin(), riga.cend(), doc.livelli[L][std::size_t(r)].begin());
        }
    }
    return {};
}

} // namespace

QByteArray ScriviDocumentoAccu(const DocumentoAccu &doc)
{
    const QString pattern = ModelloNumero(doc.interi, doc.decimali);
    ScrittoreDocumento w = ScriviAperturaTest(doc, modello(), DocumentoAccu::Campi);
    w.riga(QString::number(doc.nDet));
    // Any mode other than 1 is written as "3".
    w.riga(doc.modo == 1 ? u"1"_s : u"3"_s);
    for (const auto &livello : doc.livelli) {
        for (int r = 0; r < doc.nDet; ++r) {
            // A grid shorter than nDet is padded with empty rows, so every block has exactly nDet
            // lines.
            const DocumentoAccu::Riga riga = std::size_t(r) < livello.size()
                                                 ? livello[std::size_t(r)]
                                                 : DocumentoAccu::Riga{};
            ScriviRigaDati(w, r + 1, {riga.cbegin(), riga.cend()}, pattern);
        }
    }
    return w.dati();
}

LetturaAccu LeggiDocumentoAccu(const QByteArray &bytes)
{
    return LeggiDocumento(bytes, modello(), &leggiCorpo);
}

LetturaAccu ReadAccuDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoAccu);
}
