#include "validation/calibration/TaraDocument.h"

#include "frame/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double Nessuno = std::numeric_limits<double>::quiet_NaN();

const ModelloDocumento &modello()
{
    static const ModelloDocumento m{.tipo = u"un documento Taratura"_s, .primoCampo = true};
    return m;
}

std::optional<double> valore(double v)
{
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The four size items, each a whole line, the concentrations one a line (an empty line is no
// concentration) and the data lines: the label, then one response per level; an empty field is
// an empty cell.
EsitoFile leggiCorpo(RigheLette &righe, const AperturaDocumento &apertura, DocumentoTara &doc)
{
    if (const EsitoFile esito = righe.conteggio(u"il numero di dati per gruppo"_s,
                                                DocumentoTara::MinRepliche,
                                                DocumentoTara::MaxRepliche, doc.n);
        !esito.riuscito())
        return esito;
    if (const EsitoFile esito = righe.conteggio(u"il numero di gruppi (concentrazioni)"_s,
                                                DocumentoTara::MinLivelli,
                                                DocumentoTara::MaxLivelli, doc.k);
        !esito.riuscito())
        return esito;
    QStringList items;
    QList<int> itemLine;
    if (const EsitoFile esito = LeggiVoci(righe, 2, items, itemLine); !esito.riuscito())
        return esito; // the total and the empty item
    if (apertura.campi != doc.k + 1)
        return {u"i campi per riga alla riga %1 (%2) non corrispondono ai %3 gruppi"_s
                    .arg(apertura.inizio.riga)
                    .arg(apertura.campi)
                    .arg(doc.k)};

    QString text;
    if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
        return esito;
    const int line = righe.ultima();
    const std::optional<int> nConc = InteroDocumento(text.section(u',', 0, 0));
    if (!nConc)
        return {RigaNonIntera(line, text)};
    if (*nConc != doc.k)
        return {u"il numero di concentrazioni alla riga %1 (%2) non corrisponde ai %3 gruppi"_s
                    .arg(line)
                    .arg(*nConc)
                    .arg(doc.k)};
    doc.conc.assign(std::size_t(doc.k), Nessuno);
    const RegoleCella concentrazione{.conSegno = true, .nil = false, .vuota = true};
    for (int j = 0; j < doc.k; ++j) {
        std::optional<double> v;
        if (const EsitoFile esito = righe.riga(text); !esito.riuscito())
            return esito;
        if (const EsitoFile esito = righe.cella(text, u"la concentrazione %1"_s.arg(j + 1), concentrazione, v);
            !esito.riuscito())
            return esito;
        doc.conc[std::size_t(j)] = v.value_or(Nessuno);
    }

    const RegoleCella risposta{.conSegno = true, .nil = false, .vuota = true};
    for (int i = 0; i < doc.n; ++i) {
        QList<std::optional<double>> riga;
        const auto nome = [i](int j) { return u"la risposta %1 del gruppo %2"_s.arg(i + 1).arg(j); };
        if (const EsitoFile esito = LeggiRigaDati(righe, doc.k, risposta, nome, riga); !esito.riuscito())
            return esito;
        for (const std::optional<double> &v : riga)
            doc.dati.push_back(v.value_or(Nessuno));
    }
    return {};
}

// Equal values, or both no value.
bool stessoValore(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

bool DocumentoTara::operator==(const DocumentoTara &altro) const
{
    return static_cast<const DocumentoBase &>(*this) == altro && k == altro.k && n == altro.n
           && std::ranges::equal(conc, altro.conc, stessoValore)
           && std::ranges::equal(dati, altro.dati, stessoValore);
}

QByteArray ScriviDocumentoTara(const DocumentoTara &doc)
{
    const QString pattern = ModelloNumero(doc.interi, doc.decimali);
    ScrittoreDocumento w = ScriviAperturaTest(doc, modello(), doc.k + 1);
    w.riga(QString::number(doc.n));
    w.riga(QString::number(doc.k));
    w.riga(QString::number(doc.k * doc.n));
    w.riga(QString()); // the empty item
    w.riga(QString::number(doc.k));
    for (int j = 0; j < doc.k; ++j) {
        const double c = doc.conc.at(std::size_t(j));
        w.riga(std::isfinite(c) ? NumeroPerDocumento(c, pattern) : QString());
    }
    for (int i = 0; i < doc.n; ++i) {
        QList<std::optional<double>> riga;
        for (int j = 0; j < doc.k; ++j)
            riga.append(valore(doc.dati.at(std::size_t(i) * std::size_t(doc.k) + std::size_t(j))));
        ScriviRigaDati(w, i + 1, riga, pattern);
    }
    return w.dati();
}

LetturaTara LeggiDocumentoTara(const QByteArray &bytes)
{
    return LeggiDocumento(bytes, modello(), &leggiCorpo);
}

LetturaTara ReadTaraDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoTara);
}
