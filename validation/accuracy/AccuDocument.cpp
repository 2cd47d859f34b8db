#include "validation/accuracy/AccuDocument.h"

#include "frame/NumberFormat.h"
#include "validation/accuracy/AccuCalc.h"

using namespace Qt::Literals::StringLiterals;

QByteArray ScriviDocumentoAccu(const DocumentoAccu &doc)
{
    const QString pattern = ModelloNumero(doc.interi, doc.decimali);
    ScrittoreDocumento w;
    ScriviInizioDocumento(w, doc.interi, doc.decimali, DocumentoAccu::Campi);
    ScriviIntestazione(w, doc.intestazione);
    w.riga(QString::number(doc.nDet));
    w.riga(doc.modo == 1 ? u"1"_s : u"3"_s);
    for (const auto &livello : doc.livelli) {
        for (int r = 0; r < doc.nDet; ++r) {
            QString line = r == 0 ? u" 1"_s : QString::number(r + 1);
            const DocumentoAccu::Riga riga = std::size_t(r) < livello.size()
                                                 ? livello[std::size_t(r)]
                                                 : DocumentoAccu::Riga{};
            for (const std::optional<double> &v : riga)
                line += u',' + (v ? NumeroPerDocumento(*v, pattern) : QString());
            w.riga(line);
        }
    }
    return w.dati();
}

LetturaAccu LeggiDocumentoAccu(const QByteArray &bytes)
{
    LetturaAccu result;
    DocumentoAccu &doc = result.documento;
    const auto fail = LetturaFallita(result);

    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    if (const EsitoFile esito = LeggiAperturaDocumento(righe, u"un documento Accuratezza"_s, true, apertura);
        !esito.riuscito())
        return fail(esito.errore);
    const InizioDocumento &inizio = apertura.inizio;
    result.vecchioFormato = inizio.vecchio;
    apertura.formato(doc.interi, doc.decimali);
    if (apertura.campi != DocumentoAccu::Campi)
        return fail(u"i campi per riga alla riga %1 sono %2 invece di %3"_s.arg(inizio.riga)
                        .arg(apertura.campi)
                        .arg(DocumentoAccu::Campi));

    // The description, the number of determinations and the level mode, each a whole line.
    if (const EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return fail(esito.errore);
    if (const EsitoFile esito = righe.conteggio(u"il numero di determinazioni"_s,
                                                DocumentoAccu::MinDeterminazioni,
                                                DocumentoAccu::MaxDeterminazioni, doc.nDet);
        !esito.riuscito())
        return fail(esito.errore);
    QString text;
    if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
        return fail(esito.errore);
    // The level mode: 1 or 3; anything else leaves the window's mode as it is.
    const std::optional<double> modo = NumeroDocumento(text);
    doc.modo = modo && (*modo == 1 || *modo == 3) ? int(*modo) : 0;

    // Three blocks of n lines: label (ignored), weighed, found, recovery; an empty field is an
    // empty cell. A reason names the row and its level block.
    const RegoleCella valore{.conSegno = false, .nil = false, .vuota = true};
    const QString nomi[3] = {u"il peso"_s, u"il trovato"_s, u"il recupero"_s};
    for (std::size_t L = 0; L < 3; ++L) {
        doc.livelli[L].assign(std::size_t(doc.nDet), DocumentoAccu::Riga{});
        for (int r = 0; r < doc.nDet; ++r) {
            QStringList fields;
            if (const EsitoFile esito = righe.campi(DocumentoAccu::Campi, fields); !esito.riuscito())
                return fail(esito.errore);
            for (std::size_t c = 0; c < 3; ++c) {
                std::optional<double> v;
                if (const EsitoFile esito = righe.cella(fields.at(qsizetype(c) + 1),
                                                        nomi[c] + u" della riga %1 del livello %2"_s
                                                                      .arg(r + 1)
                                                                      .arg(NomiLivelli[L]),
                                                        valore, v);
                    !esito.riuscito())
                    return fail(esito.errore);
                doc.livelli[L][std::size_t(r)][c] = v;
            }
        }
    }
    return result;
}

LetturaAccu ReadAccuDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoAccu);
}
