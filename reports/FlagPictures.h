#pragma once

#include <QPixmap>

// The flag pictures of the report-language dialog, 60 × 41 pixels; the selected button shows
// its flag with the bottom right corner turned down.
QPixmap BandieraItaliana(bool angoloPiegato);
QPixmap BandieraInglese(bool angoloPiegato);
