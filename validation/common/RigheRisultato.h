#pragma once

#include "reports/ReportStaging.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

// The results a test window shows and its report prints, each named once: one row a result,
// beside the function that gives its text (RigheDescritte, at the end). The window lays its
// result labels out from the rows (CreaRigheRisultato), binds its designed members to them
// (LegaEtichette) and the frame shows the texts of its last result in them
// (FinestraTest::mostraTesti); the print command stages the same texts into the results record
// (CampiRisultati), and the report definition prints each field with its caption
// (ReportRisultati.h). Nothing reads a label back to print it.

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

// The rows' names, in their order.
QStringList NomiRighe(const TabellaRisultati &righe);

// A test's rows, each beside the function that gives its text from the test's result struct R
// and the window's number format, and, for a row shown only in some results, its visibility
// rule (the window and the report both ask it). A default R is the result of a new document:
// its texts are the ones a new document shows.
//
//     const RigheDescritte<RisultatoLimi> righe = {
//         {{u"StDev"_s, u"Label1"_s, u"Dev. standard"_s, {}, u"STDEV"_s,
//           {u"LblStDev"_s, u"Deviazione standard"_s, u"Standard deviation"_s}},
//          [](const RisultatoLimi &r, const QString &f) { return FormattaNumero(r.devStandard, f); }},
//     };
//     mostraTesti(righe.testi(risultato, FormatoNumeri));   // after a calculation
//     mostraTesti(righe.testi({}, FormatoNumeri));          // a new document
template <class R>
struct RigaDescritta {
    RigaRisultato riga;
    std::function<QString(const R &, const QString &formato)> testo;
    std::function<bool(const R &)> visibile = {};   // none: the row always shows
};

template <class R>
class RigheDescritte
{
public:
    // The texts of the cells of the results' sheets, by cell key.
    using TestiFogli = std::function<TestiRisultati(const R &, const QString &formato)>;

    RigheDescritte(std::initializer_list<RigaDescritta<R>> righe, TestiFogli fogli = {})
        : m_righe(righe), m_fogli(std::move(fogli))
    {
        for (const RigaDescritta<R> &r : m_righe)
            m_tabella.append(r.riga);
    }

    // The plain rows, for the layout, the staging and the report.
    const TabellaRisultati &tabella() const { return m_tabella; }

    // The texts of result r: every sheet cell and every row that has one in r (a row whose
    // function gives a null text has none, and keeps what it shows).
    TestiRisultati testi(const R &r, const QString &formato) const
    {
        TestiRisultati t = m_fogli ? m_fogli(r, formato) : TestiRisultati();
        for (const RigaDescritta<R> &riga : m_righe) {
            if (const QString testo = riga.testo(r, formato); !testo.isNull())
                t.insert(riga.riga.nome, testo);
        }
        return t;
    }

    // Whether row nome shows for r.
    bool visibile(const QString &nome, const R &r) const
    {
        for (const RigaDescritta<R> &riga : m_righe) {
            if (riga.riga.nome == nome)
                return !riga.visibile || riga.visibile(r);
        }
        return true;
    }

private:
    QList<RigaDescritta<R>> m_righe;
    TestiFogli m_fogli;
    TabellaRisultati m_tabella;
};
