/*
 * Builds and fills the read-only variance sheet from its description. The constructor sizes the
 * columns, writes the headings and row captions, and records in m_celleValore which cells take a
 * value; it then fixes the height to the rows and paints the grey cells. impostaCella and azzera
 * write only the cells marked in that record, and coloraCelle repaints from the same record when
 * alternating colours are switched. The sheet's width follows its columns through adattaLarghezza,
 * which runs again on every column resize.
 */
#include "validation/common/FoglioVarianza.h"

#include "validation/common/LarghezzaColonne.h"

#include <QHeaderView>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QColor GrigioChiaro(230, 230, 230);

} // namespace

FoglioVarianza::FoglioVarianza(const FoglioRisultati &foglio, QWidget *parent) : SpreadGrid(parent)
{
    setObjectName(foglio.nome);
    setReadOnly(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMaxCols(int(foglio.colonne.size()));

    // Widths in characters of the sheet's font, rounded up.
    const int carattere = fontMetrics().horizontalAdvance(u'0');
    // Each width is the description's character count times the advance of a digit, rounded up,
    // plus 6 pixels; for example, 7.5 characters with a 7-pixel digit give ceil(52.5) + 6 = 59
    // pixels.
    for (qsizetype c = 0; c < foglio.colonne.size(); ++c)
        setColumnWidth(int(c), int(std::ceil(foglio.colonne.at(c).caratteri * carattere)) + 6);
    adattaLarghezza();
    // A value wider than its column widens it, and the sheet with it.
    AllargaColonneAlContenuto(this);
    // Any later column resize, whether from content or from the user, refits the sheet's width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FoglioVarianza::adattaLarghezza);

    // One heading row, plus one row for each row of the description.
    setMaxRows(1 + int(foglio.righe.size()));
    QFont grassetto = font();
    grassetto.setBold(true);
    for (qsizetype c = 0; c < foglio.colonne.size(); ++c) {
        // setCellText counts column and row from 1, while item() counts row and column from 0, so
        // heading c goes to grid column c + 1 of row 1, which is item(0, c).
        setCellText(int(c) + 1, 1, foglio.colonne.at(c).titolo);
        item(0, int(c))->setFont(grassetto);
    }
    for (qsizetype r = 0; r < foglio.righe.size(); ++r) {
        const RigaFoglio &riga = foglio.righe.at(r);
        setCellText(1, int(r) + 2, riga.titolo);
        QList<bool> valori;
        // Flag 0 of each row stands for grid column 2, which matches the col - 2 offset in
        // cellaValore.
        for (const CellaFoglio &cella : riga.celle)
            valori.append(!cella.grigia());
        m_celleValore.append(valori);
    }
    // The height is every row at the first row's height plus the frame, which is why there are no
    // scroll bars.
    setFixedHeight(MaxRows() * rowHeight(0) + 2 * frameWidth());
    coloraCelle();
    clearSelection();
    setCurrentCell(-1, -1);
}

void FoglioVarianza::impostaColoriAlterni(bool on)
{
    m_coloriAlterni = on;
    coloraCelle();
}

bool FoglioVarianza::cellaValore(int col, int row) const
{
    // value() on an index out of range gives an empty row or false, so headings, captions and
    // cells beyond the description read as non-value cells; for example, (1, 3) looks up column
    // index -1 and gives false.
    return m_celleValore.value(row - 2).value(col - 2, false);
}

void FoglioVarianza::impostaCella(int col, int row, const QString &text)
{
    if (!cellaValore(col, row))
        return;
    // A verdict centred with blanks ("S", "NS") shows centred; every other value right-aligned.
    const bool centrato = !text.trimmed().isEmpty() && text.startsWith(u' ') && text.endsWith(u' ');
    setCellText(col, row, text);
    if (QTableWidgetItem *cella = item(row - 1, col - 1))
        cella->setTextAlignment(centrato ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (m_coloriAlterni) {
        if (QTableWidgetItem *cella = item(row - 1, col - 1))
            cella->setBackground(col % 2 == 0 ? QColor(Qt::white) : GrigioChiaro);
    }
}

void FoglioVarianza::azzera()
{
    // Updates are held off during the fill so the sheet repaints once.
    setUpdatesEnabled(false);
    for (int row = 2; row <= MaxRows(); ++row) {
        for (int col = 2; col <= MaxCols(); ++col)
            impostaCella(col, row, u"0"_s);
    }
    setUpdatesEnabled(true);
}

// The sheet as wide as its columns; one whose width was fixed keeps it fixed at the new width.
void FoglioVarianza::adattaLarghezza()
{
    int larghezza = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        larghezza += columnWidth(c);
    // A maximum width below QWIDGETSIZE_MAX means the width was fixed; the maximum is then raised
    // with the minimum so it never falls below it.
    const bool fissa = maximumWidth() < QWIDGETSIZE_MAX;
    setMinimumWidth(larghezza);
    if (fissa)
        setMaximumWidth(larghezza);
}

// The grey cells in the button colour, so that they read as empty; the value cells in theirs.
void FoglioVarianza::coloraCelle()
{
    const QColor faccia = palette().color(QPalette::Button);
    for (int row = 2; row <= MaxRows(); ++row) {
        for (int col = 2; col <= MaxCols(); ++col) {
            QTableWidgetItem *cella = item(row - 1, col - 1);
            if (cellaValore(col, row)) {
                if (cella && m_coloriAlterni)
                    cella->setBackground(col % 2 == 0 ? QColor(Qt::white) : GrigioChiaro);
                continue;
            }
            // A grey cell may have no item yet, so one is created so it can be painted.
            if (!cella) {
                cella = new QTableWidgetItem;
                setItem(row - 1, col - 1, cella);
            }
            cella->setText(QString());
            cella->setBackground(faccia);
            // The text colour matches the background, and with only the enabled flag the cell
            // cannot be selected or edited.
            cella->setForeground(faccia);
            cella->setFlags(Qt::ItemIsEnabled);
        }
    }
}
