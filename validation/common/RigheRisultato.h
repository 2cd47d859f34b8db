#pragma once

#include "reports/ReportStaging.h"

#include <QHash>
#include <QList>
#include <QString>

// The results a test window shows and its report prints, each named once: one row a result.
// The window lays its result labels out from the rows (CreaRigheRisultato) and the frame shows
// the texts of its last calculation in them (FinestraTest::mostraTesti); the print command
// stages the same texts
// into the results record, and the report definition prints each field with its caption
// (ReportRisultati.h). Nothing reads a label back to print it.
//
//     const TabellaRisultati righe = {
//         {u"StDev"_s, u"Label1"_s, u"Dev. standard"_s, {}, u"STDEV"_s,
//          {u"LblStDev"_s, u"Deviazione standard"_s, u"Standard deviation"_s}},
//     };

// The caption a report prints beside a result: its text object and the Italian and English
// texts (an empty English text keeps the Italian one in an English report).
struct TestoReportRisultato {
    QString nome;       // "LblStDev"
    QString italiano;
    QString inglese;
};

struct RigaRisultato {
    QString nome;            // the value label's object name, and the key of its text: "StDev"
    QString nomeDidascalia;  // the caption label's object name: "Label1"
    QString didascalia;      // the caption the window shows: "Dev. standard"
    QString simbolo;         // a symbol between caption and value ("r ="), empty for none;
                             // its label is named "Simbolo" followed by nome
    QString campo;           // the results-record field: "STDEV"
    TestoReportRisultato testoReport;
};

using TabellaRisultati = QList<RigaRisultato>;

// The texts of the results, by row name: what the window shows and the report prints.
using TestiRisultati = QHash<QString, QString>;

// The same text for every row: the results of a new document ("0", "0.000").
TestiRisultati TestiUguali(const TabellaRisultati &righe, const QString &testo);
