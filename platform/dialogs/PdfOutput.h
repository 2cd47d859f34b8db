#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QTemporaryFile;
class ScritturaFile;

// A print to a PDF file goes first to a temporary file and reaches the PDF through the
// checked write of ScritturaFile only when it is whole, so that a print that fails (a full
// disk, a folder that cannot be written) never leaves a cut or empty PDF in place of the old
// one, and says why. Printing to a printer is left as it is.
class PdfOutput
{
public:
    explicit PdfOutput(QPrinter &printer);
    ~PdfOutput();
    PdfOutput(const PdfOutput &) = delete;
    PdfOutput &operator=(const PdfOutput &) = delete;

    // Points the printer at the temporary file; false, with the reason, when the PDF or the
    // temporary file cannot be created.
    bool start();
    // After printing, with painted the painter's result: writes the PDF from the temporary file
    // when the painter ended well and the file is whole, and points the printer at the PDF
    // again. False when the PDF was not written; the old file, if any, then stays.
    bool finish(bool painted);
    // message, followed by the reason when there is one.
    QString withReason(const QString &message) const;

    // For tests: called with the temporary file after printing and before it is checked,
    // to leave it as a full disk would.
    static void setAfterPrint(std::function<void(const QString &)> hook);

private:
    QPrinter &m_printer;
    QString m_target;      // the PDF the user chose; empty when printing to a printer
    std::unique_ptr<ScritturaFile> m_file;
    std::unique_ptr<QTemporaryFile> m_temporary;
    QString m_reason;
};

// True when the file at path is a whole PDF: its trailer is there and points at the
// cross-reference table where the table really is, so no byte is missing before it.
bool pdfIsWhole(const QString &path);
