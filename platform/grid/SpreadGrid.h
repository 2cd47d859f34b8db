#pragma once

#include <QTableWidget>

#include <optional>

// The spreadsheet grid of the test windows: data columns and rows numbered from 1, decimal
// cells with the window's number format and the locale's decimal character, block selection
// with cut, copy, paste and delete through the clipboard as tab-separated text, the drag of a
// block with the move-or-copy question, header texts and column-wise entry.
//
// ChangeMade is set only by the user's edits; the program's own writes (setText, setValue,
// clearAll, resizing, formatting) never set it.
class SpreadGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget *parent = nullptr);

    // True after a user edit of a cell; read and cleared by the document routines.
    bool ChangeMade = false;

    int MaxCols() const;
    int MaxRows() const;
    void setMaxCols(int cols);
    void setMaxRows(int rows);

    int ActiveCol() const;
    int ActiveRow() const;
    void setActiveCell(int col, int row);

    // The cell's text as shown, empty for an empty cell.
    QString cellText(int col, int row) const;
    // The cell's number; nothing for an empty cell or text that is not a number.
    std::optional<double> cellValue(int col, int row) const;
    // Program writes: never set ChangeMade.
    void setCellText(int col, int row, const QString &text);
    void setCellValue(int col, int row, double value);
    void clearCell(int col, int row);
    // Empties every cell; formats stay.
    void clearAll();

    // Decimal cells: integer digits and decimals of the number format (non-negative values only).
    void setNumberFormat(int integers, int decimals);
    int integerDigits() const;
    int decimals() const;

    void setColumnHeader(int col, const QString &text);
    QString columnHeader(int col) const;
    void setRowHeader(int row, const QString &text);
    QString rowHeader(int row) const;

    // Block operations on the selected cells.
    void copyBlock();
    void cutBlock();
    void pasteBlock();
    void clearBlock();

    // With column-wise entry, Enter past the last row moves to row 1 of the next column.
    void setColumnWiseEntry(bool on);

signals:
    // A user edit of a cell (typing, paste, cut, delete, drop).
    void Change(int col, int row);
    // A double click on a column header.
    void columnHeaderDoubleClicked(int col);
};
