#pragma once

#include <QString>

#include <array>

// The laboratory record: the one record of the table Anagrafica, printed in the header of every
// report. The program reads and edits the table's first record and never adds or removes one.
struct Anagrafica {
    static constexpr int NumeroCampi = 10;
    // AZIENDA, TITOLARE, RESPONSABILECHIMICO, VIA, CITTA, CAP, TEL, FAX, EMAIL, INTERNET;
    // an empty (null) field reads as an empty text.
    std::array<QString, NumeroCampi> campi;
    QString logoTxt;    // LOGOTXT: path of the logo picture; empty when none
    bool noLogo = false; // NOLOGOFLAG: the reports print no logo
};

// Why the record could not be read or written: a number and a description for the message.
struct ErroreAnagrafica {
    int numero = 0;
    QString descrizione;
};

// Reads the first record of Anagrafica from the database at pathDb. False, with the reason in
// errore, when the database cannot be opened or holds no record.
bool LeggiAnagrafica(const QString &pathDb, Anagrafica &record, ErroreAnagrafica &errore);

// Writes every field of record into the first record of Anagrafica, empty texts as empty texts.
bool ScriviAnagrafica(const QString &pathDb, const Anagrafica &record, ErroreAnagrafica &errore);
