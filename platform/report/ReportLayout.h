#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class Report;

// The page model of the report engine: what is printed where, in twips from the top left
// corner of an A4 portrait sheet.
namespace ReportPageSize {
constexpr double Width = 11906;         // 210 mm
constexpr double Height = 16838;        // 297 mm
constexpr double MarginLeft = 1134;     // 2 cm
constexpr double MarginRight = 1134;
constexpr double MarginTop = 851;       // 1.5 cm
constexpr double ContentBottom = Height - 1134;
constexpr double ContentWidth = Width - MarginLeft - MarginRight;
} // namespace ReportPageSize

enum class ReportFont {
    Company, Laboratory, Title, Subtitle, Heading, Label, Value, ColumnHeading, Cell, Memo, Footer
};

// The font of a role, sized in twips (pixel size = points × 20) so that layout and painting
// agree on every device; scale below 1 shrinks it (a table too wide for the page).
QFont reportFont(ReportFont role, double scale = 1);

struct ReportItem {
    enum class Kind { Text, Picture, Rule };
    Kind kind = Kind::Text;
    QRectF rect;                        // text line, picture object, or rule (its top edge)
    QString text;
    ReportFont font = ReportFont::Value;
    double fontScale = 1;               // the role's font shrunk by this factor
    Qt::Alignment alignment = Qt::AlignLeft;
    QImage picture;
    QRectF pictureRect;                 // where the picture is drawn inside rect
};

struct ReportPage {
    QList<ReportItem> items;
};

// Lays a loaded report out on its pages.
QList<ReportPage> layOutReport(const Report &report);

// The picture fitted inside box, its proportions kept, at the box's top left corner.
QRectF fitPicture(const QSize &picture, const QRectF &box);
