// Every field a test window stages or its report prints is a column of the program's database,
// so that a misspelt field fails here instead of printing a blank on a user's report.
#include "platform/report/ReportDefinition.h"
#include "validation/common/DescrizioneRisultati.h"
#include "validation/accuracy/AccuCalc.h"
#include "validation/accuracy/CRAccu.h"
#include "validation/calibration/CRTara.h"
#include "validation/calibration/TaraCalc.h"
#include "validation/intermediate/CRPrin.h"
#include "validation/limits/CRLimi.h"
#include "validation/limits/LimiCalc.h"
#include "validation/precision/CRPrec.h"
#include "validation/precision/PrecCalc.h"
#include "validation/reproducibility/CRRipr.h"
#include "validation/specificity/CRSpec.h"
#include "validation/specificity/SpecCalc.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The columns of each table of the schema, by table name.
QHash<QString, QStringList> colonneSchema()
{
    // The schema's path comes from the QUORIN_SCHEMA macro; a file that cannot be opened gives an
    // empty hash, which makes campi fail at its first check instead of reporting every field as
    // missing.
    QFile file(QStringLiteral(QUORIN_SCHEMA));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString sql = QString::fromUtf8(file.readAll());
    QHash<QString, QStringList> tabelle;
    // Each statement shaped as CREATE TABLE name (...); whose body holds no semicolon gives one
    // table: capture 1 is its name, capture 2 its column list.
    static const QRegularExpression create(u"CREATE TABLE (\\w+) \\(([^;]*)\\);"_s);
    // A column is a word at the start of the list or after a comma, followed by one of these four
    // types: "ID INTEGER, NOME TEXT" gives ID and NOME, while a clause such as "PRIMARY KEY (ID)"
    // is not counted because no type follows its first word.
    static const QRegularExpression colonna(u"(?:^|,)\\s*(\\w+)\\s+(?:INTEGER|TEXT|REAL|BLOB)"_s);
    for (auto it = create.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QStringList colonne;
        for (auto c = colonna.globalMatch(m.captured(2)); c.hasNext();)
            colonne << c.next().captured(1);
        // A table defined twice keeps only the columns of its last definition.
        tabelle.insert(m.captured(1), colonne);
    }
    return tabelle;
}

// Both members are functions, so a row's description and reports are built only when campi runs
// that row.
struct Test {
    std::function<const DescrizioneRisultati &()> descrizione;
    std::function<QList<ReportDefinition>()> report;
};

} // namespace

// QTest::addColumn<Test> and QFETCH need Test registered as a metatype.
Q_DECLARE_METATYPE(Test)

class TestCampiReport : public QObject
{
    Q_OBJECT

private slots:
    void campi_data()
    {
        QTest::addColumn<Test>("test");
        QTest::newRow("Prec") << Test{DescrizionePrec, [] { return QList{CRPrec()}; }};
        // The accuracy window has three reports, and each one must match the same description.
        QTest::newRow("Accu") << Test{DescrizioneAccu, [] {
            return QList{CRAccu1(u" (%)"_s), CRAccu3(u" (%)"_s, false), CRAccu3(u" (%)"_s, true)};
        }};
        QTest::newRow("Limi") << Test{DescrizioneLimi, [] { return QList{CRLimi()}; }};
        QTest::newRow("Tara") << Test{DescrizioneTara, [] { return QList{CRTara()}; }};
        // The explicit reference return type matters: without it the lambda would return a copy,
        // and the std::function's const reference would be bound to that temporary.
        QTest::newRow("Prin") << Test{[]() -> const DescrizioneRisultati & { return DescrizioneSerie(TipoSerie::Prin); },
                                      [] { return QList{CRPrin(false), CRPrin(true)}; }};
        QTest::newRow("Ripr") << Test{[]() -> const DescrizioneRisultati & { return DescrizioneSerie(TipoSerie::Ripr); },
                                      [] { return QList{CRRipr(false), CRRipr(true)}; }};
        QTest::newRow("Spec") << Test{DescrizioneSpec, [] { return QList{CRSpec()}; }};
    }

    // The record and rows staged from the description, and the fields each report prints,
    // are columns of the description's tables; the reports print only what is staged.
    void campi()
    {
        QFETCH(Test, test);
        const QHash<QString, QStringList> schema = colonneSchema();
        // Guards the schema read itself, so that an empty hash fails here.
        QVERIFY(schema.contains(u"Anagrafica"_s));
        const DescrizioneRisultati &d = test.descrizione();
        QVERIFY2(schema.contains(d.tabella), qPrintable(d.tabella));
        QVERIFY2(schema.contains(d.tabellaDati), qPrintable(d.tabellaDati));
        const QStringList risultati = d.campiRisultati();
        for (const QString &campo : risultati)
            QVERIFY2(schema.value(d.tabella).contains(campo), qPrintable(d.tabella + u'.' + campo));
        // The set and the list are the same size only when no result field is listed twice.
        QCOMPARE(QSet<QString>(risultati.begin(), risultati.end()).size(), risultati.size());
        for (const QString &campo : d.campiDati)
            QVERIFY2(schema.value(d.tabellaDati).contains(campo), qPrintable(d.tabellaDati + u'.' + campo));

        for (const ReportDefinition &report : test.report()) {
            // Every report must read the very tables the description stages, not merely tables
            // that exist.
            QCOMPARE(report.resultsTable, d.tabella);
            QCOMPARE(report.dataTable, d.tabellaDati);
            for (const QString &campo : report.resultsFields())
                QVERIFY2(risultati.contains(campo), qPrintable(report.name + u": "_s + campo));
            for (const QString &campo : report.dataFields())
                QVERIFY2(campo == u"NDATI"_s || d.campiDati.contains(campo),
                         qPrintable(report.name + u": "_s + campo));
        }
    }
};

QTEST_MAIN(TestCampiReport)
#include "tst_campireport.moc"
