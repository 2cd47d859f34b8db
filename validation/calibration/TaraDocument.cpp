/*
 * Writes and reads the calibration document as lines of text. ScriviDocumentoTara emits the shared
 * header, the four size items, the k concentrations and n comma-separated data lines, writing each
 * value with the document's own pattern and NaN as an empty field. LeggiDocumentoTara walks the
 * same order with a RigheLette cursor. It checks each count against DocumentoTara's limits and the
 * header's field count, then fills conc and dati. Both vectors start as NaN, so an empty cell
 * stays empty. Every failing step returns at once through fail, which carries the reason.
 */
#include "validation/calibration/TaraDocument.h"

#include "frame/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Marks a missing concentration or response; since NaN never equals itself, comparisons go through
// stessiValori.
constexpr double Nessuno = std::numeric_limits<double>::quiet_NaN();

// Any non-finite value, NaN or infinite, is written as an empty field.
QString valore(double v, const QString &pattern)
{
    return std::isfinite(v) ? NumeroPerDocumento(v, pattern) : QString();
}

// Equal values, or both empty (NaN).
bool stessiValori(const std::vector<double> &a, const std::vector<double> &b)
{
    // Both ranges are given, so vectors of different length compare unequal instead of reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](double x, double y) {
        return x == y || (std::isnan(x) && std::isnan(y));
    });
}

} // namespace

bool DocumentoTara::operator==(const DocumentoTara &other) const
{
    return interi == other.interi && decimali == other.decimali
           && intestazione == other.intestazione && k == other.k && n == other.n
           && stessiValori(conc, other.conc) && stessiValori(dati, other.dati);
}

// Needs conc to hold at least k values and dati at least k·n; at() throws std::out_of_range
// otherwise.
QByteArray ScriviDocumentoTara(const DocumentoTara &doc)
{
    const QString pattern = ModelloNumero(doc.interi, doc.decimali);
    ScrittoreDocumento w;
    // The fields per data line: the label plus one response per level.
    ScriviInizioDocumento(w, doc.interi, doc.decimali, doc.k + 1);
    ScriviIntestazione(w, doc.intestazione);
    w.riga(QString::number(doc.n));
    w.riga(QString::number(doc.k));
    // The total count, e.g. 5 levels × 3 replicates writes 15.
    w.riga(QString::number(doc.k * doc.n));
    w.riga(QString()); // the empty item
    // k again, as the count that heads the concentrations; the reader checks it against the
    // earlier k.
    w.riga(QString::number(doc.k));
    for (int j = 0; j < doc.k; ++j)
        w.riga(valore(doc.conc.at(std::size_t(j)), pattern));
    for (int i = 0; i < doc.n; ++i) {
        // Only the first label has a leading space. With k = 3 and an empty middle cell a later
        // row reads like "2,x,,z".
        QString line = i == 0 ? u" 1"_s : QString::number(i + 1);
        for (int j = 0; j < doc.k; ++j)
            line += u',' + valore(doc.dati.at(std::size_t(i) * std::size_t(doc.k) + std::size_t(j)), pattern);
        w.riga(line);
    }
    return w.dati();
}

LetturaTara LeggiDocumentoTara(const QByteArray &bytes)
{
    LetturaTara result;
    DocumentoTara &doc = result.documento;
    // Each error path returns result with the reason through this.
    const auto fail = LetturaFallita(result);

    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    if (const EsitoFile esito = LeggiAperturaDocumento(righe, u"un documento Taratura"_s, true, apertura);
        !esito.riuscito())
        return fail(esito.errore);
    const InizioDocumento &inizio = apertura.inizio;
    // An older document is read with 7 integer digits and 3 decimals.
    result.vecchioFormato = inizio.vecchio;
    apertura.formato(doc.interi, doc.decimali);
    const int campi = apertura.campi;
    int line = 0;
    QString text;

    // The description and the four size items, each a whole line.
    if (const EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return fail(esito.errore);
    // n is read before k, the order in which the writer puts them; a value outside its limits
    // fails the read.
    if (const EsitoFile esito = righe.conteggio(u"il numero di dati per gruppo"_s,
                                                DocumentoTara::MinRepliche,
                                                DocumentoTara::MaxRepliche, doc.n);
        !esito.riuscito())
        return fail(esito.errore);
    if (const EsitoFile esito = righe.conteggio(u"il numero di gruppi (concentrazioni)"_s,
                                                DocumentoTara::MinLivelli,
                                                DocumentoTara::MaxLivelli, doc.k);
        !esito.riuscito())
        return fail(esito.errore);
    QStringList items;
    QList<int> itemLine;
    // The total and the empty item are consumed so that the cursor reaches the concentration
    // count.
    if (const EsitoFile esito = LeggiVoci(righe, 2, items, itemLine); !esito.riuscito())
        return fail(esito.errore); // the total and the empty item
    // Checked only once k is known: k = 5 needs 6 fields per line in the header.
    if (campi != doc.k + 1)
        return fail(u"i campi per riga alla riga %1 (%2) non corrispondono ai %3 gruppi"_s
                        .arg(inizio.riga)
                        .arg(campi)
                        .arg(doc.k));

    // The concentrations, one a line; an empty line is no concentration.
    if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
        return fail(esito.errore);
    line = righe.ultima();
    // Only the text before the first comma is read as the count.
    const std::optional<int> nConc = InteroDocumento(text.section(u',', 0, 0));
    if (!nConc)
        return fail(RigaNonIntera(line, text));
    if (*nConc != doc.k)
        return fail(u"il numero di concentrazioni alla riga %1 (%2) non corrisponde ai %3 gruppi"_s
                        .arg(line)
                        .arg(*nConc)
                        .arg(doc.k));
    // Preset to NaN, so a concentration that cella leaves unset stays empty.
    doc.conc.assign(std::size_t(doc.k), Nessuno);
    const RegoleCella concentrazione{.conSegno = true, .nil = false, .vuota = true};
    for (int j = 0; j < doc.k; ++j) {
        std::optional<double> v;
        if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
            return fail(esito.errore);
        if (const EsitoFile esito = righe.cella(text, u"la concentrazione %1"_s.arg(j + 1), concentrazione, v);
            !esito.riuscito())
            return fail(esito.errore);
        if (v)
            doc.conc[std::size_t(j)] = *v;
    }

    // The data lines: the label, then one response per level; an empty field is an empty cell.
    doc.dati.assign(std::size_t(doc.k) * std::size_t(doc.n), Nessuno);
    const RegoleCella risposta{.conSegno = true, .nil = false, .vuota = true};
    for (int i = 0; i < doc.n; ++i) {
        QStringList fields;
        // Each data line must split into k + 1 fields. Field 0, the label, is skipped, and the
        // responses are read from field 1 on.
        if (const EsitoFile esito = righe.campi(doc.k + 1, fields); !esito.riuscito())
            return fail(esito.errore);
        for (int j = 0; j < doc.k; ++j) {
            std::optional<double> v;
            if (const EsitoFile esito = righe.cella(fields.at(j + 1),
                                                    u"la risposta %1 del gruppo %2"_s.arg(i + 1).arg(j + 1),
                                                    risposta, v);
                !esito.riuscito())
                return fail(esito.errore);
            if (v)
                doc.dati[std::size_t(i) * std::size_t(doc.k) + std::size_t(j)] = *v;
        }
    }
    return result;
}

LetturaTara ReadTaraDocument(const QString &fileName)
{
    // The file's bytes go to the same parser as above.
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoTara);
}
