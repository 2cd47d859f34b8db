#pragma once

#include "validation/common/FinestraTest.h"
#include "validation/specificity/SpecDocument.h"
#include "validation/specificity/SpecCalc.h"

#include <QList>
#include <QString>

#include <array>

class ChartView;
class QGroupBox;
class QLabel;
class QLineEdit;

// The frame parameters of the specificity window: code, methods menu, commands.
ParametriFinestra ParametriSpec();

// The specificity test window: two groups of results for the same analyte, A obtained in the
// presence of other substances and B without them, compared by an F test on their variances and
// a Student t test on their means, with the verdict, the conclusions and the chart of the two
// confidence intervals.
class Spec : public FinestraTest
{
    Q_OBJECT
public:
    explicit Spec(QWidget *parent = nullptr);

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadSpecFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriSpecToFile(fileName); }
    DocumentoFinestra documentoAttuale() const override { return DocumentoFinestra(documentoSpec()); }
    QList<SpreadGrid *> griglieDati() const override { return {GridData}; }

    // The test on the two groups: results, verdict, conclusions and chart; data that cannot be
    // calculated are reported and leave no results (FinestraTest::calcola).
    void CalcSpec() { calcola(); }
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned. It neither calculates nor clears the flags.
    EsitoFile ReadSpecFromFile(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile WriSpecToFile(const QString &fileName);
    // The document as the window holds it, as WriSpecToFile writes it.
    DocumentoSpec documentoSpec() const;

    // The verdict of the last calculation: Italian (0) and English (1). New leaves it as it is.
    std::array<QString, 2> TestoGiudizio;

    SpreadGrid *GridData = nullptr;
    QList<QLabel *> LblData;
    QGroupBox *Frame1 = nullptr;      // the description
    QGroupBox *Frame2 = nullptr;      // Conclusioni
    QGroupBox *Frame3 = nullptr;      // Gruppo A
    QGroupBox *Frame4 = nullptr;      // Gruppo B
    QGroupBox *Frame5 = nullptr;      // Risultato dell'elaborazione
    QLineEdit *GruppoA = nullptr;
    QLineEdit *GruppoB = nullptr;
    QLabel *LabelConc = nullptr;
    QLabel *MediaA = nullptr;
    QLabel *MediaB = nullptr;
    QLabel *InfConfA = nullptr;
    QLabel *InfConfB = nullptr;
    QLabel *SupConfA = nullptr;
    QLabel *SupConfB = nullptr;
    QLabel *Sa = nullptr;
    QLabel *Sb = nullptr;
    QLabel *F = nullptr;
    QLabel *GdL = nullptr;
    QLabel *T = nullptr;
    QLabel *P = nullptr;
    QLabel *Giudizio = nullptr;
    ChartView *VtGrafSpec = nullptr;

    // Registers the window and its chart's owner.
    static void registra();

protected:
    DocumentoBase documentoNuovo() const override;
    void svuotaGriglie() override;
    void risultatiVuoti() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    const DescrizioneRisultati &descrizioneRisultati() const override { return DescrizioneSpec(); }
    EsitoCalcolo calcolaRisultati() override;
    void mostraConclusioni() override;
    ReportDefinition definizioneReport() const override;
    QList<CampiStaging> righeReport() const override;
    CampiStaging campiReport(int lingua) const override;
    bool sogliaReport() const override;
    QWidget *fuocoAllAttivazione() const override;

private:
    void creaControlli();
    void creaSchedaInfo();
    void creaSchedaDati();
    QGroupBox *creaGruppo(const QString &name, const QString &caption, const QColor &colore,
                          const QString &parola, QLineEdit *&campo);
    void AggiornaGriglie();
    // The group sizes the grid was last laid out for.
    int m_nA = 0;
    int m_nB = 0;
    RisultatoSpec m_risultato;   // the last calculation, for its chart
};
