#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class ChartView;

// The test windows that own charts, by the chart's object name ("VtGrafRegr", "VtGrafPrec",
// ...): the chart print dialog calls the owner's SetLanGraf through this registry. There is
// one window of each kind, so the chart's name identifies the window.
namespace ChartOwners {

// Sets the texts of the chart's owning window in the language nLan (0 Italian, 1 English).
using SetLanGraf = std::function<void(ChartView *chart, qint16 &nLan)>;

void add(const QString &chartName, SetLanGraf setLanGraf);
bool has(const QString &chartName);
// Calls SetLanGraf of the chart's owner; false, doing nothing, for a chart no window owns.
bool applyLanguage(ChartView *chart, qint16 nLan);

// The window of type W that holds the widget, or nullptr.
template <class W>
W *owner(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *found = dynamic_cast<W *>(w))
            return found;
    }
    return nullptr;
}

} // namespace ChartOwners
