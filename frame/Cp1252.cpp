#include "frame/Cp1252.h"

#include <QSet>

#include <array>
#include <optional>

namespace {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined,
// which are read as the C1 control of the same value.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decodeByte(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && HighControls[b - 0x80] != 0)
        return HighControls[b - 0x80];
    return b;
}

constexpr char16_t Mu = 0x03BC;
constexpr char MicroSign = char(0xB5);

// The byte of code point u, or nothing when the code page cannot hold it. The five bytes the
// code page leaves undefined are read as C1 controls and written back as the same bytes.
std::optional<char> byteOf(char32_t u)
{
    if (u <= 0xFF && decodeByte(static_cast<unsigned char>(u)) == u)
        return static_cast<char>(u);
    if (u == Mu)
        return MicroSign;
    for (int i = 0; i < 32; ++i) {
        if (HighControls[i] != 0 && HighControls[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QString fromCp1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(QChar(decodeByte(static_cast<unsigned char>(c))));
    return text;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const uint u : QStringView(text).toUcs4())
        bytes.append(byteOf(u).value_or('?'));
    return bytes;
}

QList<char32_t> caratteriNonCp1252(const QString &text)
{
    QList<char32_t> lost;
    QSet<char32_t> seen;
    for (const uint u : QStringView(text).toUcs4()) {
        if (byteOf(u))
            continue;
        if (!seen.contains(u)) {
            seen.insert(u);
            lost.append(u);
        }
    }
    return lost;
}
