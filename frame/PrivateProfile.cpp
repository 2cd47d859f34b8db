#include "frame/PrivateProfile.h"

#include "frame/Cp1252.h"
#include "platform/files/FileWrite.h"

#include <QFile>
#include <QStringList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace PrivateProfile {
namespace {

// A file whose text does not fit the code page (a path in Greek letters) is written in UTF-8
// behind this mark; any other file is Windows-1252, as the profile functions write it.
constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf8Mark))
        return QString::fromUtf8(bytes.mid(qsizetype(sizeof Utf8Mark) - 1));
    return fromCp1252(bytes);
}

// The lines of the file; nothing when it is missing, and nothing with readable false when it
// exists but cannot be read.
QStringList readLines(const QString &fileName, bool *readable = nullptr)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (readable)
            *readable = !file.exists();
        return {};
    }
    if (readable)
        *readable = true;
    QString text = decode(file.readAll());
    text.replace(u"\r\n"_s, u"\n"_s);
    QStringList lines = text.split(QChar(u'\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a line "[name]", or nothing when the line is not a section line.
std::optional<QString> sectionOf(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key of an entry line "key=value", or nothing for any other line.
std::optional<QString> keyOf(const QString &line)
{
    if (line.trimmed().startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Place {
    qsizetype sectionLine = -1; // index of the section line, -1 when missing
    qsizetype keyLine = -1;     // index of the key's line, -1 when missing
    qsizetype lastEntry = -1;   // last non-empty line of the section
};

Place locate(const QStringList &lines, const QString &section, const QString &key)
{
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i])) {
            if (inside)
                break;
            inside = sameName(*name, section);
            if (inside) {
                place.sectionLine = i;
                place.lastEntry = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!lines[i].trimmed().isEmpty())
            place.lastEntry = i;
        if (const auto k = keyOf(lines[i]); k && sameName(*k, key)) {
            place.keyLine = i;
            break;
        }
    }
    return place;
}

QString unquote(QString value)
{
    value = value.trimmed();
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QByteArray fileBytes(const QString &text)
{
    const QByteArray cp1252 = toCp1252(text);
    if (fromCp1252(cp1252) == text)
        return cp1252;
    return Utf8Mark + text.toUtf8();
}

bool singleLine(const QString &text)
{
    return !text.contains(u'\n') && !text.contains(u'\r');
}

Value readString(const QString &fileName, const QString &section, const QString &key,
                 const QString &defaultValue, int bufferSize)
{
    const QStringList lines = readLines(fileName);
    const Place place = locate(lines, section, key);
    QString text = defaultValue;
    if (place.keyLine >= 0) {
        const QString &line = lines[place.keyLine];
        text = unquote(line.mid(line.indexOf(u'=') + 1));
    }
    Value value;
    value.text = text.left(qMax(0, bufferSize - 1));
    value.count = int(value.text.size());
    return value;
}

bool writeString(const QString &fileName, const QString &section, const QString &key,
                 const QString &value, QString *errore)
{
    const auto fallito = [errore](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    bool readable = false;
    QStringList lines = readLines(fileName, &readable);
    if (!readable)   // writing would lose every other line
        return fallito(u"il file esiste ma non può essere letto: permessi insufficienti"_s);
    const Place place = locate(lines, section, key);
    const QString entry = key + u'=' + value;
    if (place.keyLine >= 0) {
        lines[place.keyLine] = entry;
    } else if (place.sectionLine >= 0) {
        lines.insert(place.lastEntry + 1, entry);
    } else {
        lines << u'[' + section + u']' << entry;
    }

    const QString motivo = ScriviFile(fileName, fileBytes(lines.join(u"\r\n"_s) + u"\r\n"_s));
    return motivo.isEmpty() || fallito(motivo);
}

} // namespace PrivateProfile
