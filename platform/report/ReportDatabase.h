#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <utility>

struct ReportDefinition;

// The report side of the program's database: the staging tables a print command fills and
// the reading of a report's three tables. Table and field names are the program's own
// constants, never user data; every value is bound as a parameter.
namespace ReportDatabase {

// Field name and value pairs, in the order they are written.
using FieldValues = QList<std::pair<QString, QVariant>>;

// What a failed step was, for the user's message.
struct Error {
    QString text;
};

// Replaces the staging of one test, as one operation on the database at path: deletes every
// record of resultsTable and adds the one record ID = 1 followed by results; deletes every
// row of dataTable and appends one row per entry of rows: ID = 1, NDATI = 1..n (or the
// row's own NDATI when it gives one), then its fields. A text value that is null is stored as an empty text. When a step fails nothing is
// changed and the error says what went wrong.
std::optional<Error> stage(const QString &path, const QString &resultsTable,
                           const FieldValues &results, const QString &dataTable,
                           const QList<FieldValues> &rows);

// What one report prints.
struct Data {
    QVariantMap laboratory;         // the first Anagrafica record by ID; empty when there is none
    QVariantMap results;            // the results record with ID = 1
    QList<QVariantMap> rows;        // the data rows with ID = 1, in the order they were stored
};

// The laboratory fields every report header prints, NOLOGOFLAG last.
QStringList laboratoryFields();

// Reads the laboratory record, the results record and the data rows of a definition.
std::optional<Error> read(const QString &path, const ReportDefinition &definition, Data &data);

// stage and read as one transaction that holds the database's write lock from the first
// record staged to the last one read: another copy of the program printing at the same time
// waits, and the data read are the ones staged here. Nothing is changed when a step fails.
std::optional<Error> stageAndRead(const QString &path, const QString &resultsTable,
                                  const FieldValues &results, const QString &dataTable,
                                  const QList<FieldValues> &rows,
                                  const ReportDefinition &definition, Data &data);

} // namespace ReportDatabase
