#pragma once

#include <QString>

#include <functional>

class QPrinter;

// A print to a PDF file goes first to a temporary file beside it and takes the file's name
// only when it is whole, so that a print that fails (a full disk) never leaves a cut or empty
// PDF in place of the old one. Printing to a printer is left as it is.
class PdfOutput
{
public:
    explicit PdfOutput(QPrinter &printer);
    ~PdfOutput();
    PdfOutput(const PdfOutput &) = delete;
    PdfOutput &operator=(const PdfOutput &) = delete;

    // Points the printer at the temporary file; false when it cannot be created.
    bool start();
    // After printing, with painted the painter's result: puts the temporary file in place of
    // the PDF when the painter ended well and the file is whole, and points the printer at the
    // PDF again. False when the PDF was not written; the old file, if any, then stays.
    bool finish(bool painted);

    // For tests: called with the temporary file after printing and before it is checked,
    // to leave it as a full disk would.
    static void setAfterPrint(std::function<void(const QString &)> hook);

private:
    QPrinter &m_printer;
    QString m_target;      // the PDF the user chose; empty when printing to a printer
    QString m_temporary;
};

// True when the file at path is a whole PDF: its trailer is there and points at the
// cross-reference table where the table really is, so no byte is missing before it.
bool pdfIsWhole(const QString &path);
