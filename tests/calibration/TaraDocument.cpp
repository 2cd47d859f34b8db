/*
 * Writes and reads the calibration document, a Cp1252 text of CRLF lines. TestoDocumentoTara lays
 * the fields out in a fixed order, ScriviDocumentoTara encodes the text and commits it through
 * QSaveFile, and LeggiDocumentoTara decodes a file and passes the text to LeggiTestoTara. The
 * reader walks the same order with Righe and checks the counts against the levels and replicates.
 * A first line without the title marks the older layout, which lacks the two number-format lines
 * and gets 7 integer and 3 decimal digits. Errors come back as Italian messages in TaraLettura,
 * with ok left false.
 */
#include "tests/calibration/TaraDocument.h"

#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int MinLivelli = 3, MaxLivelli = 15, MinRepliche = 3, MaxRepliche = 40;
const QString Titolo = u"Quorin for Windows"_s;

// The pattern of the number format: integer digits less one "#", "0", the decimals.
QString formatoNumeri(int interi, int decimali)
{
    // Three integer digits and two decimals give "##0.00"; one or fewer integer digits give just
    // "0".
    QString f = QString(qMax(interi - 1, 0), u'#') + u'0';
    if (decimali > 0)
        f += u'.' + QString(decimali, u'0');
    return f;
}

// The number at the start of a text ("12.5 mg" gives 12.5), "." as decimal separator, blanks
// before it skipped; 0 when the text does not start with a number.
double numeroIniziale(const QString &text)
{
    const std::string s = text.trimmed().toStdString();
    std::size_t i = 0;
    // cifre marks where the digits begin, after any sign, so a sign or a lone point with no digit
    // gives 0.
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t cifre = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
    }
    if (i == cifre || (i == cifre + 1 && s[cifre] == '.'))
        return 0;
    // The exponent is taken only when a digit follows it: "2e" reads as 2, and "2e3 g" as 2000.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    // std::from_chars refuses a leading plus, so the plus is skipped; a value outside the double
    // range makes the call fail and the result 0.
    std::size_t start = s[0] == '+' ? 1 : 0;
    double value = 0;
    const auto res = std::from_chars(s.data() + start, s.data() + i, value);
    if (res.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

// A whole number on its own; nothing for any other text.
std::optional<int> intero(const QString &text)
{
    bool ok = false;
    // The whole trimmed text must form an integer in the C locale, so "12.5" or "3 a" give
    // nothing.
    const int v = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

QString numeroDocumento(double value, const QString &formato)
{
    // A value that is not finite is written as an empty field; LeggiTestoTara reads an empty
    // concentration back as NaN and an empty data field as 0.
    if (!std::isfinite(value))
        return {};
    return FormattaNumero(value, formato, u'.');
}

class Righe
{
public:
    explicit Righe(const QString &text)
    {
        m_righe = text.split(u'\n');
        for (QString &r : m_righe) {
            if (r.endsWith(u'\r'))
                r.chop(1);
        }
        // The line break after the last line does not start another one.
        if (!m_righe.isEmpty() && m_righe.constLast().isEmpty())
            m_righe.removeLast();
    }
    bool fine() const { return m_pos >= m_righe.size(); }
    QString prossima() { return fine() ? QString() : m_righe.at(m_pos++); }
    // The count of lines consumed so far, which is the 1-based number of the last line read; the
    // error messages quote it.
    int numero() const { return int(m_pos); }

private:
    QStringList m_righe;
    qsizetype m_pos = 0;
};

TaraLettura errore(const QString &text)
{
    TaraLettura l;
    l.errore = text;
    return l;
}

} // namespace

QString TestoDocumentoTara(const TaraDocumento &doc)
{
    const QString crlf = u"\r\n"_s;
    const QString formato = formatoNumeri(doc.nInteri, doc.nDecimali);
    QString t;
    t += Titolo + crlf;
    t += QString::number(doc.nInteri) + crlf;
    t += QString::number(doc.nDecimali) + crlf;
    // The line of fields per row: the row label and one value per group, k + 1.
    t += QString::number(doc.k + 1) + crlf;
    t += doc.metodo + crlf;
    t += doc.analita + crlf;
    t += doc.unita + crlf;
    t += doc.campione + crlf;
    t += crlf; // reserved item
    t += QString::number(doc.n) + crlf;
    t += QString::number(doc.k) + crlf;
    // The total k·n is written but not checked when the file is read.
    t += QString::number(doc.k * doc.n) + crlf;
    t += crlf; // empty item
    t += QString::number(doc.k) + crlf;
    for (int j = 0; j < doc.k; ++j)
        t += numeroDocumento(doc.conc.at(std::size_t(j)), formato) + crlf;
    for (int i = 0; i < doc.n; ++i) {
        QString riga = i == 0 ? u" 1"_s : QString::number(i + 1);
        for (int j = 0; j < doc.k; ++j)
            riga += u',' + numeroDocumento(doc.dati.at(std::size_t(i * doc.k + j)), formato);
        t += riga + crlf;
    }
    return t;
}

bool ScriviDocumentoTara(const QString &fileName, const TaraDocumento &doc, QString *errore)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errore)
            *errore = file.errorString();
        return false;
    }
    // The text is encoded before it is written; the target file is replaced only when commit
    // succeeds, and on failure its error string is returned.
    file.write(toCp1252(TestoDocumentoTara(doc)));
    if (!file.commit()) {
        if (errore)
            *errore = file.errorString();
        return false;
    }
    return true;
}

TaraLettura LeggiDocumentoTara(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return errore(u"Il file non esiste."_s);
    if (!file.open(QIODevice::ReadOnly))
        return errore(u"Il file non può essere aperto: "_s + file.errorString());
    // A calibration document holds a few kilobytes; anything far larger is not one.
    if (file.size() > 1024 * 1024)
        return errore(u"Il file è troppo grande per un documento di taratura."_s);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return errore(u"Il file non può essere letto: "_s + file.errorString());
    return LeggiTestoTara(fromCp1252(bytes));
}

TaraLettura LeggiTestoTara(const QString &text)
{
    Righe righe(text);
    const QString finito = u"Il documento è incompleto (termina alla riga %1)."_s;
    TaraLettura l;
    TaraDocumento &doc = l.documento;

    if (righe.fine())
        return errore(u"Il documento è vuoto."_s);
    QString primo = righe.prossima();
    // A first line whose first field is the title opens the current layout: two lines of number
    // format follow, then the fields line.
    if (primo.section(u',', 0, 0).trimmed() == Titolo) {
        if (righe.fine())
            return errore(finito.arg(righe.numero()));
        const auto interi = intero(righe.prossima());
        if (righe.fine())
            return errore(finito.arg(righe.numero()));
        const auto decimali = intero(righe.prossima());
        // There must be at least one integer digit, and the integer and decimal digits together
        // may not exceed 13.
        if (!interi || !decimali || *interi < 1 || *decimali < 0 || *interi + *decimali > 13)
            return errore(u"Il formato dei numeri non è valido (righe 2 e 3)."_s);
        doc.nInteri = *interi;
        doc.nDecimali = *decimali;
        if (righe.fine())
            return errore(finito.arg(righe.numero()));
        primo = righe.prossima();
    } else {
        l.vecchioFormato = true;
        doc.nInteri = 7;
        doc.nDecimali = 3;
    }
    // Taken after the fields line is read, so it is that line's number in either layout.
    const int rigaCampi = righe.numero();
    const auto campi = intero(primo.section(u',', 0, 0));
    if (!campi)
        return errore(u"Il numero di campi per riga non è valido (riga %1)."_s.arg(rigaCampi));

    QStringList voci;
    // Nine fixed lines follow: method, analyte, unit, sample, a reserved line, n, k, the total k·n
    // and an empty line; the total and the two spare lines are not checked.
    for (int v = 0; v < 9; ++v) {
        if (righe.fine())
            return errore(finito.arg(righe.numero()));
        voci << righe.prossima();
    }
    doc.metodo = voci[0].trimmed();
    doc.analita = voci[1].trimmed();
    doc.unita = voci[2].trimmed();
    doc.campione = voci[3].trimmed();
    const double n = numeroIniziale(voci[5]);
    const double k = numeroIniziale(voci[6]);
    // numeroIniziale returns 0 for text without a number, so a missing count fails the range test.
    if (k != std::floor(k) || k < MinLivelli || k > MaxLivelli)
        return errore(u"Il numero di gruppi (concentrazioni) deve essere compreso tra 3 e 15."_s);
    if (n != std::floor(n) || n < MinRepliche || n > MaxRepliche)
        return errore(u"Il numero di dati per gruppo deve essere compreso tra 3 e 40."_s);
    doc.k = int(k);
    doc.n = int(n);
    if (*campi != doc.k + 1)
        return errore(u"Il numero di campi per riga (%1) non corrisponde ai %2 gruppi."_s
                          .arg(*campi)
                          .arg(doc.k));

    if (righe.fine())
        return errore(finito.arg(righe.numero()));
    const auto nConc = intero(righe.prossima().section(u',', 0, 0));
    if (!nConc || *nConc != doc.k)
        return errore(u"Il numero di concentrazioni non corrisponde ai %1 gruppi (riga %2)."_s
                          .arg(doc.k)
                          .arg(righe.numero()));
    // A concentration that does not parse stays NaN instead of stopping the read; only the first
    // comma field of its line is read.
    doc.conc.assign(std::size_t(doc.k), std::numeric_limits<double>::quiet_NaN());
    for (int j = 0; j < doc.k; ++j) {
        if (righe.fine())
            return errore(finito.arg(righe.numero()));
        bool ok = false;
        const double c = QLocale::c().toDouble(righe.prossima().section(u',', 0, 0).trimmed(), &ok);
        if (ok && std::isfinite(c))
            doc.conc[std::size_t(j)] = c;
    }
    doc.dati.assign(std::size_t(doc.k * doc.n), 0.0);
    for (int i = 0; i < doc.n; ++i) {
        if (righe.fine())
            return errore(finito.arg(righe.numero()));
        const QStringList f = righe.prossima().split(u',');
        // Each data row holds its label and k values; the label in field 0 is not read, and value
        // j of row i goes to i·k + j.
        if (f.size() != doc.k + 1)
            return errore(u"La riga %1 dei dati non ha %2 campi."_s.arg(righe.numero()).arg(doc.k + 1));
        for (int j = 0; j < doc.k; ++j)
            doc.dati[std::size_t(i * doc.k + j)] = numeroIniziale(f[j + 1]);
    }
    l.ok = true;
    return l;
}
