#pragma once

#include <QDialog>

class ChartView;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;

// "Stampa grafico": the language of a chart's texts (English at every opening), the printer,
// the print layout and, for the regression chart of the calibration window, which of its two
// charts to print. OK applies the language through the SetLanGraf of the window that owns the
// chart (found by the chart's name, ChartOwners) and closes the dialog; the caller prints.
class MyPrintGrafDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MyPrintGrafDlg(QWidget *parent = nullptr);

    // The chart to print; set before the dialog is shown.
    ChartView *oGraf = nullptr;

    // The chart language: 0 Italian, 1 English.
    qint16 lingua() const { return m_lingua; }
    // The charts to print after OK: oGraf, or for the regression chart the ticked ones of the
    // regression and the proportionality chart.
    QList<ChartView *> graficiDaStampare() const;

    // The print-chart command of a test window: shows the dialog for chart and prints the
    // chosen charts on the chart printer. True when something was printed.
    static bool StampaGrafico(QWidget *parent, ChartView *chart);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void attiva();
    void sceltaLingua(qint16 indice);
    void ok();
    void impostaStampante();
    void layout();
    ChartView *graficoProporzionalita() const;

    qint16 m_lingua = 1;
    QGroupBox *Frame1 = nullptr;
    QToolButton *OptLan[2] = {};
    QGroupBox *Frame2 = nullptr;
    QCheckBox *Check1[2] = {};
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Picture1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
};
