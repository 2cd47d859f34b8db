#pragma once

#include "frame/ChartOwners.h"
#include "platform/chart/ChartView.h"

#include <QString>
#include <QStringList>

#include <functional>

class QMdiArea;
class QMenuBar;
class QWidget;

// The test windows by their window names ("Tara", "Limi", "Prec", ...): each window
// registers a factory, and the main window shows them through this registry, one instance each.
namespace TestWindowRegistry {

using Factory = std::function<QWidget *()>;

void add(const QString &name, Factory factory);
bool has(const QString &name);
QStringList names();

// What the main window offers the test windows.
class Host
{
public:
    virtual ~Host() = default;
    // Shows the named window: created and loaded the first time, brought forward afterwards.
    // Returns the window, or nullptr when no such window is registered.
    virtual QWidget *showWindow(const QString &name) = 0;
    // The open window of that name, or nullptr.
    virtual QWidget *findWindow(const QString &name) const = 0;
    // Makes the open window the active one, restored when minimised, and scrolls the area to
    // it, title bar included: what every command that chooses a window ends with.
    virtual void activate(QWidget *window) = 0;
    // 0 cascade, 1 tile horizontally, 2 tile vertically, 3 arrange icons.
    virtual void arrange(int how) = 0;
    // The menu bar that replaces the main window's while window is active; the host owns it
    // from now on and drops it with the window.
    virtual void setMenuBarFor(QWidget *window, QMenuBar *bar) = 0;
    virtual QMdiArea *mdiArea() const = 0;
};

void setHost(Host *host);
Host *host();

// Shorthand for host()->showWindow(name); nullptr when there is no host.
QWidget *show(const QString &name);

// Creates the named window without showing it; nullptr when none is registered.
QWidget *create(const QString &name);

// The name a print to a PDF file offers for a window, as the test windows hand it in; empty for
// any other widget or while none has been handed in.
using PrintName = std::function<QString(const QWidget *window)>;
void setPrintName(PrintName printName);
QString printName(const QWidget *window);

// Before a command of the main window shows or activates another window, the window being left
// takes in the value still being typed into it, as Enter does: false when it refused it (its
// message has been shown) and the command stops. Handed in by the test windows; until then
// every window may be left.
using LeaveCheck = std::function<bool(QWidget *window)>;
void setLeaveCheck(LeaveCheck check);
bool mayLeave(QWidget *window);

// Registers window W under name and as the owner of its chart chartName: the chart print
// dialog reaches W's SetLanGraf through the chart, showing the window when it is not open.
template <class W>
void addWithChart(const QString &name, const QString &chartName)
{
    add(name, [] { return new W; });
    ChartOwners::add(chartName, [name](ChartView *chart, qint16 &nLan) {
        W *window = ChartOwners::owner<W>(chart);
        if (!window)
            window = qobject_cast<W *>(show(name));
        if (window)
            window->SetLanGraf(nLan);
    });
}

} // namespace TestWindowRegistry
