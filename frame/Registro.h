#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// Values by name, registered once at start-up and looked up afterwards: the test windows'
// factories by window name, the chart owners by chart name.
template <class T>
class Registro
{
public:
    void add(const QString &name, T value) { m_valori.insert(name, std::move(value)); }
    bool has(const QString &name) const { return m_valori.contains(name); }
    QStringList names() const { return m_valori.keys(); }
    // The value registered under name, or nullptr.
    const T *find(const QString &name) const
    {
        const auto it = m_valori.constFind(name);
        return it == m_valori.cend() ? nullptr : &*it;
    }

private:
    QMap<QString, T> m_valori;
};
