#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The 8-bit code page of the settings file and of the test documents (Windows-1252).
// The Greek small letter mu (U+03BC), which many keyboards give for "µ", is written as the
// micro sign; any other character the code page cannot hold is written as one "?".
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);

// The characters of text that toCp1252 writes as "?", each once, in the order they first appear.
QList<char32_t> caratteriNonCp1252(const QString &text);
