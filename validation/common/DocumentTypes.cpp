/*
 * Describes the seven document types of the test windows and finds one by its code. The
 * function-local static table is built once, on the first call to tipo, and the pointer it returns
 * stays valid for the whole program.
 */
#include "validation/common/DocumentTypes.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace TipiDocumento {

QString TipoDocumento::filtro() const
{
    // For Limiti this gives "Limiti (*.LIM)|*.LIM".
    return titolo + u" (*."_s + estensione + u")|*."_s + estensione;
}

QString TipoDocumento::caption(const QString &fileName) const
{
    return prefisso + (fileName.isEmpty() ? u"no file"_s : fileName);
}

const TipoDocumento *tipo(const QString &codice)
{
    static const std::array<TipoDocumento, 7> tipi = {{
        {u"SPEC"_s, u"Spec"_s, u"SPC"_s, u"Specificità"_s, u"Specificità - "_s},
        {u"TARA"_s, u"Tara"_s, u"TAR"_s, u"Taratura"_s, u"Taratura - "_s},
        {u"PREC"_s, u"Prec"_s, u"PRE"_s, u"Precisione"_s, u"Ripetibilità - "_s},
        {u"ACCU"_s, u"Accu"_s, u"ACC"_s, u"Accuratezza"_s, u"Accuratezza - "_s},
        {u"LIMI"_s, u"Limi"_s, u"LIM"_s, u"Limiti"_s, u"Limiti - "_s},
        {u"RIPR"_s, u"Ripr"_s, u"RIP"_s, u"Riproducibilità"_s, u"Riproducibilità - "_s},
        {u"PRIN"_s, u"Prin"_s, u"PRI"_s, u"Precisione intermedia"_s, u"Precisione intermedia - "_s},
    }};
    // A linear search, exact and case-sensitive: "limi" gives nullptr.
    for (const TipoDocumento &t : tipi) {
        if (t.codice == codice)
            return &t;
    }
    return nullptr;
}

} // namespace TipiDocumento
