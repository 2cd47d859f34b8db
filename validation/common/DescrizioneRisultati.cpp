/*
 * Builds and reads the descriptions of a test's results: FoglioVarianzaRisultati lays out an
 * analysis-of-variance sheet whose cells carry staged field names, and the DescrizioneRisultati
 * methods walk the sheets to list value keys and record fields. A cell with no field is grey, and
 * every walk here skips it, so the key list, the field list and the text maps of TestiFoglio and
 * TestiFoglioUguali cover the same cells.
 */
#include "validation/common/DescrizioneRisultati.h"

using namespace Qt::Literals::StringLiterals;

EsitoCalcolo EsitoCalcolo::cellaVuota(const QString &valore, bool femminile, int colonna, int riga,
                                      int griglia)
{
    // Example: valore "La misura 2" with femminile true gives "La misura 2 è vuota o non contiene
    // un numero." followed by the request to enter the value.
    return rifiutato(u"%1 è %2 o non contiene un numero.\nInserire il valore e ripetere il calcolo."_s
                         .arg(valore, femminile ? u"vuota"_s : u"vuoto"_s),
                     colonna, riga, griglia);
}

FoglioRisultati FoglioVarianzaRisultati(const QString &nome, const TestoReportRisultato &titolo,
                                        const QList<SorgenteVariazione> &sorgenti,
                                        const QList<int> &larghezzeReport,
                                        const QList<double> &caratteri)
{
    // The usual widths in characters: the caption column, then the five value columns.
    static const QList<double> usuali = {10.5, 22.25, 4.75, 22.25, 18.25, 14.62};
    // Short lists are allowed: value() gives 0 past their end, so later columns get width 0 in the
    // window and on the report.
    const QList<double> &larghezze = caratteri.isEmpty() ? usuali : caratteri;
    FoglioRisultati foglio;
    foglio.nome = nome;
    foglio.titoloReport = titolo;
    const std::array<TestoReportRisultato, 6> testi = {
        TestoReportRisultato{u"LblVariazione"_s, u"Variazione"_s, u"Variation"_s},
        {u"LblDevianza"_s, u"Devianza"_s, u"Deviance"_s},
        {u"LblGdL"_s, u"GdL"_s, u"DF"_s},
        {u"LblVarianza"_s, u"Varianza"_s, u"Variance"_s},
        {u"LblF"_s, u"F"_s, {}},
        {u"LblFt"_s, u"Ft"_s, {}}};
    const std::array<QString, 5> suffissi = {u"DEV"_s, u"GDL"_s, u"VAR"_s, u"F"_s, u"FT"_s};
    // The window's headings are the report's Italian ones.
    for (std::size_t c = 0; c < testi.size(); ++c)
        foglio.colonne.append({testi[c].italiano, larghezze.value(qsizetype(c)), testi[c],
                               larghezzeReport.value(qsizetype(c)),
                               c == 0 ? Qt::AlignLeft : Qt::AlignRight});
    // Index of the error row, the one before the totals; three sources give 1. With fewer than two
    // sources it is negative, and every row then gets two cells.
    const qsizetype errore = sorgenti.size() - 2;
    for (qsizetype r = 0; r < sorgenti.size(); ++r) {
        const SorgenteVariazione &s = sorgenti.at(r);
        // Cells with a field per row: 5 above the error row, 3 (deviance, DF, variance) on it, 2
        // (deviance, DF) on the totals; the rest are grey. Prefix "TRALIV" gives "TRALIVDEV"
        // through "TRALIVFT".
        const std::size_t scritte = r < errore ? 5 : r == errore ? 3 : 2;
        RigaFoglio riga{s.titolo, s.testoReport, {}};
        for (std::size_t c = 0; c < suffissi.size(); ++c) {
            const QString campo = c < scritte ? s.prefisso + suffissi[c] : QString();
            // The field is also the cell's key, so a grey cell has an empty key as well.
            riga.celle.append({campo, campo});
        }
        foglio.righe.append(riga);
    }
    return foglio;
}

QList<CellaFoglio> DescrizioneRisultati::celleValore() const
{
    QList<CellaFoglio> celle;
    for (const FoglioRisultati &foglio : fogli) {
        for (const RigaFoglio &riga : foglio.righe) {
            for (const CellaFoglio &cella : riga.celle) {
                if (!cella.grigia())
                    celle.append(cella);
            }
        }
    }
    return celle;
}

QStringList DescrizioneRisultati::nomiValori() const
{
    QStringList nomi;
    for (const CellaFoglio &cella : celleValore())
        nomi.append(cella.nome);
    // The sheet keys come before the row keys, the reverse of the order campiRisultati stages them
    // in.
    return nomi + NomiRighe(righe);
}

QStringList DescrizioneRisultati::campiRisultati() const
{
    // Staging order: header fields, the unit with conUnita, altriCampi, the row fields, the
    // sheets' cell fields, and the conclusions last.
    QStringList campi = {u"METODO"_s, u"ANALITA"_s, u"CAMPIONE"_s};
    if (conUnita)
        campi.append(u"UM"_s);
    campi += altriCampi;
    for (const RigaRisultato &riga : righe)
        campi.append(riga.campo);
    for (const CellaFoglio &cella : celleValore())
        campi.append(cella.campo);
    campi.append(CampoConclusioni.toString());
    return campi;
}

TestiRisultati TestiFoglio(const FoglioRisultati &foglio,
                           std::span<const std::array<QString, 5>> celle)
{
    TestiRisultati testi;
    for (std::size_t r = 0; r < celle.size(); ++r) {
        // celle holds one array of five texts per sheet row from the top; foglio needs at least
        // that many rows, each with at least five cells.
        const QList<CellaFoglio> &riga = foglio.righe.at(qsizetype(r)).celle;
        for (std::size_t c = 0; c < celle[r].size(); ++c) {
            const CellaFoglio &cella = riga.at(qsizetype(c));
            if (!cella.grigia())
                testi.insert(cella.nome, celle[r][c]);
        }
    }
    return testi;
}

TestiRisultati TestiFoglioUguali(const FoglioRisultati &foglio, const QString &testo)
{
    TestiRisultati testi;
    for (const RigaFoglio &riga : foglio.righe) {
        for (const CellaFoglio &cella : riga.celle) {
            if (!cella.grigia())
                testi.insert(cella.nome, testo);
        }
    }
    return testi;
}
