#include "platform/dialogs/PdfOutput.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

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
    if (size < TailSize || !file.seek(size - TailSize))
        return false;
    const QByteArray tail = file.read(TailSize);
    static const QRegularExpression trailer(u"startxref\\s+(\\d+)\\s+%%EOF\\s*$"_s);
    const QRegularExpressionMatch match = trailer.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 offset = match.captured(1).toLongLong(&ok);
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
    if (!m_temporary.isEmpty()) {
        QFile::remove(m_temporary);
        m_printer.setOutputFileName(m_target);
    }
}

bool PdfOutput::start()
{
    if (m_target.isEmpty())
        return true;
    QTemporaryFile file(m_target + u".XXXXXX.pdf"_s);
    if (!file.open())
        return false;
    file.setAutoRemove(false);
    m_temporary = file.fileName();
    m_printer.setOutputFileName(m_temporary);
    return true;
}

bool PdfOutput::finish(bool painted)
{
    if (m_target.isEmpty())
        return painted;
    if (m_temporary.isEmpty())
        return false;
    const QString temporary = m_temporary;
    m_temporary.clear();
    m_printer.setOutputFileName(m_target);
    if (afterPrint())
        afterPrint()(temporary);
    // The rename replaces the old PDF in one step, so it is either the old file or the new one.
    const bool whole =
        painted && m_printer.printerState() != QPrinter::Error && pdfIsWhole(temporary);
    // A temporary file is private to its owner; the PDF keeps the permissions a new file has.
    const QFile::Permissions permissions =
        QFile::exists(m_target) ? QFile::permissions(m_target)
                                : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                      | QFile::ReadOther;
    if (whole && QFile::setPermissions(temporary, permissions) && std::rename(QFile::encodeName(temporary).constData(),
                             QFile::encodeName(m_target).constData()) == 0)
        return true;
    QFile::remove(temporary);
    return false;
}
