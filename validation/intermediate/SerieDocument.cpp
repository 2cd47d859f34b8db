#include "validation/intermediate/SerieDocument.h"

#include "frame/Define.h"

using namespace Qt::Literals::StringLiterals;

QByteArray ScriviDocumentoSerie(const SerieDocumento &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    w.riga(define().NomeProgramma);
    w.riga(QString::number(doc.interi));
    w.riga(QString::number(doc.decimali));
    w.riga(QString::number(doc.k + 1));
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
    const auto fail = [&result](const QString &reason) {
        result.documento = SerieDocumento();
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
    const std::optional<int> campi = InteroDocumento(inizio.testo);
    if (!campi)
        return fail(inizio.riga == 1 ? u"il file non è un documento di serie di risultati"_s
                                     : RigaNonIntera(inizio.riga, inizio.testo));

    // The description, the two sizes, the total and the option, each a whole line.
    QStringList items;
    QList<int> itemLine;
    if (const EsitoFile esito = LeggiVoci(righe, VociIntestazione + 4, items, itemLine);
        !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione = IntestazioneDaVoci(items);
    struct Dimensione {
        int indice;
        const char *nome;
        int minimo, massimo;
        int &valore;
    };
    const Dimensione dimensioni[] = {
        {5, "dei dati per serie", SerieDati::MinDati, SerieDati::MaxDati, doc.n},
        {6, "delle serie", SerieDati::MinSerie, SerieDati::MaxSerie, doc.k},
    };
    for (const Dimensione &d : dimensioni) {
        const QString nome = QString::fromLatin1(d.nome);
        const std::optional<int> v = ConteggioDocumento(items[d.indice]);
        if (!v)
            return fail(u"la riga %1 (\"%2\") non contiene il numero %3"_s.arg(itemLine[d.indice])
                            .arg(items[d.indice].trimmed(), nome));
        if (*v < d.minimo || *v > d.massimo)
            return fail(u"il numero %1 (%2, riga %3) deve essere compreso tra %4 e %5"_s.arg(nome)
                            .arg(*v)
                            .arg(itemLine[d.indice])
                            .arg(d.minimo)
                            .arg(d.massimo));
        d.valore = *v;
    }
    if (*campi != doc.k + 1)
        return fail(u"la riga %1 indica %2 campi per riga, ma le serie sono %3 (servono %4 campi)"_s
                        .arg(inizio.riga)
                        .arg(*campi)
                        .arg(doc.k)
                        .arg(doc.k + 1));
    doc.totale = items[7].trimmed();
    doc.opzione = items[8];

    // The data lines: the row label (ignored), then one field per series; an empty field is 0.
    for (int i = 1; i <= doc.n; ++i) {
        if (righe.fine())
            return fail(u"il documento è incompleto: contiene %1 righe di dati delle %2 indicate"_s
                            .arg(i - 1)
                            .arg(doc.n));
        const int line = righe.numero();
        const QStringList fields = righe.leggi().split(u',');
        if (fields.size() != doc.k + 1)
            return fail(u"la riga %1 contiene %2 campi invece di %3"_s.arg(line)
                            .arg(fields.size())
                            .arg(doc.k + 1));
        for (int j = 1; j <= doc.k; ++j) {
            const QString field = fields.at(j).trimmed();
            if (field.isEmpty()) {
                doc.valori.append(0.0);
                continue;
            }
            const std::optional<double> v = NumeroDocumento(field);
            if (!v)
                return fail(u"il valore %1 della serie %2 alla riga %3 (\"%4\") non è un numero "
                            u"valido"_s.arg(i)
                                .arg(j)
                                .arg(line)
                                .arg(field));
            doc.valori.append(*v);
        }
    }
    return result;
}

EsitoFile WriSerieDocument(const QString &fileName, const SerieDocumento &doc, const QString &pattern)
{
    return ScriviFileDocumento(fileName, ScriviDocumentoSerie(doc, pattern));
}

LetturaSerie ReadSerieDocument(const QString &fileName)
{
    QByteArray bytes;
    LetturaSerie result;
    result.esito = LeggiFileDocumento(fileName, bytes);
    if (!result.esito.riuscito())
        return result;
    return LeggiDocumentoSerie(bytes);
}
