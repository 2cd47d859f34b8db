#include "validation/specificity/SpecDocument.h"

#include "frame/Define.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Nil = u"NIL"_s;
const QString CellaNil = u"NIL      "_s;
constexpr int CampiRiga = 3;   // the row label and the two groups
constexpr int VociSpec = 9;    // the description items after the fields line

QString valore(const std::optional<double> &v, const QString &pattern)
{
    return v ? NumeroPerDocumento(*v, pattern) : CellaNil;
}

} // namespace

QByteArray ScriviDocumentoSpec(const DocumentoSpec &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    w.riga(define().NomeProgramma);
    w.riga(QString::number(doc.interi));
    w.riga(QString::number(doc.decimali));
    w.riga(QString::number(CampiRiga));
    ScriviIntestazione(w, doc.intestazione);  // items 1 to 5, the unit and item 5 empty
    w.riga(QString::number(doc.nA));
    w.riga(QString());                         // item 7
    w.riga(QString());                         // item 8, reserved
    w.riga(QString::number(doc.nB));
    const qsizetype righe = std::max(doc.colA.size(), doc.colB.size());
    for (qsizetype i = 0; i < righe; ++i) {
        const QString label = i == 0 ? u" 1"_s : QString::number(i + 1);
        w.riga(label + u","_s + valore(doc.colA.value(i), pattern) + u","_s
               + valore(doc.colB.value(i), pattern));
    }
    return w.dati();
}

LetturaSpec LeggiDocumentoSpec(const QByteArray &bytes)
{
    LetturaSpec result;
    DocumentoSpec &doc = result.documento;
    const auto fail = [&result](const QString &reason) {
        result.documento = DocumentoSpec();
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
        return fail(inizio.riga == 1 ? u"il file non è un documento Specificità"_s
                                     : RigaNonIntera(inizio.riga, inizio.testo));
    if (*campi != CampiRiga)
        return fail(u"la riga %1 indica %2 campi per riga dei dati invece di %3"_s.arg(inizio.riga)
                        .arg(*campi)
                        .arg(CampiRiga));

    QStringList items;
    QList<int> itemLine;
    if (const EsitoFile esito = LeggiVoci(righe, VociSpec, items, itemLine); !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione = IntestazioneDaVoci(items);
    doc.intestazione.unita.clear();
    const auto dimensione = [&](int item, const QString &gruppo, int &n) -> QString {
        const std::optional<int> v = ConteggioDocumento(items[item]);
        if (!v)
            return u"la riga %1 (\"%2\") non contiene il numero dei risultati del gruppo %3"_s
                .arg(itemLine[item])
                .arg(items[item].trimmed(), gruppo);
        if (*v < DocumentoSpec::MinGruppoDocumento || *v > DocumentoSpec::MaxGruppo)
            return u"il numero dei risultati del gruppo %1 (%2, riga %3) deve essere compreso "
                   u"tra %4 e %5"_s.arg(gruppo)
                .arg(*v)
                .arg(itemLine[item])
                .arg(DocumentoSpec::MinGruppoDocumento)
                .arg(DocumentoSpec::MaxGruppo);
        n = *v;
        return {};
    };
    if (const QString e = dimensione(5, u"A"_s, doc.nA); !e.isEmpty())
        return fail(e);
    if (const QString e = dimensione(8, u"B"_s, doc.nB); !e.isEmpty())
        return fail(e);

    // The data lines: label (ignored), group A, group B; values below a group's size are not
    // taken, as the grid keeps those cells empty.
    const int n = std::max(doc.nA, doc.nB);
    for (int row = 1; row <= n; ++row) {
        if (righe.fine())
            return fail(u"il documento è incompleto: contiene %1 righe di dati delle %2 attese"_s
                            .arg(row - 1)
                            .arg(n));
        const int line = righe.numero();
        const QString text = righe.leggi();
        const QStringList fields = text.split(u',');
        if (fields.size() != CampiRiga)
            return fail(u"la riga %1 (\"%2\") deve contenere %3 campi separati da virgole"_s
                            .arg(line)
                            .arg(text.trimmed())
                            .arg(CampiRiga));
        std::optional<double> cella[2];
        for (int g = 0; g < 2; ++g) {
            const QString field = fields.at(g + 1).trimmed();
            if (field == Nil)
                continue;
            cella[g] = NumeroDocumento(field);
            if (!cella[g])
                return fail(u"il valore del gruppo %1 alla riga %2 (\"%3\") non è un numero "
                            u"valido"_s.arg(g == 0 ? u"A"_s : u"B"_s)
                                .arg(line)
                                .arg(field));
        }
        doc.colA.append(row <= doc.nA ? cella[0] : std::nullopt);
        doc.colB.append(row <= doc.nB ? cella[1] : std::nullopt);
    }
    return result;
}

EsitoFile WriSpecDocument(const QString &fileName, const DocumentoSpec &doc, const QString &pattern)
{
    return ScriviFileDocumento(fileName, ScriviDocumentoSpec(doc, pattern));
}

LetturaSpec ReadSpecDocument(const QString &fileName)
{
    QByteArray bytes;
    LetturaSpec result;
    result.esito = LeggiFileDocumento(fileName, bytes);
    if (!result.esito.riuscito())
        return result;
    return LeggiDocumentoSpec(bytes);
}
