#include "validation/precision/PrecDocument.h"

#include "frame/Define.h"

using namespace Qt::Literals::StringLiterals;

QByteArray ScriviDocumentoPrec(const DocumentoPrec &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    w.riga(define().NomeProgramma);
    w.riga(QString::number(doc.interi));
    w.riga(QString::number(doc.decimali));
    w.riga(u"2"_s);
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
    const auto fail = [&result](const QString &reason) {
        result.documento = DocumentoPrec();
        result.esito.errore = reason;
        return result;
    };

    RigheLette righe(RigheDocumento(bytes));
    InizioDocumento inizio;
    if (const EsitoFile esito = LeggiInizioDocumento(righe, inizio); !esito.riuscito())
        return fail(esito.errore);
    if (!inizio.vecchio) {
        doc.interi = inizio.interi;
        doc.decimali = inizio.decimali;
    }
    if (!InteroDocumento(inizio.testo))
        return fail(inizio.riga == 1 ? u"il file non è un documento Precisione"_s
                                     : RigaNonIntera(inizio.riga, inizio.testo));

    // The description and the number of determinations, each a whole line.
    QStringList items;
    QList<int> itemLine;
    if (const EsitoFile esito = LeggiVoci(righe, VociIntestazione + 1, items, itemLine);
        !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione = IntestazioneDaVoci(items);
    doc.intestazione.unita.clear();
    const int nLine = itemLine[VociIntestazione];
    const QString nText = items[VociIntestazione];
    const std::optional<int> n = ConteggioDocumento(nText);
    if (!n)
        return fail(u"la riga %1 (\"%2\") non contiene il numero delle determinazioni"_s
                        .arg(nLine)
                        .arg(nText.trimmed()));
    if (*n < DocumentoPrec::MinDet || *n > DocumentoPrec::MaxDet)
        return fail(u"il numero delle determinazioni (%1, riga %2) deve essere compreso tra %3 e %4"_s
                        .arg(*n)
                        .arg(nLine)
                        .arg(DocumentoPrec::MinDet)
                        .arg(DocumentoPrec::MaxDet));
    doc.nDet = *n;

    // The data lines: label (ignored), comma, value or NIL. Lines after the n-th are not read.
    for (int row = 1; row <= doc.nDet; ++row) {
        if (righe.fine())
            return fail(u"il documento è incompleto: contiene %1 determinazioni delle %2 indicate"_s
                            .arg(row - 1)
                            .arg(doc.nDet));
        const int line = righe.numero();
        const QString text = righe.leggi();
        const qsizetype comma = text.indexOf(u',');
        if (comma < 0)
            return fail(u"alla riga %1 (\"%2\") manca il valore della determinazione %3"_s.arg(line)
                            .arg(text.trimmed())
                            .arg(row));
        const QString field = text.mid(comma + 1).section(u',', 0, 0).trimmed();
        if (field == u"NIL"_s) {
            doc.dati.append(std::nullopt);
            continue;
        }
        const std::optional<double> v = NumeroDocumento(field);
        if (!v)
            return fail(u"la determinazione %1 alla riga %2 (\"%3\") non è un numero valido"_s
                            .arg(row)
                            .arg(line)
                            .arg(field));
        doc.dati.append(*v);
    }
    return result;
}

EsitoFile WriPrecDocument(const QString &fileName, const DocumentoPrec &doc, const QString &pattern)
{
    return ScriviFileDocumento(fileName, ScriviDocumentoPrec(doc, pattern));
}

LetturaPrec ReadPrecDocument(const QString &fileName)
{
    QByteArray bytes;
    LetturaPrec result;
    result.esito = LeggiFileDocumento(fileName, bytes);
    if (!result.esito.riuscito())
        return result;
    return LeggiDocumentoPrec(bytes);
}
