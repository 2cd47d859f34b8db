#pragma once

#include "platform/grid/SpreadGrid.h"
#include "validation/common/DescrizioneRisultati.h"

#include <QStringList>

// The read-only analysis-of-variance sheet of the test windows: six columns, row 1 the
// headings "Variazione", "Devianza", "GdL", "Varianza", "F", "Ft", column 1 the captions of
// the sources of variation (the window's, the last one the totals), the values from cell (2, 2).
// Cells are addressed as the grid does: column, row, from 1.
//
// The error row (the one before the totals) has no F and no Ft, the totals row no variance,
// F or Ft: those cells read as empty grey cells (text and background in the button colour)
// and take no text. With the usual three sources (a treatment, the error, the totals) the sheet
// has 6 × 4 cells and the grey ones are (5..6, 3) and (4..6, 4).
//
//     SprLinearita = new FoglioVarianza(frame, {u"Tra livelli"_s, u"Errore"_s, u"Totali"_s});
//     SprLinearita->azzera();                            // a new document: "0" in every value cell
//     SprLinearita->impostaCella(2, 2, FormattaNumero(ss, FormatoNumeri));
class FoglioVarianza : public SpreadGrid
{
    Q_OBJECT
public:
    // The object name is "SprLinearita"; at least two row captions (the error and the totals).
    explicit FoglioVarianza(QWidget *parent, const QStringList &titoliRighe);
    // The sheet the description names: its object name, row captions, headings and widths.
    FoglioVarianza(const FoglioRisultati &foglio, QWidget *parent);

    // The columns' widths in characters of the sheet's font, rounded up; the sheet as wide as
    // its columns.
    void impostaLarghezze(const QList<double> &caratteri);

    // The captions of column 1 from row 2; the sheet takes one row per caption, plus row 1.
    void impostaTitoliRighe(const QStringList &titoli);
    // The heading of column col (1 to 6), for a sheet whose columns read otherwise.
    void impostaTitoloColonna(int col, const QString &titolo);
    // Value cells of the even columns white, of the odd ones light grey, as the calibration
    // sheet shows them; off by default (the cells keep the grid's background).
    void impostaColoriAlterni(bool on);

    // True for a cell that takes a value: columns 2 to 6 of rows 2 onwards, but the grey cells.
    bool cellaValore(int col, int row) const;
    // Writes the text of a value cell; a heading, caption or grey cell is left as it is.
    void impostaCella(int col, int row, const QString &text);
    // "0" in every value cell: the sheet of a new document.
    void azzera();

private:
    void coloraCelle();
    void adattaLarghezza();

    bool m_coloriAlterni = false;
};
