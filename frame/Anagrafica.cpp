/*
 * Reads and rewrites the first record of the table Anagrafica, the record that ordering by ID and
 * then by rowid puts first. Each routine opens its own Database at pathDb. On failure it fills the
 * caller's ErroreAnagrafica through fail and returns false, with a number that tells a missing
 * file, a database that would not open or query, an empty table and a failed update apart. Writing
 * first selects the rowid of that record and then updates that rowid, so it changes the same
 * record that reading returns.
 */
#include "frame/Anagrafica.h"

#include "platform/db/Database.h"

#include <QFileInfo>
#include <QVariantList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The numbers the messages give for each kind of failure.
constexpr int FileNonTrovato = 3024;
constexpr int DatabaseNonApribile = 3051;
constexpr int NessunRecord = 3021;
constexpr int AggiornamentoFallito = 3027;

// This uses the same ORDER BY as the read, so when two records share an ID the lower rowid is the
// first record for both routines.
const QString PrimoRecord = u"SELECT rowid FROM Anagrafica ORDER BY ID, rowid LIMIT 1"_s;

bool fail(ErroreAnagrafica &errore, int numero, const QString &descrizione)
{
    errore = {numero, descrizione};
    return false;
}

// The number depends on whether pathDb names an existing file: FileNonTrovato when it does not,
// DatabaseNonApribile when it does but would not open; in both cases the description is the
// database's own error text.
bool openFailed(const QString &pathDb, const Database &db, ErroreAnagrafica &errore)
{
    return fail(errore, QFileInfo(pathDb).isFile() ? DatabaseNonApribile : FileNonTrovato,
                db.errorText());
}

// A text as the record stores it: never null, so an empty field is stored as an empty text.
QVariant testo(const QString &text)
{
    return text.isNull() ? QVariant(QString(u""_s)) : QVariant(text);
}

} // namespace

bool LeggiAnagrafica(const QString &pathDb, Anagrafica &record, ErroreAnagrafica &errore)
{
    Database db(pathDb);
    if (!db.isOpen())
        return openFailed(pathDb, db, errore);
    const auto rows = db.select(
        u"SELECT AZIENDA, TITOLARE, RESPONSABILECHIMICO, VIA, CITTA, CAP, TEL, FAX, EMAIL, "
        "INTERNET, LOGOTXT, NOLOGOFLAG FROM Anagrafica ORDER BY ID, rowid LIMIT 1"_s);
    // A query that failed yields no rows object and is reported as DatabaseNonApribile, unlike a
    // query that ran but found no record.
    if (!rows)
        return fail(errore, DatabaseNonApribile, db.errorText());
    if (rows->isEmpty())
        return fail(errore, NessunRecord, u"La tabella Anagrafica non contiene alcun record."_s);
    const QVariantList &row = rows->first();
    Anagrafica read;
    // The first ten columns of the SELECT are listed in the order of campi, so column i fills
    // campi[i]; LOGOTXT and NOLOGOFLAG follow as columns 10 and 11.
    for (int i = 0; i < Anagrafica::NumeroCampi; ++i)
        read.campi[i] = row.value(i).toString();
    read.logoTxt = row.value(10).toString();
    // Any nonzero NOLOGOFLAG counts as set; a null value converts to 0 and so reads as false.
    read.noLogo = row.value(11).toLongLong() != 0;
    // The record is built in a local and assigned only here, so the caller's record is left
    // untouched on every failure path.
    record = read;
    return true;
}

bool ScriviAnagrafica(const QString &pathDb, const Anagrafica &record, ErroreAnagrafica &errore)
{
    Database db(pathDb);
    if (!db.isOpen())
        return openFailed(pathDb, db, errore);
    const auto rows = db.select(PrimoRecord);
    if (!rows)
        return fail(errore, DatabaseNonApribile, db.errorText());
    if (rows->isEmpty())
        return fail(errore, NessunRecord, u"La tabella Anagrafica non contiene alcun record."_s);

    // The values follow the order of the UPDATE's placeholders: LOGOTXT first, then the ten campi
    // in order, NOLOGOFLAG as 1 or 0, and last the rowid found by PrimoRecord.
    QVariantList values{testo(record.logoTxt)};
    for (const QString &campo : record.campi)
        values << testo(campo);
    values << (record.noLogo ? 1 : 0) << rows->first().value(0);
    if (!db.exec(u"UPDATE Anagrafica SET LOGOTXT = ?, AZIENDA = ?, TITOLARE = ?, "
                 "RESPONSABILECHIMICO = ?, VIA = ?, CITTA = ?, CAP = ?, TEL = ?, FAX = ?, "
                 "EMAIL = ?, INTERNET = ?, NOLOGOFLAG = ? WHERE rowid = ?"_s,
                 values))
        return fail(errore, AggiornamentoFallito, db.errorText());
    return true;
}
