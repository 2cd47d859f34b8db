/*
 * Keeps one registry, created on first use, that maps a chart's object name to its owning window's
 * SetLanGraf. applyLanguage finds the owner by chart->objectName(), so a chart is found only under
 * the name it had when the owner was added.
 */
#include "frame/ChartOwners.h"

#include "frame/Registro.h"
#include "platform/chart/ChartView.h"

namespace ChartOwners {
namespace {

Registro<SetLanGraf> &owners()
{
    static Registro<SetLanGraf> registro;
    return registro;
}

} // namespace

void add(const QString &chartName, SetLanGraf setLanGraf)
{
    owners().add(chartName, std::move(setLanGraf));
}

bool has(const QString &chartName)
{
    return owners().has(chartName);
}

bool applyLanguage(ChartView *chart, qint16 nLan)
{
    if (!chart)
        return false;
    const SetLanGraf *setLanGraf = owners().find(chart->objectName());
    // A registered but empty function counts the same as no owner: nothing is called and the
    // result is false.
    if (!setLanGraf || !*setLanGraf)
        return false;
    (*setLanGraf)(chart, nLan);
    return true;
}

} // namespace ChartOwners
