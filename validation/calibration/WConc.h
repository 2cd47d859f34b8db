#pragma once

#include <QDialog>

class QPushButton;
class SpreadGrid;
class Tara;

// "Concentrazioni": the concentration of each level of the calibration window, one a row, as
// numbers of the window's number format (nInteri, nDecimali; none negative). "Ok" takes a value
// still being typed in with Enter's check (a refusal keeps the dialog open on its cell), then
// writes them all into the header row of the window's data grid, marking the document modified
// when one changed; "Ok" stays disabled while a cell is empty. "Annulla" and Esc leave the window
// as it was. The dialog always works on the calibration window.
class WConc : public QDialog
{
    Q_OBJECT
public:
    WConc(Tara *tara, QWidget *parent = nullptr);

    // Shows the dialog on the calibration window, which is opened first when it is not.
    static void Mostra(QWidget *parent);

    SpreadGrid *GridConc = nullptr;
    QPushButton *PushOk = nullptr;
    QPushButton *PushAnnulla = nullptr;

private:
    void Form_Load();
    void PushOk_Click();
    void controllaValori();

    Tara *m_tara = nullptr;
    int m_livelli = 0;
};
