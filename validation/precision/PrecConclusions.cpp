/*
 * Builds the two precision conclusion texts, Italian first and English second. In each template,
 * #1# is replaced by the number of determinations, #2# by the absolute value of P% and #3# by the
 * standard deviation. Each text is then prefixed with its title and a blank line.
 */
#include "validation/precision/PrecConclusions.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "validation/precision/PrecCalc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

std::array<QString, 2> ConclusioniPrec(const RisultatoPrec &r, const QString &pattern)
{
    const QString titoloInglese =
        u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D\r\n\r\nPRECISION TEST\r\n"_s;
    const QString titoloItaliano =
        u"C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O\r\n\r\n"
        u"TEST DELLA PRECISIONE\r\n"_s;
    QString inglese =
        u"The precision of the medium analytical content estimated from an analyst with #1# "
        u"replications of the analysis expressed in precision percentage P% = (CV * t / Sqr(n)) "
        u"as statistical probability of 95% is :\r\n\r\nP% = ± #2#\r\n\r\n"
        u"The standard deviation of the measures is equal to: #3#"_s;
    QString italiano =
        u"La precisione del contenuto analitico medio valutato da un analista con #1# "
        u"replicazioni dell'analisi espressa in precisione percentuale P% = (CV * t / Sqr(n)) "
        u"con una probabilità statistica del 95% è :\r\n\r\nP% = ± #2#\r\n\r\n"
        u"La deviazione standard delle misure effettuate è pari a: #3#"_s;

    // The count uses "#0" whatever the window's format.
    const QString n = FormattaNumero(r.n, u"#0"_s);
    // P% is taken as an absolute value because the template already prints ± before it. It is
    // written with TestoGenerale rather than with the window's pattern.
    const QString p = TestoGenerale(std::fabs(r.intervallo.semiampiezzaPercento));
    const QString s = FormattaNumero(r.devStandard, pattern);
    for (QString *testo : {&inglese, &italiano}) {
        SostituisciTesto(*testo, u"#1#"_s, n);
        SostituisciTesto(*testo, u"#2#"_s, p);
        SostituisciTesto(*testo, u"#3#"_s, s);
    }
    // Index 0 holds the Italian text and index 1 the English text, each with its own title.
    return {titoloItaliano + u"\r\n"_s + italiano, titoloInglese + u"\r\n"_s + inglese};
}
