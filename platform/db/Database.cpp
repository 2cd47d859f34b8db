#include "platform/db/Database.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::Literals::StringLiterals;

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return u"quorin-db-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

Database::Database(const QString &path, Mode mode) : m_connection(nextConnectionName())
{
    // The driver would silently create an empty database in place of a missing file.
    if (!QFileInfo(path).isFile()) {
        m_error = u"Il database %1 non esiste."_s.arg(path);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(path);
    if (mode == Mode::ReadOnly)
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    m_open = db.open();
    if (!m_open)
        m_error = db.lastError().text();
}

Database::~Database()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Database::exec(const QString &sql, const QVariantList &values)
{
    if (!m_open)
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(sql)) {
        m_error = query.lastError().text();
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    return true;
}

std::optional<QList<QVariantList>> Database::select(const QString &sql, const QVariantList &values)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        m_error = query.lastError().text();
        return std::nullopt;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return std::nullopt;
    }
    QList<QVariantList> rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        rows << row;
    }
    return rows;
}

bool Database::transaction(Lock lock)
{
    if (lock == Lock::Write)
        return exec(u"BEGIN IMMEDIATE"_s);
    return m_open && QSqlDatabase::database(m_connection, false).transaction();
}

bool Database::commit()
{
    if (!m_open)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.commit())
        return true;
    m_error = db.lastError().text();
    return false;
}

void Database::rollback()
{
    if (m_open)
        QSqlDatabase::database(m_connection, false).rollback();
}
