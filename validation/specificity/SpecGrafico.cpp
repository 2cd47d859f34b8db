#include "validation/specificity/SpecGrafico.h"

#include "validation/common/NotaGrafico.h"

using namespace Qt::Literals::StringLiterals;

TestiGraficoSpec TestiGraficoSpecificita(int nLan, const QStringList &etichette,
                                         const QStringList &campi)
{
    const bool inglese = nLan == 1;
    TestiGraficoSpec t;
    t.titolo = inglese ? u"Specificity: means"_s : u"Specificità: medie"_s;
    // The last line keeps its carriage return, not its line feed.
    t.nota = NotaGrafico(nLan, etichette, campi, 3, u"\r");
    t.asse = inglese ? u"Groups"_s : u"Gruppi"_s;
    return t;
}
