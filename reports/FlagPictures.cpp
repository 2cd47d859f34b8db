/*
 * Paints the two language flags on a new transparent 60 × 41 pixmap for every call, frames them
 * with a one-pixel border and, on request, folds the bottom right corner over the painted flag.
 */
#include "reports/FlagPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Larghezza = 60;
constexpr int Altezza = 41;
constexpr int Piega = 14;

QPixmap nuovaBandiera()
{
    QPixmap pixmap(Larghezza, Altezza);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The bottom right corner folded over the flag: the corner cut away, its flap on the flag.
void piegaAngolo(QPainter &painter)
{
    // With Piega at 14 the points are a (46, 41), b (60, 27), c (60, 41) and d (46, 27). Triangle
    // abc is cleared to transparency; abd, its mirror across the fold line ab, is drawn as the
    // flap.
    const QPointF a(Larghezza - Piega, Altezza);
    const QPointF b(Larghezza, Altezza - Piega);
    const QPointF c(Larghezza, Altezza);
    const QPointF d(Larghezza - Piega, Altezza - Piega);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF{a, b, c});
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(QColor(235, 235, 235));
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.drawPolygon(QPolygonF{a, b, d});
}

void bordo(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    // The half-pixel offset centres the one-pixel pen on whole pixels, so the frame fills exactly
    // the outer ring.
    painter.drawRect(QRectF(0.5, 0.5, Larghezza - 1, Altezza - 1));
}

} // namespace

QPixmap BandieraItaliana(bool angoloPiegato)
{
    QPixmap pixmap = nuovaBandiera();
    QPainter painter(&pixmap);
    const double terzo = Larghezza / 3.0;
    painter.fillRect(QRectF(0, 0, terzo, Altezza), QColor(0, 146, 70));
    painter.fillRect(QRectF(terzo, 0, terzo, Altezza), Qt::white);
    // The last stripe takes the width that is left, so rounding in the thirds leaves no gap; with
    // a width of 60 every stripe is 20.
    painter.fillRect(QRectF(2 * terzo, 0, Larghezza - 2 * terzo, Altezza), QColor(206, 43, 55));
    bordo(painter);
    if (angoloPiegato)
        piegaAngolo(painter);
    return pixmap;
}

QPixmap BandieraInglese(bool angoloPiegato)
{
    QPixmap pixmap = nuovaBandiera();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    // Drawn on the flag's own 60 × 30 proportions, stretched to the picture.
    painter.scale(Larghezza / 60.0, Altezza / 30.0);
    const QColor blu(1, 33, 105);
    const QColor rosso(200, 16, 46);
    painter.fillRect(QRectF(0, 0, 60, 30), blu);
    painter.setPen(QPen(Qt::white, 6));
    painter.drawLine(QPointF(0, 0), QPointF(60, 30));
    painter.drawLine(QPointF(60, 0), QPointF(0, 30));
    painter.setPen(QPen(rosso, 2));
    painter.drawLine(QPointF(0, 0), QPointF(60, 30));
    painter.drawLine(QPointF(60, 0), QPointF(0, 30));
    painter.fillRect(QRectF(25, 0, 10, 30), Qt::white);
    painter.fillRect(QRectF(0, 10, 60, 10), Qt::white);
    painter.fillRect(QRectF(27, 0, 6, 30), rosso);
    painter.fillRect(QRectF(0, 12, 60, 6), rosso);
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    bordo(painter);
    // The fold comes after the border, so it also cuts the border's corner.
    if (angoloPiegato)
        piegaAngolo(painter);
    return pixmap;
}
