#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

// The controls the test windows build their pages from.

// A caption, named as its control.
QLabel *Etichetta(QWidget *parent, const QString &name, const QString &caption);
// A result label: blue figures right-aligned in a sunken panel, "0" until a calculation.
QLabel *EtichettaRisultato(QWidget *parent, const QString &name);
// A frame with its caption, named as its control.
QGroupBox *Riquadro(QWidget *parent, const QString &name, const QString &caption);
// The conclusions box cConcl filling frame: read-only, the Italian conclusion of a calculation.
QPlainTextEdit *CasellaConclusioni(QWidget *frame);
// A size field (a count of a few digits): narrow, centred, named as its control.
QLineEdit *CasellaDimensione(QWidget *parent, const QString &name);

// The captions of the header fields: method, analyte, sample and, with conUnita, the unit.
QStringList DidascalieIntestazione(bool conUnita);

// The "Dati" page in two columns: sizes and results on the left, the data on the right
// (which takes the spare width).
struct ColonneDati {
    QVBoxLayout *sinistra = nullptr;
    QVBoxLayout *destra = nullptr;
};
ColonneDati CreaColonneDati(QWidget *page);

// A text of the window (lines ended by CR LF) as a text box shows it (lines ended by LF).
QString TestoPerCasella(const QString &text);
