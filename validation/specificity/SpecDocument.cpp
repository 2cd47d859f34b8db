/*
 * Writes and reads the text of a specificity document. modello describes the document kind for
 * both directions. ScriviDocumentoSpec writes the opening, the two sizes with two blank items
 * between them, and one line per grid row. leggiCorpo reads those same items back after
 * LeggiDocumento has handled the opening, so writer and reader must keep the same order.
 */
#include "validation/specificity/SpecDocument.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int CampiRiga = 3;   // the row label and the two groups

const ModelloDocumento &modello()
{
    static const ModelloDocumento m{
        .tipo = u"un documento Specificità"_s,
        .senzaUnita = true,
        .campi = CampiRiga,
        .campiErrati = u"la riga %1 indica %2 campi per riga dei dati invece di %3"_s};
    return m;
}

// The two sizes with the items between them, each a whole line, then the data lines: label
// (ignored), group A, group B; values below a group's size are not taken, as the grid keeps
// those cells empty.
EsitoFile leggiCorpo(RigheLette &righe, const AperturaDocumento &, DocumentoSpec &doc)
{
    QString ignorata;
    const auto dimensione = [&righe](const QString &gruppo, int &n) {
        return righe.conteggio(u"il numero dei risultati del gruppo "_s + gruppo,
                               DocumentoSpec::MinGruppoDocumento, DocumentoSpec::MaxGruppo, n);
    };
    // A braced list evaluates its elements left to right, so the four lines are consumed in file
    // order. All four are read before any result is checked, and the first failure in that order
    // is returned.
    for (const EsitoFile &esito : {dimensione(u"A"_s, doc.nA), righe.riga(ignorata),
                                   righe.riga(ignorata), dimensione(u"B"_s, doc.nB)}) {
        if (!esito.riuscito())
            return esito;
    }

    const RegoleCella regole{.conSegno = false, .nil = true, .vuota = false};
    const int n = std::max(doc.nA, doc.nB);
    for (int row = 1; row <= n; ++row) {
        if (righe.fine())
            return {DatiIncompleti(righe.numero(), row - 1, n, u"righe di dati"_s)};
        QList<std::optional<double>> cella;
        const auto nome = [row](int g) {
            return u"il risultato %1 del gruppo %2"_s.arg(row).arg(g == 1 ? u"A" : u"B");
        };
        if (const EsitoFile esito = LeggiRigaDati(righe, CampiRiga - 1, regole, nome, cella);
            !esito.riuscito())
            return esito;
        // A value beyond a group's size is stored as empty whatever the file holds: with nA 3 and
        // nB 5, rows 4 and 5 of column A stay empty.
        doc.colA.append(row <= doc.nA ? cella.at(0) : std::nullopt);
        doc.colB.append(row <= doc.nB ? cella.at(1) : std::nullopt);
    }
    return {};
}

} // namespace

QByteArray ScriviDocumentoSpec(const DocumentoSpec &doc, const QString &pattern)
{
    ScrittoreDocumento w = ScriviAperturaTest(doc, modello(), CampiRiga);  // item 5 empty
    w.riga(QString::number(doc.nA));
    w.riga(QString());                         // item 7
    w.riga(QString());                         // item 8, reserved
    w.riga(QString::number(doc.nB));
    // QList::value gives an empty optional past a column's end, and that is written as CampoNil,
    // so the shorter column ends in NIL cells.
    const qsizetype righe = std::max(doc.colA.size(), doc.colB.size());
    for (qsizetype i = 0; i < righe; ++i)
        ScriviRigaDati(w, int(i) + 1, {doc.colA.value(i), doc.colB.value(i)}, pattern, CampoNil);
    return w.dati();
}

LetturaSpec LeggiDocumentoSpec(const QByteArray &bytes)
{
    return LeggiDocumento(bytes, modello(), &leggiCorpo);
}

LetturaSpec ReadSpecDocument(const QString &fileName)
{
    return LeggiDocumentoDaFile(fileName, &LeggiDocumentoSpec);
}
