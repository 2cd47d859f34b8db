#include "validation/intermediate/SerieDocument.h"

#include "frame/Define.h"

using namespace Qt::Literals::StringLiterals;

QByteArray ScriviDocumentoSerie(const SerieDocumento &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    ScriviInizioDocumento(w, doc.interi, doc.decimali, doc.k + 1);
    ScriviIntestazione(w, doc.intestazione);
    w.riga(QString::number(doc.n));
    w.riga(QString::number(doc.k));
    w.riga(doc.totale);
    w.riga(doc.opzione);
    for (int i = 0; i < doc.n; ++i) {
        QString line = i == 0 ? u" 1"_s : QString::number(i + 1);
        for (int j = 0; j < doc.k; ++j) {
            const std::optional<double> v = doc.valori.value(qsizetype(i) * doc.k + j);
            line += u',';
            if (v)
                line += NumeroPerDocumento(*v, pattern);
        }
        w.riga(line);
    }
    return w.dati();
}

LetturaSerie LeggiDocumentoSerie(const QByteArray &bytes)
{
    LetturaSerie result;
    SerieDocumento &doc = result.documento;
    const auto fail = LetturaFallita(result);

    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    if (const EsitoFile esito = LeggiAperturaDocumento(righe, u"un documento di serie di risultati"_s, false, apertura);
        !esito.riuscito())
        return fail(esito.errore);
    const InizioDocumento &inizio = apertura.inizio;
    apertura.formato(doc.interi, doc.decimali);
    const int campi = apertura.campi;

    // The description, the two sizes, the total and the option, each a whole line.
    if (const EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return fail(esito.errore);
    if (const EsitoFile esito = righe.conteggio(u"il numero dei dati per serie"_s, SerieDati::MinDati,
                                                SerieDati::MaxDati, doc.n);
        !esito.riuscito())
        return fail(esito.errore);
    if (const EsitoFile esito = righe.conteggio(u"il numero delle serie"_s, SerieDati::MinSerie,
                                                SerieDati::MaxSerie, doc.k);
        !esito.riuscito())
        return fail(esito.errore);
    if (campi != doc.k + 1)
        return fail(u"la riga %1 indica %2 campi per riga, ma le serie sono %3 (servono %4 campi)"_s
                        .arg(inizio.riga)
                        .arg(campi)
                        .arg(doc.k)
                        .arg(doc.k + 1));
    if (const EsitoFile esito = righe.riga(doc.totale); !esito.riuscito())
        return fail(esito.errore);
    doc.totale = doc.totale.trimmed();
    if (const EsitoFile esito = righe.riga(doc.opzione); !esito.riuscito())
        return fail(esito.errore);

    // The data lines: the row label (ignored), then one field per series; an empty field is an
    // empty cell.
    const RegoleCella valore{.conSegno = false, .nil = false, .vuota = true};
    for (int i = 1; i <= doc.n; ++i) {
        if (righe.fine())
            return fail(DatiIncompleti(righe.numero(), i - 1, doc.n, u"righe di dati"_s));
        QStringList fields;
        if (const EsitoFile esito = righe.campi(doc.k + 1, fields); !esito.riuscito())
            return fail(esito.errore);
        for (int j = 1; j <= doc.k; ++j) {
            std::optional<double> v;
            if (const EsitoFile esito = righe.cella(fields.at(j), u"il valore %1 della serie %2"_s.arg(i).arg(j),
                                                    valore, v);
                !esito.riuscito())
                return fail(esito.errore);
            doc.valori.append(v);
        }
    }
    return result;
}

LetturaSerie ReadSerieDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoSerie);
}
