/*
 * Reads and writes one key of one settings-file section through PrivateProfile. A read is cleaned
 * of control characters, and an empty result is thrown as an IniError. A write refuses multi-line
 * text and leaves the reason in m_errore for Errore.
 */
#include "frame/IniManager.h"

#include "frame/PrivateProfile.h"

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int BufferSize = 1000;
constexpr int ErrorEmptyValue = 1025;
}

QString IniManager::GetValue(const QString &keyName, const QString &strDefault) const
{
    const PrivateProfile::Value value =
        PrivateProfile::readString(m_fileName, m_applicationKey, keyName, strDefault, BufferSize);
    // Only a nonempty read is returned: zero characters, from an empty stored value or an empty
    // default, throws IniError 1025.
    if (value.count > 0)
        return CleanValue(value.text);
    throw IniError(ErrorEmptyValue, u"Ini Manager Class"_s,
                   u"Errore nella lettura della chiave "_s + keyName);
}

bool IniManager::SetValue(const QString &keyName, const QString &strValue) const
{
    m_errore.clear();
    if (!PrivateProfile::singleLine(keyName) || !PrivateProfile::singleLine(strValue)) {
        m_errore = u"un valore contiene un a capo"_s;
        return false;
    }
    return PrivateProfile::writeString(m_fileName, m_applicationKey, keyName, strValue, &m_errore);
}

QString IniManager::CleanValue(const QString &text)
{
    QString clean;
    for (QChar c : text.trimmed()) {
        // Codes 0 to 31, tabs included, are dropped after trimming, so "a\tb" becomes "ab".
        if (c.unicode() > 31)
            clean.append(c);
    }
    return clean;
}
