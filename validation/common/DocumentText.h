#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "reports/Intestazione.h"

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

// How a reader takes a value field of a data line.
struct RegoleCella {
    bool conSegno = false;  // a leading minus sign is allowed
    bool nil = false;       // "NIL" (blanks around it allowed) is an empty cell
    bool vuota = false;     // an empty field is an empty cell
};

// The small line reader of the document readers: the lines of a document, each known by its
// number in the file, so that every reason names the line it is about. Every method that reads
// returns the reason when the line is missing or malformed; nothing is returned otherwise.
//
//     RigheLette righe(RigheDocumento(bytes));
//     int n = 0;
//     if (EsitoFile e = righe.conteggio(u"il numero dei risultati"_s, 3, 99, n); !e.riuscito())
//         return fail(e.errore);
//     QStringList campi;
//     if (EsitoFile e = righe.campi(2, campi); !e.riuscito()) ...   // " 1,10.100": label, value
//     std::optional<double> v;
//     if (EsitoFile e = righe.cella(campi.at(1), u"il risultato 1"_s, {.nil = true}, v); ...
class RigheLette
{
public:
    explicit RigheLette(const QStringList &lines) : m_lines(lines) {}
    bool fine() const { return m_next >= m_lines.size(); }
    int numero() const { return int(m_next) + 1; }  // the number of the line read next
    int ultima() const { return int(m_next); }      // the number of the line read last
    QString leggi() { return m_lines.at(m_next++); }

    // The next line as it is.
    EsitoFile riga(QString &testo);
    // A count line: a whole number (ConteggioDocumento) from minimo to massimo; cosa names it
    // in the reason ("il numero delle misure alla riga 10 è 100: deve essere compreso tra 5 e 99").
    EsitoFile conteggio(const QString &cosa, int minimo, int massimo, int &valore);
    // A data line of exactly quanti fields separated by commas (the label and the values).
    EsitoFile campi(int quanti, QStringList &campi);
    // A value field of the line read last, by the rules: a number with "." as decimal character
    // (never a comma, which the program does not write), blanks around it allowed; nothing for
    // an empty cell. nome says which value it is in the reason ("la misura 5").
    EsitoFile cella(const QString &campo, const QString &nome, RegoleCella regole,
                    std::optional<double> &valore) const;

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

// The readers' reasons for a document that ends too early or a line without a whole number.
QString DocumentoIncompleto(int line);
QString RigaNonIntera(int line, const QString &text);
// The reason for data lines that end before line, letti of attesi read ("righe di dati").
QString DatiIncompleti(int line, int letti, int attesi, const QString &cosa);

// The most characters of a document's text a reason quotes.
constexpr int MaxCitazione = 40;
// A text of the document as a reason quotes it: trimmed, within quotation marks, its first
// MaxCitazione characters followed by "…" when it is longer, control characters shown as "?".
QString TestoCitato(const QString &text);

// The reason when the first line shows a file that is no Windows-1252 text with CR LF or LF
// line ends: a UTF-8 byte-order mark, UTF-16, or lines ended by CR alone.
EsitoFile CodificaDocumento(const QString &primaRiga);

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
// Reads the start from the first lines; the reason when the document is empty, is no
// Windows-1252 text (CodificaDocumento), ends early or holds a number format that is not
// valid: integer digits 1 to 13, decimals 0 to 12, together at most 13 (each count is checked
// on its own first, so no count overflows the sum).
EsitoFile LeggiInizioDocumento(RigheLette &righe, InizioDocumento &inizio);

// The opening every test reader shares: the start and the fields line after it, a whole number
// (campi). In an older document the fields line is the first, so a first line without a whole
// number is no document of the type: "il file non è " + tipo ("un documento Limiti").
// primoCampo: only the text before the first comma of the fields line counts.
struct AperturaDocumento {
    InizioDocumento inizio;
    int campi = 0;
    // The number format into interi and decimali; an older document leaves them as they are,
    // the window's default.
    void formato(int &interi, int &decimali) const;
};
EsitoFile LeggiAperturaDocumento(RigheLette &righe, const QString &tipo, bool primoCampo,
                                 AperturaDocumento &apertura);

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

// A text as ScrittoreDocumento::riga writes it and a reader gets it back: line breaks as blanks,
// the Greek mu as "µ", any other character Windows-1252 cannot hold as "?".
QString TestoScritto(const QString &text);

// The start of a test document as LeggiAperturaDocumento reads it: the title line, the number
// format (integer digits, decimals) and the fields line.
void ScriviInizioDocumento(ScrittoreDocumento &w, int interi, int decimali, int campi);

// The description items of a document: method, analyte, unit, sample and the reserved item.
constexpr int VociIntestazione = 5;
void ScriviIntestazione(ScrittoreDocumento &w, const Intestazione &intestazione);
// The description from the first VociIntestazione of items, trimmed.
Intestazione IntestazioneDaVoci(const QStringList &items);
// Reads the description items into intestazione; the reason when the document ends before.
EsitoFile LeggiIntestazione(RigheLette &righe, Intestazione &intestazione);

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

// The largest document a reader takes: a test document holds a few kilobytes.
constexpr qint64 MaxDimensioneDocumento = 1024 * 1024;

// Reads a whole file; the reason when it is missing, not a regular file (a folder, a named pipe
// or a device, which could keep the reader waiting), larger than MaxDimensioneDocumento or
// unreadable.
EsitoFile LeggiFileDocumento(const QString &fileName, QByteArray &bytes);

// A reader on a file: reads it with LeggiFileDocumento and hands its bytes to analizza (the
// type's reader of a document's text). Lettura has the field esito.
template <class Lettura>
Lettura LeggiDocumentoDaFile(const QString &fileName, Lettura (*analizza)(const QByteArray &))
{
    QByteArray bytes;
    if (EsitoFile esito = LeggiFileDocumento(fileName, bytes); !esito.riuscito()) {
        Lettura lettura{};
        lettura.esito = esito;
        return lettura;
    }
    return analizza(bytes);
}

// Writes a whole file through a temporary file: when it fails, the old file stays as it was.
EsitoFile ScriviFileDocumento(const QString &fileName, const QByteArray &bytes);
