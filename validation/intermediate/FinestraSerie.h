#pragma once

#include "validation/common/EtichetteRisultato.h"
#include "validation/common/FinestraTest.h"
#include "validation/intermediate/SerieCalc.h"
#include "validation/intermediate/SerieConclusions.h"

#include <QList>
#include <QString>

#include <array>

class ChartView;
class FoglioVarianza;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

// What the intermediate-precision and the reproducibility windows differ in.
struct ParametriSerie {
    ParametriFinestra finestra;
    TipoSerie tipo = TipoSerie::Prin;
    QString titoloVarianza;          // caption of the analysis-of-variance frame
    QList<int> opzioniVisibili;      // the OptionTrat shown: {0, 2} or {1}
    int opzioneIniziale = 0;         // the one selected when the window is created
    bool riproducibilita = false;    // the reproducibility and precision results are shown
    QString nomeGrafico;             // "VtGrafPrin", "VtGrafRipr"
    std::array<QString, 2> titoloGrafico;  // Italian, English
};

// The window of a series test: k series of n results (one series per column of the grid), the
// analysis of variance between the series, the between-series, repeatability and
// reproducibility standard deviations, the series means, the conclusions and the chart of
// each series' mean with its confidence interval.
class FinestraSerie : public FinestraTest
{
    Q_OBJECT
public:
    explicit FinestraSerie(const ParametriSerie &parametri, QWidget *parent = nullptr);

    QList<SpreadGrid *> griglieDati() const override { return {GridData}; }

    // The texts of the chart in Italian (0) or English (1); other values change nothing.
    void SetLanGraf(qint16 &nLan);
    // Saves the document as "&Salva" does.
    void PFileSalva() { FileSalva_Click(); }
    // Prin: shows the caption of the between-series deviation of the option clicked.
    void OptionTrat_Click(int index);
    // The option the results come from.
    OpzioneSerie opzione() const;

    // The conclusions of the last calculation: Italian (0) and English (1), with their titles.
    // New leaves them as they are.
    std::array<QString, 2> TestoConclusioni;

    QList<QLabel *> LblData;
    QGroupBox *Frame1 = nullptr;      // Risultato dell'elaborazione
    QGroupBox *Frame2 = nullptr;      // the analysis of variance
    QGroupBox *Frame3 = nullptr;      // Medie serie
    QGroupBox *Frame4 = nullptr;      // sizes and options
    QGroupBox *Frame5 = nullptr;      // Conclusioni
    QGroupBox *Frame6 = nullptr;      // the description
    QPlainTextEdit *cConcl = nullptr;
    QLabel *LabelConc = nullptr;
    SpreadGrid *GridData = nullptr;
    QList<QLineEdit *> Dimensioni;    // series, results per series
    QLineEdit *nDatiTot = nullptr;
    QList<QRadioButton *> OptionTrat;
    QList<QLabel *> LabelTrat;
    QLabel *STrat = nullptr;
    QLabel *LabelStima = nullptr;
    QLabel *SErr = nullptr;
    QLabel *SRipr = nullptr;
    QLabel *PrecRipr = nullptr;
    FoglioVarianza *SprLinearita = nullptr;
    QTableWidget *GridMedieSerie = nullptr;
    ChartView *VtGraf = nullptr;      // VtGrafPrin or VtGrafRipr

    // Registers a series window under its name and its chart's owner.
    template <class W>
    static void registra(const QString &nome, const QString &nomeGrafico);

protected:
    // The calculation on the grid; a cell that is empty or not a number is reported.
    void calcolaSerie();
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned.
    EsitoFile leggiSerie(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile scriviSerie(const QString &fileName);

    void nuovoDocumento() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    void stampaReport() override;
    void stampaGrafico() override;

private:
    void creaSchedaInfo();
    void creaSchedaDati();
    void creaSchedaGrafici();
    void NuovoDocumento();
    void AggiornaGriglie();
    SerieDati LeggiDatiGriglia() const;
    void mostraTesti();
    void riempiGrafico(const SerieRisultati &r);
    void selezionaOpzioni(const QString &caption);

    ParametriSerie m_parametri;
    QButtonGroup *m_opzioni = nullptr;
    EtichetteRisultato m_etichette;  // STrat, SErr, SRipr, PrecRipr by result row
    SerieTesti m_testi;       // what the labels, the sheet and the means grid show
    bool m_stima = false;     // LabelStima shown
};

#include "frame/TestWindowRegistry.h"

template <class W>
void FinestraSerie::registra(const QString &nome, const QString &nomeGrafico)
{
    TestWindowRegistry::addWithChart<W>(nome, nomeGrafico);
}
