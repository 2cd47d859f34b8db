/*
 * Builds the conclusion texts of the series tests in Italian and English, and the captions and
 * treatment words they and the report use. ConclusioniSerie calls conclusione once per language.
 * conclusione picks a template with modello, fills its #n# placeholders from the result and the
 * treatment word, and puts the titolo block in front. Lines are joined with CR LF throughout.
 */
#include "validation/intermediate/SerieConclusions.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView CrLf = u"\r\n";

// Joins with CR LF and adds no trailing break; an empty QString becomes an empty line, e.g. {a,
// QString(), b} gives a, CR LF, CR LF, b.
QString righe(std::initializer_list<QString> lines)
{
    QStringList list(lines);
    return list.join(CrLf);
}

// The title: the program's line, the test's line, each followed by an empty line.
QString titolo(TipoSerie tipo, int lingua)
{
    const QString primo = lingua == 0
                              ? u"C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O"_s
                              : u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D"_s;
    QString secondo;
    if (tipo == TipoSerie::Prin)
        secondo = lingua == 0 ? u"TEST DELLA PRECISIONE INTERMEDIA"_s : u"INTERMEDIATE PRECISION TEST"_s;
    else
        secondo = lingua == 0 ? u"TEST DELLA RIPRODUCIBILITA'"_s : u"REPRODUCIBILITY TEST"_s;
    // The two trailing empty strings make the title end with secondo, CR LF, CR LF; righe in
    // conclusione then adds one more CR LF before the template.
    return righe({primo, QString(), secondo, QString(), QString()});
}

// The intermediate precision template has only the two standard deviations, #5# then #4#. The
// reproducibility one adds the verdict sentence (#1# to #3#), #6# and #7#. Any lingua other than 1
// gets Italian.
QString modello(TipoSerie tipo, int lingua)
{
    if (tipo == TipoSerie::Prin && lingua == 1)
        return righe({u"The standard deviation between #2#  is :"_s, u"#5#"_s, QString(),
                      u"The standard deviation between repeated analyses is :"_s, u"#4#"_s});
    if (tipo == TipoSerie::Prin)
        return righe({u"La deviazione standard tra #2#  è :"_s, u"#5#"_s, QString(),
                      u"La deviazione standard tra analisi ripetute è :"_s, u"#4#"_s});
    if (lingua == 1)
        return righe({u"The test result is considered#1# significant, that is some #2# are #3# "
                      u"different from others."_s,
                      QString(), u"The standard deviation between #2#  is :"_s, u"#5#"_s, QString(),
                      u"The standard deviation between repeated analysis is :"_s, u"#4#"_s,
                      QString(), u"The reproducibility standard deviation is :"_s, u"#6#"_s,
                      QString(), u"The method precision (like reproducibility) in P% is :"_s,
                      u"±#7#"_s});
    // #3# follows #2# directly, so the negation's leading space separates the words, e.g. "alcuni
    // laboratori NON si differenziano". When the result is significant, #3# is empty and the text
    // reads "alcuni laboratori si differenziano".
    return righe({u"Il risultato del test è da considerarsi#1# significativo, cioè alcuni "
                  u"#2##3# si differenziano dagli altri."_s,
                  QString(), u"La deviazione standard tra #2#  è :"_s, u"#5#"_s, QString(),
                  u"La deviazione standard tra analisi ripetute è :"_s, u"#4#"_s, QString(),
                  u"La deviazione standard di riproducibilità è :"_s, u"#6#"_s, QString(),
                  u"La precisione del metodo (come riproducibilità) espressa in P% è :"_s,
                  u"±#7#"_s});
}

QString conclusione(TipoSerie tipo, OpzioneSerie opzione, const RisultatoSerie &r,
                    const QString &formato, int lingua)
{
    // Empty when the series differ, else " NON" or " NOT" with a leading space, which the
    // templates place right after "considerarsi" or "considered".
    const QString negazione = r.significativo ? QString() : lingua == 0 ? u" NON"_s : u" NOT"_s;
    QString text = modello(tipo, lingua);
    SostituisciTesto(text, u"#1#"_s, negazione);
    // The word goes in lower case, so "ANALISTI" reads "analisti".
    SostituisciTesto(text, u"#2#"_s, ParolaTrattamento(tipo, opzione, lingua).toLower());
    SostituisciTesto(text, u"#3#"_s, negazione);
    SostituisciTesto(text, u"#4#"_s, FormattaNumero(r.sErr, formato));
    SostituisciTesto(text, u"#5#"_s, FormattaNumero(r.sTrat, formato));
    SostituisciTesto(text, u"#6#"_s, FormattaNumero(r.sRipr, formato));
    // The format's padding is trimmed and one space put before, so the line reads, e.g., "± 1.234"
    // whatever the width of the format.
    SostituisciTesto(text, u"#7#"_s, u" "_s + FormattaNumero(r.P, formato).trimmed());
    return righe({titolo(tipo, lingua), text});
}

} // namespace

// Nessuna leaves the switch and gets an empty caption.
QString CaptionOpzione(OpzioneSerie opzione)
{
    switch (opzione) {
    case OpzioneSerie::Analisti:
        return u"Analisti diversi nello stesso laboratorio"_s;
    case OpzioneSerie::Laboratori:
        return u"Laboratori diversi"_s;
    case OpzioneSerie::Altro:
        return u"Altro (serie diverse)"_s;
    case OpzioneSerie::Nessuna:
        break;
    }
    return {};
}

// The reproducibility test ignores the option. In the intermediate precision test, Laboratori and
// Nessuna give an empty word. conclusione lowers the case of whatever is returned.
QString ParolaTrattamento(TipoSerie tipo, OpzioneSerie opzione, int lingua)
{
    if (tipo == TipoSerie::Ripr)
        return lingua == 0 ? u"LABORATORI"_s : u"laboratories"_s;
    switch (opzione) {
    case OpzioneSerie::Analisti:
        return lingua == 0 ? u"ANALISTI"_s : u"ANALYSTS"_s;
    case OpzioneSerie::Altro:
        return lingua == 0 ? u"SERIE"_s : u"SERIES"_s;
    case OpzioneSerie::Laboratori:
    case OpzioneSerie::Nessuna:
        break;
    }
    return {};
}

// In the reproducibility test this is always the laboratories text. Otherwise Analisti gives the
// analysts text, and every other option, Laboratori and Nessuna included, gives the text of Altro.
// Italian reuses CaptionOpzione; English has its own strings.
QString OrigineSerie(TipoSerie tipo, OpzioneSerie opzione, int lingua)
{
    if (tipo == TipoSerie::Ripr)
        return lingua == 1 ? u"Different laboratories"_s : CaptionOpzione(OpzioneSerie::Laboratori);
    const bool analisti = opzione == OpzioneSerie::Analisti;
    if (lingua == 1)
        return analisti ? u"Various analysts in the same laboratory"_s : u"Other (different series)"_s;
    return CaptionOpzione(analisti ? OpzioneSerie::Analisti : OpzioneSerie::Altro);
}

// Index 0 holds Italian and 1 English, the same numbers as the lingua argument; both come from the
// same result and format.
std::array<QString, 2> ConclusioniSerie(TipoSerie tipo, OpzioneSerie opzione,
                                        const RisultatoSerie &r, const QString &formato)
{
    std::array<QString, 2> testi;
    testi[1] = conclusione(tipo, opzione, r, formato, 1);
    testi[0] = conclusione(tipo, opzione, r, formato, 0);
    return testi;
}
