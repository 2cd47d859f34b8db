/*
 * Wraps one named Qt SQLite connection per object. The constructor checks that the file exists,
 * then adds and opens the connection; the destructor closes and removes it. exec and select
 * prepare each statement and bind its values in order. Every failing step stores a reason for the
 * user in m_error, taken from SQLite's result code. Every operation looks the connection up by
 * name and does nothing while the constructor has not opened it.
 */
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
    // Qt keeps connections in a process-wide registry by name, so each object needs its own name.
    // The atomic counter keeps names distinct across threads: quorin-db-0, quorin-db-1 and so on.
    static QAtomicInteger<quint64> counter;
    return u"quorin-db-%1"_s.arg(counter.fetchAndAddRelaxed(1));
}

// Why a step failed, in the user's words, from SQLite's primary result code; the driver's
// own English text is not shown.
QString reason(const QSqlError &error)
{
    bool ok = false;
    // Extended result codes carry the primary code in their low byte, so masking with 0xff turns,
    // for example, 1034 into 10 (SQLITE_IOERR). A code that is empty or not a number fails toInt
    // and gives the driver message.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return u"Il driver SQLite non è disponibile o non ha potuto eseguire l'operazione."_s;
    switch (code) {
    case 1:   // SQLITE_ERROR: the statement does not fit the file's tables
        return u"Il database non contiene le tabelle o i campi attesi."_s;
    case 3:   // SQLITE_PERM
    case 23:  // SQLITE_AUTH
        return u"Permessi insufficienti per il file del database."_s;
    case 5:   // SQLITE_BUSY
    case 6:   // SQLITE_LOCKED
        return u"Il database è in uso da un'altra copia del programma: riprovare tra poco."_s;
    case 7:   // SQLITE_NOMEM
        return u"Memoria insufficiente."_s;
    case 8:   // SQLITE_READONLY
        return u"Il file del database o la sua cartella sono di sola lettura: permessi "
               u"insufficienti per scrivere."_s;
    case 10:  // SQLITE_IOERR
        return u"Errore di lettura o scrittura sul disco."_s;
    case 13:  // SQLITE_FULL
        return u"Il disco è pieno."_s;
    case 14:  // SQLITE_CANTOPEN
        return u"Il file del database non può essere aperto."_s;
    case 11:  // SQLITE_CORRUPT
    case 26:  // SQLITE_NOTADB
        return u"Il file non è un database del programma o è danneggiato."_s;
    case 19:  // SQLITE_CONSTRAINT
    case 20:  // SQLITE_MISMATCH
        return u"Un valore non è accettato da un campo della tabella."_s;
    default:
        return u"Errore del database (codice SQLite %1)."_s.arg(code);
    }
}

} // namespace

Database::Database(const QString &path, Mode mode) : m_connection(nextConnectionName())
{
    // The driver would silently create an empty database in place of a missing file.
    if (!QFileInfo(path).isFile()) {
        m_error = u"Il database %1 non esiste. Riavviando il programma, il database viene copiato di "
                  u"nuovo dal modello del programma."_s.arg(path);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(path);
    if (mode == Mode::ReadOnly)
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    // When the open fails, m_open stays false, and exec, select, transaction and commit then fail
    // at once without touching the driver.
    m_open = db.open();
    if (!m_open)
        m_error = reason(db.lastError());
}

Database::~Database()
{
    {
        // The handle lives in its own block so that it is released before removeDatabase runs; Qt
        // warns when a connection is removed while a QSqlDatabase still refers to it.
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
        m_error = reason(query.lastError());
        return false;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        m_error = reason(query.lastError());
        return false;
    }
    return true;
}

std::optional<QList<QVariantList>> Database::select(const QString &sql, const QVariantList &values)
{
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The rows are read once and in order, so the driver need not keep earlier rows for going
    // back.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        m_error = reason(query.lastError());
        return std::nullopt;
    }
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        m_error = reason(query.lastError());
        return std::nullopt;
    }
    QList<QVariantList> rows;
    // The column count is read once from the result's record, and every row is copied with that
    // many values.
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
    m_error = reason(db.lastError());
    return false;
}

void Database::rollback()
{
    // A rollback sets no error text, so errorText still tells what failed before it.
    if (m_open)
        QSqlDatabase::database(m_connection, false).rollback();
}
