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
    static const QRegularExpression pattern(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return pattern.match(name).hasMatch();
}

QString quoted(const QString &name)
{
    return u"\""_s + name + u"\""_s;
}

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
    QString sql = u"SELECT %1 FROM %2 WHERE \"ID\" = ? ORDER BY rowid"_s.arg(names.join(u", "_s),
                                                                             quoted(table));
    if (firstOnly)
        sql += u" LIMIT 1"_s;
    return sql;
}

QVariantMap toMap(const QStringList &fields, const QVariantList &values)
{
    QVariantMap map;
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

std::optional<Error> stage(const QString &path, const QString &resultsTable,
                           const FieldValues &results, const QString &dataTable,
                           const QList<FieldValues> &rows)
{
    QStringList resultsFields{u"ID"_s};
    QVariantList resultsValues{1};
    for (const auto &[field, value] : results) {
        resultsFields << field;
        resultsValues << stored(value);
    }
    if (auto error = checkNames(resultsTable, resultsFields))
        return error;
    if (auto error = checkNames(dataTable, {}))
        return error;
    for (const FieldValues &row : rows) {
        QStringList fields;
        for (const auto &pair : row)
            fields << pair.first;
        if (auto error = checkNames(dataTable, fields))
            return error;
    }

    Database db(path);
    if (!db.isOpen())
        return Error{u"Impossibile aprire il database %1.\r\n\r\n%2"_s.arg(path, db.errorText())};
    if (!db.transaction())
        return writeError(resultsTable, path, db.errorText());

    const auto fail = [&](const QString &table) {
        const Error error = writeError(table, path, db.errorText());
        db.rollback();
        return error;
    };
    if (!db.exec(u"DELETE FROM %1"_s.arg(quoted(resultsTable))))
        return fail(resultsTable);
    if (!db.exec(insertStatement(resultsTable, resultsFields), resultsValues))
        return fail(resultsTable);
    if (!db.exec(u"DELETE FROM %1"_s.arg(quoted(dataTable))))
        return fail(dataTable);
    for (qsizetype n = 0; n < rows.size(); ++n) {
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
        if (!db.exec(insertStatement(dataTable, fields), values))
            return fail(dataTable);
    }
    if (!db.commit())
        return fail(resultsTable);
    return std::nullopt;
}

QStringList laboratoryFields()
{
    return {u"AZIENDA"_s, u"TITOLARE"_s, u"RESPONSABILECHIMICO"_s, u"VIA"_s, u"CITTA"_s,
            u"CAP"_s, u"TEL"_s, u"FAX"_s, u"EMAIL"_s, u"INTERNET"_s, u"NOLOGOFLAG"_s};
}

std::optional<Error> read(const QString &path, const ReportDefinition &definition, Data &data)
{
    const QStringList labFields = laboratoryFields();
    const QStringList resultsFields = QStringList{u"ID"_s} + definition.resultsFields();
    const QStringList dataFields = QStringList{u"ID"_s} + definition.dataFields();
    if (auto error = checkNames(u"Anagrafica"_s, labFields))
        return error;
    if (auto error = checkNames(definition.resultsTable, resultsFields))
        return error;
    if (auto error = checkNames(definition.dataTable, dataFields))
        return error;

    Database db(path, Database::Mode::ReadOnly);
    if (!db.isOpen())
        return Error{u"Impossibile aprire il database %1.\r\n\r\n%2"_s.arg(path, db.errorText())};
    const auto readError = [&](const QString &table) {
        return Error{u"Impossibile leggere la tabella %1 del database %2.\r\n\r\n%3"_s.arg(
            table, path, db.errorText())};
    };

    const auto lab = db.select(selectStatement(u"Anagrafica"_s, labFields, true), {1});
    if (!lab)
        return readError(u"Anagrafica"_s);
    const auto results =
        db.select(selectStatement(definition.resultsTable, resultsFields, true), {1});
    if (!results)
        return readError(definition.resultsTable);
    if (results->isEmpty())
        return Error{u"La tabella %1 del database %2 non contiene i dati del report."_s.arg(
            definition.resultsTable, path)};
    const auto rows = db.select(selectStatement(definition.dataTable, dataFields, false), {1});
    if (!rows)
        return readError(definition.dataTable);

    data = Data{};
    if (!lab->isEmpty())
        data.laboratory = toMap(labFields, lab->first());
    data.results = toMap(resultsFields, results->first());
    for (const QVariantList &row : *rows)
        data.rows << toMap(dataFields, row);
    return std::nullopt;
}

} // namespace ReportDatabase
