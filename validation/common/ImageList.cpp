/*
 * Paints the toolbar icons of the test windows with QPainter the first time each is asked for,
 * then caches them. ImageList1 checks the key against a fixed list and paints a transparent 16 ×
 * 16 pixmap through draw. draw picks the shape by key and builds it from the helpers sheet, lines,
 * text and book. The result is stored as a QIcon in a static hash, so each key is painted only
 * once.
 */
#include "validation/common/ImageList.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared colours: Ink for outlines, Paper for page faces, the others for fills and marks.
constexpr QColor Ink(40, 40, 40);
constexpr QColor Paper(255, 255, 255);
constexpr QColor Folder(230, 190, 70);
constexpr QColor Blue(40, 90, 180);
constexpr QColor Red(190, 40, 40);
constexpr QColor Green(40, 140, 60);

// A page outline with its top-right corner cut off diagonally by 3 pixels. For example, sheet(p,
// 3, 1, 10, 14) runs from (3,1) to (10,1), slants to (13,4), then goes down to (13,15).
void sheet(QPainter &p, int x, int y, int w, int h)
{
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3, y);
    path.lineTo(x + w, y + 3);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(Ink);
    p.setBrush(Paper);
    p.drawPath(path);
}

// count grey rules, 2 pixels apart; lines(p, 4, 5, 6, 4) draws at y 5, 7, 9 and 11, from x 4 to x
// 10.
void lines(QPainter &p, int x, int y, int w, int count)
{
    p.setPen(QColor(120, 120, 120));
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 2 * i, x + w, y + 2 * i);
}

// Centred in the whole 16 × 16 cell, so placement does not depend on the glyph; pixelSize fixes
// the font height in pixels regardless of screen DPI.
void text(QPainter &p, const QString &s, int pixelSize, const QColor &colour, bool bold = true)
{
    QFont f(u"DejaVu Sans"_s);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, s);
}

// A coloured cover with a white page edge along its bottom and two white title strokes on the
// front.
void book(QPainter &p, const QColor &cover)
{
    p.setPen(Ink);
    p.setBrush(cover);
    p.drawRect(2, 2, 11, 12);
    p.setBrush(Paper);
    p.drawRect(4, 12, 10, 2);
    p.setPen(Paper);
    p.drawLine(5, 5, 10, 5);
    p.drawLine(5, 7, 10, 7);
}

// Coordinates are pixels of the 16 × 16 pixmap. Every key in ImageList1's list has a branch here;
// any other key draws nothing, leaving the pixmap transparent.
void draw(QPainter &p, const QString &key)
{
    if (key == u"New") {
        sheet(p, 3, 1, 10, 14);
    } else if (key == u"Open") {
        p.setPen(Ink);
        // The darker rectangle is the folder's back; the slanted polygon drawn over it is the open
        // front flap.
        p.setBrush(Folder.darker(115));
        p.drawRect(1, 4, 12, 10);
        p.setBrush(Folder);
        p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
    } else if (key == u"Save") {
        p.setPen(Ink);
        p.setBrush(Blue);
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Paper);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(4, 9, 7, 5);
    } else if (key == u"Cut") {
        p.setPen(QPen(Ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(5, 1, 10, 10);
        p.drawLine(10, 1, 5, 10);
        p.setPen(QPen(Red, 1.5));
        p.drawEllipse(2, 10, 4, 4);
        p.drawEllipse(9, 10, 4, 4);
    } else if (key == u"Copy") {
        sheet(p, 1, 1, 8, 10);
        sheet(p, 6, 5, 8, 10);
        lines(p, 8, 9, 4, 3);
    } else if (key == u"Paste") {
        p.setPen(Ink);
        p.setBrush(Folder.darker(130));
        p.drawRect(1, 2, 10, 12);
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(4, 1, 4, 3);
        sheet(p, 7, 6, 7, 9);
    } else if (key == u"Print") {
        p.setPen(Ink);
        p.setBrush(Paper);
        p.drawRect(4, 1, 8, 6);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 7, 14, 6);
        p.setBrush(Paper);
        p.drawRect(4, 11, 8, 4);
        p.setPen(Green);
        p.drawPoint(13, 9);
    } else if (key == u"PrintGraph") {
        // Two axis lines, then three bars without outline, 6, 10 and 8 pixels tall, all standing
        // on y 14.
        p.setPen(Ink);
        p.drawLine(1, 1, 1, 14);
        p.drawLine(1, 14, 15, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawRect(3, 8, 3, 6);
        p.setBrush(Red);
        p.drawRect(7, 4, 3, 10);
        p.setBrush(Green);
        p.drawRect(11, 6, 3, 8);
    } else if (key == u"Sum") {
        text(p, u"Σ"_s, 15, Ink);
    } else if (key == u"Plan") {
        sheet(p, 2, 1, 11, 14);
        lines(p, 4, 5, 6, 4);
    } else if (key == u"StatPar") {
        p.setPen(Ink);
        p.drawLine(1, 14, 15, 14);
        QPainterPath bell;
        bell.moveTo(1, 13);
        // Two cubic halves meet at the peak (8,2) and end at y 13, just above the axis at y 14.
        bell.cubicTo(5, 13, 6, 2, 8, 2);
        bell.cubicTo(10, 2, 11, 13, 15, 13);
        p.setPen(QPen(Blue, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bell);
    } else if (key == u"Help") {
        p.setPen(Ink);
        p.setBrush(QColor(250, 230, 120));
        p.drawEllipse(1, 1, 13, 13);
        text(p, u"?"_s, 11, Blue);
    } else if (key == u"ICH") {
        p.setPen(Ink);
        p.setBrush(Paper);
        p.drawRect(0, 3, 15, 9);
        text(p, u"ICH"_s, 6, Red);
    } else if (key == u"Libro") {
        book(p, Green);
    } else if (key == u"Exit") {
        p.setPen(Ink);
        p.setBrush(QColor(150, 100, 60));
        p.drawRect(4, 1, 8, 14);
        p.setBrush(Folder);
        p.drawEllipse(9, 8, 2, 2);
    }
}

} // namespace

QIcon ImageList1(const QString &key)
{
    static QHash<QString, QIcon> icons;
    static const QStringList keys = {u"New"_s, u"Open"_s, u"Save"_s, u"Cut"_s, u"Copy"_s,
                                     u"Paste"_s, u"Print"_s, u"PrintGraph"_s, u"Sum"_s,
                                     u"Plan"_s, u"StatPar"_s, u"Help"_s, u"ICH"_s, u"Libro"_s,
                                     u"Exit"_s};
    // Unknown keys return a null icon and are never added to the cache.
    if (!keys.contains(key))
        return QIcon();
    auto it = icons.find(key);
    if (it == icons.end()) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p, key);
        // The painter is ended before the pixmap is wrapped in the icon, so no painting is still
        // open on it.
        p.end();
        // insert returns an iterator to the new entry, so the single return serves both the cached
        // and the freshly painted case.
        it = icons.insert(key, QIcon(pixmap));
    }
    return *it;
}
