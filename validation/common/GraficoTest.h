#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ChartView;
class FinestraTest;

// The texts of a test window's chart in one language.
struct TestiGrafico {
    QString titolo{};                // 10 points
    QString nota{};                  // the footnote, 7 points: made from the header (TestiPerLingua)
    QString asseX{};                 // title of the horizontal axis, 10 points; empty: none
    QString asseY{};                 // title of the vertical axis
    QHash<QString, QString> serie{}; // the shown name of each series, by the series' object name
};

// A chart of a test window, described once: its name, its tab and its texts.
struct DescrizioneGrafico {
    // The object name ("VtGrafPrec"): the chart print dialog finds the chart's owner by it.
    QString nome{};
    // The caption of the tab that holds it ("Grafico"); empty: the tab of the chart before it.
    QString scheda{};
    // Italian (0) and English (1); the note of each is made from the header.
    std::array<TestiGrafico, 2> testi{};
    // The header fields the note has, one line "caption: text" each: method, analyte, sample
    // and, with 4, the unit; fineNota follows its last line ("" or the CR of a cut break).
    int righeNota = 4;
    QString fineNota{};
    // True: a chart its filler left without series keeps what the filler wrote on it (the
    // precision chart's message) in every language.
    bool testiSoloConSerie = false;
};

// The texts of a described chart in Italian (0) or English (1): its fixed texts and the note
// from the captions of the header fields (Italian) and their texts, both trimmed.
TestiGrafico TestiPerLingua(const DescrizioneGrafico &descrizione, int lingua,
                            const QStringList &etichette, const QStringList &campi);

// Puts texts on a chart: title, footnote, the axis titles it has, the names of its series; the
// legend shows where a series has a name, and is hidden otherwise.
void ImpostaTestiGrafico(ChartView *chart, const TestiGrafico &testi);

// Draws a chart from the window's last results (series, axes, a message where there is
// nothing to draw); the kit puts the texts on it.
using RiempiGrafico = std::function<void(ChartView *chart)>;

// The charts of a test window. Each is made from its description on its tab, empty until the
// window has results; New and a calculation that does not complete empty it, a calculation
// fills it and puts its Italian texts on it, the chart print dialog switches its language
// (SetLanGraf) and "Stampa &grafico..." prints the first one.
class GraficiTest
{
public:
    explicit GraficiTest(FinestraTest &finestra) : m_finestra(finestra) {}

    // Makes the chart of the description, on a tab of its own or the one of the chart before.
    // A tab of one chart is laid over the whole page; the charts of a shared tab are placed by
    // the window. Returns the chart, which the window keeps under its designed name.
    ChartView *aggiungi(const DescrizioneGrafico &descrizione, RiempiGrafico riempi);

    // Every chart empty: no series, no axes, no texts.
    void azzera();
    // Every chart drawn from the window's results, with its Italian texts.
    void riempi();
    // The texts of every chart in Italian (0) or English (1); other values change nothing.
    void impostaLingua(qint16 nLan);
    // The chart print dialog on the first chart; true when something was printed.
    bool stampa();

private:
    struct Grafico {
        DescrizioneGrafico descrizione;
        RiempiGrafico riempi;
        ChartView *chart = nullptr;
    };

    FinestraTest &m_finestra;
    QList<Grafico> m_elenco;
};
