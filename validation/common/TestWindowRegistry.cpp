/*
 * Keeps one name-to-factory map and one current host, both statics created on first use. add
 * replaces a factory already registered under that name. create builds a new window and show asks
 * the host, and both give nullptr when the name or host is missing.
 */
#include "validation/common/TestWindowRegistry.h"

#include <QMap>

namespace TestWindowRegistry {
namespace {

QMap<QString, Factory> &factories()
{
    static QMap<QString, Factory> map;
    return map;
}

Host *&currentHost()
{
    static Host *h = nullptr;
    return h;
}

} // namespace

void add(const QString &name, Factory factory)
{
    factories().insert(name, std::move(factory));
}

bool has(const QString &name)
{
    return factories().contains(name);
}

QStringList names()
{
    // The names come back sorted, as QMap keeps its keys.
    return factories().keys();
}

void setHost(Host *h)
{
    currentHost() = h;
}

Host *host()
{
    return currentHost();
}

QWidget *show(const QString &name)
{
    return currentHost() ? currentHost()->showWindow(name) : nullptr;
}

QWidget *create(const QString &name)
{
    const auto it = factories().constFind(name);
    return it == factories().cend() ? nullptr : (*it)();
}

} // namespace TestWindowRegistry
