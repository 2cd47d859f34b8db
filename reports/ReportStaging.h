#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "reports/Intestazione.h"

#include <utility>

// Field name and value pairs of a staged record, in the order they are written.
using CampiStaging = QList<std::pair<QString, QVariant>>;

// What a print command stages for its report: the one results record (after its ID) and the
// data rows (each after its ID and NDATI). Table and field names are the program's own.
struct ReportStaging {
    QString TabellaRisultati;           // "Limi"
    CampiStaging Risultati;
    QString TabellaDati;                // "LimiTabella"
    QList<CampiStaging> Righe;
};

// The unit as staged: without leading and trailing blanks, not shortened.
QString TestoUnita(const QString &testo);
// A text as staged: never null, so that a blank cell is stored as an empty text.
QString TestoStaging(const QString &testo);
// The leading whole number of a count field's text ("12" → 12, "" → 0).
int ValoreConteggio(const QString &testo);

// METODO, ANALITA and CAMPIONE from the method, analyte and sample fields, whole and with
// their blanks, and UM from the unit field for the tables that have it.
CampiStaging CampiDescrizione(const Intestazione &intestazione, bool conUnita = true);
