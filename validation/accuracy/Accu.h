#pragma once

#include "validation/accuracy/AccuCalc.h"
#include "validation/common/FinestraTest.h"
#include "validation/accuracy/AccuDocument.h"

#include <QList>
#include <QString>

#include <array>

class ChartView;
class FoglioVarianza;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The frame parameters of the accuracy window: code, methods menu, commands.
ParametriFinestra ParametriAccu();

// The accuracy (recovery) test window: weighed and found amounts at one concentration level
// or at three (superior, central, inferior), each row's recovery, the mean recovery of each
// level with its confidence interval, the analysis of variance between the levels, the total
// mean when the levels agree, the conclusions and the recovery curves.
class Accu : public FinestraTest
{
    Q_OBJECT
public:
    static constexpr int MinDeterminazioni = 3, MaxDeterminazioni = 99;

    explicit Accu(QWidget *parent = nullptr);

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadAccuFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriAccuToFile(fileName); }
    DocumentoFinestra documentoAttuale() const override { return DocumentoFinestra(documentoAccu()); }
    QList<SpreadGrid *> griglieDati() const override { return {GridData.begin(), GridData.end()}; }

    // The calculation on the "%" columns of the levels in use: result labels, analysis of
    // variance, conclusions and curves. A "%" cell without a number and a level whose
    // recoveries sum to 0 are reported, and nothing is calculated.
    void CalcAccu() { calcola(); }
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned. It neither calculates nor clears the flags.
    EsitoFile ReadAccuFromFile(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and the modified
    // flags of the window and of its three grids are cleared.
    EsitoFile WriAccuToFile(const QString &fileName);
    // The document as the window holds it, as WriAccuToFile writes it.
    DocumentoAccu documentoAccu() const;
    // The result the window shows (a new document's before a calculation).
    const RisultatoAccu &risultato() const { return m_risultato; }

    // Level captions with the unit, and the grids' column headings.
    void ImpostaColonne();
    void Option1_Click();
    void Option3_Click();
    // A user edit of a cell of level grid index: the row's recovery when both amounts are there
    // and the weighed one is not 0; otherwise the "%" cell is emptied.
    void GridData_Change(int index, int col, int row);
    // The cursor moved on past a column's last row (forward) or back before its first.
    void GridData_Advance(int index, bool forward);

    std::array<SpreadGrid *, 3> GridData{};
    std::array<QLabel *, 3> LabelData{};
    QList<QLabel *> LblData;
    QGroupBox *Frame1 = nullptr;        // Conclusioni
    QGroupBox *Frame2 = nullptr;        // description
    QGroupBox *Frame3 = nullptr;        // Dimensioni
    QGroupBox *Frame4 = nullptr;        // Risultato dell'elaborazione
    QGroupBox *FrameVarianza = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option3 = nullptr;
    QLineEdit *nDet = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *LabOne = nullptr;
    QLabel *AccuOne = nullptr;
    QLabel *LabSup = nullptr;
    QLabel *AccuSup = nullptr;
    QLabel *LabCen = nullptr;
    QLabel *AccuCen = nullptr;
    QLabel *LabInf = nullptr;
    QLabel *AccuInf = nullptr;
    QLabel *LabMed = nullptr;
    QLabel *AccuMed = nullptr;
    FoglioVarianza *SprLinearita = nullptr;
    ChartView *VtGrafAccu = nullptr;

    // Registers the window and its chart's owner.
    static void registra();

protected:
    DocumentoBase documentoNuovo() const override;
    void svuotaGriglie() override;
    void risultatiVuoti() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    const DescrizioneRisultati &descrizioneRisultati() const override { return DescrizioneAccu(); }
    EsitoCalcolo calcolaRisultati() override;
    // The refusal of the recovery of row riga of level grid livello, naming the cell to mend.
    EsitoCalcolo recuperoMancante(int livello, int riga) const;
    void risultatiMostrati() override;
    ReportDefinition definizioneReport() const override;
    QList<CampiStaging> righeReport() const override;
    CampiStaging campiReport(int lingua) const override;
    bool sogliaReport() const override;
    void campoIntestazioneCambiato(int index) override;

private:

    void creaSchedaInfo();
    void creaSchedaDati();
    void AggiornaGriglie();
    void ImpostaLivelli();

    RisultatoAccu m_risultato;      // the last calculation, for its curves
};
