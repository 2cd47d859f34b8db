/*
 * Builds the charts of a test window from their descriptions, places each on a tab, and later
 * fills them and puts their texts on them in Italian or English. aggiungi creates a ChartView and
 * records it in m_elenco with its description and filler. riempi runs each filler in the order the
 * charts were added, then applies the Italian texts. impostaLingua reads the window's header
 * captions and fields once and applies them to every chart's footnote. Printing uses only the
 * first recorded chart.
 */
#include "validation/common/GraficoTest.h"

#include "platform/chart/ChartView.h"
#include "reports/MyPrintGrafDlg.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/NotaGrafico.h"

#include <QAbstractSeries>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TestiGrafico TestiPerLingua(const DescrizioneGrafico &descrizione, int lingua,
                            const QStringList &etichette, const QStringList &campi)
{
    // std::array::at throws std::out_of_range for any index but 0 or 1; impostaLingua filters nLan
    // before calling. The copy keeps the fixed texts, and only the note is rebuilt.
    TestiGrafico testi = descrizione.testi.at(std::size_t(lingua));
    testi.nota = NotaGrafico(lingua, etichette, campi, descrizione.righeNota, descrizione.fineNota);
    return testi;
}

void ImpostaTestiGrafico(ChartView *chart, const TestiGrafico &testi)
{
    chart->setTitle(testi.titolo, 10);
    chart->setFootnote(testi.nota, 7);
    // With an empty title, the axis keeps whatever title it already had; setAxisTitle is not
    // called for it.
    if (!testi.asseX.isEmpty())
        chart->setAxisTitle(Qt::Horizontal, testi.asseX, 10);
    if (!testi.asseY.isEmpty())
        chart->setAxisTitle(Qt::Vertical, testi.asseY, 10);
    bool conNomi = false;
    const QList<QAbstractSeries *> serie = chart->chart()->series();
    for (QAbstractSeries *s : serie) {
        // QHash::value gives an empty string for an object name with no entry, so that series
        // keeps its current name and does not count toward the legend. For example, with only
        // "Media" mapped, the legend shows only if a series named "Media" exists on the chart.
        const QString nome = testi.serie.value(s->objectName());
        if (!nome.isEmpty()) {
            s->setName(nome);
            conNomi = true;
        }
    }
    chart->setLegendVisible(conNomi);
}

ChartView *GraficiTest::aggiungi(const DescrizioneGrafico &descrizione, RiempiGrafico riempi)
{
    QWidget *page = nullptr;
    // The first chart always gets a tab of its own, because m_elenco is still empty then.
    if (descrizione.scheda.isEmpty() && !m_elenco.isEmpty()) {
        // A shared tab: its charts are the window's to place.
        page = m_elenco.last().chart->parentWidget();
        // Deleting the layout does not delete its widgets: the earlier chart stays a child of the
        // page, and the layout check below then adds nothing.
        delete page->layout();
    } else {
        page = m_finestra.aggiungiScheda(descrizione.scheda);
        // Parented to page, so page->layout() returns it below and a lone chart fills the page.
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto *chart = new ChartView(page);
    chart->setObjectName(descrizione.nome);
    if (QLayout *layout = page->layout())
        layout->addWidget(chart);
    // The list keeps a plain pointer; the page, as the chart's Qt parent, owns the chart.
    m_elenco.append({descrizione, std::move(riempi), chart});
    return chart;
}

void GraficiTest::azzera()
{
    for (const Grafico &g : std::as_const(m_elenco))
        g.chart->reset();
}

void GraficiTest::riempi()
{
    for (const Grafico &g : std::as_const(m_elenco))
        g.riempi(g.chart);
    // Texts go on after every filler has run, so testiSoloConSerie sees the series each filler
    // left.
    qint16 italiano = 0;
    impostaLingua(italiano);
}

void GraficiTest::impostaLingua(qint16 nLan)
{
    if (nLan != 0 && nLan != 1)
        return;
    // The header as the window shows it now: the captions LblData(i) and the fields aInputData(i).
    QStringList etichette, campi;
    // One caption per field at the same index; a missing LblData_i label gives an empty caption,
    // so captions and fields stay aligned.
    for (qsizetype i = 0; i < m_finestra.aInputData.size(); ++i) {
        const auto *caption = m_finestra.findChild<QLabel *>(u"LblData_%1"_s.arg(i));
        etichette << (caption ? caption->text() : QString());
        campi << m_finestra.aInputData.at(i)->text();
    }
    for (const Grafico &g : std::as_const(m_elenco)) {
        if (g.descrizione.testiSoloConSerie && g.chart->chart()->series().isEmpty())
            continue;
        ImpostaTestiGrafico(g.chart, TestiPerLingua(g.descrizione, nLan, etichette, campi));
    }
}

bool GraficiTest::stampa()
{
    // With no chart, the print dialog is not opened at all.
    if (m_elenco.isEmpty())
        return false;
    return MyPrintGrafDlg::StampaGrafico(&m_finestra, m_elenco.first().chart);
}
