#pragma once

#include "validation/calibration/TaraStaging.h"

class Tara;

// The texts of the calibration window that its report prints, as the window shows them.
DatiStampaTara DatiStampa(const Tara &window);

// The calibration report of "&Stampa..." and of the toolbar key "Print": asks for the report
// language and the print date, stages Tara and TaraTabella from the window's texts, prepares
// CRTara and shows it in the report viewer until the user closes it. A database that cannot
// be written or read gives a message and no report.
void StampaTara(Tara &window);
