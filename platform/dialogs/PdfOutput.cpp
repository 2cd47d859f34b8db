/*
 * Sends a print meant for a PDF file to a temporary file first, and copies it into the PDF only
 * when the print ended well and the file is whole. The constructor records a target only when the
 * printer already writes PDF; without one, start and finish pass straight through. start opens the
 * PDF through ScritturaFile and points the printer at the temporary file; the caller paints;
 * finish points the printer back at the PDF, checks the temporary file's trailer and writes or
 * drops the PDF. A process-wide hook lets tests spoil the temporary file between printing and
 * checking.
 */
#include "platform/dialogs/PdfOutput.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/files/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>

using namespace Qt::Literals::StringLiterals;

namespace {

// One hook for the whole process, empty until setAfterPrint sets one; a function-local static, so
// it exists on first use.
std::function<void(const QString &)> &afterPrint()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

} // namespace

bool pdfIsWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    constexpr qint64 TailSize = 64;
    // A file shorter than the 64-byte tail cannot hold a trailer and counts as cut.
    if (size < TailSize || !file.seek(size - TailSize))
        return false;
    const QByteArray tail = file.read(TailSize);
    static const QRegularExpression trailer(u"startxref\\s+(\\d+)\\s+%%EOF\\s*$"_s);
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 offset = match.captured(1).toLongLong(&ok);
    // The offset must fall strictly inside the file: with a 10000-byte file and startxref 9500,
    // the four bytes read at 9500 must be xref, which they are not when bytes are missing before
    // the table.
    if (!ok || offset <= 0 || offset >= size || !file.seek(offset))
        return false;
    return file.read(4) == "xref";
}

void PdfOutput::setAfterPrint(std::function<void(const QString &)> hook)
{
    afterPrint() = std::move(hook);
}

PdfOutput::PdfOutput(QPrinter &printer) : m_printer(printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        m_target = printer.outputFileName();
}

PdfOutput::~PdfOutput()
{
    // Only while start's temporary file is still held does the printer point away from the PDF;
    // this puts it back when finish was never reached.
    if (m_temporary)
        m_printer.setOutputFileName(m_target);
}

QString PdfOutput::withReason(const QString &message) const
{
    return m_reason.isEmpty() ? message : message + u"\n\n"_s + Dialogs::paragraph(m_reason);
}

bool PdfOutput::start()
{
    if (m_target.isEmpty())
        return true;
    // The PDF is opened first: a folder that cannot take it is told before anything is printed.
    m_file = std::make_unique<ScritturaFile>(m_target);
    if (!m_file->apri()) {
        m_reason = m_file->errore();
        m_file.reset();
        return false;
    }
    // The name must end in .pdf, as the printer receives it as its output file name.
    m_temporary = std::make_unique<QTemporaryFile>(QDir::tempPath() + u"/quorin-XXXXXX.pdf"_s);
    if (!m_temporary->open()) {
        m_reason = u"il file temporaneo di stampa non può essere creato (%1)"_s.arg(
            m_temporary->errorString());
        m_temporary.reset();
        m_file->annulla();
        m_file.reset();
        return false;
    }
    // Only the name is needed, for the printer to write to; the object keeps the file until finish
    // or destruction.
    m_temporary->close();
    m_printer.setOutputFileName(m_temporary->fileName());
    return true;
}

bool PdfOutput::finish(bool painted)
{
    if (m_target.isEmpty())
        return painted;
    if (!m_file || !m_temporary)
        return false;
    m_printer.setOutputFileName(m_target);
    const QString temporary = m_temporary->fileName();
    if (afterPrint())
        afterPrint()(temporary);
    QFile printed(temporary);
    const bool whole = painted && m_printer.printerState() != QPrinter::Error
                       && pdfIsWhole(temporary) && printed.open(QIODevice::ReadOnly);
    const bool written = whole && m_file->scrivi(printed.readAll()) && m_file->chiudi();
    if (!written) {
        // When the print was not whole the reason comes from the temporary file's device;
        // otherwise from the failed write of the PDF.
        m_reason = whole ? m_file->errore() : MotivoScrittura(printed);
        m_file->annulla();
    }
    m_file.reset();
    m_temporary.reset();
    return written;
}
