#pragma once

#include "validation/common/FinestraTest.h"
#include "validation/intermediate/SerieCalc.h"
#include "validation/intermediate/SerieConclusions.h"
#include "validation/intermediate/SerieDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class ChartView;
class FoglioVarianza;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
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
    DescrizioneGrafico grafico;      // VtGrafPrin or VtGrafRipr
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

    // Saves the document as "&Salva" does.
    void PFileSalva() { FileSalva_Click(); }
    // Prin: shows the caption of the between-series deviation of the option clicked.
    void OptionTrat_Click(int index);
    // The option the results come from.
    OpzioneSerie opzione() const;

    QList<QLabel *> LblData;
    QGroupBox *Frame1 = nullptr;      // Risultato dell'elaborazione
    QGroupBox *Frame2 = nullptr;      // the analysis of variance
    QGroupBox *Frame3 = nullptr;      // Medie serie
    QGroupBox *Frame4 = nullptr;      // sizes and options
    QGroupBox *Frame5 = nullptr;      // Conclusioni
    QGroupBox *Frame6 = nullptr;      // the description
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

protected:
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned.
    EsitoFile leggiSerie(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile scriviSerie(const QString &fileName);
    // The document as the window holds it, as scriviSerie writes it.
    DocumentoSerie documentoSerie() const;
    DocumentoFinestra documentoAttuale() const override { return DocumentoFinestra(documentoSerie()); }

    DocumentoBase documentoNuovo() const override;
    void svuotaGriglie() override;
    void risultatiVuoti() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    const DescrizioneRisultati &descrizioneRisultati() const override;
    // The calculation on the grid; a cell that is empty or not a number is reported.
    EsitoCalcolo calcolaRisultati() override;
    void risultatiMostrati() override;
    ReportDefinition definizioneReport() const override;
    QList<CampiStaging> righeReport() const override;
    CampiStaging campiReport(int lingua) const override;

private:
    void creaSchedaInfo();
    void creaSchedaDati();
    void AggiornaGriglie();
    SerieDati LeggiDatiGriglia() const;
    void mostraMedie();
    void selezionaOpzioni(const QString &caption);

    ParametriSerie m_parametri;
    QButtonGroup *m_opzioni = nullptr;
    RisultatoSerie m_risultato;  // the last calculation, for its chart
    QStringList m_medie;      // what the means grid shows
    bool m_stima = false;     // LabelStima shown
};
