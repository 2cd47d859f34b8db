#include "validation/specificity/SpecDocument.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView CellaNil = u"NIL      ";
constexpr int CampiRiga = 3;   // the row label and the two groups

QString valore(const std::optional<double> &v, const QString &pattern)
{
    return v ? NumeroPerDocumento(*v, pattern) : CellaNil.toString();
}

} // namespace

QByteArray ScriviDocumentoSpec(const DocumentoSpec &doc, const QString &pattern)
{
    ScrittoreDocumento w;
    ScriviInizioDocumento(w, doc.interi, doc.decimali, CampiRiga);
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
    const auto fail = LetturaFallita(result);

    RigheLette righe(RigheDocumento(bytes));
    AperturaDocumento apertura;
    if (const EsitoFile esito = LeggiAperturaDocumento(righe, u"un documento Specificità"_s, false, apertura);
        !esito.riuscito())
        return fail(esito.errore);
    const InizioDocumento &inizio = apertura.inizio;
    apertura.formato(doc.interi, doc.decimali);
    if (apertura.campi != CampiRiga)
        return fail(u"la riga %1 indica %2 campi per riga dei dati invece di %3"_s.arg(inizio.riga)
                        .arg(apertura.campi)
                        .arg(CampiRiga));

    // The description, then the two sizes with the items between them, each a whole line.
    if (const EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return fail(esito.errore);
    doc.intestazione.unita.clear();
    QString ignorata;
    const auto dimensione = [&righe](const QString &gruppo, int &n) {
        return righe.conteggio(u"il numero dei risultati del gruppo "_s + gruppo,
                               DocumentoSpec::MinGruppoDocumento, DocumentoSpec::MaxGruppo, n);
    };
    for (const EsitoFile &esito : {dimensione(u"A"_s, doc.nA), righe.riga(ignorata),
                                   righe.riga(ignorata), dimensione(u"B"_s, doc.nB)}) {
        if (!esito.riuscito())
            return fail(esito.errore);
    }

    // The data lines: label (ignored), group A, group B; values below a group's size are not
    // taken, as the grid keeps those cells empty.
    const RegoleCella regole{.conSegno = false, .nil = true, .vuota = false};
    const int n = std::max(doc.nA, doc.nB);
    for (int row = 1; row <= n; ++row) {
        if (righe.fine())
            return fail(DatiIncompleti(righe.numero(), row - 1, n, u"righe di dati"_s));
        QStringList fields;
        if (const EsitoFile esito = righe.campi(CampiRiga, fields); !esito.riuscito())
            return fail(esito.errore);
        std::optional<double> cella[2];
        for (int g = 0; g < 2; ++g) {
            const QString nome = u"il risultato %1 del gruppo %2"_s.arg(row).arg(g == 0 ? u"A" : u"B");
            if (const EsitoFile esito = righe.cella(fields.at(g + 1), nome, regole, cella[g]);
                !esito.riuscito())
                return fail(esito.errore);
        }
        doc.colA.append(row <= doc.nA ? cella[0] : std::nullopt);
        doc.colB.append(row <= doc.nB ? cella[1] : std::nullopt);
    }
    return result;
}

LetturaSpec ReadSpecDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoSpec);
}
