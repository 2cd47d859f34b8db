#include "validation/accuracy/AccuDocument.h"

#include "frame/Define.h"
#include "frame/FormatoNumeri.h"

using namespace Qt::Literals::StringLiterals;

QByteArray ScriviDocumentoAccu(const DocumentoAccu &doc)
{
    const QString pattern = ModelloNumero(doc.interi, doc.decimali);
    ScrittoreDocumento w;
    w.riga(define().NomeProgramma);
    w.riga(QString::number(doc.interi));
    w.riga(QString::number(doc.decimali));
    w.riga(QString::number(DocumentoAccu::Campi));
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
    const auto fail = [&result](const QString &reason) {
        result.documento = DocumentoAccu();
        result.esito.errore = reason;
        return result;
    };

    RigheLette righe(RigheDocumento(bytes));
    InizioDocumento inizio;
    if (const EsitoFile esito = LeggiInizioDocumento(righe, inizio); !esito.riuscito())
        return fail(esito.errore);
    result.vecchioFormato = inizio.vecchio;
    doc.interi = inizio.vecchio ? 7 : inizio.interi;
    doc.decimali = inizio.vecchio ? 3 : inizio.decimali;
    const std::optional<int> campi = InteroDocumento(inizio.testo.section(u',', 0, 0));
    if (!campi)
        return fail(inizio.riga == 1 ? u"il file non è un documento Accuratezza"_s
                                     : RigaNonIntera(inizio.riga, inizio.testo));
    if (*campi != DocumentoAccu::Campi)
        return fail(u"i campi per riga alla riga %1 sono %2 invece di %3"_s.arg(inizio.riga)
                        .arg(*campi)
                        .arg(DocumentoAccu::Campi));

    QStringList items;
    QList<int> itemLine;
    if (const EsitoFile esito = LeggiVoci(righe, VociIntestazione + 2, items, itemLine);
        !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione = IntestazioneDaVoci(items);
    const std::optional<int> n = ConteggioDocumento(items[VociIntestazione]);
    if (!n)
        return fail(RigaNonIntera(itemLine[VociIntestazione], items[VociIntestazione]));
    if (*n < DocumentoAccu::MinDeterminazioni || *n > DocumentoAccu::MaxDeterminazioni)
        return fail(u"il numero di determinazioni alla riga %1 è %2: deve essere compreso tra "
                    u"%3 e %4"_s
                        .arg(itemLine[VociIntestazione])
                        .arg(*n)
                        .arg(DocumentoAccu::MinDeterminazioni)
                        .arg(DocumentoAccu::MaxDeterminazioni));
    doc.nDet = *n;
    // The level mode: 1 or 3; anything else leaves the window's mode as it is.
    const std::optional<double> modo = NumeroDocumento(items[VociIntestazione + 1]);
    doc.modo = modo && (*modo == 1 || *modo == 3) ? int(*modo) : 0;

    for (std::size_t L = 0; L < 3; ++L) {
        doc.livelli[L].assign(std::size_t(doc.nDet), DocumentoAccu::Riga{});
        for (int r = 0; r < doc.nDet; ++r) {
            if (righe.fine())
                return fail(DocumentoIncompleto(righe.numero()));
            const int line = righe.numero();
            const QStringList fields = righe.leggi().split(u',');
            if (fields.size() != DocumentoAccu::Campi)
                return fail(u"la riga %1 dei dati ha %2 campi invece di %3"_s.arg(line)
                                .arg(fields.size())
                                .arg(DocumentoAccu::Campi));
            for (std::size_t c = 0; c < 3; ++c) {
                const QString field = fields.at(qsizetype(c) + 1).trimmed();
                if (field.isEmpty()) {
                    doc.livelli[L][std::size_t(r)][c] = 0.0;
                    continue;
                }
                const std::optional<double> v = NumeroDocumento(field);
                if (!v)
                    return fail(u"il valore %1 della riga %2 (\"%3\") non è un numero valido"_s
                                    .arg(c + 1)
                                    .arg(line)
                                    .arg(field));
                doc.livelli[L][std::size_t(r)][c] = *v;
            }
        }
    }
    return result;
}

EsitoFile WriAccuDocument(const QString &fileName, const DocumentoAccu &doc)
{
    return ScriviFileDocumento(fileName, ScriviDocumentoAccu(doc));
}

LetturaAccu ReadAccuDocument(const QString &fileName)
{
    QByteArray bytes;
    LetturaAccu result;
    result.esito = LeggiFileDocumento(fileName, bytes);
    if (!result.esito.riuscito())
        return result;
    // An accuracy document holds a few kilobytes; anything far larger is not one.
    if (bytes.size() > 1024 * 1024)
        return LetturaAccu{DocumentoAccu(), {u"il file è troppo grande per un documento Accuratezza"_s}, false};
    return LeggiDocumentoAccu(bytes);
}
