#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// What a report prints, as a small description: its tables, its text objects and its blocks
// from the top of the first page down. The report engine (Report) reads the tables and lays
// the blocks out; every report of the program is one such description.
//
// Texts are named text objects: blocks refer to them by name, and the report replaces them
// with their English texts, in the definition's order, for an English report.

struct ReportText {
    QString name;
    QString italian;
    QString english;    // empty: the object keeps its Italian text in an English report
};

// A column of a table or sheet: its heading (a text name), the field it prints and how.
// A cell of a numeric column, or one whose text reads as a number, prints on one line: its
// column widens, taking the room of the label column first, then the page's free width, then
// the room other columns leave beside their texts; a table still too wide prints in a smaller
// font. Headings and other texts wrap between their words.
struct ReportColumn {
    QString heading;
    QString field;                  // a data-table field (tables) or unused (sheets)
    int width = 1800;               // twips
    Qt::Alignment alignment = Qt::AlignLeft;
    bool numeric = false;           // a numeric field object: decimals and symbol of the report
};

// Centred title lines; the first is the report title, the others smaller.
struct ReportTitleBlock {
    QStringList texts;
};

// Label and value pairs of the results record. The labels of every such block of a report
// share one column; values aligned right (numbers) share one right edge.
struct ReportFieldsBlock {
    struct Row {
        QString label;              // text name
        QString field;              // results-record field
    };
    QString heading;                // text name, or empty
    QList<Row> rows;
    Qt::Alignment valueAlignment = Qt::AlignLeft;
    bool keepWithNext = false;      // on the page of the block after it, while both fit on one
};

// The rows of the data table, one line each, with a heading row.
struct ReportTableBlock {
    QString heading;                // text name, or empty
    QList<ReportColumn> columns;
    // Column groups side by side (rows flowing down the first group, then the next) when the
    // report's threshold section is switched on; one group otherwise.
    int groupsOverThreshold = 1;
};

// A sheet of results-record fields, such as an analysis-of-variance table: a heading row,
// then one line per row with its label and one field per further column.
struct ReportSheetBlock {
    struct Row {
        QString label;              // text name of the row label
        QStringList fields;         // one per column after the first; empty leaves the cell blank
    };
    QString heading;                // text name, or empty
    QList<ReportColumn> columns;    // the first column holds the row labels
    QList<Row> rows;
    bool keepWithNext = false;      // on the page of the block after it, while both fit on one
};

// A long text of the results record (the conclusions), wrapped and continued over pages.
struct ReportMemoBlock {
    QString heading;                // text name, or empty
    QString field;
};

using ReportBlock = std::variant<ReportTitleBlock, ReportFieldsBlock, ReportTableBlock,
                                 ReportSheetBlock, ReportMemoBlock>;

struct ReportDefinition {
    QString name;                   // "CRLimi"
    QString resultsTable;           // one record with ID = 1
    QString dataTable;              // its rows with ID = 1, in the order they were stored
    QList<ReportText> texts;        // the text objects, in the order their English texts are set
    QString footer;                 // text name printed at the foot of every page
    QList<ReportBlock> blocks;

    // The fields of the results record and of the data table that the blocks print.
    QStringList resultsFields() const;
    QStringList dataFields() const;
};
