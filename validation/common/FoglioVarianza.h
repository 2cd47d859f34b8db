#pragma once

#include "platform/grid/SpreadGrid.h"
#include "validation/common/DescrizioneRisultati.h"

#include <QList>

// The read-only analysis-of-variance sheet of the test windows, laid out from its description
// (FoglioVarianzaRisultati): six columns, row 1 the headings "Variazione", "Devianza", "GdL",
// "Varianza", "F", "Ft", column 1 the captions of the sources of variation (the window's, the
// last one the totals), the values from cell (2, 2).
// Cells are addressed as the grid does: column, row, from 1.
//
// The error row (the one before the totals) has no F and no Ft, the totals row no variance,
// F or Ft: those cells read as empty grey cells (text and background in the button colour)
// and take no text. With the usual three sources (a treatment, the error, the totals) the sheet
// has 6 × 4 cells and the grey ones are (5..6, 3) and (4..6, 4).
//
//     SprLinearita = new FoglioVarianza(DescrizioneAccu().fogli.at(0), frame);
//     SprLinearita->azzera();                            // a new document: "0" in every value cell
//     SprLinearita->impostaCella(2, 2, FormattaNumero(ss, FormatoNumeri));
class FoglioVarianza : public SpreadGrid
{
    Q_OBJECT
public:
    // The sheet the description names: its object name, headings, row captions, widths and
    // grey cells.
    FoglioVarianza(const FoglioRisultati &foglio, QWidget *parent);

    // Value cells of the even columns white, of the odd ones light grey, as the calibration
    // sheet shows them; off by default (the cells keep the grid's background).
    void impostaColoriAlterni(bool on);

    // True for a cell that takes a value: a cell of the description's rows and columns that is
    // not grey.
    bool cellaValore(int col, int row) const;
    // Writes the text of a value cell; a heading, caption or grey cell is left as it is.
    void impostaCella(int col, int row, const QString &text);
    // "0" in every value cell: the sheet of a new document.
    void azzera();

private:
    void coloraCelle();
    void adattaLarghezza();

    bool m_coloriAlterni = false;
    QList<QList<bool>> m_celleValore;   // by row and value column, from (2, 2)
};
