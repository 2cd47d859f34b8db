#pragma once

#include <QLabel>
#include <QPointer>

class QLineEdit;

// The allowed range of a refused size field, shown as a tooltip beside the field where it covers
// no other control's text (to its right, else below or above it, past the controls in the way).
// It follows the field when the window moves, scrolls or is resized, hides while the field is
// out of sight, and goes at the next key press, click or wheel turn, the field losing the
// keyboard, a dialog over the field's window, or the program going behind another one. Qt's
// own tooltip would go at once, with the release of the key or click that met the refusal.
class IntervalloAmmesso final : public QLabel
{
    Q_OBJECT
public:
    // Shows testo at campo, replacing the range the field shows already.
    static void mostra(QLineEdit *campo, const QString &testo);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    IntervalloAmmesso(QLineEdit *campo, const QString &testo);
    // Placed again beside the field, or hidden while the field is out of sight.
    void colloca();

    QPointer<QLineEdit> m_campo;
};
