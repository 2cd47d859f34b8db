#include "stats/Devianza.h"
#include "stats/SommeCentrate.h"

#include <QtTest>

#include <vector>

using namespace Qt::Literals::StringLiterals;

class TestDevianza : public QObject
{
    Q_OBJECT
private slots:
    void gruppi_data();
    void gruppi();
    void devianza_data();
    void devianza();
};

// Values row by row, three groups in columns: equal within each group is decided on the values.
void TestDevianza::gruppi_data()
{
    QTest::addColumn<QList<double>>("valori");
    QTest::addColumn<bool>("tuttiUguali");
    QTest::addColumn<bool>("gruppiCostanti");
    QTest::newRow("no values") << QList<double>{} << true << true;
    QTest::newRow("identical replicates with decimals")
        << QList<double>{1.1, 2.3, 3.5, 1.1, 2.3, 3.5, 1.1, 2.3, 3.5} << false << true;
    QTest::newRow("one replicate differs in its last digit")
        << QList<double>{0.7, 1.4, 2.1, 0.7, 1.4, 2.1, 0.7, 1.4000000000000001, 2.1} << false << false;
    QTest::newRow("all equal") << QList<double>(9, 0.3) << true << true;
    QTest::newRow("small scatter on large responses")
        << QList<double>{10000, 10001.003, 10002, 10000.001, 10001.003, 10002, 10000, 10001.003, 10002}
        << false << false;
    QTest::newRow("a missing value") << QList<double>{1, 2, 3, 1, std::nan(""), 3} << false << false;
}

void TestDevianza::gruppi()
{
    QFETCH(QList<double>, valori);
    QFETCH(bool, tuttiUguali);
    QFETCH(bool, gruppiCostanti);
    const std::vector<double> v(valori.begin(), valori.end());
    QCOMPARE(ValoriUguali(v), tuttiUguali);
    QCOMPARE(GruppiCostanti(v, 3), gruppiCostanti);
}

// The deviance of a sample from its deviations: identical values with decimals give exactly 0
// (their mean need not be the value itself); a tiny real deviance stands, however small.
void TestDevianza::devianza_data()
{
    QTest::addColumn<QList<double>>("valori");
    QTest::addColumn<double>("attesa");
    QTest::newRow("0.1 three times") << QList<double>{0.1, 0.1, 0.1} << 0.0;
    QTest::newRow("2.3 three times") << QList<double>{2.3, 2.3, 2.3} << 0.0;
    QTest::newRow("10001.003 four times") << QList<double>{10001.003, 10001.003, 10001.003, 10001.003} << 0.0;
    // Exactly 2e-6 in decimal arithmetic; the inputs' own rounding leaves about nine digits.
    QTest::newRow("scatter 1e-3 on 1e4") << QList<double>{9999.999, 10000, 10000.001} << 2e-6;
    QTest::newRow("integers") << QList<double>{10, 12, 14} << 8.0;
}

void TestDevianza::devianza()
{
    QFETCH(QList<double>, valori);
    QFETCH(double, attesa);
    const std::vector<double> v(valori.begin(), valori.end());
    const double d = DevianzaCampione(v).devianza;
    if (attesa == 0)
        QCOMPARE(d, 0.0);
    else
        QVERIFY2(std::fabs(d - attesa) <= 1e-8 * attesa, qPrintable(QString::number(d, 'g', 17)));
    QCOMPARE(Devianza(-1e-12, false), 0.0);
    QCOMPARE(Devianza(1e-30, false), 1e-30);
    QVERIFY(std::isnan(Devianza(std::nan(""), false)));
}

QTEST_APPLESS_MAIN(TestDevianza)
#include "tst_devianza.moc"
