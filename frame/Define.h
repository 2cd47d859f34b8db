#pragma once

#include <QString>

// The program-wide values: filled once at start-up, read everywhere by name.
// Folder values always end with "/".
struct Define {
    QString NomeProgramma;      // first line of every test document
    QString SepDecimale;        // the locale's decimal character
    QString TitoloMsg;          // title of the program's message boxes
    QString DescrGriglia;       // status-bar hover texts of the test windows
    QString DescrRisultati;
    QString DescrConclusioni;
    QString MsgAcrobat;         // shown when a PDF document cannot be opened
    qint16 AltezzaMaxLogo = 0;  // largest report logo, in twips
    qint16 LarghezzaMaxLogo = 0;
    QString PathNormativa;      // reference documents in the program folder
    QString PathLibro;
    QString CartellaProgramma;  // the executable's folder, without a trailing "/"
    QString CartellaDati;       // per-user data folder
    QString FileIni;            // settings file
    QString CartellaDB;
    QString PathDB;             // working database
    QString CartellaDoc;        // documents folder
    QString CartellaBackup;
    QString BkAutoSave;         // "0" or "1"; empty until the settings are read
    QString PathLogo;           // logo picture of the laboratory record
    QString FormatoCorrente;    // the number format built last, by any window
    qint16 LinguaReport = 0;    // 0 Italian, 1 English
    bool StampaData = false;    // whether reports print the date
};

Define &define();

// Fills the fixed values; the program folder defaults to the executable's folder.
void InizializzaCostanti();

// The locale's decimal character, "." or ",".
QString SeparatoreDecimale();

// SepDecimale as one character; "." before start-up has set it.
QChar CarattereDecimale();
