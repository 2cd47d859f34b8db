#pragma once

class QWidget;

// The save question's answers.
enum class RispostaSalvataggio { NonModificato = 0, Si = 6, No = 7, Annulla = 2 };

// NonModificato without asking when nothing is modified; otherwise the answer to
// "I dati sono stati modificati." / "Vuoi salvare le modifiche correnti?", asked for window (a
// test window whose document it is, or the laboratory data dialog), which does not close while
// the question is open.
RispostaSalvataggio ChiediSalvataggio(QWidget *window, bool modified);
