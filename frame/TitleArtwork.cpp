/*
 * Draws the program's pictures with QPainter on fresh pixmaps. The title picture is a vertical
 * gradient with a faint calibration line, eight points near it and two centred lines of text. The
 * emblem repeats the line and its points on a rounded tile, and IconaProgramma wraps the emblem as
 * the icon.
 */
#include "frame/TitleArtwork.h"

#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

QPixmap TitleArtwork()
{
    // A new QPixmap holds undefined pixels; the gradient fill below covers every one of them.
    QPixmap picture(1024, 768);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, 0, 768);
    ground.setColorAt(0.0, QColor(255, 252, 214));
    ground.setColorAt(1.0, QColor(244, 236, 170));
    p.fillRect(picture.rect(), ground);

    // A calibration line through measured points, the program's emblem.
    p.setPen(QPen(QColor(150, 120, 40, 120), 3));
    // The line and the points are drawn separately, and the points lie near the line rather than
    // exactly on it.
    p.drawLine(140, 660, 880, 310);
    p.setBrush(QColor(120, 60, 20, 150));
    p.setPen(Qt::NoPen);
    const QPointF points[] = {{200, 626}, {290, 593}, {380, 538}, {470, 512}, {560, 456},
                              {650, 425}, {740, 370}, {830, 341}};
    for (const QPointF &pt : points)
        p.drawEllipse(pt, 7, 7);

    QFont title(u"DejaVu Serif"_s, 64, QFont::Bold);
    p.setFont(title);
    p.setPen(QColor(110, 50, 10));
    p.drawText(QRect(0, 90, 1024, 110), Qt::AlignHCenter | Qt::AlignVCenter, u"Quorin 2006"_s);

    QFont subtitle(u"DejaVu Sans"_s, 22);
    p.setFont(subtitle);
    p.setPen(QColor(90, 70, 30));
    p.drawText(QRect(0, 200, 1024, 50), Qt::AlignHCenter | Qt::AlignVCenter,
               u"Validazione dei metodi analitici secondo la linea guida ICH Q2"_s);
    // The painter is ended explicitly before the pixmap is returned, so the pixmap is no longer
    // being painted on when it leaves.
    p.end();
    return picture;
}

// The program's emblem: a calibration line through measured points on a pale yellow tile.
QPixmap EmblemaProgramma()
{
    QPixmap picture(64, 64);
    // Filled transparent so that the corners outside the rounded tile stay see-through in the
    // icon.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 120, 40), 1.5));
    p.setBrush(QColor(255, 248, 200));
    // The tile is inset by 1.5 pixels so that the 1.5-wide pen stays inside the 64-pixel picture.
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 8, 8);
    p.setPen(QPen(QColor(150, 120, 40), 2));
    p.drawLine(QPointF(10, 52), QPointF(54, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 20));
    const QPointF points[] = {{15, 46}, {24, 40}, {32, 33}, {41, 24}, {49, 20}};
    for (const QPointF &pt : points)
        p.drawEllipse(pt, 3, 3);
    return picture;
}

QIcon IconaProgramma()
{
    // Each call draws the emblem anew.
    return QIcon(EmblemaProgramma());
}
