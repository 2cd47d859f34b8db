#include "autotests/DatiNist.h"
#include "stats/SommeCentrate.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Lista = QList<double>;

} // namespace

class TestSommeCentrate : public QObject
{
    Q_OBJECT
private slots:
    void unaVia_data();
    void unaVia();
    void griglia();
    void campione();
    void nist_data();
    void nist();
};

// Hand-worked cases with groups of any size: the deviances, each exact; 0 where the data make it.
void TestSommeCentrate::unaVia_data()
{
    QTest::addColumn<Lista>("valori");
    QTest::addColumn<QList<int>>("gruppo");
    QTest::addColumn<int>("gruppi");
    QTest::addColumn<double>("SSt");
    QTest::addColumn<double>("SSb");
    QTest::addColumn<double>("SSe");

    // Means 2 and 5 (grand mean 3.2): SS_e = 2 + 2, SS_b = 3·1.44 + 2·3.24.
    QTest::newRow("unequal sizes") << Lista{1, 2, 3, 4, 6} << QList<int>{0, 0, 0, 1, 1} << 2
                                   << 14.8 << 10.8 << 4.0;
    // The same groups, values in another order and a third group without values.
    QTest::newRow("groups interleaved, one empty") << Lista{4, 1, 6, 2, 3} << QList<int>{2, 0, 2, 0, 0}
                                                   << 3 << 14.8 << 10.8 << 4.0;
    // The group means 0.2 and 1.1 come out a unit in the last place away from the values.
    QTest::newRow("equal within each group, with decimals")
        << Lista{0.1, 0.1, 0.1, 0.2, 0.2, 0.2, 1.1, 1.1, 1.1}
        << QList<int>{0, 0, 0, 1, 1, 1, 2, 2, 2} << 3 << 1.82 << 1.82 << 0.0;
    QTest::newRow("equal means, with decimals") << Lista{0.3, 0.5, 0.5, 0.3, 0.4, 0.4}
                                                << QList<int>{0, 0, 1, 1, 2, 2} << 3 << 0.04 << 0.0 << 0.04;
    QTest::newRow("all equal") << Lista(6, 10.1) << QList<int>{0, 1, 0, 1, 0, 1} << 2 << 0.0 << 0.0 << 0.0;
    QTest::newRow("one value") << Lista{7} << QList<int>{0} << 1 << 0.0 << 0.0 << 0.0;
}

void TestSommeCentrate::unaVia()
{
    QFETCH(Lista, valori);
    QFETCH(QList<int>, gruppo);
    QFETCH(int, gruppi);
    QFETCH(double, SSt);
    QFETCH(double, SSb);
    QFETCH(double, SSe);
    const std::vector<double> v(valori.begin(), valori.end());
    const std::vector<std::size_t> g(gruppo.begin(), gruppo.end());
    const DevianzeUnaVia r = DevianzeGruppi(v, g, std::size_t(gruppi));
    const auto confronta = [](double calcolata, double attesa) {
        if (attesa == 0)
            return calcolata == 0;
        return std::fabs(calcolata - attesa) <= 1e-14 * attesa;
    };
    QVERIFY2(confronta(r.SSt, SSt), qPrintable(QString::number(r.SSt, 'g', 17)));
    QVERIFY2(confronta(r.SSb, SSb), qPrintable(QString::number(r.SSb, 'g', 17)));
    QVERIFY2(confronta(r.SSe, SSe), qPrintable(QString::number(r.SSe, 'g', 17)));
    QCOMPARE(r.N, v.size());
    QCOMPARE(r.origine, v.front());
}

// The grid layout (replicate i of group j at i·gruppi + j) and the refused inputs.
void TestSommeCentrate::griglia()
{
    // Three groups in columns: 1 2 3 / 3 4 5 → means 2, 3, 4; SS_e = 3·2, SS_b = 2·(1 + 0 + 1).
    const std::vector<double> v{1, 2, 3, 3, 4, 5};
    const DevianzeUnaVia r = DevianzeGriglia(v, 3);
    QCOMPARE(r.SSe, 6.0);
    QCOMPARE(r.SSb, 4.0);
    QCOMPARE(r.SSt, 10.0);
    QCOMPARE(r.numerosita, (std::vector<std::size_t>{2, 2, 2}));
    // The shifted means: the group means less the first value.
    QCOMPARE(r.medieScostate, (std::vector<double>{1, 2, 3}));
    QCOMPARE(r.mediaScostata, 2.0);

    const std::vector<std::size_t> fuori{0, 1, 2, 3, 0, 1};
    QVERIFY(std::isnan(DevianzeGruppi(v, fuori, 3).SSe));
    QVERIFY(std::isnan(DevianzeGruppi(v, std::vector<std::size_t>{0, 1}, 3).SSt));
    const std::vector<double> conNaN{1, 2, std::nan(""), 3, 4, 5};
    QVERIFY(std::isnan(DevianzeGriglia(conNaN, 3).SSb));
    QVERIFY(std::isnan(DevianzaCampione(std::vector<double>{std::nan("")}).devianza));
}

// A sample on a large offset: the shift keeps the scatter.
void TestSommeCentrate::campione()
{
    const SommeCampione s = DevianzaCampione(std::vector<double>{1e9 + 1, 1e9 + 3, 1e9 + 5});
    QCOMPARE(s.origine, 1e9 + 1);
    QCOMPARE(s.mediaScostata, 2.0);
    QCOMPARE(s.devianza, 8.0);
    const SommeCampione vuoto = DevianzaCampione({});
    QCOMPARE(vuoto.n, std::size_t(0));
    QCOMPARE(vuoto.devianza, 0.0);
}

// NIST's reference sets of the one-way analysis of variance against their certified values:
// the F statistic, the two mean squares and the residual standard deviation, each to at least
// the digits of the row (a double holds little more where 13 leading digits are constant).
void TestSommeCentrate::nist_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("cifre");
    QTest::newRow("SiRstv") << u"SiRstv"_s << 12.0;
    for (const char *nome : {"SmLs01", "SmLs02", "SmLs03"})
        QTest::newRow(nome) << QString::fromLatin1(nome) << 12.0;
    for (const char *nome : {"SmLs04", "SmLs05", "SmLs06", "AtmWtAg"})
        QTest::newRow(nome) << QString::fromLatin1(nome) << 9.0;
    for (const char *nome : {"SmLs07", "SmLs08", "SmLs09"})
        QTest::newRow(nome) << QString::fromLatin1(nome) << 3.0;
}

void TestSommeCentrate::nist()
{
    QFETCH(QString, nome);
    QFETCH(double, cifre);
    const InsiemeNist ins = LeggiInsiemeNist(nome);
    QVERIFY(!ins.valori.empty());
    QCOMPARE(int(ins.valori.size()), ins.gdlTra + ins.gdlEntro + 1);
    QCOMPARE(int(ins.gruppi), ins.gdlTra + 1);
    const DevianzeUnaVia r = DevianzeGruppi(ins.valori, ins.gruppo, ins.gruppi);
    const double MSb = r.SSb / ins.gdlTra;
    const double MSe = r.SSe / ins.gdlEntro;
    const struct {
        const char *nome;
        double calcolato, certificato;
    } confronti[] = {{"F", MSb / MSe, ins.F},
                     {"between mean square", MSb, ins.MSb},
                     {"within mean square", MSe, ins.MSe},
                     {"residual standard deviation", std::sqrt(MSe), ins.sdResidua}};
    for (const auto &c : confronti) {
        const double lre = CifreEsatte(c.calcolato, c.certificato);
        QVERIFY2(lre >= cifre, qPrintable(u"%1: %2 against %3, %4 digits"_s.arg(QLatin1String(c.nome))
                                              .arg(c.calcolato, 0, 'g', 17)
                                              .arg(c.certificato, 0, 'g', 17)
                                              .arg(lre, 0, 'f', 1)));
    }
}

QTEST_APPLESS_MAIN(TestSommeCentrate)
#include "tst_sommecentrate.moc"
