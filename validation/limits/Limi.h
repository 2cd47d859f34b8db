#pragma once

#include "validation/common/FinestraTest.h"
#include "validation/limits/LimiDocument.h"
#include "validation/limits/LimiCalc.h"

#include <QList>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The frame parameters of the limits window: code, methods menu, commands.
ParametriFinestra ParametriLimi();

// The detection and quantitation limits test window: the standard deviation of repeated
// measurements close to the detection limit and of the blank, twice it as the detection
// limit and ten times it as the quantitation limit, with the chosen one stated in a conclusion.
class Limi : public FinestraTest
{
    Q_OBJECT
public:
    explicit Limi(QWidget *parent = nullptr);
    // Adds the window to the registry of test windows.
    static void registra();

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadLimiFromFile(fileName); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriLimiToFile(fileName); }
    DocumentoFinestra documentoAttuale() const override { return DocumentoFinestra(documentoLimi()); }
    QList<SpreadGrid *> griglieDati() const override { return {GridData}; }

    // Calculates the limits from the measurements in use and shows them with the chosen
    // limit's conclusion; a measurement that is empty or not a number is reported instead.
    void CalcLimi() { calcola(); }
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned.
    EsitoFile ReadLimiFromFile(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile WriLimiToFile(const QString &fileName);
    // The document as the window holds it, as WriLimiToFile writes it.
    DocumentoLimi documentoLimi() const;
    // Shows the detection (0) or the quantitation (1) limit and its conclusion.
    void OptionRilDet_Click(int index);

    // The four conclusion texts of the last calculation: Italian detection and quantitation,
    // English detection and quantitation. New leaves them as they are. They take the place of
    // the kit's two TestoConclusioni, which stay empty here: the box shows the chosen limit's,
    // the report both limits'.
    std::array<QString, 4> TestoConclusioniLimiti;

    SpreadGrid *GridData = nullptr;
    QList<QLabel *> LabelInfo;
    QLineEdit *nDet = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label20 = nullptr;
    QList<QRadioButton *> OptionRilDet;
    QGroupBox *Frame1 = nullptr;         // Info
    QGroupBox *Frame2 = nullptr;         // Risultato dell'elaborazione
    QGroupBox *Frame3 = nullptr;         // Conclusioni
    QGroupBox *Frame4 = nullptr;         // Dimensioni
    QGroupBox *Frame5 = nullptr;         // Risultati
    QLabel *Label1 = nullptr;
    QLabel *StDev = nullptr;
    QLabel *LabelRil = nullptr;
    QLabel *LimRil = nullptr;
    QLabel *LimDet = nullptr;
    QLabel *LabelDet = nullptr;

protected:
    DocumentoBase documentoNuovo() const override;
    void svuotaGriglie() override;
    void risultatiVuoti() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    const DescrizioneRisultati &descrizioneRisultati() const override { return DescrizioneLimi(); }
    EsitoCalcolo calcolaRisultati() override;
    void mostraConclusioni() override;
    ReportDefinition definizioneReport() const override;
    QList<CampiStaging> righeReport() const override;
    CampiStaging campiReport(int lingua) const override;
    QString conclusioneReport(int lingua) const override;
    bool sogliaReport() const override;

private:
    void creaControlli();
    void AggiornaGriglie();
    // Shows the conclusion of the detection (0) or the quantitation (1) limit.
    void mostraConclusione(int index);
};
