/*
 * Collects the field names that a definition's blocks print, in block order, skipping duplicates
 * and empty names; ReportDatabase builds its name checks and selects from them. Results fields
 * come from fields, sheet and memo blocks, and data fields come only from table blocks.
 */
#include "platform/report/ReportDefinition.h"

namespace {

void addOnce(QStringList &list, const QString &field)
{
    // Empty entries, such as a sheet's blank cell, are skipped, and a field's first occurrence
    // fixes its position in the list.
    if (!field.isEmpty() && !list.contains(field))
        list.append(field);
}

} // namespace

QStringList ReportDefinition::resultsFields() const
{
    QStringList fields;
    for (const ReportBlock &block : blocks) {
        if (const auto *b = std::get_if<ReportFieldsBlock>(&block)) {
            for (const auto &row : b->rows)
                addOnce(fields, row.field);
        } else if (const auto *sheet = std::get_if<ReportSheetBlock>(&block)) {
            for (const auto &row : sheet->rows)
                for (const QString &field : row.fields)
                    addOnce(fields, field);
        } else if (const auto *memo = std::get_if<ReportMemoBlock>(&block)) {
            addOnce(fields, memo->field);
        }
    }
    return fields;
}

QStringList ReportDefinition::dataFields() const
{
    QStringList fields;
    for (const ReportBlock &block : blocks) {
        // Only table columns give data fields; a sheet's columns are not read, since sheets print
        // results fields through their rows.
        if (const auto *b = std::get_if<ReportTableBlock>(&block))
            for (const ReportColumn &column : b->columns)
                addOnce(fields, column.field);
    }
    return fields;
}
