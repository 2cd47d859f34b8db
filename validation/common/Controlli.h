#pragma once

#include <QString>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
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
// A text of the window (lines ended by CR LF) as a text box shows it (lines ended by LF).
QString TestoPerCasella(const QString &text);
