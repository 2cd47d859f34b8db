/*
 * Writes files whole or not at all. ScritturaFile wraps QSaveFile so a new file takes the old
 * one's place only after every byte and the flush succeeded; CreaFile writes a temporary file and
 * renames it without replacing anything. Both share scriviTutto, which compares the bytes the
 * device took with those given, and motivoCreazione, which names why a file could not be created.
 * Calls run apri, scrivi any number of times, then chiudi or annulla; once a step fails the object
 * stays failed and keeps its first reason. A process-wide simulated free space lets tests make
 * writes fall short.
 */
#include "platform/files/FileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Empty means the real disk; a value is the bytes still left on the simulated one, shared by every
// write in the process.
std::optional<qint64> &spazioSimulato()
{
    static std::optional<qint64> bytes;
    return bytes;
}

// Why the file at fileName could not be created: its folder is missing or cannot be written,
// or else the system's reason.
QString motivoCreazione(const QString &fileName, const QString &systemReason)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    const QFileInfo info(folder);
    if (!info.isDir())
        return u"la cartella %1 non esiste"_s.arg(QDir::toNativeSeparators(folder));
    if (!info.isWritable())
        return u"permessi insufficienti per scrivere nella cartella %1"_s.arg(
            QDir::toNativeSeparators(folder));
    return u"il file non può essere creato (%1)"_s.arg(systemReason);
}

// Writes every byte of bytes to file and flushes it; false, with the reason, when the device
// took fewer bytes than given or the flush failed.
bool scriviTutto(QFileDevice &file, const QByteArray &bytes, QString &errore)
{
    qint64 accettati = bytes.size();
    if (std::optional<qint64> &spazio = spazioSimulato()) {
        // With 100 bytes simulated and 150 given, only 100 go to the device, the space falls to 0
        // and the check below fails with 100 of 150 written.
        accettati = std::min(accettati, *spazio);
        *spazio -= accettati;
    }
    const qint64 scritti = file.write(bytes.constData(), accettati);
    if (scritti != bytes.size()) {
        errore = MotivoScrittura(file)
                 + u" (scritti %1 byte su %2)"_s.arg(std::max<qint64>(scritti, 0)).arg(bytes.size());
        return false;
    }
    if (!file.flush()) {
        errore = MotivoScrittura(file);
        return false;
    }
    return true;
}

} // namespace

QString MotivoScrittura(const QFileDevice &file)
{
    if (file.error() == QFileDevice::ResourceError)
        return u"il disco è pieno (%1)"_s.arg(file.errorString());
    return u"il file non è stato scritto per intero: forse il disco è pieno"_s;
}

ScritturaFile::ScritturaFile(const QString &fileName) : m_file(fileName) {}

void ScritturaFile::simulaSpazioLibero(std::optional<qint64> bytes)
{
    spazioSimulato() = bytes;
}

bool ScritturaFile::fallisce(const QString &reason)
{
    // Only the first reason is kept, so chiudi after a failed scrivi still reports why writing
    // stopped.
    if (m_errore.isEmpty())
        m_errore = reason;
    m_fallito = true;
    m_file.cancelWriting();
    return false;
}

bool ScritturaFile::apri()
{
    if (QFileInfo(m_file.fileName()).isDir())
        return fallisce(u"il nome indica una cartella, non un file"_s);
    if (!m_file.open(QIODevice::WriteOnly))
        return fallisce(motivoCreazione(m_file.fileName(), m_file.errorString()));
    return true;
}

bool ScritturaFile::scrivi(const QByteArray &bytes)
{
    if (m_fallito)
        return false;
    QString reason;
    if (!scriviTutto(m_file, bytes, reason))
        return fallisce(reason);
    return true;
}

bool ScritturaFile::chiudi()
{
    if (m_fallito || !m_file.isOpen())
        return fallisce(u"il file non è stato scritto"_s);
    if (m_file.error() != QFileDevice::NoError)
        return fallisce(MotivoScrittura(m_file));
    // Reached only when no step failed, so no earlier reason is overwritten here.
    if (!m_file.commit()) {
        m_fallito = true;
        m_errore = u"il file non può essere salvato (%1)"_s.arg(m_file.errorString());
        return false;
    }
    return true;
}

void ScritturaFile::annulla()
{
    m_fallito = true;
    m_file.cancelWriting();
}

QString ScriviFile(const QString &fileName, const QByteArray &bytes)
{
    ScritturaFile file(fileName);
    if (file.apri() && file.scrivi(bytes) && file.chiudi())
        return {};
    return file.errore();
}

EsitoCreazione CreaFile(const QString &fileName, const QByteArray &bytes, QString &errore)
{
    // An existing name is reported before anything is written.
    if (QFileInfo::exists(fileName))
        return EsitoCreazione::GiaPresente;
    QTemporaryFile file(fileName + u".XXXXXX"_s);
    if (!file.open()) {
        errore = motivoCreazione(fileName, file.errorString());
        return EsitoCreazione::Fallito;
    }
    if (!scriviTutto(file, bytes, errore))
        return EsitoCreazione::Fallito;
    // The rename never replaces a file: one created meanwhile keeps its name and content.
    if (!file.rename(fileName)) {
        // A failed rename with the name now taken means another file appeared meanwhile; it is
        // left as it is.
        if (QFileInfo::exists(fileName))
            return EsitoCreazione::GiaPresente;
        errore = u"il file non può essere creato (%1)"_s.arg(file.errorString());
        return EsitoCreazione::Fallito;
    }
    // Only after the rename is the file kept; on every earlier return the temporary file is
    // removed when file goes out of scope.
    file.setAutoRemove(false);
    return EsitoCreazione::Creato;
}
