/*
 * Builds the specificity test's conclusion and verdict texts, in Italian and English, from a
 * computed result. conclusione picks one of two templates by the dispersione flag, fills its #n#
 * placeholders with SostituisciTesto and puts titolo's block in front. ConclusioniSpec calls it
 * once per language, and GiudizioSpec derives the short verdict from the same flags. Only lingua 1
 * gives English; any other value gives Italian.
 */
#include "validation/specificity/SpecConclusions.h"

#include "frame/NumberFormat.h"
#include "frame/StrFunc.h"
#include "validation/specificity/SpecCalc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QLatin1StringView CrLf("\r\n");

QString titolo(int lingua)
{
    if (lingua == 1)
        return u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D"_s + CrLf + CrLf
               + u"SPECIFICITY TEST"_s + CrLf;
    return u"C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O"_s + CrLf + CrLf
           + u"TEST DELLA SPECIFICITA'"_s + CrLf;
}

QString conclusione(const RisultatoSpec &r, const QString &metodo, const QString &analita, int nA,
                    int nB, int lingua)
{
    QString testo;
    // With high dispersion, #1# and #2# take the group sizes nA and nB, and the method and analyte
    // are not used.
    if (r.dispersione) {
        testo = lingua == 1
                    ? u"The variances of the two groups of data are significant different."_s + CrLf
                          + u"Given the high dispersion of the results, with this numerosity of the "
                            u"data (#1# for the group A e #2# for the group B) it is not possible to "
                            u"establish statistically (P = 95%) one difference between the two groups."_s
                          + CrLf + u"Specificity statistically not determinable."_s
                    : u"Le varianze dei due gruppi di dati sono significativamente diverse."_s + CrLf
                          + u"Data l'elevata dispersione dei risultati, con l'attuale numerosità dei "
                            u"dati (#1# per il gruppo A e #2# per il gruppo B) non è possibile stabilire "
                            u"statisticamente (P = 95%) una differenza tra i due gruppi."_s
                          + CrLf + u"Specificità statisticamente non determinabile."_s;
        SostituisciTesto(testo, u"#1#"_s, QString::number(nA));
        SostituisciTesto(testo, u"#2#"_s, QString::number(nB));
    } else {
        testo = lingua == 1
                    ? u"The method #1##2# determine analyte #3# without having the interferences "
                      u"from other known substances presents in the sample."_s
                    : u"Il metodo #1##2# è in grado di determinare l'analita #3# senza subire le "
                      u"interferenze da parte di altre sostanze note presenti nel campione."_s;
        // Here #1# is the method, #3# the analyte and #2# a negation placed right after the
        // method. A significant difference inserts " NOT" or " NON", so the text says the method
        // cannot determine the analyte without interference.
        SostituisciTesto(testo, u"#1#"_s, metodo.trimmed());
        SostituisciTesto(testo, u"#3#"_s, analita.trimmed());
        const QString negazione = lingua == 1 ? u" NOT"_s : u" NON"_s;
        SostituisciTesto(testo, u"#2#"_s, r.significativo ? negazione : QString());
    }
    return titolo(lingua) + CrLf + testo;
}

} // namespace

std::array<QString, 2> ConclusioniSpec(const RisultatoSpec &r, const QString &metodo,
                                       const QString &analita, int nA, int nB)
{
    std::array<QString, 2> testi;
    testi[1] = conclusione(r, metodo, analita, nA, nB, 1);
    testi[0] = conclusione(r, metodo, analita, nA, nB, 0);
    return testi;
}

std::array<QString, 2> GiudizioSpec(const RisultatoSpec &r)
{
    if (r.dispersione)
        return {u"Dispersione dei dati elevata."_s + CrLf
                    + u"Specificità statisticamente non determinabile"_s,
                u"High dispertion data."_s + CrLf + u"Specificity statistically not determinable"_s};
    // A significant difference reads "Differenza SIGNIFICATIVA"; otherwise "NON " is inserted.
    // Italian comes first in the returned pair.
    return {u"Differenza "_s + (r.significativo ? QString() : u"NON "_s) + u"SIGNIFICATIVA (P = 95%)"_s,
            u"Difference "_s + (r.significativo ? QString() : u"NOT "_s) + u"SIGNIFICANT (P = 95%)"_s};
}

