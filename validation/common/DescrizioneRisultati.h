#pragma once

#include "validation/common/RigheRisultato.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <span>

// The results of a test described once: the rows of single results, the sheets of tabular
// ones, and the fields every results record ends with. The window binds its labels and sheets
// from it, the print command stages the record from it, the report prints its blocks from it.

// The staged field of the conclusions, in every results record.
inline constexpr QStringView CampoConclusioni = u"CONCLUSIONI";

// A cell of a results sheet: the key of its text (and, in a sheet of labels, the label's
// object name) and its staged field. A cell without a field is grey: it takes no text.
struct CellaFoglio {
    QString nome;
    QString campo;
    bool grigia() const { return campo.isEmpty(); }
};

// A column of a results sheet: its heading in the window, its width there in characters of
// the sheet's font (0: as the layout gives it), its heading on the report, and its width
// (twips) and alignment there.
struct ColonnaFoglio {
    QString titolo;
    double caratteri = 0;
    TestoReportRisultato testoReport;
    int larghezzaReport = 0;
    Qt::Alignment allineamentoReport = Qt::AlignRight;
};

// A row of a results sheet: its caption in the window and on the report, then one cell per
// value column.
struct RigaFoglio {
    QString titolo;
    TestoReportRisultato testoReport;
    QList<CellaFoglio> celle;
};

// A table of results: an analysis-of-variance sheet, or the two groups side by side. The
// first column holds the row captions.
struct FoglioRisultati {
    QString nome;                      // the sheet's object name in the window
    TestoReportRisultato titoloReport; // the heading over it on the report (nome empty: none)
    QList<ColonnaFoglio> colonne;
    QList<RigaFoglio> righe;
};

// The analysis-of-variance sheet of a test: "Variazione", "Devianza", "GdL", "Varianza", "F",
// "Ft" over the sources of variation (the last two the error and the totals). Each staged field
// is the row's prefix and the column's suffix ("TRALIV" + "DEV"); the error row has no F and
// Ft, the totals row no variance, F or Ft.
struct SorgenteVariazione {
    QString titolo;                    // "Tra livelli"
    TestoReportRisultato testoReport;  // "LblTraLivelli"
    QString prefisso;                  // "TRALIV", "TRA_"
};
// titolo: the heading over the sheet on the report; caratteri: the window's column widths,
// the usual ones when empty.
FoglioRisultati FoglioVarianzaRisultati(const QString &nome, const TestoReportRisultato &titolo,
                                        const QList<SorgenteVariazione> &sorgenti,
                                        const QList<int> &larghezzeReport,
                                        const QList<double> &caratteri = {});

struct DescrizioneRisultati {
    QString tabella;          // the results record's table: "Prec"
    QString tabellaDati;      // the data rows' table: "PrecTabella"
    bool conUnita = true;     // the description has the unit (UM)
    TabellaRisultati righe;
    QList<FoglioRisultati> fogli;
    // The other fields the window stages in the results record (counts such as NDET, the
    // particular texts of its report), and the fields of its data rows.
    QStringList altriCampi;
    QStringList campiDati;

    // The cells of the sheets that take a value, sheet by sheet and row by row.
    QList<CellaFoglio> celleValore() const;
    // The keys of every value: the sheets' cells, then the rows.
    QStringList nomiValori() const;
    // Every field of the results record, in the order they are staged.
    QStringList campiRisultati() const;
};

// The outcome of a calculation: the texts to show by key (rows and sheet cells) and the
// conclusions, or why it stopped. A calculation that stops shows the results of a new
// document; the window shows the message of a refusal or of a break.
struct EsitoCalcolo {
    enum class Stato {
        Calcolato,   // the texts and conclusions below are the new results
        Fermato,     // nothing to calculate, or nothing to say
        Rifiutato,   // the data cannot be calculated: messaggio says why
        Interrotto,  // the calculation broke off on an error: messaggio under titolo
    };
    Stato stato = Stato::Calcolato;
    QString titolo;
    QString messaggio;
    // The cell the user must mend (riga 0: none): the data grid griglia, from 0.
    int griglia = 0;
    int colonna = 0;
    int riga = 0;
    TestiRisultati testi;
    std::array<QString, 2> conclusioni;   // Italian, English

    static EsitoCalcolo fermato()
    {
        EsitoCalcolo esito;
        esito.stato = Stato::Fermato;
        return esito;
    }
    static EsitoCalcolo rifiutato(const QString &messaggio, int colonna = 0, int riga = 0,
                                  int griglia = 0)
    {
        EsitoCalcolo esito;
        esito.stato = Stato::Rifiutato;
        esito.messaggio = messaggio;
        esito.griglia = griglia;
        esito.colonna = colonna;
        esito.riga = riga;
        return esito;
    }
    // A break the window signals as an error: two beeps and a critical message.
    static EsitoCalcolo interrotto(const QString &titolo, const QString &messaggio)
    {
        EsitoCalcolo esito;
        esito.stato = Stato::Interrotto;
        esito.titolo = titolo;
        esito.messaggio = messaggio;
        return esito;
    }
    // The refusal of a cell that is empty or holds no number, in every window's one wording:
    // valore names it ("Il risultato 3", "La misura 2": femminile) and the message asks for it.
    static EsitoCalcolo cellaVuota(const QString &valore, bool femminile, int colonna, int riga,
                                   int griglia = 0);
};

// The texts of an analysis-of-variance sheet by cell key, from its texts by row and column;
// the grey cells take none.
TestiRisultati TestiFoglio(const FoglioRisultati &foglio,
                           std::span<const std::array<QString, 5>> celle);
// The same text in every cell of a sheet that takes a value.
TestiRisultati TestiFoglioUguali(const FoglioRisultati &foglio, const QString &testo);
