/*
 * Reads and writes the series document through the shared document text helpers.
 * LeggiDocumentoSerie passes leggiCorpo to LeggiDocumento, which hands it the opening it read and
 * the remaining lines. ScriviDocumentoSerie writes the same parts in the same order, so the reader
 * and the writer must change together.
 */
#include "validation/intermediate/SerieDocument.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const ModelloDocumento &modello()
{
    static const ModelloDocumento m{.tipo = u"un documento di serie di risultati"_s};
    return m;
}

// The two sizes, the total and the option, each a whole line, then the data lines: the row
// label (ignored), then one field per series; an empty field is an empty cell.
EsitoFile leggiCorpo(RigheLette &righe, const AperturaDocumento &apertura, DocumentoSerie &doc)
{
    // n is read before k, as the writer writes them, each checked against the SerieDati limits;
    // e.g. 1 result per series, or 21 series, fails here.
    if (const EsitoFile esito = righe.conteggio(u"il numero dei dati per serie"_s, SerieDati::MinDati,
                                                SerieDati::MaxDati, doc.n);
        !esito.riuscito())
        return esito;
    if (const EsitoFile esito = righe.conteggio(u"il numero delle serie"_s, SerieDati::MinSerie,
                                                SerieDati::MaxSerie, doc.k);
        !esito.riuscito())
        return esito;
    // The opening's fields per line must be k + 1, the row label plus one per series; e.g. 5
    // series need 6 fields.
    if (apertura.campi != doc.k + 1)
        return {u"la riga %1 indica %2 campi per riga, ma le serie sono %3 (servono %4 campi)"_s
                    .arg(apertura.inizio.riga)
                    .arg(apertura.campi)
                    .arg(doc.k)
                    .arg(doc.k + 1)};
    if (const EsitoFile esito = righe.riga(doc.totale); !esito.riuscito())
        return esito;
    // The total stays text, only trimmed; it is not checked against n × k.
    doc.totale = doc.totale.trimmed();
    if (const EsitoFile esito = righe.riga(doc.opzione); !esito.riuscito())
        return esito;

    const RegoleCella valore{.conSegno = false, .nil = false, .vuota = true};
    // Exactly n data lines are read. Running out early reports how many were read, e.g. at i = 4,
    // 3 of n lines. Each row is appended whole, so valori ends up row by row.
    for (int i = 1; i <= doc.n; ++i) {
        if (righe.fine())
            return {DatiIncompleti(righe.numero(), i - 1, doc.n, u"righe di dati"_s)};
        QList<std::optional<double>> riga;
        const auto nome = [i](int j) { return u"il valore %1 della serie %2"_s.arg(i).arg(j); };
        if (const EsitoFile esito = LeggiRigaDati(righe, doc.k, valore, nome, riga); !esito.riuscito())
            return esito;
        doc.valori.append(riga);
    }
    return {};
}

} // namespace

QByteArray ScriviDocumentoSerie(const DocumentoSerie &doc, const QString &pattern)
{
    // k + 1 fields per line, the figure leggiCorpo checks.
    ScrittoreDocumento w = ScriviAperturaTest(doc, modello(), doc.k + 1);
    w.riga(QString::number(doc.n));
    w.riga(QString::number(doc.k));
    w.riga(doc.totale);
    w.riga(doc.opzione);
    for (int i = 0; i < doc.n; ++i) {
        QList<std::optional<double>> riga;
        for (int j = 0; j < doc.k; ++j)
            riga.append(doc.valori.value(qsizetype(i) * doc.k + j));
        // Rows are labelled from 1; the reader skips the label.
        ScriviRigaDati(w, i + 1, riga, pattern);
    }
    return w.dati();
}

LetturaSerie LeggiDocumentoSerie(const QByteArray &bytes)
{
    return LeggiDocumento(bytes, modello(), &leggiCorpo);
}

LetturaSerie ReadSerieDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoSerie);
}
