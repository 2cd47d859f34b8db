#include "validation/intermediate/SerieGrafico.h"

#include "platform/chart/ChartView.h"

using namespace Qt::Literals::StringLiterals;

QString NotaGraficoSerie(int lingua, const QStringList &etichette, const QStringList &campi)
{
    const QStringList inglese = {u"Analytical method"_s, u"Analyte"_s, u"Sample"_s,
                                 u"Measure unit of the analyte concentration"_s};
    QString nota;
    for (int i = 0; i < 4; ++i) {
        const QString etichetta = lingua == 1 ? inglese.at(i) : etichette.value(i).trimmed();
        nota += etichetta + u": "_s + campi.value(i).trimmed() + u"\r\n"_s;
    }
    nota.chop(1);
    return nota;
}

void ImpostaTestiGraficoMedie(ChartView *chart, const QString &titolo, const QString &nota, int lingua)
{
    chart->setTitle(titolo, 10);
    chart->setFootnote(nota, 7);
    chart->setAxisTitle(Qt::Horizontal, lingua == 1 ? u"Series"_s : u"Serie"_s, 10);
    chart->setLegendVisible(false);
}
