#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <optional>

// Writing a file whole or not at all. A full disk can accept fewer bytes than asked without
// raising an error, and the save would then put the short file in place of the old one; here
// every byte written and the final flush are checked, and on any shortfall the temporary file
// is dropped and the old file stays as it was.
class ScritturaFile
{
public:
    explicit ScritturaFile(const QString &fileName);
    ScritturaFile(const ScritturaFile &) = delete;
    ScritturaFile &operator=(const ScritturaFile &) = delete;

    // False, with the reason in errore(), when the temporary file cannot be created.
    bool apri();
    // Appends bytes; false, with the reason, when not every byte was written.
    bool scrivi(const QByteArray &bytes);
    // Puts the new file in place of the old one; false, with the reason, when an earlier step
    // failed, the flush failed or the file cannot be put in place. The old file then stays.
    bool chiudi();
    // Drops what was written; the old file stays.
    void annulla();
    // What went wrong, as a phrase for a message.
    QString errore() const { return m_errore; }

    // For tests: from now on the disk takes only this many more bytes in all, then writes
    // short without an error, as a full disk does; nothing restores the normal disk.
    static void simulaSpazioLibero(std::optional<qint64> bytes);

private:
    bool fallisce(const QString &reason);

    QSaveFile m_file;
    QString m_errore;
    bool m_fallito = false;
};

// Why a write or flush of file fell short, as a phrase for a message. A disk that takes part
// of the data ends the write without an error of its own: the phrase then says the file is not
// whole and the disk may be full.
QString MotivoScrittura(const QFileDevice &file);

// Writes bytes as the whole content of fileName through ScritturaFile: an empty text when it
// succeeded, otherwise what went wrong.
QString ScriviFile(const QString &fileName, const QByteArray &bytes);

// How creating a file that must not replace another ended.
enum class EsitoCreazione { Creato, GiaPresente, Fallito };

// Writes bytes to a temporary file beside fileName, checked as ScritturaFile checks it, and
// gives it the name fileName only when no file of that name exists by then: a file that
// appeared meanwhile is kept as it is (GiaPresente). The reason of a failure in errore.
EsitoCreazione CreaFile(const QString &fileName, const QByteArray &bytes, QString &errore);
