/*
 * Reads and writes the opening every test document shares, and its data lines. LeggiAperturaTest
 * and ScriviAperturaTest mirror each other line for line, with a ModelloDocumento supplying the
 * type's differences, so a type reads and writes only its body.
 */
#include "validation/common/DocumentoBase.h"

using namespace Qt::Literals::StringLiterals;

EsitoFile LeggiAperturaTest(RigheLette &righe, const ModelloDocumento &modello,
                            AperturaDocumento &apertura, DocumentoBase &doc)
{
    if (EsitoFile esito = LeggiAperturaDocumento(righe, modello.tipo, modello.primoCampo, apertura);
        !esito.riuscito())
        return esito;
    apertura.formato(doc.interi, doc.decimali);
    // A model with campi 0 skips this check; otherwise a fields line of 4 against a required 3
    // gives campiErrati filled with the line number, 4 and 3.
    if (modello.campi != 0 && apertura.campi != modello.campi)
        return {modello.campiErrati.arg(apertura.inizio.riga).arg(apertura.campi).arg(modello.campi)};
    if (EsitoFile esito = LeggiIntestazione(righe, doc.intestazione); !esito.riuscito())
        return esito;
    // The unit line is still read, which keeps later lines in step, and is then emptied.
    if (modello.senzaUnita)
        doc.intestazione.unita.clear();
    return {};
}

EsitoFile LeggiRigaDati(RigheLette &righe, int quanti, RegoleCella regole,
                        const std::function<QString(int)> &nome,
                        QList<std::optional<double>> &valori)
{
    QStringList campi;
    // Field 0 is the label, so quanti values need quanti + 1 fields.
    if (EsitoFile esito = righe.campi(quanti + 1, campi); !esito.riuscito())
        return esito;
    valori.resize(quanti);
    for (int v = 1; v <= quanti; ++v) {
        if (EsitoFile esito = righe.cella(campi.at(v), nome(v), regole, valori[v - 1]);
            !esito.riuscito())
            return esito;
    }
    return {};
}

ScrittoreDocumento ScriviAperturaTest(const DocumentoBase &doc, const ModelloDocumento &modello,
                                      int campi)
{
    ScrittoreDocumento w;
    ScriviInizioDocumento(w, doc.interi, doc.decimali, campi);
    // A copy is made, so clearing the unit leaves doc unchanged.
    Intestazione intestazione = doc.intestazione;
    if (modello.senzaUnita)
        intestazione.unita.clear();
    ScriviIntestazione(w, intestazione);
    return w;
}

void ScriviRigaDati(ScrittoreDocumento &w, int riga, const QList<std::optional<double>> &valori,
                    const QString &pattern, QStringView vuota)
{
    // Row 1 is written with a leading blank as " 1"; later rows are "2", "3" and so on.
    QString line = riga == 1 ? u" 1"_s : QString::number(riga);
    for (const std::optional<double> &v : valori)
        line += u',' + (v ? NumeroPerDocumento(*v, pattern) : vuota.toString());
    w.riga(line);
}
