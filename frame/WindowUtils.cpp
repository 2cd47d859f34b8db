#include "frame/WindowUtils.h"

#include "platform/chart/ChartView.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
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
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Centred at the size it shows with: its layout settled first.
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    QCoreApplication::sendPostedEvents(window, QEvent::LayoutRequest);
    // A dialog stands over the program's window, wherever that is and however small; a window
    // without an owner in sight stands in the middle of the screen.
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const bool overOwner = owner && owner->isVisible();
    // A window is moved by its frame's corner: the frame the window manager draws around it is
    // its own once shown, the owner's alike before.
    const auto margins = [](const QWidget *w) {
        const QRect outer = w->frameGeometry();
        const QRect inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    const QMargins frame = window->isVisible() && window->frameGeometry() != window->geometry()
                               ? margins(window)
                               : overOwner ? margins(owner) : QMargins();
    const QSize outer = window->size().grownBy(frame);
    const QRect area = overOwner ? owner->frameGeometry() : screen->geometry();
    QPoint at(area.x() + (area.width() - outer.width()) / 2,
              area.y() + (area.height() - outer.height()) / 2);
    if (overOwner) {
        const QRect free = screen->availableGeometry();
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
        at.setY(std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    }
    window->move(at);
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
