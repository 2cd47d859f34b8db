/*
 * Builds the conclusion text of the linearity test from fixed templates in Italian or English.
 * Each template is a list of lines joined with CR LF by righe and built once in a function-local
 * static. ConclusioniTaratura picks one language and appends the second template only when D is
 * not 0. It then fills the #n# placeholders: the negating word or an empty string according to the
 * run's significance flags and confidence limits, the equation from EquazioneRetta, and numbers in
 * the caller's format.
 */
#include "validation/calibration/TaraConclusions.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QLatin1StringView CrLf("\r\n");

// The templates of one language; negazione is the word put into a placeholder to turn its sentence
// into a negative one.
struct Modelli {
    QString titolo;     // three lines, the last ended by a line break
    QString primo;      // sixteen lines, each ended by a line break
    QString secondo;    // three lines, the last without a line break
    QString negazione;
};

// Adds CR LF after every line, then with ultimaChiusa false chops the last one: {"a", "b"} gives
// "a\r\nb", or "a\r\nb\r\n" when closed; an empty list gives an empty string either way.
QString righe(std::initializer_list<QString> lines, bool ultimaChiusa)
{
    QString text;
    for (const QString &line : lines)
        text += line + CrLf;
    if (!ultimaChiusa)
        text.chop(CrLf.size());
    return text;
}

const Modelli &italiano()
{
    // Built on the first call and shared by later ones. The first template ends with an empty
    // closed line, so the second template, appended directly, starts after a blank line.
    static const Modelli m{
        righe({u"C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O"_s, QString(),
               u"TEST DELLA LINEARITA'"_s},
              true),
        righe({u"L'analisi della varianza indica: "_s,
               u"Regressione lineare#1# significativa;"_s,
               u"Pertanto le variabili Y (risposte strumentali)#3# sono linearmente correlate "
               u"alle variabili X (concentrazioni del prodotto)."_s,
               u"L'equazione che descrive la relazione tra le variabili X e Y é :"_s,
               QString(),
               u"#4#"_s,
               QString(),
               u"Curvatura#2# significativa;"_s,
               u"I limiti di confidenza dell'ordinata all'origine#5# contengono lo zero."_s,
               u"Pertanto le risposte strumentali#5# sono proporzionali alle concentrazioni del "
               u"prodotto."_s,
               QString(),
               u"La sensibilità del metodo é pari a:"_s,
               QString(),
               u"#7#  "_s,
               u"per variazione della concentrazione uguale a 1 #8#"_s,
               QString()},
              true),
        righe({u"La capacità discriminante del metodo, intesa come differenza di concentrazione "
               u"che il metodo é in grado di discriminare con probabilità statistica del 95 %, é:"_s,
               QString(),
               u"D = #9#  #8#"_s},
              false),
        u" NON"_s};
    return m;
}

const Modelli &inglese()
{
    static const Modelli m{
        righe({u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D"_s, QString(),
               u"LINEARITY TEST"_s},
              true),
        righe({u"The variance analysis shows: "_s,
               u"Linear regression#1# significant;"_s,
               u"The variables Y (results)#3# are linearly related to the variables X "
               u"(concentrations of the product)."_s,
               u"The equation describes the relation between the variables X and Y is :"_s,
               QString(),
               u"#4#"_s,
               QString(),
               u"Curvature#2# significant;"_s,
               u"The confidence limits of the ordinate at the origin#5# contains zero."_s,
               u"The results#5# are proportional to the product concentrations."_s,
               QString(),
               u"The sensibility of the method is equal to:"_s,
               QString(),
               u"#7#  "_s,
               u"for variation of the concentration equal to 1 #8#"_s,
               QString()},
              true),
        righe({u"The method discriminating ability as concentration difference that the method "
               u"is able to discriminate as statistical probability of 95 %, is:"_s,
               QString(),
               u"D = #9#  #8#"_s},
              false),
        u" NOT"_s};
    return m;
}

} // namespace

// The sign is picked from b and the number written as |b|, so a = 1.234, b = -0.567 gives "Y =
// 1.234 - 0.567 X", and b = 0 gives "+ 0". Each number is trimmed of surrounding spaces.
QString EquazioneRetta(double a, double b, const QString &formato)
{
    return u"Y = "_s + FormattaNumero(a, formato).trimmed() + u" "_s
           + (b >= 0 ? u"+ "_s : u"- "_s) + FormattaNumero(std::fabs(b), formato).trimmed()
           + u" X"_s;
}

QString ConclusioniTaratura(const RisultatoTara &r, const QString &formato, const QString &unita,
                            int lingua)
{
    // Any lingua other than 1, including out-of-range values, gives Italian.
    const Modelli &m = lingua == 1 ? inglese() : italiano();
    // Only an exact 0 for D leaves out the second template, and with it placeholder #9#.
    const bool conD = r.D != 0;
    QString text = m.primo;
    if (conD)
        text += m.secondo;
    // The same text fills #1# and #3#, so the regression sentence and the correlation sentence are
    // negated together.
    const QString regressione = r.regressione.significativo ? QString() : m.negazione;
    SostituisciTesto(text, u"#1#"_s, regressione);
    SostituisciTesto(text, u"#2#"_s, r.curvatura.significativo ? QString() : m.negazione);
    SostituisciTesto(text, u"#3#"_s, regressione);
    SostituisciTesto(text, u"#4#"_s, EquazioneRetta(r.retta.a, r.retta.b, formato));
    // Empty when the interval from L to U contains zero: L = -0.2, U = 0.3 gives no negation; L =
    // 0.1, U = 0.5 gives the negating word.
    SostituisciTesto(text, u"#5#"_s, r.L <= 0 && r.U >= 0 ? QString() : m.negazione);
    // The sensitivity is the slope without its sign.
    SostituisciTesto(text, u"#7#"_s, FormattaNumero(std::fabs(r.retta.b), formato).trimmed());
    SostituisciTesto(text, u"#8#"_s, unita.trimmed());
    // Only filled when the second template was appended, since #9# appears only there.
    if (conD)
        SostituisciTesto(text, u"#9#"_s, FormattaNumero(std::fabs(r.D), formato).trimmed());
    // The title already ends with a line break, so this extra CR LF leaves one blank line before
    // the text.
    return m.titolo + CrLf + text;
}
