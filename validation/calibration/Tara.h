#pragma once

#include "validation/calibration/TaraCalc.h"
#include "validation/common/FinestraTest.h"
#include "validation/calibration/TaraDocument.h"
#include "validation/common/FoglioVarianza.h"

#include <QList>
#include <QString>

class ChartView;
class QGroupBox;
class QLabel;
class QLineEdit;

// The frame parameters of the calibration window: code, methods menu, commands.
ParametriFinestra ParametriTara();

// The calibration (linearity) test window: k concentration levels of n replicate responses,
// the least-squares line, the analysis of variance with regression, curvature and error, the
// confidence interval of the intercept, the sensitivity and the discriminating ability, and
// the regression and proportionality charts.
class Tara : public FinestraTest
{
    Q_OBJECT
public:
    static constexpr int MinLivelli = 3, MaxLivelli = 15, MinRepliche = 3, MaxRepliche = 40;

    explicit Tara(QWidget *parent = nullptr);

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadTaraFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriTaraToFile(fileName); }
    DocumentoFinestra documentoAttuale() const override { return DocumentoFinestra(documentoTara()); }
    QList<SpreadGrid *> griglieDati() const override { return {GridData}; }

    // The calculation on the grid: results, analysis of variance, conclusions and charts; data
    // that cannot be calculated are reported and leave no results (FinestraTest::calcola).
    void CalcRegr() { calcola(); }
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned. It neither calculates nor clears the flags.
    EsitoFile ReadTaraFromFile(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile WriTaraToFile(const QString &fileName);
    // The document as the window holds it, as WriTaraToFile writes it.
    DocumentoTara documentoTara() const;

    // The digits of the window's number format, read by the concentration dialog.
    qint16 nInteri = 7;
    qint16 nDecimali = 3;

    // The concentration of level j (from 1) as its header shows it, NaN when it is no number.
    double concentrazione(int j) const;
    // Sets the header of level j from a value, formatted with the window's number format.
    void impostaConcentrazione(int j, double value);
    // The concentration dialog on this window; a confirmed change marks the document modified.
    void MostraConcentrazioni();

    SpreadGrid *GridData = nullptr;
    FoglioVarianza *SprLinearita = nullptr;
    QList<QLabel *> LblData;
    QList<QLineEdit *> Dimensioni;    // levels, replicates
    QLineEdit *nDatiTot = nullptr;
    QLabel *FrameConc = nullptr;
    QGroupBox *Frame1 = nullptr;      // description
    QGroupBox *Frame2 = nullptr;      // Dimensioni
    QGroupBox *Frame3 = nullptr;      // Proporzionalità
    QGroupBox *Frame4 = nullptr;      // Risultato dell'elaborazione: RELAZIONE DOSE-RISPOSTA
    QGroupBox *Frame5 = nullptr;      // LINEARITA': Analisi della varianza
    QGroupBox *Frame6 = nullptr;      // Conclusioni
    QLabel *Regr = nullptr;
    QLabel *CoeffA = nullptr;
    QLabel *CoeffB = nullptr;
    QLabel *Sa = nullptr;
    QLabel *Sb = nullptr;
    QLabel *ConfLim1 = nullptr;
    QLabel *ConfLim2 = nullptr;
    ChartView *VtGrafRegr = nullptr;
    ChartView *VtGrafProp = nullptr;

    // The Ctrl + mouse press on a chart: that chart fills the tab, or goes back to its half.
    void VtGrafRegr_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void VtGrafProp_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift);

    // Registers the window and its charts' owner.
    static void registra();

protected:
    DocumentoBase documentoNuovo() const override;
    void svuotaGriglie() override;
    void risultatiVuoti() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    const DescrizioneRisultati &descrizioneRisultati() const override { return DescrizioneTara(); }
    EsitoCalcolo calcolaRisultati() override;
    void risultatiMostrati() override;
    ReportDefinition definizioneReport() const override;
    QList<CampiStaging> righeReport() const override;
    void mostraConcentrazioni() override { MostraConcentrazioni(); }
    void formatoNumeriCambiato(int interi, int decimali) override;
    void campoIntestazioneCambiato(int index) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void creaControlli();
    void creaSchedaInfo();
    void creaSchedaDati();
    void creaGrafici();
    void AggiornaGriglie();
    void FormattaConcentrazioni();
    TaraDati LeggiDatiGriglia() const;
    void collocaGrafici();
    void ingrandisci(ChartView *chart, ChartView *other, bool &flag, Qt::KeyboardModifiers shift);

    TaraDati m_dati;                // the data and the outcome of the last calculation, for
    RisultatoTara m_risultato;      // its charts
    QWidget *m_schedaGrafici = nullptr;
    bool m_regrIngrandito = false;
    bool m_propIngrandito = false;
    bool m_regrPieno = false;  // the chart fills the tab now
    bool m_propPieno = false;
};
