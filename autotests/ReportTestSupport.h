#pragma once

#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QString>
#include <QVariantList>

// Helpers of the report tests: the template database, rows read back, the laid-out pages.

inline QString templateDb()
{
    return QStringLiteral(QUORIN_PROGRAM_DIR "/DB/QUORIN73.MDB");
}

inline QList<QVariantList> rows(const QString &path, const QString &sql)
{
    Database db(path, Database::Mode::ReadOnly);
    return db.select(sql).value_or(QList<QVariantList>{});
}

// The text of every page, each after a "=== n ===" line, as the expected files hold it.
inline QString allPages(const Report &report)
{
    QString text;
    for (int p = 0; p < report.pageCount(); ++p) {
        text += QStringLiteral("=== %1 ===\n").arg(p + 1);
        text += report.pageText(p).join(u'\n') + u'\n';
    }
    return text;
}
