/*
 * Writes and reads the report tables of the program's database through Database. stage and
 * stageAndRead check every table and field name against an identifier pattern before any
 * connection is opened. Then runStaging opens the database, takes a write transaction, runs
 * writeStaging's deletes and inserts (and, for stageAndRead, readTables), and commits or rolls
 * back all of it as one unit. read opens the database read-only and calls readTables alone. Names
 * are quoted into the SQL text, while values go only through "?" parameters.
 */
#include "platform/report/ReportDatabase.h"

#include "platform/db/Database.h"
#include "platform/report/ReportDefinition.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace ReportDatabase {

namespace {

// Names come from the program's own constants; anything else is refused, not quoted away.
bool isName(const QString &name)
{
    // Allows only ASCII letters, digits and underscores, not starting with a digit, so quoted()
    // never meets a double quote it would have to escape.
    static const QRegularExpression pattern(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return pattern.match(name).hasMatch();
}

QString quoted(const QString &name)
{
    return u"\""_s + name + u"\""_s;
}

// Stops at the first bad name: the table is checked before its fields, and the message names
// whichever one failed.
std::optional<Error> checkNames(const QString &table, const QStringList &fields)
{
    if (!isName(table))
        return Error{u"Nome di tabella non valido: %1."_s.arg(table)};
    for (const QString &field : fields) {
        if (!isName(field))
            return Error{u"Nome di campo non valido nella tabella %1: %2."_s.arg(table, field)};
    }
    return std::nullopt;
}

// A null text would be stored as Null; the staging stores empty texts.
QVariant stored(const QVariant &value)
{
    // Only a null QString is turned into an empty text; a non-null empty QString and values of
    // other types pass through unchanged.
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QVariant(QString(u""_s));
    return value;
}

QString insertStatement(const QString &table, const QStringList &fields)
{
    QStringList names;
    QStringList marks;
    for (const QString &field : fields) {
        names << quoted(field);
        marks << u"?"_s;
    }
    return u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(quoted(table), names.join(u", "_s),
                                                     marks.join(u", "_s));
}

QString selectStatement(const QString &table, const QStringList &fields, bool firstOnly)
{
    QStringList names;
    for (const QString &field : fields)
        names << quoted(field);
    // Both selects filter on ID = ?, which callers bind to 1, and order by rowid, the insertion
    // order. firstOnly adds LIMIT 1 for the single results record.
    QString sql = u"SELECT %1 FROM %2 WHERE \"ID\" = ? ORDER BY rowid"_s.arg(names.join(u", "_s),
                                                                             quoted(table));
    if (firstOnly)
        sql += u" LIMIT 1"_s;
    return sql;
}

QVariantMap toMap(const QStringList &fields, const QVariantList &values)
{
    QVariantMap map;
    // Pairs names and values by position and stops at the shorter list, so a row with fewer values
    // than fields leaves the missing keys out of the map.
    for (qsizetype i = 0; i < fields.size() && i < values.size(); ++i)
        map.insert(fields[i], values[i]);
    return map;
}

Error writeError(const QString &table, const QString &path, const QString &detail)
{
    return Error{u"Impossibile scrivere la tabella %1 del database %2.\r\n\r\n%3"_s.arg(
        table, path, detail)};
}

} // namespace

namespace {

// The checked names and values of one staging.
struct Staging {
    QString resultsTable;
    QStringList resultsFields;
    QVariantList resultsValues;
    QString dataTable;
    // Points at the caller's rows instead of copying them, so the staging must not outlive that
    // list; stage and stageAndRead keep both within one call.
    const QList<FieldValues> *rows = nullptr;
};

std::optional<Error> prepareStaging(const QString &resultsTable, const FieldValues &results,
                                    const QString &dataTable, const QList<FieldValues> &rows,
                                    Staging &staging)
{
    staging.resultsTable = resultsTable;
    // ID comes first among the results fields with the value 1, ahead of the caller's fields,
    // which follow in their given order.
    staging.resultsFields = QStringList{u"ID"_s};
    staging.resultsValues = QVariantList{1};
    for (const auto &[field, value] : results) {
        staging.resultsFields << field;
        staging.resultsValues << stored(value);
    }
    if (auto error = checkNames(resultsTable, staging.resultsFields))
        return error;
    // The data table's name is checked on its own, with no fields, so a bad name is refused even
    // when rows is empty.
    if (auto error = checkNames(dataTable, {}))
        return error;
    // Each row's fields are checked separately, since rows can carry different field sets.
    for (const FieldValues &row : rows) {
        QStringList fields;
        for (const auto &pair : row)
            fields << pair.first;
        if (auto error = checkNames(dataTable, fields))
            return error;
    }
    staging.dataTable = dataTable;
    staging.rows = &rows;
    return std::nullopt;
}

// The statements of a staging, inside a transaction the caller holds.
std::optional<Error> writeStaging(Database &db, const QString &path, const Staging &staging)
{
    const auto fail = [&](const QString &table) { return writeError(table, path, db.errorText()); };
    // The results table is emptied and given its one record, then the data table is emptied and
    // refilled. Any failure returns at once and leaves the rollback to runStaging's transaction.
    if (!db.exec(u"DELETE FROM %1"_s.arg(quoted(staging.resultsTable))))
        return fail(staging.resultsTable);
    if (!db.exec(insertStatement(staging.resultsTable, staging.resultsFields),
                 staging.resultsValues))
        return fail(staging.resultsTable);
    if (!db.exec(u"DELETE FROM %1"_s.arg(quoted(staging.dataTable))))
        return fail(staging.dataTable);
    const QList<FieldValues> &rows = *staging.rows;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        // Each row starts with ID 1 and NDATI = position + 1, so the third row gets NDATI 3. A row
        // that gives its own NDATI replaces that value at index 1 instead of adding a second NDATI
        // column.
        QStringList fields{u"ID"_s, u"NDATI"_s};
        QVariantList values{1, int(n + 1)};
        for (const auto &[field, value] : rows[n]) {
            // A row that numbers itself (the calibration data, by level) keeps its NDATI.
            if (field == u"NDATI") {
                values[1] = value;
                continue;
            }
            fields << field;
            values << stored(value);
        }
        if (!db.exec(insertStatement(staging.dataTable, fields), values))
            return fail(staging.dataTable);
    }
    return std::nullopt;
}

std::optional<Error> checkReadNames(const ReportDefinition &definition)
{
    if (auto error = checkNames(u"Anagrafica"_s, laboratoryFields()))
        return error;
    if (auto error = checkNames(definition.resultsTable,
                                QStringList{u"ID"_s} + definition.resultsFields()))
        return error;
    return checkNames(definition.dataTable, QStringList{u"ID"_s} + definition.dataFields());
}

// The three tables of a definition, read on the open connection db.
std::optional<Error> readTables(Database &db, const QString &path,
                                const ReportDefinition &definition, Data &data)
{
    const QStringList labFields = laboratoryFields();
    const QStringList resultsFields = QStringList{u"ID"_s} + definition.resultsFields();
    const QStringList dataFields = QStringList{u"ID"_s} + definition.dataFields();
    const auto readError = [&](const QString &table) {
        return Error{u"Impossibile leggere la tabella %1 del database %2.\r\n\r\n%3"_s.arg(
            table, path, db.errorText())};
    };

    // The laboratory record is the table's first one, as the laboratory window reads and
    // writes it, whatever its ID.
    QStringList labNames;
    for (const QString &field : labFields)
        labNames << quoted(field);
    // Sorting by ID, then rowid, and taking one row picks the lowest ID, and the earliest stored
    // among equal IDs. An empty table is not an error here; it just leaves laboratory empty.
    const auto lab = db.select(u"SELECT %1 FROM \"Anagrafica\" ORDER BY \"ID\", rowid LIMIT 1"_s
                                   .arg(labNames.join(u", "_s)));
    if (!lab)
        return readError(u"Anagrafica"_s);
    const auto results =
        db.select(selectStatement(definition.resultsTable, resultsFields, true), {1});
    if (!results)
        return readError(definition.resultsTable);
    // A missing results record is an error, unlike an empty Anagrafica or an empty data table.
    if (results->isEmpty())
        return Error{u"La tabella %1 del database %2 non contiene i dati del report."_s.arg(
            definition.resultsTable, path)};
    const auto rows = db.select(selectStatement(definition.dataTable, dataFields, false), {1});
    if (!rows)
        return readError(definition.dataTable);

    // data is reset only after all three selects have succeeded and the results record exists, so
    // a failed read leaves the caller's Data as it was.
    data = Data{};
    if (!lab->isEmpty())
        data.laboratory = toMap(labFields, lab->first());
    data.results = toMap(resultsFields, results->first());
    for (const QVariantList &row : *rows)
        data.rows << toMap(dataFields, row);
    return std::nullopt;
}

Error openError(const QString &path, const Database &db)
{
    return Error{u"Impossibile aprire il database %1.\r\n\r\n%2"_s.arg(path, db.errorText())};
}

// Stages in one transaction, and reads the tables of definition into data inside it when
// definition is given. The write lock is held from the first statement to the last read:
// another copy of the program staging its own report waits for it, and cannot put its
// records under this report.
std::optional<Error> runStaging(const QString &path, const Staging &staging,
                                const ReportDefinition *definition, Data *data)
{
    Database db(path);
    if (!db.isOpen())
        return openError(path, db);
    // Taking the write lock before the deletes holds off another writer for the whole staging and
    // the read that follows it.
    if (!db.transaction(Database::Lock::Write))
        return writeError(staging.resultsTable, path, db.errorText());
    std::optional<Error> error = writeStaging(db, path, staging);
    // Each step runs only if every earlier one succeeded. The first error is kept and the
    // transaction rolled back; a failed commit is rolled back too.
    if (!error && definition)
        error = readTables(db, path, *definition, *data);
    if (!error && !db.commit())
        error = writeError(staging.resultsTable, path, db.errorText());
    if (error)
        db.rollback();
    return error;
}

} // namespace

std::optional<Error> stage(const QString &path, const QString &resultsTable,
                           const FieldValues &results, const QString &dataTable,
                           const QList<FieldValues> &rows)
{
    // Names are checked before the database is opened, so a bad name fails without touching the
    // file.
    Staging staging;
    if (auto error = prepareStaging(resultsTable, results, dataTable, rows, staging))
        return error;
    return runStaging(path, staging, nullptr, nullptr);
}

std::optional<Error> stageAndRead(const QString &path, const QString &resultsTable,
                                  const FieldValues &results, const QString &dataTable,
                                  const QList<FieldValues> &rows,
                                  const ReportDefinition &definition, Data &data)
{
    Staging staging;
    if (auto error = prepareStaging(resultsTable, results, dataTable, rows, staging))
        return error;
    // The definition's read names are also checked before opening, so a name error cannot stop a
    // read after the staging writes have begun.
    if (auto error = checkReadNames(definition))
        return error;
    return runStaging(path, staging, &definition, &data);
}

QStringList laboratoryFields()
{
    // Order matters here: readTables pairs these names with the selected columns by position
    // through toMap.
    return {u"AZIENDA"_s, u"TITOLARE"_s, u"RESPONSABILECHIMICO"_s, u"VIA"_s, u"CITTA"_s,
            u"CAP"_s, u"TEL"_s, u"FAX"_s, u"EMAIL"_s, u"INTERNET"_s, u"NOLOGOFLAG"_s};
}

std::optional<Error> read(const QString &path, const ReportDefinition &definition, Data &data)
{
    // Names are checked first; the connection is then opened read-only, and the three selects run
    // without a transaction here.
    if (auto error = checkReadNames(definition))
        return error;
    Database db(path, Database::Mode::ReadOnly);
    if (!db.isOpen())
        return openError(path, db);
    return readTables(db, path, definition, data);
}

} // namespace ReportDatabase
