#pragma once

#include <QString>

// Private-profile (INI) files with the semantics of the Windows profile functions:
// one key of one section read or written in place, every other line kept as it stands,
// section and key names matched regardless of case, the file in the Windows-1252 code page
// with CR LF line ends. A text the code page cannot hold is written in UTF-8 behind a
// byte-order mark, so every value reads back as it was written.
namespace PrivateProfile {

struct Value {
    QString text;    // cut to bufferSize - 1 characters
    int count = 0;   // characters copied; 0 for an existing key with an empty value
};

// The value of key in section, or defaultValue when the file, the section or the key is missing.
// Blanks around the value and one pair of surrounding quotes are dropped, as the profile functions do.
Value readString(const QString &fileName, const QString &section, const QString &key,
                 const QString &defaultValue, int bufferSize);

// The bytes of a whole file holding text: Windows-1252, or UTF-8 behind a byte-order mark when
// the code page cannot hold the text.
QByteArray fileBytes(const QString &text);

// False for a text holding a line break, which would add lines to the file as a name or value.
bool singleLine(const QString &text);

// Writes key=value into section, creating the file, the section or the key when missing.
// False when the file cannot be read or written; the file is then left as it was, and errore
// (when given) says why, as a phrase for a message.
bool writeString(const QString &fileName, const QString &section, const QString &key,
                 const QString &value, QString *errore = nullptr);

} // namespace PrivateProfile
