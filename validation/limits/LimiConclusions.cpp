/*
 * Builds the limits conclusion texts. TestiConclusioniLimi fills four templates (Italian detection
 * and quantitation, then English detection and quantitation) with the unit and the formatted
 * limits. ConclusioneLimiMostrata puts the Italian title above one text for the window's box.
 * ConclusioniReportLimi joins one language's pair under that language's title.
 */
#include "validation/limits/LimiConclusions.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "validation/limits/LimiCalc.h"

using namespace Qt::Literals::StringLiterals;

QString TitoloConclusioniLimiti()
{
    return u"C O N V A L I D A  D E L   M E T O D O   A N A L I T I C O\r\n\r\n"
           u"TEST LIMITI DI RILEVAZIONE / DETERMINAZIONE\r\n\r\n"_s;
}

std::array<QString, 4> TestiConclusioniLimi(const QString &unita, const RisultatoLimi &r,
                                            const QString &pattern)
{
    // The placeholders are #1# for the unit, #2# for the detection limit and #3# for the
    // quantitation limit. Each template has only one of #2# and #3#, so replacing all three in
    // every text leaves the other one untouched.
    std::array<QString, 4> testi = {
        u"LIMITE DI RILEVAZIONE\r\n"
        u"La più piccola concentrazione ( #1# ) dell'analita che può essere distinta dal bianco "
        u"con il 95% di probabilità è pari a :\r\n\r\n#2#"_s,
        u"LIMITE DI DETERMINAZIONE\r\n"
        u"La più piccola concentrazione ( #1# ) dell'analita determinabile con accettabile "
        u"precisione e accuratezza è pari a :\r\n\r\n#3#"_s,
        u"DETECTION LIMIT\r\n"
        u"The smallest concentration ( #1# ) of the analyte that it can be distinguished from "
        u"the white reference with probability of 95% is :\r\n\r\n#2#"_s,
        u"QUANTITATION LIMIT\r\n"
        u"The smallest concentration ( #1# ) of the analyte determinable with acceptable "
        u"precision and accuracy is :\r\n\r\n#3#"_s,
    };
    // Both limits are formatted once, with the same pattern as the window.
    const QString lod = FormattaNumero(r.limiteRilevazione, pattern);
    const QString loq = FormattaNumero(r.limiteDeterminazione, pattern);
    for (QString &t : testi) {
        SostituisciTesto(t, u"#1#"_s, unita.trimmed());
        SostituisciTesto(t, u"#2#"_s, lod);
        SostituisciTesto(t, u"#3#"_s, loq);
    }
    return testi;
}

QString ConclusioneLimiMostrata(const QString &testo)
{
    // Always the Italian title: the box shows only texts 0 and 1.
    return TitoloConclusioniLimiti() + u"\r\n"_s + testo;
}

QString ConclusioniReportLimi(const std::array<QString, 4> &testoConclusioni, int lingua)
{
    const QString crLf = u"\r\n"_s;
    // Language 0 joins texts 0 and 1, language 1 joins texts 2 and 3, and any other value gives an
    // empty conclusion.
    if (lingua == 0)
        return TitoloConclusioniLimiti() + crLf + testoConclusioni[0] + crLf + crLf
               + testoConclusioni[1];
    if (lingua == 1)
        return u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D\r\n\r\n"
               u"DETECTION AND QUANTITATION LIMITS\r\n\r\n"_s
               + crLf + testoConclusioni[2] + crLf + crLf + testoConclusioni[3];
    return u""_s;
}
