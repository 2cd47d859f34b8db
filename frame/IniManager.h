#pragma once

#include <QString>

#include <stdexcept>

// A failure raised by the settings routines, with its number and description.
struct IniError : std::runtime_error {
    IniError(int numero, const QString &origine, const QString &descrizione)
        : std::runtime_error(descrizione.toStdString()), number(numero), source(origine),
          description(descrizione) {}
    int number;
    QString source;
    QString description;
};

// Reads and writes one key of one section of a settings file.
class IniManager
{
public:
    QString FileName() const { return m_fileName; }
    void setFileName(const QString &strFile) { m_fileName = strFile.trimmed(); }
    QString ApplicationKey() const { return m_applicationKey; }
    void setApplicationKey(const QString &strAppKey) { m_applicationKey = strAppKey.trimmed(); }

    // The key's value, cleaned of control characters, or strDefault when the file, section or
    // key is missing. Throws IniError 1025 when the value read is empty.
    QString GetValue(const QString &keyName, const QString &strDefault) const;

    // Writes keyName=strValue. False when the file cannot be written, and for a key or value
    // holding a line break, which would add lines to the file.
    bool SetValue(const QString &keyName, const QString &strValue) const;
    // Why the last SetValue failed, as a phrase for a message; empty after one that succeeded.
    QString Errore() const { return m_errore; }

private:
    static QString CleanValue(const QString &text);

    QString m_fileName;
    QString m_applicationKey;
    mutable QString m_errore;
};
