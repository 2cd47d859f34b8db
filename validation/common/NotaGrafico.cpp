/*
 * Builds a chart footnote of "caption: text" lines from the window header, in Italian or English.
 */
#include "validation/common/NotaGrafico.h"

using namespace Qt::Literals::StringLiterals;

QString NotaGrafico(int lingua, const QStringList &etichette, const QStringList &campi,
                    int righe, QStringView fine)
{
    const QStringList english{u"Analytical method"_s, u"Analyte"_s, u"Sample"_s,
                              u"Measure unit of the analyte concentration"_s};
    QStringList linee;
    // The count is capped by both righe and the four English captions: righe 6 still gives four
    // lines. value(i) yields an empty string for a missing caption or field.
    for (int i = 0; i < righe && i < english.size(); ++i) {
        const QString label = lingua == 1 ? english[i] : etichette.value(i).trimmed();
        linee << label + u": "_s + campi.value(i).trimmed();
    }
    return linee.join(u"\r\n"_s).append(fine);
}
