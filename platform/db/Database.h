#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

// One connection to the program's database for one operation: opened by the constructor,
// closed and released by the destructor. Every statement binds its values as parameters.
class Database
{
public:
    enum class Mode { ReadWrite, ReadOnly };
    // When a transaction takes the database's write lock: at its first write, or at once, so
    // that another connection writing meanwhile waits for the whole transaction.
    enum class Lock { OnFirstWrite, Write };

    explicit Database(const QString &path, Mode mode = Mode::ReadWrite);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    bool isOpen() const { return m_open; }
    // What went wrong with the last failed step, for the user's message.
    QString errorText() const { return m_error; }

    // Runs one statement with its values bound in order; false on failure.
    bool exec(const QString &sql, const QVariantList &values = {});
    // The rows of a query, each as its columns in order; nothing on failure.
    std::optional<QList<QVariantList>> select(const QString &sql, const QVariantList &values = {});

    bool transaction(Lock lock = Lock::OnFirstWrite);
    bool commit();
    void rollback();

private:
    QString m_connection;
    QString m_error;
    bool m_open = false;
};
