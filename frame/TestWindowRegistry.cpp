/*
 * Keeps the registry's state in function-local statics: the factories by name, the host, and the
 * print-name and leave-check callbacks. Each is built on its first use, so a call made while other
 * files' statics are still being initialised finds it ready. The free functions only read or
 * replace this state. show goes through the host and create goes through the factories.
 */
#include "frame/TestWindowRegistry.h"

#include "frame/Registro.h"

namespace TestWindowRegistry {
namespace {

Registro<Factory> &factories()
{
    static Registro<Factory> registro;
    return registro;
}

PrintName &currentPrintName()
{
    static PrintName printName;
    return printName;
}

LeaveCheck &currentLeaveCheck()
{
    static LeaveCheck check;
    return check;
}

Host *&currentHost()
{
    // The function returns a reference to this pointer, so setHost overwrites the stored pointer
    // itself. It starts as nullptr, so show returns nullptr until setHost has been called.
    static Host *h = nullptr;
    return h;
}

} // namespace

void add(const QString &name, Factory factory)
{
    factories().add(name, std::move(factory));
}

bool has(const QString &name)
{
    return factories().has(name);
}

QStringList names()
{
    return factories().names();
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
    const Factory *factory = factories().find(name);
    // A name that was never added gives nullptr instead of calling an empty std::function.
    return factory ? (*factory)() : nullptr;
}

void setPrintName(PrintName printName)
{
    currentPrintName() = std::move(printName);
}

QString printName(const QWidget *window)
{
    return currentPrintName() ? currentPrintName()(window) : QString();
}

void setLeaveCheck(LeaveCheck check)
{
    currentLeaveCheck() = std::move(check);
}

bool mayLeave(QWidget *window)
{
    // A null window, or no check handed in yet, lets the command go on. Only a check that returns
    // false stops it.
    return !window || !currentLeaveCheck() || currentLeaveCheck()(window);
}

} // namespace TestWindowRegistry
