#pragma once

// Gives every spreadsheet grid created afterwards the program's number formatting, the decimal
// character SepDecimale and the message title TitoloMsg. Runs again harmlessly.
void InstallaServiziGriglia();
