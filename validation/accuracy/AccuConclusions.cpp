/*
 * Builds the accuracy conclusion text from a finished RisultatoAccu. It picks one of three
 * templates by mode and verdict, then replaces the #n# placeholders with formatted means and
 * half-widths, negations and the F table's figures. Finally it puts the title block in front.
 * Language 1 gives English and every other value gives Italian.
 */
#include "validation/accuracy/AccuConclusions.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QStringView TitoloInglese = u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D\r\n\r\n"
                                      u"ACCURACY TEST\r\n";
constexpr QStringView TitoloItaliano = u"C O N V A L I D A  D E L   M E T O D O   A N A L I T I C O\r\n\r\n"
                                       u"TEST DELLA ACCURATEZZA\r\n";

// One level, three levels with a total, three levels without: Italian and English.
constexpr QStringView UnLivello[2] = {
    u"L'accuratezza con i suoi limiti di confidenza è :\r\n\r\n#1#\r\n\r\n"
    u"I limiti di confidenza#2# contengono il 100 %",
    u"The accuracy with its confidence limits is :\r\n\r\n#1#\r\n\r\n"
    u"The confidence limits#2# contains the 100 %",
};
constexpr QStringView MedieUguali[2] = {
    u"Poichè nel confronto tra le medie dei tre livelli il valore di F è NON significativo "
    u"(dato che il suo valore limite per #7# e #8# gradi di libertà con P = 0.05 è #9#) è "
    u"corretto calcolare la media totale ed i suoi limiti fiduciali\r\n\r\n#1#\r\n\r\n"
    u"I limiti di confidenza#2# contengono il 100 %",
    u"Because in the comparison between the means of the three levels the value of F is NOT "
    u"significant (since its value limit for #7# and #8# degree of freedom with P = 0.05 is #9#) "
    u"it is correct to calculate the total average and its confidence limits\r\n\r\n#1#\r\n\r\n"
    u"The confidence limits #2# contains the 100 %",
};
constexpr QStringView MedieDiverse[2] = {
    u"Poichè nel confronto tra le medie dei tre livelli il valore di F è significativo (dato "
    u"che il suo valore limite per #7# e #8# gradi di libertà con P = 0.05 è #9#) NON è corretto "
    u"calcolare la media totale.\r\nPertanto l'accuratezza : \r\n"
    u"- al livello superiore è = #1#; a questo livello i limiti di confidenza #4# contengono il "
    u"100 %\r\n\r\n"
    u"- al livello centrale è = #2#; a questo livello i limiti di confidenza #5# contengono il "
    u"100 %\r\n\r\n"
    u"- al livello inferiore è = #3#; a questo livello i limiti di confidenza #6# contengono il "
    u"100 %",
    u"Because in the comparison between the means of the three levels the value of F is "
    u"significant (since its value limit for #7# and #8# degree of freedom with P = 0.05 is #9#) "
    u"it is NOT correct to calculate the total average.\r\nTherefore the accuracy : \r\n"
    u"- to the higher level is = #1#; in this level the confidence limits #4# contains the "
    u"100 %\r\n\r\n"
    u"- to the middle level is = #2#; in this level the confidence limits #5# contains the "
    u"100 %\r\n\r\n"
    u"- to the lower level is = #3#; in this level the confidence limits #6# contains the "
    u"100 %",
};

} // namespace

QString ConclusioniAccu(const RisultatoAccu &r, const QString &formato, int lingua)
{
    // Any lingua other than 1 falls back to the Italian entries at index 0.
    const std::size_t l = lingua == 1 ? 1 : 0;
    const QString non = l == 1 ? u" NOT"_s : u" NON"_s;
    // Inserted where a template says the limits contain 100 %. It adds nothing when they do, and "
    // NOT" or " NON" when they do not, so the sentence turns negative.
    const auto negazione = [&non](bool contiene) { return contiene ? QString() : non; };
    QString testo;
    if (!r.treLivelli) {
        const LivelloAccu &c = r.livelli[LivelloCentrale];
        testo = UnLivello[l].toString();
        SostituisciTesto(testo, u"#1#"_s, TestoRecupero(c.media, c.h, formato));
        SostituisciTesto(testo, u"#2#"_s, negazione(c.contiene));
    } else {
        // nonSignificativo picks the template. With equal means the total G ± hT is reported;
        // otherwise each level is reported with its own limits.
        if (r.nonSignificativo) {
            testo = MedieUguali[l].toString();
            SostituisciTesto(testo, u"#1#"_s, TestoRecupero(r.anova.G, r.hT, formato));
            SostituisciTesto(testo, u"#2#"_s, negazione(r.contieneT));
        } else {
            testo = MedieDiverse[l].toString();
            const auto &v = r.livelli;
            SostituisciTesto(testo, u"#1#"_s, TestoRecupero(v[0].media, v[0].h, formato));
            SostituisciTesto(testo, u"#2#"_s, TestoRecupero(v[1].media, v[1].h, formato));
            SostituisciTesto(testo, u"#3#"_s, TestoRecupero(v[2].media, v[2].h, formato));
            SostituisciTesto(testo, u"#4#"_s, negazione(v[0].contiene));
            SostituisciTesto(testo, u"#5#"_s, negazione(v[1].contiene));
            SostituisciTesto(testo, u"#6#"_s, negazione(v[2].contiene));
        }
        // Both three-level templates quote the F table's degrees of freedom: 2 between the levels
        // and N − 3 within, for example 12 when n = 5. Each is passed to RiempiStringa with width
        // 4 and a space.
        SostituisciTesto(testo, u"#7#"_s, RiempiStringa(u"2"_s, 4, u" "_s));
        SostituisciTesto(testo, u"#8#"_s, RiempiStringa(FormattaNumero(r.N - 3, u"###0"_s), 4, u" "_s));
        // The critical F uses the caller's number format, not the sheet's "#0.00".
        SostituisciTesto(testo, u"#9#"_s, FormattaNumero(r.Fcrit, formato));
    }
    // The title already ends in CR LF, and one more CR LF separates it from the body.
    return (l == 1 ? TitoloInglese : TitoloItaliano).toString() + u"\r\n"_s + testo;
}
