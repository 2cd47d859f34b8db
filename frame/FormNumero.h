#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class SpreadGrid;

namespace Ui {
class FormNumero;
}

// "Formato numeri": the user chooses the integer digits and the decimals of a window's number
// format. The caller sets oGrid, shows the dialog modal and reads the result members: an empty
// NumberFormat means the dialog was cancelled.
class FormNumero : public QDialog
{
    Q_OBJECT
public:
    explicit FormNumero(QWidget *parent = nullptr);
    ~FormNumero() override;

    // The grid whose format the dialog shows when it opens.
    SpreadGrid *oGrid = nullptr;
    // The integer digits the window's values need with the given decimals; OK refuses fewer.
    // Empty: oGrid's values decide.
    std::function<int(int decimali)> InteriRichiesti;
    // Set by OK.
    qint16 NumInteger = 0;
    qint16 NumDecimal = 0;
    // After OK: i - 1 "#", "0" and, with decimals, SepDecimale and d "0"; empty after Annulla.
    QString NumberFormat;

    // Annulla, Esc and the close button: NumberFormat empty, the digits untouched.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ok();

    std::unique_ptr<Ui::FormNumero> m_ui;
};
