/*
 * Maps a chart's object name to the function that sets its language; insert replaces an earlier
 * entry of the same name. applyLanguage returns false for a null chart, an unknown name or an
 * empty function.
 */
#include "reports/ChartOwners.h"

#include "platform/chart/ChartView.h"

#include <QMap>

namespace ChartOwners {
namespace {

QMap<QString, SetLanGraf> &owners()
{
    static QMap<QString, SetLanGraf> map;
    return map;
}

} // namespace

void add(const QString &chartName, SetLanGraf setLanGraf)
{
    owners().insert(chartName, std::move(setLanGraf));
}

bool has(const QString &chartName)
{
    return owners().contains(chartName);
}

bool applyLanguage(ChartView *chart, qint16 nLan)
{
    if (!chart)
        return false;
    const auto it = owners().constFind(chart->objectName());
    if (it == owners().cend() || !*it)
        return false;
    (*it)(chart, nLan);
    return true;
}

} // namespace ChartOwners
