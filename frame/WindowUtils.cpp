#include "frame/WindowUtils.h"

#include "platform/chart/ChartView.h"
#include "platform/dialogs/DialogFrame.h"

#include <QPainter>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwipsPerInch = 1440.0;

int toPixels(double twips, double twipsPerPixel)
{
    return int(std::lround(twips / twipsPerPixel));
}

} // namespace

void Sfuma(QPaintDevice *window, int step, int red, int green, int blue, int redDecrement,
           int greenDecrement, int blueDecrement)
{
    if (!window || step <= 0 || window->logicalDpiY() <= 0)
        return;
    const double twipsPerPixel = TwipsPerInch / window->logicalDpiY();
    const int width = window->width();
    const double height = window->height() * twipsPerPixel;
    if (height < 0)
        return;
    QPainter painter(window);
    for (double y = 0; y <= height; y += step) {
        red = std::clamp(red - redDecrement, 0, 255);
        green = std::clamp(green - greenDecrement, 0, 255);
        blue = std::clamp(blue - blueDecrement, 0, 255);
        const int top = toPixels(y, twipsPerPixel);
        const int bottom = toPixels(y + step, twipsPerPixel);
        painter.fillRect(0, top, width, bottom - top, QColor(red, green, blue));
    }
}

void DisegnaSfondo(QPaintDevice *window)
{
    Sfuma(window, 1000, 244, 238, 177, 1, 1, 7);
}

void CentraForm(QWidget *window)
{
    placeOverOwner(window);
}

void PulisciGrafico(ChartView *chart)
{
    chart->reset();
}

void AdattaGraficoAlTab(ChartView *chart, QTabWidget *tab, int tabIndex)
{
    QWidget *page = tab->widget(tabIndex);
    // A chart laid out on its page already follows the page's size: taking it out of the
    // layout would leave it at this size when the window is cascaded, tiled or resized.
    if (!page || page->isAncestorOf(chart))
        return;
    const int current = tab->currentIndex();
    tab->setCurrentIndex(tabIndex);
    if (chart->parentWidget() != page) {
        chart->setParent(page);
        chart->show();
    }
    // The page is the tab control's area less its tab strip.
    chart->setGeometry(page->rect());
    chart->raise();
    tab->setCurrentIndex(current);
}
