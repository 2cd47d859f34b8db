/*
 * Turns the bytes of a test document into numbered lines and back. A reader wraps the lines from
 * RigheDocumento in a RigheLette and takes the start with LeggiInizioDocumento or
 * LeggiAperturaDocumento. It then takes the description with LeggiIntestazione, followed by
 * counts, fields and cells; each step returns an EsitoFile whose text names the line at fault, and
 * the reader stops there. The number parsers accept only plain digits with ".", so a document
 * reads the same in every locale. A writer adds lines to a ScrittoreDocumento in the same order,
 * which encodes them as Windows-1252 with CR LF, and ScriviFileDocumento puts the bytes on disk.
 */
#include "validation/common/DocumentText.h"

#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/files/FileWrite.h"

#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

QStringList RigheDocumento(const QByteArray &bytes)
{
    // Splitting on LF alone and then dropping one trailing CR gives the same lines for CR LF and
    // LF files; a CR CR LF line keeps one CR, which CodificaDocumento reports.
    QStringList lines = fromCp1252(bytes).split(u'\n');
    // The break after the last line leaves an empty text behind it.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

EsitoFile RigheLette::riga(QString &testo)
{
    if (fine())
        return {DocumentoIncompleto(numero())};
    testo = leggi();
    return {};
}

EsitoFile RigheLette::conteggio(const QString &cosa, int minimo, int massimo, int &valore)
{
    QString testo;
    if (EsitoFile esito = riga(testo); !esito.riuscito())
        return esito;
    // The range is inclusive: with minimo 3 and massimo 99, both 3 and 99 pass and 100 gives the
    // reason.
    const std::optional<int> n = ConteggioDocumento(testo);
    if (!n)
        return {u"%1 alla riga %2 (%3) non è un numero intero"_s.arg(cosa).arg(ultima()).arg(TestoCitato(testo))};
    if (*n < minimo || *n > massimo)
        return {u"%1 alla riga %2 è %3: deve essere compreso tra %4 e %5"_s.arg(cosa)
                    .arg(ultima())
                    .arg(*n)
                    .arg(minimo)
                    .arg(massimo)};
    valore = *n;
    return {};
}

EsitoFile RigheLette::campi(int quanti, QStringList &campi)
{
    QString testo;
    if (EsitoFile esito = riga(testo); !esito.riuscito())
        return esito;
    // Splitting keeps empty fields, so "1,,2" has three fields and a trailing comma adds an empty
    // one; the count check then catches a missing or extra value.
    campi = testo.split(u',');
    if (campi.size() != quanti)
        return {u"la riga %1 del file ha %2 campi invece di %3"_s.arg(ultima())
                    .arg(campi.size())
                    .arg(quanti)};
    return {};
}

EsitoFile RigheLette::cella(const QString &campo, const QString &nome, RegoleCella regole,
                            std::optional<double> &valore) const
{
    const QString testo = campo.trimmed();
    // Reset first, so valore holds nothing both for an empty cell and when a reason is returned.
    valore.reset();
    // The text is trimmed before these checks, so "NIL      " as CampoNil writes it matches; the
    // comparison is case-sensitive. An empty field the rules do not allow goes on to the parser
    // and fails there.
    if ((regole.vuota && testo.isEmpty()) || (regole.nil && testo == u"NIL"))
        return {};
    const std::optional<double> v = regole.conSegno ? NumeroDocumentoConSegno(testo)
                                                    : NumeroDocumento(testo);
    if (!v)
        return {u"%1 alla riga %2 del file (%3) non è un numero valido"_s.arg(nome).arg(ultima()).arg(TestoCitato(testo))};
    valore = v;
    return {};
}

QString DocumentoIncompleto(int line)
{
    return u"il documento è incompleto: termina prima della riga %1"_s.arg(line);
}

QString RigaNonIntera(int line, const QString &text)
{
    return u"la riga %1 (%2) non contiene un numero intero"_s.arg(line).arg(TestoCitato(text));
}

QString DatiIncompleti(int line, int letti, int attesi, const QString &cosa)
{
    return u"il documento è incompleto: termina prima della riga %1 e contiene %2 %3 delle %4 "
           u"indicate"_s.arg(line).arg(letti).arg(cosa).arg(attesi);
}

QString TestoCitato(const QString &text)
{
    QString quoted = text.trimmed();
    // Cutting at MaxCitazione could leave the first half of a surrogate pair; dropping it keeps
    // the quote valid. For example, a 45-character line becomes its first 40 (or 39) characters
    // and "…".
    if (quoted.size() > MaxCitazione) {
        qsizetype end = MaxCitazione;
        if (quoted.at(end - 1).isHighSurrogate())
            --end;
        quoted = quoted.left(end) + u'…';
    }
    for (QChar &c : quoted) {
        // A NUL or a stray CR inside the quote would otherwise break or hide the message text.
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return u'"' + quoted + u'"';
}

EsitoFile CodificaDocumento(const QString &primaRiga)
{
    // The text was decoded as Windows-1252, so the three bytes of the UTF-8 mark appear as these
    // three characters; the UTF-16 marks below appear as "ÿþ" and "þÿ".
    if (primaRiga.startsWith(u"\u00EF\u00BB\u00BF"_s))
        return {u"il file è un testo UTF-8 che inizia con il segno BOM, mentre un documento è un "
                u"testo Windows-1252 senza BOM"_s};
    // UTF-16 without its mark: a NUL byte beside every character of a Latin text.
    const qsizetype nul = primaRiga.count(QChar(u'\0'));
    // A file holding only "AB" in UTF-16 gives the first line "A\0B\0": four characters with two
    // NULs, and 2 × 2 ≥ 3, so it counts as UTF-16. A single NUL in a longer Latin line falls
    // through to the next check instead.
    if (primaRiga.startsWith(u"\u00FF\u00FE"_s) || primaRiga.startsWith(u"\u00FE\u00FF"_s)
        || (primaRiga.size() >= 2 && nul * 2 >= primaRiga.size() - 1))
        return {u"il file è un testo UTF-16 (Unicode), mentre un documento è un testo "
                u"Windows-1252"_s};
    if (nul > 0)
        return {u"la prima riga del file contiene il carattere nullo (NUL), che un documento di "
                u"testo non contiene"_s};
    // The writer never leaves a carriage return inside a line. One left at the end of the line
    // is a second CR before the LF; any other ends a line by itself.
    if (primaRiga.count(u'\r') == 1 && primaRiga.endsWith(u'\r'))
        return {u"le righe del file terminano con CR CR LF (un ritorno carrello in più), mentre "
                u"in un documento terminano con CR LF o LF"_s};
    if (primaRiga.contains(u'\r'))
        return {u"le righe del file terminano con il solo ritorno carrello (CR), mentre in un "
                u"documento terminano con CR LF o LF"_s};
    return {};
}

EsitoFile LeggiInizioDocumento(RigheLette &righe, InizioDocumento &inizio)
{
    if (righe.fine())
        return {u"il documento è vuoto"_s};
    inizio.riga = righe.numero();
    inizio.testo = righe.leggi();
    if (EsitoFile esito = CodificaDocumento(inizio.testo); !esito.riuscito())
        return esito;
    // Only the trimmed text before the first comma is compared. Any other first line marks an
    // older document, and that line is then the fields line, left in inizio.riga (1) and
    // inizio.testo.
    inizio.vecchio = inizio.testo.section(u',', 0, 0).trimmed() != define().NomeProgramma;
    if (inizio.vecchio)
        return {};
    // format[0] takes the integer digits and format[1] the decimals, from the two lines after the
    // title.
    int format[2] = {0, 0};
    const int primaRigaFormato = righe.numero();
    for (int &digits : format) {
        if (righe.fine())
            return {DocumentoIncompleto(righe.numero())};
        const int line = righe.numero();
        const QString text = righe.leggi();
        const std::optional<int> n = InteroDocumento(text);
        if (!n)
            return {RigaNonIntera(line, text)};
        digits = *n;
    }
    // Each count on its own first, so that the sum cannot overflow.
    QString regola;
    // 7 and 3 pass; 10 and 4 fail with the sum 14; 0 and 3 fail on the integer digits.
    if (format[0] < 1)
        regola = u"gli interi devono essere almeno 1"_s;
    else if (format[1] < 0)
        regola = u"i decimali non possono essere negativi"_s;
    else if (format[0] > 13 || format[1] > 12 || format[0] + format[1] > 13)
        regola = u"interi e decimali insieme devono essere al più 13"_s;
    if (!regola.isEmpty())
        return {u"il formato dei numeri alle righe %1 e %2 (%3 interi, %4 decimali) non è valido: "
                u"%5"_s
                    .arg(primaRigaFormato)
                    .arg(primaRigaFormato + 1)
                    .arg(format[0])
                    .arg(format[1])
                    .arg(regola)};
    inizio.interi = format[0];
    inizio.decimali = format[1];
    // After the format lines the fields line must still follow; its number and text replace those
    // of the title line in inizio.
    if (righe.fine())
        return {DocumentoIncompleto(righe.numero())};
    inizio.riga = righe.numero();
    inizio.testo = righe.leggi();
    return {};
}

void AperturaDocumento::formato(int &interi, int &decimali) const
{
    // An older document has no format of its own, so the caller's defaults stay.
    if (inizio.vecchio)
        return;
    interi = inizio.interi;
    decimali = inizio.decimali;
}

EsitoFile LeggiAperturaDocumento(RigheLette &righe, const QString &tipo, bool primoCampo,
                                 AperturaDocumento &apertura)
{
    InizioDocumento &inizio = apertura.inizio;
    if (EsitoFile esito = LeggiInizioDocumento(righe, inizio); !esito.riuscito())
        return esito;
    const std::optional<int> campi =
        InteroDocumento(primoCampo ? inizio.testo.section(u',', 0, 0) : inizio.testo);
    // inizio.riga is 1 only for an older document, whose first line is the fields line. A first
    // line that is neither the title nor a whole number therefore means a file of another kind,
    // while after a title line the same failure names the line instead.
    if (!campi)
        return {inizio.riga == 1 ? u"il file non è "_s + tipo : RigaNonIntera(inizio.riga, inizio.testo)};
    apertura.campi = *campi;
    return {};
}

namespace {

// A text as one line: its line breaks as blanks.
QString unaRiga(const QString &text)
{
    QString line = text;
    // CR LF is replaced first, so it becomes a single blank rather than two.
    line.replace(u"\r\n"_s, u" "_s);
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

} // namespace

void ScrittoreDocumento::riga(const QString &text)
{
    // Every line ends with CR LF whatever the platform, so the written file always has the line
    // ends the readers expect.
    m_dati += toCp1252(unaRiga(text));
    m_dati += "\r\n";
}

QString TestoScritto(const QString &text)
{
    // The text goes through the same encoding and back, giving what a reader of the written line
    // will get.
    return fromCp1252(toCp1252(unaRiga(text)));
}

void ScriviInizioDocumento(ScrittoreDocumento &w, int interi, int decimali, int campi)
{
    w.riga(define().NomeProgramma);
    w.riga(QString::number(interi));
    w.riga(QString::number(decimali));
    w.riga(QString::number(campi));
}

std::optional<int> InteroDocumento(const QString &text)
{
    // toLatin1 turns characters beyond Latin-1 into "?", which from_chars rejects. from_chars
    // takes a leading "-" but not "+", and a value out of range gives an error, so " -3" is -3
    // while "+3" and "99999999999" give nothing.
    const QByteArray digits = text.trimmed().toLatin1();
    if (digits.isEmpty())
        return std::nullopt;
    int value = 0;
    const char *end = digits.constData() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.constData(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::optional<double> NumeroDocumento(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Digits and at most one ".", at least one digit: from_chars alone would take "1e5" and "inf".
    bool digit = false;
    int dots = 0;
    for (const QChar c : trimmed) {
        // Only ASCII digits count; a digit of another script is rejected here rather than passed
        // to from_chars.
        if (c.isDigit() && c.unicode() < 128)
            digit = true;
        else if (c == u'.')
            ++dots;
        else
            return std::nullopt;
    }
    // "." alone has no digit and "1.2.3" has two dots; ".5" and "7." pass.
    if (!digit || dots > 1)
        return std::nullopt;
    const QByteArray latin = trimmed.toLatin1();
    double value = 0;
    const char *end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value);
    // isfinite keeps any infinite result out of the document's values.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumeroDocumentoConSegno(const QString &text)
{
    const QString t = text.trimmed();
    // The minus is taken off and the rest parsed unsigned, so "--5" fails and "-0" gives a
    // negative zero.
    if (!t.startsWith(u'-'))
        return NumeroDocumento(t);
    const std::optional<double> v = NumeroDocumento(t.mid(1));
    return v ? std::optional<double>(-*v) : std::nullopt;
}

std::optional<double> NumeroLocale(const QString &text)
{
    const QString sep = CarattereDecimale();
    QString t = text.trimmed();
    // With a decimal comma any "." is rejected before the comma becomes ".", so "1.250" gives
    // nothing while "1,250" gives 1.25.
    if (sep != u".") {
        if (t.contains(u'.'))
            return std::nullopt;
        t.replace(sep, u"."_s);
    }
    return NumeroDocumentoConSegno(t);
}

QString NumeroPerDocumento(double value, const QString &pattern)
{
    // The window's pattern with "." forced as the decimal character, whatever the locale.
    return FormattaNumero(value, pattern, u'.');
}

EsitoFile LeggiFileDocumento(const QString &fileName, QByteArray &bytes)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return {u"il file non esiste"_s};
    if (info.isDir())
        return {u"il nome indica una cartella, non un file"_s};
    if (!info.isFile())
        return {u"il nome non indica un file su disco (è una pipe o un dispositivo)"_s};
    // The size on disk is checked before opening; the read below checks it again.
    if (info.size() > MaxDimensioneDocumento)
        return {u"il file è troppo grande per un documento (%1 byte)"_s.arg(info.size())};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {u"il file non può essere letto (%1)"_s.arg(file.errorString())};
    // Read no further than the limit, should the file grow meanwhile.
    bytes = file.read(MaxDimensioneDocumento + 1);
    // One byte over the limit is enough to show that the file has grown past
    // MaxDimensioneDocumento.
    if (bytes.size() > MaxDimensioneDocumento)
        return {u"il file è troppo grande per un documento (%1 byte)"_s.arg(bytes.size())};
    // A read that hit an error is reported even when some bytes arrived.
    if (file.error() != QFileDevice::NoError)
        return {u"errore durante la lettura del file (%1)"_s.arg(file.errorString())};
    return {};
}

EsitoFile ScriviFileDocumento(const QString &fileName, const QByteArray &bytes)
{
    // The result of ScriviFile becomes the reason, so an empty result means the file was written.
    return {ScriviFile(fileName, bytes)};
}

void ScriviIntestazione(ScrittoreDocumento &w, const Intestazione &intestazione)
{
    w.riga(intestazione.metodo);
    w.riga(intestazione.analita);
    w.riga(intestazione.unita);
    w.riga(intestazione.campione);
    // The fifth line keeps the count at VociIntestazione, and IntestazioneDaVoci skips it when
    // reading back.
    w.riga(QString()); // the reserved item
}

Intestazione IntestazioneDaVoci(const QStringList &items)
{
    Intestazione intestazione;
    // value() gives an empty text for a missing item, so a shorter list leaves the later fields
    // empty.
    intestazione.metodo = items.value(0).trimmed();
    intestazione.analita = items.value(1).trimmed();
    intestazione.unita = items.value(2).trimmed();
    intestazione.campione = items.value(3).trimmed();
    return intestazione;
}

EsitoFile LeggiVoci(RigheLette &righe, int count, QStringList &items, QList<int> &lines)
{
    // Both lists are cleared first; after a reason they hold the lines read before the document
    // ended.
    items.clear();
    lines.clear();
    for (int i = 0; i < count; ++i) {
        if (righe.fine())
            return {DocumentoIncompleto(righe.numero())};
        lines.append(righe.numero());
        items.append(righe.leggi());
    }
    return {};
}

EsitoFile LeggiIntestazione(RigheLette &righe, Intestazione &intestazione)
{
    QStringList items;
    QList<int> lines;
    if (EsitoFile esito = LeggiVoci(righe, VociIntestazione, items, lines); !esito.riuscito())
        return esito;
    intestazione = IntestazioneDaVoci(items);
    return {};
}

std::optional<int> ConteggioDocumento(const QString &text)
{
    QString t = text.trimmed();
    // Only trailing "_" after trimming are removed: "5__" gives 5, while "_5" gives nothing.
    while (t.endsWith(u'_'))
        t.chop(1);
    return InteroDocumento(t);
}
