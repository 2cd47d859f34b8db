#include "validation/limits/LimiDocument.h"

#include "frame/Define.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Vero = u"Vero"_s;
const QString Falso = u"Falso"_s;

} // namespace

QByteArray ScriviDocumentoLimi(const DocumentoLimi &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    ScriviInizioDocumento(w, doc.interi, doc.decimali, 2);
    ScriviIntestazione(w, doc.intestazione);
    w.riga(QString::number(doc.nDet));
    w.riga(doc.limite == DocumentoLimi::Limite::Rilevazione ? Vero : Falso);
    for (int i = 0; i < doc.misure.size(); ++i) {
        const QString label = i == 0 ? u" 1"_s : QString::number(i + 1);
        const std::optional<double> &v = doc.misure.at(i);
        w.riga(label + u","_s + (v ? NumeroPerDocumento(*v, pattern) : u"NIL      "_s));
    }
    return w.dati();
}

LetturaLimi LeggiDocumentoLimi(const QByteArray &bytes)
{
    LetturaLimi result;
    DocumentoLimi &doc = result.documento;
    const auto fail = LetturaFallita(result);

    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    if (const EsitoFile esito = LeggiAperturaDocumento(righe, u"un documento Limiti"_s, false, apertura);
        !esito.riuscito())
        return fail(esito.errore);
    apertura.formato(doc.interi, doc.decimali);
    QString text;

    // The description, the number of measurements and the chosen limit, each a whole line.
    if (const EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return fail(esito.errore);
    if (const EsitoFile esito = righe.conteggio(u"il numero delle misure"_s, DocumentoLimi::MinMisure,
                                                DocumentoLimi::MaxMisure, doc.nDet);
        !esito.riuscito())
        return fail(esito.errore);
    if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
        return fail(esito.errore);
    const QString chosen = text.trimmed();
    doc.limite = chosen == Vero    ? DocumentoLimi::Limite::Rilevazione
                 : chosen == Falso ? DocumentoLimi::Limite::Determinazione
                                   : DocumentoLimi::Limite::Nessuno;

    // The data lines: label (ignored), comma, value or NIL. Lines after the n-th are not read.
    const RegoleCella misura{.conSegno = false, .nil = true, .vuota = false};
    for (int row = 1; row <= doc.nDet; ++row) {
        if (righe.fine())
            return fail(DatiIncompleti(righe.numero(), row - 1, doc.nDet, u"misure"_s));
        text = righe.leggi();
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            return fail(u"alla riga %1 (%2) manca il valore della misura %3"_s.arg(righe.ultima())
                            .arg(TestoCitato(text))
                            .arg(row));
        // The whole rest of the line is the value: "1,2,5" holds the value "2,5", which is none.
        std::optional<double> v;
        if (const EsitoFile esito = righe.cella(text.mid(comma + 1), u"la misura %1"_s.arg(row), misura, v);
            !esito.riuscito())
            return fail(esito.errore);
        doc.misure.append(v);
    }
    return result;
}

LetturaLimi ReadLimiDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoLimi);
}
