#include "stats/ProdottiCentrati.h"

#include <QtTest>

#include <cmath>
#include <vector>

class TestProdottiCentrati : public QObject
{
    Q_OBJECT
private slots:
    void somme_data();
    void somme();
};

// Pairs whose exact sums are known, however many leading digits the values share; `tolleranza`
// is relative (0: to the last bit, where every value and deviation is a binary fraction).
void TestProdottiCentrati::somme_data()
{
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<QList<double>>("attesi"); // SSxx, SSyy, SSxy, mean of x, mean of y
    QTest::addColumn<double>("tolleranza");
    QTest::newRow("small integers") << QList<double>{1, 2, 3, 4} << QList<double>{2, 4, 5, 9}
                                    << QList<double>{5, 26, 11, 2.5, 5} << 0.0;
    // The sums of squares exactly 0; the means Σ/n a unit of the last digit from 0.1 and 2.3.
    QTest::newRow("equal values") << QList<double>{0.1, 0.1, 0.1} << QList<double>{2.3, 2.3, 2.3}
                                  << QList<double>{0, 0, 0, 0.1, 2.3} << 1e-15;
    QTest::newRow("eighths on 2^27")
        << QList<double>{134217728.25, 134217728.125, 134217728.375}
        << QList<double>{134217728.375, 134217728.25, 134217728.125}
        << QList<double>{0.03125, 0.03125, -0.015625, 134217728.25, 134217728.25} << 0.0;
    // Exactly 2e-6 and 2e-3 on the decimals; the doubles that hold them are a hair off.
    QTest::newRow("scatter 1e-3 on 1e4") << QList<double>{1, 2, 3}
                                         << QList<double>{9999.999, 10000, 10000.001}
                                         << QList<double>{2, 2e-6, 2e-3, 2, 10000} << 1e-9;
    QTest::newRow("one pair") << QList<double>{7} << QList<double>{3}
                              << QList<double>{0, 0, 0, 7, 3} << 0.0;
}

void TestProdottiCentrati::somme()
{
    QFETCH(QList<double>, x);
    QFETCH(QList<double>, y);
    QFETCH(QList<double>, attesi);
    QFETCH(double, tolleranza);
    const std::vector<double> vx(x.begin(), x.end()), vy(y.begin(), y.end());
    const ProdottiCentrati p = CalcolaProdottiCentrati(vx, vy);
    QCOMPARE(p.n, vx.size());
    QCOMPARE(p.origineX, vx.front());
    QCOMPARE(p.origineY, vy.front());
    const double ottenuti[] = {p.SSxx, p.SSyy, p.SSxy, p.mediaX, p.mediaY};
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(std::fabs(ottenuti[i] - attesi[i]) <= tolleranza * std::fabs(attesi[i]),
                 qPrintable(QString::number(i) + u": "_qs + QString::number(ottenuti[i], 'g', 17)));
    }
}

QTEST_GUILESS_MAIN(TestProdottiCentrati)
#include "tst_prodotticentrati.moc"
