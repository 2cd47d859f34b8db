/*
 * Checks the critical-value routines: t and F quantiles and the upper-tail probabilities of F and
 * t. They are checked against exact digit strings, against printed table values within a unit of
 * the last digit, and for a quiet NaN on inputs out of range. A fake F table and a message handler
 * are installed together by an `Ambiente` and restored when it goes out of scope. Every test
 * function that creates an `Ambiente` then checks how many times the table was read and which
 * messages came in.
 */
#include "ConfrontoEsatto.h"

#include "stats/AvvisoStatistica.h"
#include "stats/TabellaF.h"
#include "stats/ValoriCritici.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// A table of critical F values that answers as told and counts its lookups.
class TabellaFinta final : public TabellaF
{
public:
    // `risposta` is returned unchanged by every lookup, whatever pair is asked for, so a result
    // equal to it must have come from the table.
    explicit TabellaFinta(Risultato risposta) : m_risposta(risposta) {}
    Risultato lookup(std::int16_t g1, std::int16_t g2) override
    {
        // The count and the last pair let the tests see whether `ValoreF` consulted the table,
        // with which arguments, and whether a repeated call read it again.
        ++chiamate;
        ultimoG1 = g1;
        ultimoG2 = g2;
        return m_risposta;
    }
    // Public so tests read them directly through `Ambiente::tabella`.
    int chiamate = 0;
    int ultimoG1 = 0;
    int ultimoG2 = 0;

private:
    Risultato m_risposta;
};

// Installs a fake table and a handler that records the messages, for one test function.
class Ambiente
{
public:
    // `risposta` becomes the fake table's answer for every lookup made while this object lives.
    explicit Ambiente(TabellaF::Risultato risposta)
    {
        auto finta = std::make_unique<TabellaFinta>(risposta);
        // Taken before the move: once ownership passes to `setTabellaF`, `finta` is empty and
        // could no longer give the pointer.
        tabella = finta.get();
        // `setTabellaF` hands back the table it replaces; keeping it lets the destructor put it
        // back.
        m_tabellaPrecedente = setTabellaF(std::move(finta));
        // The handler appends to this object's `avvisi`, so it may run only while this `Ambiente`
        // exists; the destructor reinstalls the previous handler for that reason.
        m_gestorePrecedente = setGestoreAvvisi([this](AvvisoStatistica a) { avvisi.append(a); });
    }
    ~Ambiente()
    {
        // The fake table comes back out of `setTabellaF` and is dropped here, so `tabella` no
        // longer points to a live object after this line.
        setTabellaF(std::move(m_tabellaPrecedente));
        setGestoreAvvisi(std::move(m_gestorePrecedente));
    }
    // Non-owning; the table itself belongs to whatever holds the installed table.
    TabellaFinta *tabella = nullptr;
    QList<AvvisoStatistica> avvisi;

private:
    std::unique_ptr<TabellaF> m_tabellaPrecedente;
    GestoreAvvisi m_gestorePrecedente;
};

// A table holding no row at all, for tests in which any lookup should be counted rather than
// answered.
constexpr TabellaF::Risultato nessunaRiga{TabellaF::Esito::NessunaRiga, 0};

} // namespace

class TestValoriCritici : public QObject
{
    Q_OBJECT

private slots:
    void valoriCalcolati_data();
    void valoriCalcolati();
    void valoriTabulati_data();
    void valoriTabulati();
    void valoreFLeggeLaTabellaSoloFinoATre();
    void valoreFSenzaRiga_data();
    void valoreFSenzaRiga();
    void tabellaFIlleggibile_data();
    void tabellaFIlleggibile();
    void foriDalCampo_data();
    void foriDalCampo();
};

// Every value must come out to the last digit: the routines keep their order of operations.
void TestValoriCritici::valoriCalcolati_data()
{
    // Each computation is wrapped in a `Calcolo` rather than run here, so that it executes inside
    // `valoriCalcolati`, after the fake table and handler are in place.
    QTest::addColumn<Calcolo>("calcolo");
    QTest::addColumn<QByteArray>("atteso");

    // The callers pass n and 1: ν = n - 1. ν = 1 to 4 come from the table; ν = 5 starts the expansion.
    QTest::newRow("t, nu 1") << Calcolo([] { return ValoreT(2, 1); }) << QByteArray("12.706");
    QTest::newRow("t, nu 2") << Calcolo([] { return ValoreT(3, 1); }) << QByteArray("4.303");
    QTest::newRow("t, nu 3") << Calcolo([] { return ValoreT(4, 1); }) << QByteArray("3.182");
    QTest::newRow("t, nu 4") << Calcolo([] { return ValoreT(5, 1); }) << QByteArray("2.776");
    QTest::newRow("t, nu 5") << Calcolo([] { return ValoreT(6, 1); }) << QByteArray("2.571372979447603");
    QTest::newRow("t, nu 6") << Calcolo([] { return ValoreT(7, 1); }) << QByteArray("2.44764046760122");
    QTest::newRow("t, nu 10") << Calcolo([] { return ValoreT(11, 1); }) << QByteArray("2.228732479948165");
    QTest::newRow("t, nu 30") << Calcolo([] { return ValoreT(31, 1); }) << QByteArray("2.042751267493216");
    QTest::newRow("t, nu 60") << Calcolo([] { return ValoreT(61, 1); }) << QByteArray("2.000751955638157");
    // The second argument is subtracted: 120 − 0 gives ν = 120, the same ν as `ValoreT(121, 1)`
    // among the tabulated rows.
    QTest::newRow("t, nu 120") << Calcolo([] { return ValoreT(120, 0); }) << QByteArray("1.980372759119569");

    // Every numerator here is 4 or more, so these come from the approximation; `valoriCalcolati`
    // requires zero table reads.
    QTest::newRow("F (4, 5)") << Calcolo([] { return ValoreF(4, 5); }) << QByteArray("5.200378469804762");
    QTest::newRow("F (4, 10)") << Calcolo([] { return ValoreF(4, 10); }) << QByteArray("3.4808077288587045");
    QTest::newRow("F (4, 20)") << Calcolo([] { return ValoreF(4, 20); }) << QByteArray("2.868226063014116");
    QTest::newRow("F (5, 5)") << Calcolo([] { return ValoreF(5, 5); }) << QByteArray("5.057424635424472");
    QTest::newRow("F (5, 10)") << Calcolo([] { return ValoreF(5, 10); }) << QByteArray("3.3276521263232235");
    QTest::newRow("F (5, 20)") << Calcolo([] { return ValoreF(5, 20); }) << QByteArray("2.712165733755761");
    QTest::newRow("F (6, 12)") << Calcolo([] { return ValoreF(6, 12); }) << QByteArray("2.997314641117206");
    QTest::newRow("F (9, 30)") << Calcolo([] { return ValoreF(9, 30); }) << QByteArray("2.211165126467984");

    QTest::newRow("P(F) 3.478, 4, 10") << Calcolo([] { return ProbabilitaF(3.478, 4, 10); }) << QByteArray("0.04998885152789512");
    QTest::newRow("P(F) 4.96, 1, 10") << Calcolo([] { return ProbabilitaF(4.96, 1, 10); }) << QByteArray("0.048334584121002167");
    QTest::newRow("P(F) 1.0, 3, 12") << Calcolo([] { return ProbabilitaF(1.0, 3, 12); }) << QByteArray("0.4275660742858449");
    QTest::newRow("P(F) 0.5, 2, 9 (z < 0)") << Calcolo([] { return ProbabilitaF(0.5, 2, 9); }) << QByteArray("0.6264712787654138");
    QTest::newRow("P(F) 10, 1, 20") << Calcolo([] { return ProbabilitaF(10, 1, 20); }) << QByteArray("0.004866131434138277");
    QTest::newRow("P(F) 0, 2, 9") << Calcolo([] { return ProbabilitaF(0, 2, 9); }) << QByteArray("0.9961695920771442");
    // The tail levels off just below 3e-8 for huge F.
    QTest::newRow("P(F) 10000, 1, 10") << Calcolo([] { return ProbabilitaF(10000, 1, 10); }) << QByteArray("2.777168389700435e-08");
    // From z ≈ 21.6 on a term of the series would pass 1e100: the tail is below anything the
    // series can give, 0, and nothing is said (a 15 × 40 calibration's regression and curvature).
    QTest::newRow("P(F) 2500, 1, 585") << Calcolo([] { return ProbabilitaF(2500, 1, 585); }) << QByteArray("0");
    QTest::newRow("P(F) 100, 13, 585") << Calcolo([] { return ProbabilitaF(100, 13, 585); }) << QByteArray("0");
    QTest::newRow("P(F) 1e9, 1, 200") << Calcolo([] { return ProbabilitaF(1e9, 1, 200); }) << QByteArray("0");
    // Below 0 (z ≈ -67 here) the same bound leaves the upper tail all but everything: 1.
    QTest::newRow("P(F) 0, 1000, 10 (z < 0)") << Calcolo([] { return ProbabilitaF(0, 1000, 10); }) << QByteArray("1");
    // 3640 is the largest accepted here: 9 · 3640 = 32760 fits in 16 bits, while 9 · 3641 = 32769
    // does not, and that row gives NaN in `foriDalCampo`.
    QTest::newRow("P(F) df 3640 still in range") << Calcolo([] { return std::isfinite(ProbabilitaF(1, 3640, 3640)) ? 1.0 : 0.0; }) << QByteArray("1");

    QTest::newRow("P(t) 0, 5") << Calcolo([] { return ProbabilitaT(0, 5); }) << QByteArray("1");
    QTest::newRow("P(t) 1, 1") << Calcolo([] { return ProbabilitaT(1, 1); }) << QByteArray("0.5000000551328907");
    QTest::newRow("P(t) 12.706, 1") << Calcolo([] { return ProbabilitaT(12.706, 1); }) << QByteArray("0.05000090711053695");
    QTest::newRow("P(t) 2, 2") << Calcolo([] { return ProbabilitaT(2, 2); }) << QByteArray("0.18350341907227397");
    QTest::newRow("P(t) 1, 3") << Calcolo([] { return ProbabilitaT(1, 3); }) << QByteArray("0.39100228610738674");
    QTest::newRow("P(t) 3, 4") << Calcolo([] { return ProbabilitaT(3, 4); }) << QByteArray("0.0399419680717189");
    QTest::newRow("P(t) 2, 7") << Calcolo([] { return ProbabilitaT(2, 7); }) << QByteArray("0.08561942938787515");
    // The two-sided tail is symmetric, so −2 gives the same digits as 2.
    QTest::newRow("P(t) -2, 7") << Calcolo([] { return ProbabilitaT(-2, 7); }) << QByteArray("0.08561942938787515");
    QTest::newRow("P(t) 2.228, 10") << Calcolo([] { return ProbabilitaT(2.228, 10); }) << QByteArray("0.05001177181711125");
    QTest::newRow("P(t) 2.5, 30") << Calcolo([] { return ProbabilitaT(2.5, 30); }) << QByteArray("0.01811564906806684");
}

void TestValoriCritici::valoriCalcolati()
{
    QFETCH(Calcolo, calcolo);
    QFETCH(QByteArray, atteso);
    // An empty table ensures a table read would be counted, not answered with a plausible value.
    Ambiente ambiente(nessunaRiga);
    CONFRONTA_ESATTO(calcolo(), atteso);
    // None of these reads the F table or has anything to tell the user.
    QCOMPARE(ambiente.tabella->chiamate, 0);
    QVERIFY(ambiente.avvisi.isEmpty());
}

// Numerators up to 3 read the table on every call, nothing is kept; beyond 3, never.
// Against the printed tables (two-sided 95 % t to three decimals, upper 5 % F to two). The
// routines' series approximate the quantiles to about 1e-3, so they agree within a unit of the
// tables' last digit, far closer than the next degree of freedom's value.
void TestValoriCritici::valoriTabulati_data()
{
    QTest::addColumn<Calcolo>("calcolo");
    QTest::addColumn<double>("tabulato");
    QTest::addColumn<double>("tolleranza");
    // One unit of the printed tables' last digit: t is printed to three decimals, F to two.
    const double t = 0.001, f = 0.01;
    QTest::newRow("t, nu 5") << Calcolo([] { return ValoreT(6, 1); }) << 2.571 << t;
    QTest::newRow("t, nu 8") << Calcolo([] { return ValoreT(9, 1); }) << 2.306 << t;
    QTest::newRow("t, nu 10") << Calcolo([] { return ValoreT(11, 1); }) << 2.228 << t;
    QTest::newRow("t, nu 20") << Calcolo([] { return ValoreT(21, 1); }) << 2.086 << t;
    QTest::newRow("t, nu 30") << Calcolo([] { return ValoreT(31, 1); }) << 2.042 << t;
    QTest::newRow("t, nu 60") << Calcolo([] { return ValoreT(61, 1); }) << 2.000 << t;
    QTest::newRow("t, nu 120") << Calcolo([] { return ValoreT(121, 1); }) << 1.980 << t;
    QTest::newRow("F (4, 10)") << Calcolo([] { return ValoreF(4, 10); }) << 3.48 << f;
    QTest::newRow("F (5, 20)") << Calcolo([] { return ValoreF(5, 20); }) << 2.71 << f;
    QTest::newRow("F (6, 12)") << Calcolo([] { return ValoreF(6, 12); }) << 3.00 << f;
    QTest::newRow("F (8, 15)") << Calcolo([] { return ValoreF(8, 15); }) << 2.64 << f;
    QTest::newRow("F (10, 30)") << Calcolo([] { return ValoreF(10, 30); }) << 2.16 << f;
    QTest::newRow("F (20, 60)") << Calcolo([] { return ValoreF(20, 60); }) << 1.75 << f;
    // The tabulated F (4, 10) lies at the 5 % point.
    QTest::newRow("P(F) 3.48, 4, 10") << Calcolo([] { return ProbabilitaF(3.48, 4, 10); }) << 0.05 << 0.0005;
    QTest::newRow("P(t) 2.086, 20") << Calcolo([] { return ProbabilitaT(2.086, 20); }) << 0.05 << 0.0005;
}

void TestValoriCritici::valoriTabulati()
{
    QFETCH(Calcolo, calcolo);
    QFETCH(double, tabulato);
    QFETCH(double, tolleranza);
    // No `Ambiente` is created, so these run against whatever table is installed; every F row has
    // a numerator of 4 or more, which does not read it.
    const double valore = calcolo();
    QVERIFY2(std::fabs(valore - tabulato) <= tolleranza, qPrintable(QString::number(valore, 'g', 17)));
}

void TestValoriCritici::valoreFLeggeLaTabellaSoloFinoATre()
{
    // The value 3.6823 marks a table answer: `ValoreF` returning it exactly means it came from a
    // lookup.
    Ambiente ambiente({TabellaF::Esito::Trovato, 3.6823});
    // A numerator of 4 is approximated for any denominator, from 1 to 5000, with no lookup.
    for (std::int16_t g2 : {1, 15, 1000, 5000})
        QVERIFY(std::isfinite(ValoreF(4, g2)));
    QCOMPARE(ambiente.tabella->chiamate, 0);

    QCOMPARE(ValoreF(2, 15), 3.6823);
    QCOMPARE(ambiente.tabella->chiamate, 1);
    QCOMPARE(ambiente.tabella->ultimoG1, 2);
    QCOMPARE(ambiente.tabella->ultimoG2, 15);
    // The same pair twice: both calls read the table, so the count goes from 1 to 3 and nothing is
    // kept between calls.
    QCOMPARE(ValoreF(3, 12), 3.6823);
    QCOMPARE(ValoreF(3, 12), 3.6823);
    QCOMPARE(ambiente.tabella->chiamate, 3);
    QCOMPARE(ambiente.tabella->ultimoG1, 3);
    QVERIFY(ambiente.avvisi.isEmpty());
}

// A pair the table does not hold (denominators beyond the table) gives F(0.95; g1, ∞).
void TestValoriCritici::valoreFSenzaRiga_data()
{
    QTest::addColumn<int>("g1");
    QTest::addColumn<int>("g2");
    QTest::addColumn<double>("atteso");
    QTest::newRow("1, 1001") << 1 << 1001 << 3.84;
    QTest::newRow("2, 1001") << 2 << 1001 << 3.0;
    QTest::newRow("3, 32767") << 3 << 32767 << 2.6;
    // Numerators 0 and −1 still make the one lookup that `valoreFSenzaRiga` counts, and then give
    // 0.
    QTest::newRow("0, 5") << 0 << 5 << 0.0;
    QTest::newRow("-1, 5") << -1 << 5 << 0.0;
}

void TestValoriCritici::valoreFSenzaRiga()
{
    QFETCH(int, g1);
    QFETCH(int, g2);
    QFETCH(double, atteso);
    Ambiente ambiente(nessunaRiga);
    // The columns are `int`; the casts bring them to the 16-bit arguments `ValoreF` takes.
    QCOMPARE(ValoreF(std::int16_t(g1), std::int16_t(g2)), atteso);
    // Exactly one lookup, and no message: a pair without a row is not an error.
    QCOMPARE(ambiente.tabella->chiamate, 1);
    QVERIFY(ambiente.avvisi.isEmpty());
}

// A table that cannot be read: one message, and a NaN the calculation stops on.
void TestValoriCritici::tabellaFIlleggibile_data()
{
    QTest::addColumn<TabellaF::Esito>("esito");
    QTest::addColumn<double>("valF");
    // An unreadable table, and a found entry that is NaN, are handled alike: a NaN result and one
    // `TabellaFIlleggibile` message.
    QTest::newRow("unreadable") << TabellaF::Esito::Illeggibile << 0.0;
    QTest::newRow("found, not a number") << TabellaF::Esito::Trovato
                                         << std::numeric_limits<double>::quiet_NaN();
}

void TestValoriCritici::tabellaFIlleggibile()
{
    QFETCH(TabellaF::Esito, esito);
    QFETCH(double, valF);
    Ambiente ambiente({esito, valF});
    QVERIFY(std::isnan(ValoreF(2, 15)));
    // One failing call yields exactly one message, not one per attempt.
    QCOMPARE(ambiente.avvisi, QList{AvvisoStatistica::TabellaFIlleggibile});

    // No table installed at all.
    ambiente.avvisi.clear();
    // The fake is taken out and put back afterwards, so that the `Ambiente` destructor finds the
    // table it installed.
    auto installata = setTabellaF(nullptr);
    QVERIFY(std::isnan(ValoreF(1, 10)));
    setTabellaF(std::move(installata));
    // Having no table at all gives the same NaN and the same single message as an unreadable one.
    QCOMPARE(ambiente.avvisi, QList{AvvisoStatistica::TabellaFIlleggibile});
}

// Arguments outside a routine's range give a quiet NaN, without a message.
void TestValoriCritici::foriDalCampo_data()
{
    QTest::addColumn<Calcolo>("calcolo");
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();

    // ν = 5 − 5 = 0.
    QTest::newRow("t, nu 0") << Calcolo([] { return ValoreT(5, 5); });
    QTest::newRow("t, nu negative") << Calcolo([] { return ValoreT(1, 3); });
    // ν = 32767 − (−2) = 32769, above the 16-bit maximum of 32767.
    QTest::newRow("t, nu beyond 16 bits") << Calcolo([] { return ValoreT(32767, -2); });
    // ν = −32768 − 1 = −32769, below the 16-bit minimum.
    QTest::newRow("t, nu below 16 bits") << Calcolo([] { return ValoreT(-32768, 1); });
    QTest::newRow("F approx, g2 0") << Calcolo([] { return ValoreF(4, 0); });
    QTest::newRow("F approx, g2 negative") << Calcolo([] { return ValoreF(4, -4); });
    // 4 + 32767 = 32771, beyond 16 bits.
    QTest::newRow("F approx, g1 + g2 beyond 16 bits") << Calcolo([] { return ValoreF(4, 32767); });
    QTest::newRow("P(F), F negative") << Calcolo([] { return ProbabilitaF(-1, 2, 9); });
    QTest::newRow("P(F), F infinite") << Calcolo([=] { return ProbabilitaF(inf, 2, 9); });
    QTest::newRow("P(F), F NaN") << Calcolo([=] { return ProbabilitaF(nan, 2, 9); });
    QTest::newRow("P(F), g1 0") << Calcolo([] { return ProbabilitaF(1, 0, 9); });
    QTest::newRow("P(F), g2 negative") << Calcolo([] { return ProbabilitaF(1, 2, -9); });
    // 9 · 3641 = 32769 exceeds 32767.
    QTest::newRow("P(F), 9 g1 beyond 16 bits") << Calcolo([] { return ProbabilitaF(1, 3641, 9); });
    QTest::newRow("P(F), 9 g2 beyond 16 bits") << Calcolo([] { return ProbabilitaF(1, 2, 3641); });
    QTest::newRow("P(t), df 0") << Calcolo([] { return ProbabilitaT(2, 0); });
    QTest::newRow("P(t), df negative") << Calcolo([] { return ProbabilitaT(2, -3); });
}

void TestValoriCritici::foriDalCampo()
{
    QFETCH(Calcolo, calcolo);
    // Out-of-range arguments must give NaN before any table read and without a message, even for
    // numerators of 4 or more.
    Ambiente ambiente(nessunaRiga);
    QVERIFY(std::isnan(calcolo()));
    QVERIFY(ambiente.avvisi.isEmpty());
    QCOMPARE(ambiente.tabella->chiamate, 0);
}

QTEST_APPLESS_MAIN(TestValoriCritici)
#include "tst_valoricritici.moc"
