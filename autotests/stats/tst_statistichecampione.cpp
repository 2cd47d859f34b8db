#include "ConfrontoEsatto.h"

#include "stats/StatisticheCampione.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

const std::vector<double> seiValori{98.2, 99.5, 101.1, 100.4, 99.8, 100.9};

Statistiche statistiche(std::vector<double> valori)
{
    Statistiche s;
    StatisticheBase(valori, s);
    return s;
}

} // namespace

class TestStatisticheCampione : public QObject
{
    Q_OBJECT

private slots:
    void valoriCalcolati_data();
    void valoriCalcolati();
    void mediaZeroLasciaIlRisultato();
    void foriDalCampo_data();
    void foriDalCampo();
};

// Every value must come out to the last digit: the routines keep their order of operations.
void TestStatisticheCampione::valoriCalcolati_data()
{
    QTest::addColumn<Calcolo>("calcolo");
    QTest::addColumn<QByteArray>("atteso");

    QTest::newRow("10 12 14: mean") << Calcolo([] { return statistiche({10, 12, 14}).media; }) << QByteArray("12");
    QTest::newRow("10 12 14: variance") << Calcolo([] { return statistiche({10, 12, 14}).varianza; }) << QByteArray("4");
    QTest::newRow("10 12 14: CV") << Calcolo([] { return statistiche({10, 12, 14}).cv; }) << QByteArray("16.666666666666668");

    QTest::newRow("six values: mean") << Calcolo([] { return statistiche(seiValori).media; }) << QByteArray("99.98333333333333");
    QTest::newRow("six values: variance") << Calcolo([] { return statistiche(seiValori).varianza; }) << QByteArray("1.1416666666666653");
    QTest::newRow("six values: CV") << Calcolo([] { return statistiche(seiValori).cv; }) << QByteArray("1.068666139344864");

    // Equal values: the mean S/n misses 0.1 by a unit in the last place; the variance, from the
    // deviations, is exactly 0.
    QTest::newRow("equal values: mean") << Calcolo([] { return statistiche({0.1, 0.1, 0.1}).media; }) << QByteArray("0.10000000000000002");
    QTest::newRow("equal values: variance") << Calcolo([] { return statistiche({0.1, 0.1, 0.1}).varianza; }) << QByteArray("0");
    QTest::newRow("equal values: CV") << Calcolo([] { return statistiche({0.1, 0.1, 0.1}).cv; }) << QByteArray("0");

    // Values sharing eight leading digits keep their scatter: 0.2, then 0.1 and 0.3 in turn
    // over 10000000, a variance of 0.01 in decimal arithmetic. The doubles nearest those
    // decimals have the exact variance 0.010000000111758710133…; the deviations of the shifted
    // values give it within three units of the last place.
    QTest::newRow("large offset: variance") << Calcolo([] {
        std::vector<double> v{10000000.2};
        for (int i = 0; i < 10; ++i)
            v.insert(v.end(), {10000000.1, 10000000.3});
        return statistiche(v).varianza;
    }) << QByteArray("0.010000000111758714");

    QTest::newRow("negative mean: CV") << Calcolo([] { return statistiche({-1, -2, -3}).cv; }) << QByteArray("-50");

    // The half width 1.1216545213093372 is cut to 1.121 before the limits are formed, at
    // three decimals and at fewer; at more, to the decimals the values are shown with.
    const auto intervallo = [](int decimali) {
        return IntervalloConfidenza(seiValori, 99.98333333333333, 1.0684880283232294,
                                    1.0686661393464538, 2.571372979447603, decimali);
    };
    QTest::newRow("interval: P") << Calcolo([=] { return intervallo(3).semiampiezzaPercento; }) << QByteArray("1.121");
    QTest::newRow("interval: lower") << Calcolo([=] { return intervallo(3).inferiore; }) << QByteArray("98.86233333333334");
    QTest::newRow("interval: upper") << Calcolo([=] { return intervallo(3).superiore; }) << QByteArray("101.10433333333333");
    QTest::newRow("interval: width") << Calcolo([=] { return intervallo(3).ampiezza; }) << QByteArray("2.242");
    QTest::newRow("interval, 2 decimals: width") << Calcolo([=] { return intervallo(2).ampiezza; }) << QByteArray("2.242");
    QTest::newRow("interval, 0 decimals: lower") << Calcolo([=] { return intervallo(0).inferiore; }) << QByteArray("98.86233333333334");
    QTest::newRow("interval, 4 decimals: width") << Calcolo([=] { return intervallo(4).ampiezza; }) << QByteArray("2.2432");
    QTest::newRow("interval, 5 decimals: lower") << Calcolo([=] { return intervallo(5).inferiore; }) << QByteArray("98.86168333333333");
    QTest::newRow("interval, 6 decimals: upper") << Calcolo([=] { return intervallo(6).superiore; }) << QByteArray("101.10498733333334");
    QTest::newRow("interval, 7 decimals: lower") << Calcolo([=] { return intervallo(7).inferiore; }) << QByteArray("98.86167883333333");
    QTest::newRow("interval, 7 decimals: upper") << Calcolo([=] { return intervallo(7).superiore; }) << QByteArray("101.10498783333334");
    QTest::newRow("interval, 7 decimals: width") << Calcolo([=] { return intervallo(7).ampiezza; }) << QByteArray("2.243309");
    // P% stays cut to three decimals whatever the values' decimals.
    QTest::newRow("interval, 7 decimals: P") << Calcolo([=] { return intervallo(7).semiampiezzaPercento; }) << QByteArray("1.121");
    // The floor moves a negative P away from zero: -1.2345 becomes -1.235.
    QTest::newRow("interval: negative mean, P")
        << Calcolo([] { return IntervalloConfidenza(std::vector<double>{-100}, -100, 1.2345, 0, 1, 3).semiampiezzaPercento; })
        << QByteArray("-1.235");
    QTest::newRow("interval: positive mean, P")
        << Calcolo([] { return IntervalloConfidenza(std::vector<double>{100}, 100, 1.2345, 0, 1, 3).semiampiezzaPercento; })
        << QByteArray("1.234");

    QTest::newRow("density (0, 0, 1)") << Calcolo([] { return DensitaNormale(0, 0, 1); }) << QByteArray("0.398942258406591");
    QTest::newRow("density (101, 100, 2)") << Calcolo([] { return DensitaNormale(101, 100, 2); }) << QByteArray("0.17603265367695992");
    QTest::newRow("density at the mean, sd 2") << Calcolo([] { return DensitaNormale(100, 100, 2); }) << QByteArray("0.1994711292032955");
    QTest::newRow("density, sd 0") << Calcolo([] { return DensitaNormale(1, 1, 0); }) << QByteArray("0");

    QTest::newRow("sum of no values") << Calcolo([] { return SommaArray({}); }) << QByteArray("0");
    QTest::newRow("sum in order") << Calcolo([] { return SommaArray(std::vector<double>{0.1, 0.2, 0.3}); }) << QByteArray("0.6000000000000001");
}

void TestStatisticheCampione::valoriCalcolati()
{
    QFETCH(Calcolo, calcolo);
    QFETCH(QByteArray, atteso);
    CONFRONTA_ESATTO(calcolo(), atteso);
}

// A mean of exactly 0 writes nothing: the caller's earlier results stay.
void TestStatisticheCampione::mediaZeroLasciaIlRisultato()
{
    Statistiche s{7, 8, 9};
    QVERIFY(!StatisticheBase(std::vector<double>{-1, 1}, s));
    QCOMPARE(s.media, 7.0);
    QCOMPARE(s.varianza, 8.0);
    QCOMPARE(s.cv, 9.0);
    QVERIFY(StatisticheBase(std::vector<double>{1, 3}, s));
    QCOMPARE(s.media, 2.0);

    // Around a zero mean only the relative half width is undefined; the limits stand.
    const IntervalloMedia iv = IntervalloConfidenza(std::vector<double>{-1, 1}, 0, 1.4, 0, 12.706, 3);
    QCOMPARE(iv.superiore, 12.578);
    QCOMPARE(iv.inferiore, -12.578);
}

// Inputs the routines cannot serve give a quiet NaN, never a stale or infinite value.
void TestStatisticheCampione::foriDalCampo_data()
{
    QTest::addColumn<Calcolo>("calcolo");

    QTest::newRow("one value: variance") << Calcolo([] { return statistiche({5}).varianza; });
    QTest::newRow("one value: mean") << Calcolo([] { return statistiche({5}).media; });
    QTest::newRow("no values: CV") << Calcolo([] { return statistiche({}).cv; });
    QTest::newRow("32768 values: mean") << Calcolo([] { return statistiche(std::vector<double>(32768, 1.0)).media; });
    QTest::newRow("interval, no values: lower")
        << Calcolo([] { return IntervalloConfidenza({}, 1, 1, 1, 2, 3).inferiore; });
    QTest::newRow("interval, no values: P")
        << Calcolo([] { return IntervalloConfidenza({}, 1, 1, 1, 2, 3).semiampiezzaPercento; });
    QTest::newRow("interval, 32768 values: width")
        << Calcolo([] { return IntervalloConfidenza(std::vector<double>(32768, 1.0), 1, 1, 1, 2, 3).ampiezza; });
    QTest::newRow("interval, mean 0: P")
        << Calcolo([] { return IntervalloConfidenza(std::vector<double>{-1, 1}, 0, 1.4, 0, 12.706, 3).semiampiezzaPercento; });
}

void TestStatisticheCampione::foriDalCampo()
{
    QFETCH(Calcolo, calcolo);
    QVERIFY(std::isnan(calcolo()));
}

QTEST_APPLESS_MAIN(TestStatisticheCampione)
#include "tst_statistichecampione.moc"
