/*
 * Text helpers for replacing, centring, left-padding and taking a slash path's parent folder, plus
 * plain min and max.
 */
#include "frame/StrFunc.h"

QString SostituisciTesto(QString &text, const QString &find, const QString &replacement)
{
    if (replacement == find || find.isEmpty())
        return text;
    // A replacement holding find would match again forever, so the search then resumes after it;
    // otherwise it restarts at 0, so "aab" with "ab"→"b" ends as "b".
    const bool resumeAfter = replacement.contains(find);
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = text.indexOf(find, resumeAfter ? from : 0);
        if (p < 0)
            break;
        text.replace(p, find.size(), replacement);
        from = p + replacement.size();
    }
    return text;
}

QString CentraStringa(const QString &text, int width)
{
    if (text.size() >= width)
        return text;
    const qsizetype p = (width - text.size()) / 2;
    QString result = QString(p, u' ') + text + QString(p, u' ');
    // An odd gap puts the extra blank on the right: "abc" at width 8 gets two blanks left, three
    // right.
    if (result.size() < width)
        result += u' ';
    return result;
}

QString RiempiStringa(const QString &text, int width, const QString &fill)
{
    if (text.size() >= width)
        return text;
    const QChar c = fill.isEmpty() ? QChar(u' ') : fill.front();
    return QString(width - text.size(), c) + text;
}

QString CartellaPadre(const QString &path)
{
    QString p = path;
    if (p.endsWith(u'/'))
        p.chop(1);
    if (p.isEmpty())
        return {};
    // After a trailing slash is dropped, "/a" gives "/" and a name with no slash gives empty.
    const qsizetype slash = p.lastIndexOf(u'/', p.size() - 2);
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : p.left(slash);
}

double MaxD(double a, double b)
{
    return a > b ? a : b;
}

double MinD(double a, double b)
{
    return a < b ? a : b;
}

qint16 MinI(qint16 a, qint16 b)
{
    return a < b ? a : b;
}
