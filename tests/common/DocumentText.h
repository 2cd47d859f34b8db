#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The plain-text test documents: Windows-1252, lines ended by CR LF when written and by
// CR LF or LF when read, numbers always with "." whatever the locale.

// The outcome of reading or writing a document: empty when it succeeded, otherwise what went
// wrong, as a phrase the window puts into its message.
struct EsitoFile {
    QString errore;
    bool riuscito() const { return errore.isEmpty(); }
};

// The lines of a document; a last line without a line break counts as a line.
QStringList RigheDocumento(const QByteArray &bytes);

// Builds a document line by line.
class ScrittoreDocumento
{
public:
    // One line; a line break inside the text becomes a blank, so the lines stay in step.
    void riga(const QString &text);
    const QByteArray &dati() const { return m_dati; }

private:
    QByteArray m_dati;
};

// A whole number, blanks around it allowed ("3", " 10 "); nothing for anything else.
std::optional<int> InteroDocumento(const QString &text);

// A non-negative decimal number with "." as decimal character and blanks around it allowed
// ("12.345", "0", " 7."); nothing for signs, exponents, letters or an empty text.
std::optional<double> NumeroDocumento(const QString &text);

// A value as a document holds it: formatted with the window's pattern and "." as decimal character.
QString NumeroPerDocumento(double value, const QString &pattern);

// Reads a whole file; a missing or unreadable file gives the reason.
EsitoFile LeggiFileDocumento(const QString &fileName, QByteArray &bytes);

// Writes a whole file through a temporary file: when it fails, the old file stays as it was.
EsitoFile ScriviFileDocumento(const QString &fileName, const QByteArray &bytes);
