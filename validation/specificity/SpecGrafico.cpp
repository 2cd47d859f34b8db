#include "validation/specificity/SpecGrafico.h"

using namespace Qt::Literals::StringLiterals;

TestiGraficoSpec TestiGraficoSpecificita(int nLan, const QStringList &etichette,
                                         const QStringList &campi)
{
    const bool inglese = nLan == 1;
    const QStringList voci = inglese ? QStringList{u"Analytical method"_s, u"Analyte"_s, u"Sample"_s}
                                     : etichette;
    TestiGraficoSpec t;
    t.titolo = inglese ? u"Specificity: means"_s : u"Specificità: medie"_s;
    for (int i = 0; i < 3; ++i)
        t.nota += voci.value(i).trimmed() + u": "_s + campi.value(i).trimmed() + u"\r\n"_s;
    // The last line keeps its carriage return, not its line feed.
    t.nota.chop(1);
    t.asse = inglese ? u"Groups"_s : u"Gruppi"_s;
    return t;
}
