#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class MyLayoutDialog;
}
class ChartView;

// "Layout di stampa": edits the print settings of one chart (orientation, size on the page,
// margins in centimetres, layout for the screen or the printer). OK writes them into the
// chart; a margin that is not a number, or is negative, is refused with a message and the
// dialog stays open. "Annulla" is the default button, so Enter in a margin box cancels.
class MyLayoutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MyLayoutDialog(QWidget *parent = nullptr);
    ~MyLayoutDialog() override;

    // The chart to lay out; the controls are filled from its print settings.
    void setGraf(ChartView *chart);
    ChartView *oGraf = nullptr;

    void accept() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<Ui::MyLayoutDialog> ui;
};

// A margin as the dialog shows it: the shortest decimal form of the value with SepDecimale.
QString TestoMargine(float value);
// A margin typed by the user ("1,5" or "1.5"); false when it is not a number of 0 or more.
bool LeggiMargine(const QString &text, float *value);
