/*
 * Turns a results description and the texts of the last calculation into what a print command
 * stages, and builds the report-definition blocks that print those fields. The staging side fills
 * one results record in a fixed order: heading fields, the window's other fields, row texts, sheet
 * cell texts, then the conclusion. Its data rows are passed through as given. The report side
 * reads the same field names from the rows, sheet columns and cells, so a field staged here and
 * printed there stays matched through the shared TabellaRisultati and FoglioRisultati.
 */
#include "validation/common/ReportRisultati.h"

using namespace Qt::Literals::StringLiterals;

// ---- What the print command stages

ReportStaging StagingRisultati(const DescrizioneRisultati &descrizione,
                               const Intestazione &intestazione, const CampiStaging &altri,
                               const TestiRisultati &testi, const QString &conclusione,
                               const QList<CampiStaging> &righe)
{
    ReportStaging staging;
    staging.TabellaRisultati = descrizione.tabella;
    staging.TabellaDati = descrizione.tabellaDati;
    CampiStaging &campi = staging.Risultati;
    // Assigning replaces anything the record held, so the heading fields always open the record
    // and everything after is appended.
    campi = CampiDescrizione(intestazione, descrizione.conUnita);
    for (const auto &campo : altri) {
        // A field outside altriCampi stops the program here when asserts are on; with asserts off,
        // the check below drops it without staging it.
        Q_ASSERT(descrizione.altriCampi.contains(campo.first));
        if (descrizione.altriCampi.contains(campo.first))
            campi.append(campo);
    }
    campi += CampiRisultati(descrizione.righe, testi);
    // Each sheet cell stages the text keyed by its name, so a cell and a row that share a name
    // print the same text.
    for (const CellaFoglio &cella : descrizione.celleValore())
        campi.append({cella.campo, TestoStaging(testi.value(cella.nome))});
    // The conclusion is staged last, into the same field BloccoConclusioniReport prints.
    campi.append({CampoConclusioni.toString(), TestoStaging(conclusione)});
    staging.Righe = righe;
    return staging;
}

CampiStaging CampiRisultati(const TabellaRisultati &righe, const TestiRisultati &testi)
{
    CampiStaging campi;
    for (const RigaRisultato &riga : righe)
        campi.append({riga.campo, TestoStaging(testi.value(riga.nome))});
    return campi;
}

QList<CampiStaging> RigheColonna(const QStringList &celle, const QString &campo)
{
    QList<CampiStaging> righe;
    for (const QString &cella : celle)
        righe.append({{campo, TestoStaging(cella)}});
    return righe;
}

// ---- The blocks of the report definition

QList<ReportFieldsBlock::Row> RigheReport(const TabellaRisultati &righe)
{
    QList<ReportFieldsBlock::Row> rows;
    for (const RigaRisultato &riga : righe)
        rows.append({riga.testoReport.nome, riga.campo});
    return rows;
}

QList<ReportText> TestiReport(const TabellaRisultati &righe)
{
    QList<ReportText> texts;
    for (const RigaRisultato &riga : righe)
        texts.append({riga.testoReport.nome, riga.testoReport.italiano, riga.testoReport.inglese});
    return texts;
}

ReportFieldsBlock BloccoRisultatiReport(const QString &titolo, const TabellaRisultati &righe)
{
    return {titolo, RigheReport(righe), Qt::AlignRight};
}

ReportSheetBlock BloccoFoglioReport(const FoglioRisultati &foglio)
{
    ReportSheetBlock block;
    block.heading = foglio.titoloReport.nome;
    for (const ColonnaFoglio &colonna : foglio.colonne)
        block.columns.append({colonna.testoReport.nome, {}, colonna.larghezzaReport,
                              colonna.allineamentoReport, false});
    for (const RigaFoglio &riga : foglio.righe) {
        QStringList campi;
        for (const CellaFoglio &cella : riga.celle)
            campi.append(cella.campo);
        // Each sheet row lists its cells' record fields in cell order, beside its caption's text
        // object.
        block.rows.append({riga.testoReport.nome, campi});
    }
    return block;
}

QList<ReportText> TestiFoglioReport(const FoglioRisultati &foglio)
{
    QList<ReportText> texts;
    const auto aggiungi = [&texts](const TestoReportRisultato &testo) {
        // Captions with no text object name are skipped, so a sheet without a heading adds no text
        // for it.
        if (!testo.nome.isEmpty())
            texts.append({testo.nome, testo.italiano, testo.inglese});
    };
    aggiungi(foglio.titoloReport);
    for (const ColonnaFoglio &colonna : foglio.colonne)
        aggiungi(colonna.testoReport);
    for (const RigaFoglio &riga : foglio.righe)
        aggiungi(riga.testoReport);
    return texts;
}

ReportMemoBlock BloccoConclusioniReport()
{
    return {u"LblConclusioni"_s, CampoConclusioni.toString()};
}
