#include "validation/common/FoglioVarianza.h"

#include "validation/common/LarghezzaColonne.h"

#include <QHeaderView>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QColor GrigioChiaro(230, 230, 230);

} // namespace

FoglioVarianza::FoglioVarianza(QWidget *parent, const QStringList &titoliRighe) : SpreadGrid(parent)
{
    setObjectName(u"SprLinearita"_s);
    setReadOnly(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMaxCols(6);

    impostaLarghezze({10.5, 22.25, 4.75, 22.25, 18.25, 14.62});
    // A value wider than its column widens it, and the sheet with it.
    AllargaColonneAlContenuto(this);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FoglioVarianza::adattaLarghezza);

    const QStringList titoli = {u"Variazione"_s, u"Devianza"_s, u"GdL"_s, u"Varianza"_s,
                                u"F"_s, u"Ft"_s};
    setMaxRows(1);
    for (int c = 1; c <= 6; ++c)
        impostaTitoloColonna(c, titoli.at(c - 1));
    impostaTitoliRighe(titoliRighe);
}

FoglioVarianza::FoglioVarianza(const FoglioRisultati &foglio, QWidget *parent)
    : FoglioVarianza(parent, [&foglio] {
          QStringList titoli;
          for (const RigaFoglio &riga : foglio.righe)
              titoli.append(riga.titolo);
          return titoli;
      }())
{
    setObjectName(foglio.nome);
    QList<double> caratteri;
    for (qsizetype c = 0; c < foglio.colonne.size(); ++c) {
        impostaTitoloColonna(int(c) + 1, foglio.colonne.at(c).titolo);
        caratteri.append(foglio.colonne.at(c).caratteri);
    }
    impostaLarghezze(caratteri);
}

void FoglioVarianza::impostaLarghezze(const QList<double> &caratteri)
{
    const int carattere = fontMetrics().horizontalAdvance(u'0');
    for (int c = 0; c < caratteri.size() && c < columnCount(); ++c)
        setColumnWidth(c, int(std::ceil(caratteri.at(c) * carattere)) + 6);
    adattaLarghezza();
}

void FoglioVarianza::impostaTitoliRighe(const QStringList &titoli)
{
    setMaxRows(1 + int(titoli.size()));
    for (int row = 2; row <= MaxRows(); ++row) {
        for (int col = 2; col <= 6; ++col)
            delete takeItem(row - 1, col - 1);
    }
    for (int row = 2; row <= MaxRows(); ++row)
        setCellText(1, row, titoli.at(row - 2));
    setFixedHeight(MaxRows() * rowHeight(0) + 2 * frameWidth());
    coloraCelle();
    clearSelection();
    setCurrentCell(-1, -1);
}

void FoglioVarianza::impostaTitoloColonna(int col, const QString &titolo)
{
    setCellText(col, 1, titolo);
    QFont grassetto = font();
    grassetto.setBold(true);
    item(0, col - 1)->setFont(grassetto);
}

void FoglioVarianza::impostaColoriAlterni(bool on)
{
    m_coloriAlterni = on;
    coloraCelle();
}

bool FoglioVarianza::cellaValore(int col, int row) const
{
    const int totali = MaxRows();
    if (col < 2 || col > 6 || row < 2 || row > totali)
        return false;
    return !(row == totali - 1 && col >= 5) && !(row == totali && col >= 4);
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
    setUpdatesEnabled(false);
    for (int row = 2; row <= MaxRows(); ++row) {
        for (int col = 2; col <= 6; ++col)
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
        for (int col = 2; col <= 6; ++col) {
            QTableWidgetItem *cella = item(row - 1, col - 1);
            if (cellaValore(col, row)) {
                if (cella && m_coloriAlterni)
                    cella->setBackground(col % 2 == 0 ? QColor(Qt::white) : GrigioChiaro);
                continue;
            }
            if (!cella) {
                cella = new QTableWidgetItem;
                setItem(row - 1, col - 1, cella);
            }
            cella->setText(QString());
            cella->setBackground(faccia);
            cella->setForeground(faccia);
            cella->setFlags(Qt::ItemIsEnabled);
        }
    }
}
