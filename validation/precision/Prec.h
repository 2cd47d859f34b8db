#pragma once

#include "validation/common/FinestraTest.h"
#include "validation/precision/PrecDocument.h"
#include "validation/precision/PrecCalc.h"

#include <QList>
#include <QString>


class ChartView;
class QGroupBox;
class QLabel;
class QLineEdit;

// The frame parameters of the repeatability window: code, methods menu, commands.
ParametriFinestra ParametriPrec();

// The repeatability test window: n determinations of one sample by one analyst give the mean,
// the standard deviation, the coefficient of variation, the Student t, the confidence limits
// of the mean, the precision percentage P% in the conclusion and the precision curve.
class Prec : public FinestraTest
{
    Q_OBJECT
public:
    explicit Prec(QWidget *parent = nullptr);

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadPrecFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriPrecToFile(fileName); }
    DocumentoFinestra documentoAttuale() const override { return DocumentoFinestra(documentoPrec()); }
    QList<SpreadGrid *> griglieDati() const override { return {GridData}; }

    // The calculation on the grid: results, conclusions and the precision curve. A result that
    // is empty or not a number is refused, naming its cell; data adding up to 0 stop it with a
    // message that the mean is zero. One that stops leaves no results (FinestraTest::calcola).
    void CalcPrec() { calcola(); }
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned. It neither calculates nor clears the flags.
    EsitoFile ReadPrecFromFile(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile WriPrecToFile(const QString &fileName);
    // The document as the window holds it, as WriPrecToFile writes it.
    DocumentoPrec documentoPrec() const;

    SpreadGrid *GridData = nullptr;
    QList<QLabel *> LblData;
    QLineEdit *nDet = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label12 = nullptr;
    QGroupBox *Frame1 = nullptr;      // Risultati: the data grid
    QGroupBox *Frame2 = nullptr;      // Dimensioni
    QGroupBox *Frame3 = nullptr;      // Conclusioni
    QGroupBox *Frame4 = nullptr;      // Risultato dell'elaborazione
    QGroupBox *Frame5 = nullptr;      // Info
    QLabel *Media = nullptr;
    QLabel *StDev = nullptr;
    QLabel *CV = nullptr;
    QLabel *GdL = nullptr;
    QLabel *T = nullptr;
    QLabel *P = nullptr;
    QLabel *InfConf = nullptr;
    QLabel *SupConf = nullptr;
    QLabel *IntConf = nullptr;
    ChartView *VtGrafPrec = nullptr;

    // Registers the window and its chart's owner.
    static void registra();

protected:
    DocumentoBase documentoNuovo() const override;
    void svuotaGriglie() override;
    void risultatiVuoti() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    const DescrizioneRisultati &descrizioneRisultati() const override { return DescrizionePrec(); }
    EsitoCalcolo calcolaRisultati() override;
    ReportDefinition definizioneReport() const override;
    QList<CampiStaging> righeReport() const override;
    CampiStaging campiReport(int lingua) const override;
    bool sogliaReport() const override;
    void finestraAttivata() override;

private:
    void creaControlli();
    void AggiornaGriglie();

    RisultatoPrec m_risultato;      // the last calculation, for its chart
};
