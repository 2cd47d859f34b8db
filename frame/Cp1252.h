#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit code page of the settings file and of the test documents (Windows-1252).
// Characters it cannot hold are written as "?".
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);
