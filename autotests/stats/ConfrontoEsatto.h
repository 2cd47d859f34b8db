#pragma once

#include <QByteArray>
#include <QMetaType>

#include <charconv>
#include <functional>

// One call of a routine, as a row of a data table.
using Calcolo = std::function<double()>;
Q_DECLARE_METATYPE(Calcolo)

// The shortest text that reads back as the same double.
inline QByteArray testoEsatto(double value)
{
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QByteArray(buffer, int(end - buffer));
}

// Compares a result with a value as printed, to the last bit of the double.
#define CONFRONTA_ESATTO(actual, expectedText)                                                    \
    do {                                                                                          \
        const QByteArray atteso_(expectedText);                                                   \
        double valoreAtteso_ = 0;                                                                 \
        QVERIFY(std::from_chars(atteso_.constBegin(), atteso_.constEnd(), valoreAtteso_).ec       \
                == std::errc());                                                                  \
        const double ottenuto_ = (actual);                                                        \
        QVERIFY2(ottenuto_ == valoreAtteso_,                                                      \
                 ("got " + testoEsatto(ottenuto_) + ", expected " + atteso_).constData());                      \
    } while (false)
