#pragma once

#include "validation/common/EtichetteRisultato.h"
#include "validation/common/FinestraTest.h"

#include <QList>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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

    // The contract of the document commands.
    EsitoFile leggiDocumento(const QString &fileName) override { return ReadLimiFromFile(fileName); }
    void calcola() override { CalcLimi(); }
    EsitoFile scriviDocumento(const QString &fileName) override { return WriLimiToFile(fileName); }
    QList<SpreadGrid *> griglieDati() const override { return {GridData}; }

    // Calculates the limits from the measurements in use and shows them with the chosen
    // limit's conclusion; a measurement that is empty or not a number is reported instead.
    void CalcLimi();
    // Resets the window and fills it from the document; on failure the window stays a new,
    // empty document and the reason is returned.
    EsitoFile ReadLimiFromFile(const QString &fileName);
    // Writes the document; when it succeeded the window takes the file's name and both
    // modified flags are cleared.
    EsitoFile WriLimiToFile(const QString &fileName);
    // Shows the detection (0) or the quantitation (1) limit and its conclusion.
    void OptionRilDet_Click(int index);

    // The four conclusion texts of the last calculation: Italian detection and quantitation,
    // English detection and quantitation. New leaves them as they are.
    std::array<QString, 4> TestoConclusioni;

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
    QPlainTextEdit *cConcl = nullptr;

protected:
    void nuovoDocumento() override;
    void aggiornaGriglie() override { AggiornaGriglie(); }
    void stampaReport() override;

private:
    void creaControlli();
    void NuovoDocumento();
    void AggiornaGriglie();
    void mostraConclusione(int index);
    void mostraRisultati(const TestiRisultati &testi);

    TestiRisultati m_risultati;     // the texts of the last calculation, as shown
    EtichetteRisultato m_etichette;
};
