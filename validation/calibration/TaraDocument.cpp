#include "validation/calibration/TaraDocument.h"

#include "frame/Define.h"
#include "frame/FormatoNumeri.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double Nessuno = std::numeric_limits<double>::quiet_NaN();

QString valore(double v, const QString &pattern)
{
    return std::isfinite(v) ? NumeroPerDocumento(v, pattern) : QString();
}

} // namespace

QByteArray ScriviDocumentoTara(const TaraDocumento &doc)
{
    const QString pattern = ModelloNumero(doc.nInteri, doc.nDecimali);
    ScrittoreDocumento w;
    w.riga(define().NomeProgramma);
    w.riga(QString::number(doc.nInteri));
    w.riga(QString::number(doc.nDecimali));
    w.riga(QString::number(doc.k + 1));
    ScriviIntestazione(w, doc.intestazione);
    w.riga(QString::number(doc.n));
    w.riga(QString::number(doc.k));
    w.riga(QString::number(doc.k * doc.n));
    w.riga(QString()); // the empty item
    w.riga(QString::number(doc.k));
    for (int j = 0; j < doc.k; ++j)
        w.riga(valore(doc.conc.at(std::size_t(j)), pattern));
    for (int i = 0; i < doc.n; ++i) {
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
    TaraDocumento &doc = result.documento;
    const auto fail = [&result](const QString &reason) {
        result.documento = TaraDocumento();
        result.esito.errore = reason;
        return result;
    };

    RigheLette righe(RigheDocumento(bytes));
    InizioDocumento inizio;
    if (const EsitoFile esito = LeggiInizioDocumento(righe, inizio); !esito.riuscito())
        return fail(esito.errore);
    // An older document is read with 7 integer digits and 3 decimals.
    result.vecchioFormato = inizio.vecchio;
    doc.nInteri = inizio.vecchio ? 7 : inizio.interi;
    doc.nDecimali = inizio.vecchio ? 3 : inizio.decimali;
    int line = inizio.riga;
    QString text = inizio.testo;
    const std::optional<int> campi = InteroDocumento(text.section(u',', 0, 0));
    if (!campi)
        return fail(line == 1 ? u"il file non è un documento Taratura"_s : RigaNonIntera(line, text));

    // The description and the four size items, each a whole line.
    QStringList items;
    QList<int> itemLine;
    if (const EsitoFile esito = LeggiVoci(righe, VociIntestazione + 4, items, itemLine);
        !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione = IntestazioneDaVoci(items);
    const std::optional<int> n = ConteggioDocumento(items[5]);
    if (!n)
        return fail(RigaNonIntera(itemLine[5], items[5]));
    const std::optional<int> k = ConteggioDocumento(items[6]);
    if (!k)
        return fail(RigaNonIntera(itemLine[6], items[6]));
    if (*k < TaraDocumento::MinLivelli || *k > TaraDocumento::MaxLivelli)
        return fail(u"il numero di gruppi (concentrazioni) alla riga %1 è %2: deve essere "
                    u"compreso tra %3 e %4"_s
                        .arg(itemLine[6])
                        .arg(*k)
                        .arg(TaraDocumento::MinLivelli)
                        .arg(TaraDocumento::MaxLivelli));
    if (*n < TaraDocumento::MinRepliche || *n > TaraDocumento::MaxRepliche)
        return fail(u"il numero di dati per gruppo alla riga %1 è %2: deve essere compreso tra "
                    u"%3 e %4"_s
                        .arg(itemLine[5])
                        .arg(*n)
                        .arg(TaraDocumento::MinRepliche)
                        .arg(TaraDocumento::MaxRepliche));
    doc.k = *k;
    doc.n = *n;
    if (*campi != doc.k + 1)
        return fail(u"i campi per riga (%1) non corrispondono ai %2 gruppi"_s.arg(*campi).arg(doc.k));

    // The concentrations.
    if (righe.fine())
        return fail(DocumentoIncompleto(righe.numero()));
    line = righe.numero();
    text = righe.leggi();
    const std::optional<int> nConc = InteroDocumento(text.section(u',', 0, 0));
    if (!nConc)
        return fail(RigaNonIntera(line, text));
    if (*nConc != doc.k)
        return fail(u"il numero di concentrazioni alla riga %1 (%2) non corrisponde ai %3 gruppi"_s
                        .arg(line)
                        .arg(*nConc)
                        .arg(doc.k));
    doc.conc.assign(std::size_t(doc.k), Nessuno);
    for (int j = 0; j < doc.k; ++j) {
        if (righe.fine())
            return fail(DocumentoIncompleto(righe.numero()));
        line = righe.numero();
        const QString field = righe.leggi().section(u',', 0, 0).trimmed();
        if (field.isEmpty())
            continue;
        const std::optional<double> v = NumeroDocumentoConSegno(field);
        if (!v)
            return fail(u"la concentrazione %1 alla riga %2 (\"%3\") non è un numero valido"_s
                            .arg(j + 1)
                            .arg(line)
                            .arg(field));
        doc.conc[std::size_t(j)] = *v;
    }

    // The data lines: the label, then one response per level.
    doc.dati.assign(std::size_t(doc.k) * std::size_t(doc.n), 0.0);
    for (int i = 0; i < doc.n; ++i) {
        if (righe.fine())
            return fail(DocumentoIncompleto(righe.numero()));
        line = righe.numero();
        const QStringList fields = righe.leggi().split(u',');
        if (fields.size() != doc.k + 1)
            return fail(u"la riga %1 dei dati ha %2 campi invece di %3"_s.arg(line)
                            .arg(fields.size())
                            .arg(doc.k + 1));
        for (int j = 0; j < doc.k; ++j) {
            const QString field = fields.at(j + 1).trimmed();
            if (field.isEmpty())
                continue;
            const std::optional<double> v = NumeroDocumentoConSegno(field);
            if (!v)
                return fail(u"la risposta %1 del gruppo %2 alla riga %3 (\"%4\") non è un numero "
                            u"valido"_s
                                .arg(i + 1)
                                .arg(j + 1)
                                .arg(line)
                                .arg(field));
            doc.dati[std::size_t(i) * std::size_t(doc.k) + std::size_t(j)] = *v;
        }
    }
    return result;
}

EsitoFile WriTaraDocument(const QString &fileName, const TaraDocumento &doc)
{
    return ScriviFileDocumento(fileName, ScriviDocumentoTara(doc));
}

LetturaTara ReadTaraDocument(const QString &fileName)
{
    QByteArray bytes;
    LetturaTara result;
    result.esito = LeggiFileDocumento(fileName, bytes);
    if (!result.esito.riuscito())
        return result;
    // A calibration document holds a few kilobytes; anything far larger is not one.
    if (bytes.size() > 1024 * 1024)
        return LetturaTara{TaraDocumento(), {u"il file è troppo grande per un documento Taratura"_s}, false};
    return LeggiDocumentoTara(bytes);
}
