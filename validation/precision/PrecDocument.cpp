#include "validation/precision/PrecDocument.h"

using namespace Qt::Literals::StringLiterals;

QByteArray ScriviDocumentoPrec(const DocumentoPrec &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    ScriviInizioDocumento(w, doc.interi, doc.decimali, 2);
    Intestazione intestazione = doc.intestazione;
    intestazione.unita.clear();
    ScriviIntestazione(w, intestazione);
    w.riga(QString::number(doc.nDet));
    for (int i = 0; i < doc.dati.size(); ++i) {
        const QString label = i == 0 ? u" 1"_s : QString::number(i + 1);
        const std::optional<double> &v = doc.dati.at(i);
        w.riga(label + u","_s + (v ? NumeroPerDocumento(*v, pattern) : u"NIL      "_s));
    }
    return w.dati();
}

LetturaPrec LeggiDocumentoPrec(const QByteArray &bytes)
{
    LetturaPrec result;
    DocumentoPrec &doc = result.documento;
    const auto fail = LetturaFallita(result);

    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    if (const EsitoFile esito = LeggiAperturaDocumento(righe, u"un documento Precisione"_s, false, apertura);
        !esito.riuscito())
        return fail(esito.errore);
    apertura.formato(doc.interi, doc.decimali);

    // The description and the number of determinations.
    if (const EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione.unita.clear();
    if (const EsitoFile esito = righe.conteggio(u"il numero delle determinazioni"_s,
                                                DocumentoPrec::MinDet, DocumentoPrec::MaxDet, doc.nDet);
        !esito.riuscito())
        return fail(esito.errore);

    // The data lines: label (ignored), comma, value or NIL. Lines after the n-th are not read.
    const RegoleCella risultato{.conSegno = false, .nil = true, .vuota = false};
    for (int row = 1; row <= doc.nDet; ++row) {
        QStringList campi;
        if (const EsitoFile esito = righe.campi(2, campi); !esito.riuscito())
            return fail(esito.errore);
        std::optional<double> v;
        if (const EsitoFile esito = righe.cella(campi.at(1), u"il risultato %1"_s.arg(row), risultato, v);
            !esito.riuscito())
            return fail(esito.errore);
        doc.dati.append(v);
    }
    return result;
}

LetturaPrec ReadPrecDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoPrec);
}
