#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "validation/common/Intestazione.h"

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

// The lines of a document as read, each known by its number in the file.
class RigheLette
{
public:
    explicit RigheLette(const QStringList &lines) : m_lines(lines) {}
    bool fine() const { return m_next >= m_lines.size(); }
    int numero() const { return int(m_next) + 1; }  // the number of the line read next
    QString leggi() { return m_lines.at(m_next++); }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

// The readers' reasons for a document that ends too early or a line without a whole number.
QString DocumentoIncompleto(int line);
QString RigaNonIntera(int line, const QString &text);

// The start of a test document: the title line (NomeProgramma, compared up to its first comma)
// and the number format's integer digits and decimals on the next two lines. An older document
// has none of them and starts with the fields line.
struct InizioDocumento {
    bool vecchio = false;   // no title line: the window's default number format applies
    int interi = 0;         // the number format, when not vecchio
    int decimali = 0;
    int riga = 0;           // the fields line that follows: its number and its text
    QString testo;
};
// Reads the start from the first lines; the reason when the document is empty, ends early or
// holds a number format that is not valid (integer digits at least 1, with the decimals at most 13).
EsitoFile LeggiInizioDocumento(RigheLette &righe, InizioDocumento &inizio);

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

// The description items of a document: method, analyte, unit, sample and the reserved item.
constexpr int VociIntestazione = 5;
void ScriviIntestazione(ScrittoreDocumento &w, const Intestazione &intestazione);
// The description from the first VociIntestazione of items, trimmed.
Intestazione IntestazioneDaVoci(const QStringList &items);

// Reads count lines, each a whole item, with their line numbers; the reason when the document
// ends before.
EsitoFile LeggiVoci(RigheLette &righe, int count, QStringList &items, QList<int> &lines);

// A count of a size item: the whole number of the line, after the prompt characters "_" that
// a masked size field may have left ("3", " 15 ", "5_").
std::optional<int> ConteggioDocumento(const QString &text);

// A whole number, blanks around it allowed ("3", " 10 "); nothing for anything else.
std::optional<int> InteroDocumento(const QString &text);

// A non-negative decimal number with "." as decimal character and blanks around it allowed
// ("12.345", "0", " 7."); nothing for signs, exponents, letters or an empty text.
std::optional<double> NumeroDocumento(const QString &text);

// The same with an optional leading minus sign ("-0.5").
std::optional<double> NumeroDocumentoConSegno(const QString &text);

// A number as the windows show it in the user's locale: the decimal character SepDecimale,
// no grouping, an optional leading minus sign ("1,250" with a decimal comma); nothing for
// any other text.
std::optional<double> NumeroLocale(const QString &text);

// A value as a document holds it: formatted with the window's pattern and "." as decimal character.
QString NumeroPerDocumento(double value, const QString &pattern);

// Reads a whole file; a missing or unreadable file gives the reason.
EsitoFile LeggiFileDocumento(const QString &fileName, QByteArray &bytes);

// Writes a whole file through a temporary file: when it fails, the old file stays as it was.
EsitoFile ScriviFileDocumento(const QString &fileName, const QByteArray &bytes);
