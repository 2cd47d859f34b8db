#include "validation/common/NotaGrafico.h"

using namespace Qt::Literals::StringLiterals;

QString NotaGrafico(int lingua, const QStringList &etichette, const QStringList &campi)
{
    const QStringList english{u"Analytical method"_s, u"Analyte"_s, u"Sample"_s,
                              u"Measure unit of the analyte concentration"_s};
    QStringList righe;
    for (int i = 0; i < 4; ++i) {
        const QString label = lingua == 1 ? english[i] : etichette.value(i).trimmed();
        righe << label + u": "_s + campi.value(i).trimmed();
    }
    return righe.join(u"\r\n"_s);
}
