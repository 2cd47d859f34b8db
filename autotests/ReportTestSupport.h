#pragma once

#include "frame/Define.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QString>
#include <QVariantList>

// Helpers of the report tests: the template database, rows read back, the laid-out pages.

inline QString templateDb()
{
    return QStringLiteral(QUORIN_PROGRAM_DIR "/DB/QUORIN73.MDB");
}

// A fresh writable copy of the template database at path, made the working database PathDB.
inline QString copiaDatabase(const QString &path)
{
    if (!QFile::copy(templateDb(), path))
        qFatal("cannot copy the template database");
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    define().PathDB = path;
    return path;
}

// The laboratory record the stored report pages show: name and town, no logo.
inline void laboratorioDiProva(const QString &path)
{
    Database db(path);
    db.exec(QStringLiteral("UPDATE Anagrafica SET AZIENDA = ?, CITTA = ?, CAP = ?, NOLOGOFLAG = ? WHERE ID = 1"),
            {QStringLiteral("Laboratorio Analisi Rossi S.r.l."), QStringLiteral("Milano"),
             QStringLiteral("20100"), 1});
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
