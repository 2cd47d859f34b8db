/*
 * Tests the one-way analysis of variance on series of results and everything built on it: raw
 * series are laid out into the grid by dati, computed by CalcolaSerie, formatted into sheet texts
 * and means, turned into conclusions in two languages, staged as report records, and read from and
 * written to series documents. initTestCase installs a database-backed F table and keeps the
 * previous one, which cleanupTestCase puts back. init resets the decimal separator before every
 * test because virgolaDecimale switches it to a comma. Data-driven tests pair each _data function
 * with a slot that fetches its columns row by row.
 */
#include "autotests/DatiNist.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/FTableDb.h"
#include "stats/TabellaF.h"
#include "stats/ValoriCritici.h"
#include "validation/common/ReportRisultati.h"
#include "validation/intermediate/SerieCalc.h"
#include "validation/intermediate/SerieConclusions.h"
#include "validation/intermediate/SerieDocument.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Seven integer places and three decimals; every expected sheet text such as "0.780" is written
// for this pattern.
const QString Formato = u"######0.000"_s;
// An empty cell; nienteDaCalcolare places it in the grid to get the CellaVuota state.
const double Vuota = std::numeric_limits<double>::quiet_NaN();

// Series given one by one, as the cases are written, into the grid's row-by-row layout.
SerieDati dati(const QList<QList<double>> &serie, const QString &formato = Formato)
{
    // Precondition: serie is not empty, and every series holds at least as many values as the
    // first, since the loop reads serie[j][i] for each i < n.
    SerieDati d;
    d.k = int(serie.size());
    d.n = int(serie.first().size());
    d.formato = formato;
    // Value i of series j lands at i*k+j, so each row of the grid holds the i-th value of every
    // series: with k = 3, value 2 of series 1 goes to 2*3+1 = 7.
    d.valori.resize(std::size_t(d.k) * std::size_t(d.n));
    for (int j = 0; j < d.k; ++j) {
        for (int i = 0; i < d.n; ++i)
            d.valori[std::size_t(i) * std::size_t(d.k) + std::size_t(j)] = serie[j][i];
    }
    return d;
}

// What the window shows of a run: the rows and the sheet, and each series' mean.
struct TestiSerie {
    // Sheet texts by cell name, such as TRA_F or STrat.
    TestiRisultati risultati;
    // One formatted mean per series, in series order.
    QStringList medie;
};

TestiSerie testiSerie(const RisultatoSerie &r)
{
    // Both parts use the same three-decimal pattern, so a case compares them against one set of
    // expected strings.
    return {RigheSerie().testi(r, Formato), MedieSerie(r, r.k)};
}

// The exact results of expected_serie.py, by set: k n SSb SSe SSt MSb MSe F s²L.
QMap<QString, QString> leggiAttesiNist()
{
    // Each line maps the set name before its first space to the rest of the line; a line with no
    // space has indexOf -1, so left and mid both return the whole line.
    QMap<QString, QString> attesi;
    for (const QString &riga : leggiTesto(u"intermediate/serie_nist.txt"_s).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype spazio = riga.indexOf(u' ');
        attesi.insert(riga.left(spazio), riga.mid(spazio + 1).trimmed());
    }
    return attesi;
}

QList<QList<double>> uguali(int k, int n, double v)
{
    // k series of n copies of v.
    return QList<QList<double>>(k, QList<double>(n, v));
}

// What a series window prints: where the series come from, its description and sizes, the texts
// of its last calculation, its conclusions and its cells as shown, series by series.
struct DatiStampaSerie {
    // Together with opzione, selects the origin caption and description text that go into the
    // report.
    TipoSerie tipo = TipoSerie::Prin;
    OpzioneSerie opzione = OpzioneSerie::Analisti;
    Intestazione intestazione;
    int k = 0, n = 0;
    TestiSerie testi;
    // Index 0 holds the Italian text and index 1 the English one, as ConclusioniSerie returns
    // them.
    std::array<QString, 2> TestoConclusioni;
    // Cell texts per series, as shown; an empty string stands for an empty cell.
    QList<QStringList> Valori;
};

// The records the window stages for the language.
ReportStaging StagingSerie(const DatiStampaSerie &d, int lingua)
{
    // The size fields and the origin caption in the requested language.
    const CampiStaging campi =
        CampiReportSerie(d.k, d.n, OrigineSerie(d.tipo, d.opzione, lingua));
    // Only the conclusion of the requested language is staged, so staging the same data in
    // language 0 and language 1 gives different CONCLUSIONI fields.
    return StagingRisultati(DescrizioneSerie(d.tipo), d.intestazione, campi, d.testi.risultati,
                            d.TestoConclusioni.at(std::size_t(lingua)),
                            RigheReportSerie(d.Valori, d.testi.medie));
}

} // namespace

class TestSerieCalc : public QObject
{
    Q_OBJECT

private:
    // The F table that was active before initTestCase; it is held here so cleanupTestCase can
    // restore it.
    std::unique_ptr<TabellaF> m_tabellaPrecedente;

private slots:
    void initTestCase()
    {
        // The constants are set up before the separator and the table are changed.
        InizializzaCostanti();
        define().SepDecimale = u"."_s;
        // setTabellaF returns the table it replaces, which is kept for restoring.
        m_tabellaPrecedente = setTabellaF(std::make_unique<FTableDb>(
            &templateDb));
    }

    // Hands ownership of the saved table back.
    void cleanupTestCase() { setTabellaF(std::move(m_tabellaPrecedente)); }

    // Runs before every test, undoing the comma that virgolaDecimale sets.
    void init() { define().SepDecimale = u"."_s; }

    // The critical values the cases below rely on, from the program's table.
    void tabellaF()
    {
        // Two and six degrees of freedom belong to three series of three values; three and eight
        // to four series of three; two and three to three series of two.
        QCOMPARE(ValoreF(2, 6), 5.1433);
        QCOMPARE(ValoreF(3, 8), 4.0662);
        QCOMPARE(ValoreF(2, 3), 9.5521);
    }

    // Sheet rows 2 to 4, result labels and means of worked cases; "" skips a label.
    void calcolo_data()
    {
        QTest::addColumn<QList<QList<double>>>("serie");
        QTest::addColumn<QStringList>("foglio");
        QTest::addColumn<QStringList>("etichette");  // STrat, SErr, SRipr, PrecRipr
        QTest::addColumn<bool>("stima");
        QTest::addColumn<bool>("significativo");
        QTest::addColumn<QStringList>("medie");

        // Padded texts shown in place of F when the error variance is 0: S when the series differ,
        // NS when every deviance is 0, as the cases below show.
        const QString S = u"      S       "_s;
        const QString NS = u"      NS      "_s;
        // Means 10.1, 10.6 and 9.9 around 10.2 give SSb = 3·(0.01+0.25+0.09)… 3·(0.01+0.16+0.09) =
        // 0.78; each series deviates ±0.1, so SSe = 0.06, F = 0.39/0.01 = 39 above 5.14. sTrat =
        // √((0.39−0.01)/3) = 0.356, and SRipr 0.370 equals √(0.356²+0.100²).
        QTest::newRow("laboratories differ")
            << QList<QList<double>>{{10.0, 10.2, 10.1}, {10.5, 10.7, 10.6}, {9.8, 10.0, 9.9}}
            << QStringList{u"0.780"_s, u"2"_s, u"0.390"_s, u"39.000"_s, u"5.14 (S)"_s,
                           u"0.060"_s, u"6"_s, u"0.010"_s, u"0.840"_s, u"8"_s}
            << QStringList{u"0.356"_s, u"0.100"_s, u"0.370"_s, u"2.787"_s} << false << true
            << QStringList{u"10.100"_s, u"10.600"_s, u"9.900"_s};
        // Means 10.2, 10.3, 10.2, 10.2, 10.3 give MSb 0.006 below MSe 0.04, so F = 0.15 and the
        // estimate falls back on the means: their standard deviation √(0.012/4) = 0.055 becomes
        // STrat.
        QTest::newRow("means closer than the scatter: estimate on the means")
            << QList<QList<double>>{{10.0, 10.4}, {10.1, 10.5}, {10.3, 10.1}, {10.2, 10.2}, {10.4, 10.2}}
            << QStringList{u"0.024"_s, u"4"_s, u"0.006"_s, u"0.150"_s, u"5.20 (NS)"_s,
                           u"0.200"_s, u"5"_s, u"0.040"_s, u"0.224"_s, u"9"_s}
            << QStringList{u"0.055"_s, u"0.200"_s, QString(), QString()} << true << false
            << QStringList{u"10.200"_s, u"10.300"_s, u"10.200"_s, u"10.200"_s, u"10.300"_s};
        // MSe is 0.5/8 = 0.0625, a tie at three decimals shown as 0.063, while SErr is √0.0625 =
        // 0.250.
        QTest::newRow("four series, error variance on a tie")
            << QList<QList<double>>{{100.2, 99.8, 100.5}, {101.0, 100.6, 100.9}, {99.5, 99.9, 99.7},
                                    {100.4, 100.1, 100.0}}
            << QStringList{u"1.957"_s, u"3"_s, u"0.652"_s, u"10.436"_s, u"4.07 (S)"_s,
                           u"0.500"_s, u"8"_s, u"0.063"_s, u"2.457"_s, u"11"_s}
            << QStringList{u"0.443"_s, u"0.250"_s, QString(), QString()} << false << true
            << QStringList{u"100.167"_s, u"100.833"_s, u"99.700"_s, u"100.167"_s};
        // SSe is 0, so F is shown as S; sTrat = √((2−0)/2) = 1.000.
        QTest::newRow("equal within each series, different between")
            << QList<QList<double>>{{10, 10}, {11, 11}, {12, 12}}
            << QStringList{u"4.000"_s, u"2"_s, u"2.000"_s, S, u"9.55 (S)"_s,
                           u"0.000"_s, u"3"_s, u"0.000"_s, u"4.000"_s, u"5"_s}
            << QStringList{u"1.000"_s, u"0.000"_s, u"1.000"_s, u"9.543"_s} << false << true
            << QStringList{u"10.000"_s, u"11.000"_s, u"12.000"_s};
        // Every deviance is 0, so the estimate falls on the means and F is shown as NS.
        QTest::newRow("all equal")
            << uguali(3, 2, 10)
            << QStringList{u"0.000"_s, u"2"_s, u"0.000"_s, NS, u"9.55 (NS)"_s,
                           u"0.000"_s, u"3"_s, u"0.000"_s, u"0.000"_s, u"5"_s}
            << QStringList{u"0.000"_s, u"0.000"_s, u"0.000"_s, u"0.000"_s} << true << false
            << QStringList{u"10.000"_s, u"10.000"_s, u"10.000"_s};
        // Each series' values are equal, but the mean of three 0.2 or three 1.1 misses the value
        // by a unit in the last place: the deviations leave SS_e a residue near 1e-32 unless the
        // data decide it is 0, and F would come out as a huge number instead of "S".
        QTest::newRow("equal within each series, with decimals")
            << QList<QList<double>>{{0.1, 0.1, 0.1}, {0.2, 0.2, 0.2}, {1.1, 1.1, 1.1}}
            << QStringList{u"1.820"_s, u"2"_s, u"0.910"_s, S, u"5.14 (S)"_s,
                           u"0.000"_s, u"6"_s, u"0.000"_s, u"1.820"_s, u"8"_s}
            << QStringList{u"0.551"_s, u"0.000"_s, u"0.551"_s, u"90.743"_s} << false << true
            << QStringList{u"0.100"_s, u"0.200"_s, u"1.100"_s};
        // Every value equal: every deviance is 0 from the data, the series do not differ ("NS").
        QTest::newRow("all equal, with decimals")
            << uguali(3, 3, 10.1)
            << QStringList{u"0.000"_s, u"2"_s, u"0.000"_s, NS, u"5.14 (NS)"_s,
                           u"0.000"_s, u"6"_s, u"0.000"_s, u"0.000"_s, u"8"_s}
            << QStringList{u"0.000"_s, u"0.000"_s, u"0.000"_s, u"0.000"_s} << true << false
            << QStringList{u"10.100"_s, u"10.100"_s, u"10.100"_s};
        // Equal series means from unequal values with decimals: no deviance between the series,
        // and the estimate on the means is 0 as well.
        QTest::newRow("equal means, with decimals")
            << QList<QList<double>>{{0.3, 0.5}, {0.5, 0.3}, {0.4, 0.4}}
            << QStringList{u"0.000"_s, u"2"_s, u"0.000"_s, u"0.000"_s, u"9.55 (NS)"_s,
                           u"0.040"_s, u"3"_s, u"0.013"_s, u"0.040"_s, u"5"_s}
            << QStringList{u"0.000"_s, u"0.115"_s, u"0.115"_s, QString()} << true << false
            << QStringList{u"0.400"_s, u"0.400"_s, u"0.400"_s};
        // Means 2, 0 and 3 around 5/3 give SSb = 3·(1+25+16)/9 = 14; SSe = 2+0+2 = 4, so F =
        // 7/0.667 = 10.5 and sTrat = √((7−0.667)/3) = 1.453.
        QTest::newRow("a series of zeros")
            << QList<QList<double>>{{1, 2, 3}, {0, 0, 0}, {2, 3, 4}}
            << QStringList{u"14.000"_s, u"2"_s, u"7.000"_s, u"10.500"_s, u"5.14 (S)"_s,
                           u"4.000"_s, u"6"_s, u"0.667"_s, u"18.000"_s, u"8"_s}
            << QStringList{u"1.453"_s, u"0.816"_s, QString(), QString()} << false << true
            << QStringList{u"2.000"_s, u"0.000"_s, u"3.000"_s};
    }

    void calcolo()
    {
        QFETCH(QList<QList<double>>, serie);
        QFETCH(QStringList, foglio);
        QFETCH(QStringList, etichette);
        QFETCH(bool, stima);
        QFETCH(bool, significativo);
        QFETCH(QStringList, medie);

        const RisultatoSerie r = CalcolaSerie(dati(serie));
        // Every case here has data that can be computed; the other states are checked in
        // nienteDaCalcolare.
        QCOMPARE(r.stato, RisultatoSerie::Stato::Calcolato);
        // An exactly zero deviance between the series must give an exactly zero sTrat, not a
        // residue.
        if (r.SSb == 0)
            QCOMPARE(r.sTrat, 0.0);
        const TestiSerie t = testiSerie(r);
        QStringList celle;
        // The ten cells in the same order as the foglio column.
        for (const QString &cella : {u"TRA_DEV"_s, u"TRA_GDL"_s, u"TRA_VAR"_s, u"TRA_F"_s, u"TRA_FT"_s,
                                     u"ERR_DEV"_s, u"ERR_GDL"_s, u"ERR_VAR"_s, u"TOT_DEV"_s, u"TOT_GDL"_s})
            celle << t.risultati.value(cella);
        QCOMPARE(celle, foglio);
        // The error and total rows have no F, no critical F and no total variance.
        QVERIFY(t.risultati.value(u"ERR_F"_s).isEmpty() && t.risultati.value(u"ERR_FT"_s).isEmpty()
                && t.risultati.value(u"TOT_VAR"_s).isEmpty());
        const QStringList mostrate{t.risultati.value(u"STrat"_s), t.risultati.value(u"SErr"_s),
                                   t.risultati.value(u"SRipr"_s), t.risultati.value(u"PrecRipr"_s)};
        for (int i = 0; i < 4; ++i) {
            // A default-constructed QString in the etichette column is null, so that label is not
            // checked.
            if (!etichette.at(i).isNull())
                QCOMPARE(mostrate.at(i), etichette.at(i));
        }
        QCOMPARE(r.stima, stima);
        QCOMPARE(r.significativo, significativo);
        QCOMPARE(t.medie, medie);
    }

    // NIST's one-way sets as series of a window (the first 40 values of each group where a
    // group holds more) against their exact analysis of variance; the digits each result keeps
    // depend on how many leading digits the values share.
    void nist_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<double>("cifre");
        const QMap<QString, QString> attesi = leggiAttesiNist();
        // The expected file must hold ten sets: one for SiRstv and nine for SmLs01 to SmLs09.
        QVERIFY(attesi.size() == 10);
        // cifre is the least value CifreEsatte must reach for every result of the set.
        QTest::newRow("SiRstv") << u"SiRstv"_s << 12.0;
        for (const char *nome : {"SmLs01", "SmLs02", "SmLs03"})
            QTest::newRow(nome) << QString::fromLatin1(nome) << 12.0;
        for (const char *nome : {"SmLs04", "SmLs05", "SmLs06"})
            QTest::newRow(nome) << QString::fromLatin1(nome) << 9.0;
        for (const char *nome : {"SmLs07", "SmLs08", "SmLs09"})
            QTest::newRow(nome) << QString::fromLatin1(nome) << 3.0;
    }

    void nist()
    {
        QFETCH(QString, nome);
        QFETCH(double, cifre);
        // Nine fields per set, in the order given above leggiAttesiNist.
        const QStringList attesi = leggiAttesiNist().value(nome).split(u' ');
        QCOMPARE(attesi.size(), 9);
        const InsiemeNist ins = LeggiInsiemeNist(nome);
        // Group numbers index this list directly, so each ins.gruppo value must lie in [0,
        // ins.gruppi).
        QList<QList<double>> serie(qsizetype(ins.gruppi));
        for (std::size_t i = 0; i < ins.valori.size(); ++i) {
            QList<double> &s = serie[qsizetype(ins.gruppo[i])];
            // Values past SerieDati::MaxDati in a group are dropped.
            if (s.size() < SerieDati::MaxDati)
                s.append(ins.valori[i]);
        }
        const RisultatoSerie r = CalcolaSerie(dati(serie));
        QCOMPARE(r.stato, RisultatoSerie::Stato::Calcolato);
        // Sizes are compared as text, against the first two fields.
        QCOMPARE(QString::number(r.k), attesi.at(0));
        QCOMPARE(QString::number(r.n), attesi.at(1));
        // No NIST set takes the estimate on the means.
        QVERIFY(!r.stima);
        // The expected file gives the variance s²L, so sTrat is squared before the comparison.
        const double s2L = r.sTrat * r.sTrat;
        const double calcolati[] = {r.SSb, r.SSe, r.SSt, r.MSb, r.MSe, r.F, s2L};
        const char *nomi[] = {"SSb", "SSe", "SSt", "MSb", "MSe", "F", "sTrat²"};
        for (int i = 0; i < 7; ++i) {
            const double esatto = attesi.at(2 + i).toDouble();
            const double lre = CifreEsatte(calcolati[i], esatto);
            // On failure the message prints both values with 17 significant digits and the digits
            // reached.
            QVERIFY2(lre >= cifre, qPrintable(u"%1: %2 against %3, %4 digits"_s.arg(QLatin1String(nomi[i]))
                                                  .arg(calcolati[i], 0, 'g', 17)
                                                  .arg(esatto, 0, 'g', 17)
                                                  .arg(lre, 0, 'f', 1)));
        }
    }

    // Each series' interval at three decimals: the half width t·s/√n cut to them.
    void intervalliSerie()
    {
        const RisultatoSerie r =
            CalcolaSerie(dati({{10.0, 10.2, 10.1}, {10.5, 10.7, 10.6}, {9.8, 10.0, 9.9}}));
        QCOMPARE(r.statistiche.size(), std::size_t(3));
        QVERIFY(qFuzzyCompare(r.statistiche[0].superiore, 10.348));
        QVERIFY(qFuzzyCompare(r.statistiche[0].inferiore, 9.852));
        QVERIFY(qFuzzyCompare(r.statistiche[0].media, 10.1));
        const RisultatoSerie equal =
            CalcolaSerie(dati({{10.0, 10.4}, {10.1, 10.5}, {10.3, 10.1}, {10.2, 10.2}, {10.4, 10.2}}));
        // Series 4 holds 10.2 twice, so its standard deviation is 0 and the interval shrinks to a
        // point.
        const SerieStatistica &s4 = equal.statistiche[3];
        QCOMPARE(s4.inferiore, s4.superiore);
        QVERIFY(qFuzzyCompare(s4.media, 10.2));
        // Four and five degrees of freedom: k−1 = 4 and k(n−1) = 5 for five series of two; Fcrit
        // must be exactly the table value.
        QCOMPARE(ValoreF(4, 5), 5.200378469804762);
        QCOMPARE(equal.Fcrit, 5.200378469804762);
        const RisultatoSerie zeri = CalcolaSerie(dati({{1, 2, 3}, {0, 0, 0}, {2, 3, 4}}));
        // A series of zeros gives bounds of exactly 0.
        QCOMPARE(zeri.statistiche[1].inferiore, 0.0);
        QCOMPARE(zeri.statistiche[1].superiore, 0.0);
    }

    // The verdict compares F as the sheet shows it: 5.16 exceeds 5.1433, its whole-number
    // form 5 does not.
    void fComeMostrato_data()
    {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("testoF");
        QTest::addColumn<bool>("significativo");
        QTest::newRow("three decimals") << Formato << u"5.160"_s << true;
        // With whole numbers the same F shows as 5, which does not exceed 5.1433.
        QTest::newRow("whole numbers") << u"#0"_s << u"5"_s << false;
    }

    void fComeMostrato()
    {
        QFETCH(QString, formato);
        QFETCH(QString, testoF);
        QFETCH(bool, significativo);
        const RisultatoSerie r = CalcolaSerie(
            dati({{9.9, 10.0, 10.1}, {10.0, 10.1, 10.2}, {10.16, 10.26, 10.36}}, formato));
        QCOMPARE(r.testoF, testoF);
        QCOMPARE(r.significativo, significativo);
    }

    void nienteDaCalcolare()
    {
        QList<QList<double>> serie{{1, 2}, {3, 4}, {5, Vuota}};
        // Two empty cells in the grid; the expected series and row pin down which one the state
        // reports.
        serie[1][0] = Vuota;
        const RisultatoSerie vuota = CalcolaSerie(dati(serie));
        QCOMPARE(vuota.stato, RisultatoSerie::Stato::CellaVuota);
        QCOMPARE(vuota.serie, 2);
        QCOMPARE(vuota.riga, 1);
        // All values zero gives SommaZero instead of a result.
        QCOMPARE(CalcolaSerie(dati(uguali(3, 3, 0))).stato, RisultatoSerie::Stato::SommaZero);
        // Two series give Impossibile; the document reader also requires at least 3 series.
        QCOMPARE(CalcolaSerie(dati(uguali(2, 3, 1))).stato, RisultatoSerie::Stato::Impossibile);
    }

    // Numbers carry the user's decimal character; the verdict does not depend on it.
    void virgolaDecimale()
    {
        // Restored to "." by init before the next test.
        define().SepDecimale = u","_s;
        const RisultatoSerie r =
            CalcolaSerie(dati({{10.0, 10.2, 10.1}, {10.5, 10.7, 10.6}, {9.8, 10.0, 9.9}}));
        const TestiSerie t = testiSerie(r);
        QCOMPARE(t.risultati.value(u"TRA_F"_s), u"39,000"_s);
        QCOMPARE(t.risultati.value(u"TRA_FT"_s), u"5,14 (S)"_s);
        QCOMPARE(t.risultati.value(u"STrat"_s), u"0,356"_s);
        QCOMPARE(t.medie.first(), u"10,100"_s);
        QVERIFY(r.significativo);
        // The English conclusion ends with PrecRipr, also written with the comma.
        QVERIFY(ConclusioniSerie(TipoSerie::Ripr, OpzioneSerie::Laboratori, r, Formato)[1]
                    .endsWith(u"± 2,787"_s));
    }

    void conclusioni_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QList<QList<double>>>("serie");
        QTest::addColumn<QString>("italiano");
        QTest::addColumn<QString>("inglese");
        QTest::newRow("reproducibility")
            << int(TipoSerie::Ripr) << int(OpzioneSerie::Laboratori)
            << QList<QList<double>>{{10.0, 10.2, 10.1}, {10.5, 10.7, 10.6}, {9.8, 10.0, 9.9}}
            << u"ripr_caso1_it.txt"_s << u"ripr_caso1_en.txt"_s;
        QTest::newRow("intermediate precision, other series")
            << int(TipoSerie::Prin) << int(OpzioneSerie::Altro)
            << QList<QList<double>>{{10.0, 10.4}, {10.1, 10.5}, {10.3, 10.1}, {10.2, 10.2}, {10.4, 10.2}}
            << u"prin_caso2_it.txt"_s << u"prin_caso2_en.txt"_s;
    }

    void conclusioni()
    {
        QFETCH(int, tipo);
        QFETCH(int, opzione);
        QFETCH(QList<QList<double>>, serie);
        QFETCH(QString, italiano);
        QFETCH(QString, inglese);
        const RisultatoSerie r = CalcolaSerie(dati(serie));
        // tipo and opzione travel through the data table as int and are converted back here.
        const auto testi = ConclusioniSerie(TipoSerie(tipo), OpzioneSerie(opzione), r, Formato);
        // Index 0 is compared with the Italian file, index 1 with the English one.
        QCOMPARE(righeLf(testi[0]), leggiTesto(u"intermediate/"_s + italiano));
        QCOMPARE(righeLf(testi[1]), leggiTesto(u"intermediate/"_s + inglese));
    }

    // The sentence of a reproducibility test that finds no difference; the treatment word of
    // an intermediate-precision window with no option selected.
    void conclusioniParticolari()
    {
        const RisultatoSerie uguale = CalcolaSerie(dati(uguali(3, 2, 10)));
        const auto ripr = ConclusioniSerie(TipoSerie::Ripr, OpzioneSerie::Laboratori, uguale, Formato);
        // The two spaces before NOT are part of the expected text.
        QVERIFY(ripr[1].contains(u"\r\n\r\n\r\nThe test result is considered NOT significant, that "
                                 u"is some laboratories are  NOT different from others.\r\n"_s));
        QVERIFY(ripr[0].contains(u"considerarsi NON significativo, cioè alcuni laboratori NON si "
                                 u"differenziano"_s));
        // With every value equal the precision is 0.
        QVERIFY(ripr[0].endsWith(u"P% è :\r\n± 0.000"_s));
        const auto prin = ConclusioniSerie(TipoSerie::Prin, OpzioneSerie::Nessuna, uguale, Formato);
        // With no option selected the treatment word is empty, leaving blanks between "tra" and
        // "è".
        QVERIFY(prin[0].contains(u"\r\nLa deviazione standard tra   è :\r\n"_s));
        QVERIFY(prin[1].contains(u"\r\nThe standard deviation between   is :\r\n"_s));
        const auto analisti = ConclusioniSerie(TipoSerie::Prin, OpzioneSerie::Analisti, uguale, Formato);
        QVERIFY(analisti[1].contains(u"between analysts  is"_s));
    }

    // Written, read and written again, byte for byte; the values read are the ones written.
    void documentoAndataRitorno_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("opzione");
        QTest::newRow(".RIP") << u"ripr_caso1.RIP"_s << 3 << 3 << u"Laboratori diversi"_s;
        QTest::newRow(".PRI") << u"prin_caso2.PRI"_s << 5 << 2 << u"Altro (serie diverse)"_s;
    }

    void documentoAndataRitorno()
    {
        QFETCH(QString, file);
        QFETCH(int, k);
        QFETCH(int, n);
        QFETCH(QString, opzione);
        const QByteArray bytes = readAll(dataPath(u"intermediate/"_s + file));
        const LetturaSerie l = LeggiDocumentoSerie(bytes);
        QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
        const DocumentoSerie &doc = l.documento;
        QCOMPARE(doc.k, k);
        QCOMPARE(doc.n, n);
        // Seven integer places and three decimals, matching the "######0.000" pattern used to
        // write the file back.
        QCOMPARE(doc.interi, 7);
        QCOMPARE(doc.decimali, 3);
        QCOMPARE(doc.opzione, opzione);
        QCOMPARE(doc.valori.size(), k * n);
        // Writing what was read with the same pattern must reproduce the file byte for byte.
        QCOMPARE(ScriviDocumentoSerie(doc, u"######0.000"_s), bytes);
    }

    // An older document, an option that matches no caption, an empty cell.
    void documentiParticolari()
    {
        const LetturaSerie vecchio =
            LeggiDocumentoSerie(readAll(dataPath(u"intermediate/prin_vecchio.PRI"_s)));
        QVERIFY2(vecchio.esito.riuscito(), qPrintable(vecchio.esito.errore));
        // An older file keeps three integer places.
        QCOMPARE(vecchio.documento.interi, 3);
        QCOMPARE(vecchio.documento.decimali, 3);
        QCOMPARE(vecchio.documento.intestazione.unita, u"µg/l"_s);
        QCOMPARE(vecchio.documento.intestazione.campione, u"Suolo"_s);
        QCOMPARE(vecchio.documento.opzione, u"Analisti diversi nello stesso laboratorio"_s);
        QCOMPARE(vecchio.documento.valori.value(1), std::optional<double>(101.0));

        const LetturaSerie spazio =
            LeggiDocumentoSerie(readAll(dataPath(u"intermediate/prin_altro_spazio.PRI"_s)));
        QVERIFY2(spazio.esito.riuscito(), qPrintable(spazio.esito.errore));
        // The option text keeps its trailing space even though it matches no caption.
        QCOMPARE(spazio.documento.opzione, u"Altro (serie diverse) "_s);
        // Index 4 is an empty cell, read as an empty optional.
        QCOMPARE(spazio.documento.valori.value(4), std::optional<double>());

        // An empty cell is written as an empty field.
        DocumentoSerie doc = spazio.documento;
        doc.valori[4] = std::nullopt;
        doc.totale = u"6"_s;
        // With k = 3 series, index 4 = 1·3+1 is row 2, series 2, written as the empty field
        // between the commas.
        QVERIFY(ScriviDocumentoSerie(doc, u"#0.0"_s).endsWith("\r\n 1,10.0,11.0,12.0\r\n2,10.0,,12.0\r\n"));
    }

    void documentiDifettosi_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("motivo");
        const QByteArray testa = "Quorin for Windows\r\n7\r\n3\r\n";
        const QByteArray voci = "M\r\nA\r\nU\r\nC\r\n\r\n";
        // Each data row starts with its row number, then one value per series.
        const QByteArray righe = " 1,1,2,3\r\n2,1,2,3\r\n";
        QTest::newRow("empty") << QByteArray() << u"vuoto"_s;
        QTest::newRow("not a document") << QByteArray("hello\r\n") << u"non è un documento"_s;
        // Two series fall below the range of 3 to 20.
        QTest::newRow("two series") << testa + "3\r\n" + voci + "2\r\n2\r\n4\r\n\r\n 1,1,2\r\n2,1,2\r\n"
                                    << u"compreso tra 3 e 20"_s;
        QTest::newRow("21 series") << testa + "22\r\n" + voci + "2\r\n21\r\n42\r\n\r\n" << u"compreso tra 3 e 20"_s;
        // One value per series falls below the range of 2 to 40.
        QTest::newRow("one value per series") << testa + "4\r\n" + voci + "1\r\n3\r\n3\r\n\r\n 1,1,2,3\r\n"
                                              << u"compreso tra 2 e 40"_s;
        QTest::newRow("41 values per series") << testa + "4\r\n" + voci + "41\r\n3\r\n123\r\n\r\n"
                                              << u"compreso tra 2 e 40"_s;
        QTest::newRow("fields line not series + 1") << testa + "5\r\n" + voci + "2\r\n3\r\n6\r\n\r\n" + righe
                                                    << u"riga 4 indica 5 campi"_s;
        QTest::newRow("series not a number") << testa + "4\r\n" + voci + "2\r\ntre\r\n6\r\n\r\n" + righe
                                             << u"il numero delle serie alla riga 11 (\"tre\") non è un numero intero"_s;
        // The header promises 3 rows but only 2 follow.
        QTest::newRow("missing data line") << testa + "4\r\n" + voci + "3\r\n3\r\n9\r\n\r\n" + righe
                                           << u"contiene 2 righe di dati delle 3"_s;
        QTest::newRow("missing field") << testa + "4\r\n" + voci + "2\r\n3\r\n6\r\n\r\n 1,1,2,3\r\n2,1,2\r\n"
                                       << u"la riga 15 del file ha 3 campi invece di 4"_s;
        QTest::newRow("not a number") << testa + "4\r\n" + voci + "2\r\n3\r\n6\r\n\r\n 1,1,abc,3\r\n2,1,2,3\r\n"
                                      << u"il valore 1 della serie 2 alla riga 14 del file (\"abc\") non è un numero valido"_s;
        // The row number is the first field, so -3 is value 2 of series 3.
        QTest::newRow("negative") << testa + "4\r\n" + voci + "2\r\n3\r\n6\r\n\r\n 1,1,2,3\r\n2,1,2,-3\r\n"
                                  << u"il valore 2 della serie 3"_s;
        // The file ends inside the description block.
        QTest::newRow("ends in the description") << testa + "4\r\nM\r\nA\r\n" << u"incompleto"_s;
        // The third line, read as the count of decimals, is not an integer.
        QTest::newRow("decimals not a number") << QByteArray("Quorin for Windows\r\n7\r\ntre\r\n")
                                               << u"non contiene un numero intero"_s;
    }

    void documentiDifettosi()
    {
        QFETCH(QByteArray, testo);
        QFETCH(QString, motivo);
        const LetturaSerie l = LeggiDocumentoSerie(testo);
        QVERIFY(!l.esito.riuscito());
        // Only a fragment of the message is checked.
        QVERIFY2(l.esito.errore.contains(motivo), qPrintable(l.esito.errore));
    }

    // The results record and the data rows, series by series.
    void staging()
    {
        const RisultatoSerie r =
            CalcolaSerie(dati({{10.0, 10.2, 10.1}, {10.5, 10.7, 10.6}, {9.8, 10.0, 9.9}}));
        DatiStampaSerie d;
        d.tipo = TipoSerie::Ripr;
        d.opzione = OpzioneSerie::Laboratori;
        // The unit is padded and longer than fifty characters; the staged UM field must be it
        // trimmed, not shortened.
        d.intestazione = {u"Metodo"_s, u"Analita"_s, u"Campione"_s,
                          u"  unità di misura di una lunghezza maggiore di cinquanta caratteri  "_s};
        d.k = 3;
        d.n = 3;
        d.testi = testiSerie(r);
        d.TestoConclusioni = ConclusioniSerie(d.tipo, d.opzione, r, Formato);
        d.Valori = {{u"10.000"_s, u"10.200"_s, u"10.100"_s},
                    {u"10.500"_s, u"10.700"_s, u""_s},
                    {u"9.800"_s, u"10.000"_s, u"9.900"_s}};
        // Language 1 gives the English captions, such as "Different laboratories".
        const ReportStaging s = StagingSerie(d, 1);
        QCOMPARE(s.TabellaRisultati, u"Ripr"_s);
        QCOMPARE(s.TabellaDati, u"RiprTabella"_s);
        // Every field of the record once (their order in the record does not matter).
        QStringList campi;
        for (const auto &[campo, valore] : s.Risultati)
            campi << campo;
        QStringList attesi{u"METODO"_s, u"ANALITA"_s, u"CAMPIONE"_s, u"UM"_s, u"NSERIE"_s,
                           u"NDATISERIE"_s, u"NDATITOT"_s, u"STRAT"_s, u"SERR"_s,
                           u"SRIPR"_s, u"PRECISIONE"_s, u"RISDIVERSI"_s,
                           u"CONCLUSIONI"_s, u"TRA_DEV"_s, u"TRA_GDL"_s, u"TRA_VAR"_s,
                           u"TRA_F"_s, u"TRA_FT"_s, u"ERR_DEV"_s, u"ERR_GDL"_s,
                           u"ERR_VAR"_s, u"TOT_DEV"_s, u"TOT_GDL"_s};
        campi.sort();
        attesi.sort();
        QCOMPARE(campi, attesi);
        const auto valore = [&s](const QString &nome) { return campo(s, nome); };
        QCOMPARE(valore(u"UM"_s).toString(),
                 u"unità di misura di una lunghezza maggiore di cinquanta caratteri"_s);
        QCOMPARE(valore(u"NSERIE"_s).toInt(), 3);
        QCOMPARE(valore(u"NDATITOT"_s).toInt(), 9);
        QCOMPARE(valore(u"RISDIVERSI"_s).toString(), u"Different laboratories"_s);
        QCOMPARE(valore(u"PRECISIONE"_s).toString(), u"2.787"_s);
        QCOMPARE(valore(u"TRA_F"_s).toString(), u"39.000"_s);
        QCOMPARE(valore(u"TRA_FT"_s).toString(), u"5.14 (S)"_s);
        QCOMPARE(valore(u"TOT_GDL"_s).toString(), u"8"_s);
        QCOMPARE(valore(u"CONCLUSIONI"_s).toString(), d.TestoConclusioni[1]);
        // Staging in language 0 takes the Italian conclusion instead.
        QVERIFY(valore(u"CONCLUSIONI"_s).toString() != campo(StagingSerie(d, 0), u"CONCLUSIONI"_s).toString());

        // One row per cell: three series of three values.
        QCOMPARE(s.Righe.size(), 9);
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const CampiStaging &riga = s.Righe.at(j * 3 + i);
                // Field 0 is the value number from 1, field 1 the cell text, field 2 the series
                // number from 1, and field 3 the series mean repeated on every row of that series.
                QCOMPARE(riga.value(0).second.toInt(), i + 1);
                QCOMPARE(riga.value(1).second.toString(), d.Valori[j][i]);
                QCOMPARE(riga.value(2).second.toInt(), j + 1);
                QCOMPARE(riga.value(3).second.toString(), d.testi.medie[j]);
            }
        }
        QCOMPARE(s.Righe.first().value(3).second.toString(), u"10.100"_s);
    }

    void origineSerie_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("italiano");
        QTest::addColumn<QString>("inglese");
        QTest::newRow("analysts") << int(TipoSerie::Prin) << int(OpzioneSerie::Analisti)
                                  << u"Analisti diversi nello stesso laboratorio"_s
                                  << u"Various analysts in the same laboratory"_s;
        QTest::newRow("other") << int(TipoSerie::Prin) << int(OpzioneSerie::Altro)
                               << u"Altro (serie diverse)"_s << u"Other (different series)"_s;
        // An intermediate-precision window with no option gets the same caption as Altro.
        QTest::newRow("none") << int(TipoSerie::Prin) << int(OpzioneSerie::Nessuna)
                              << u"Altro (serie diverse)"_s << u"Other (different series)"_s;
        // A reproducibility window names laboratories even with no option selected.
        QTest::newRow("laboratories") << int(TipoSerie::Ripr) << int(OpzioneSerie::Nessuna)
                                      << u"Laboratori diversi"_s << u"Different laboratories"_s;
    }

    void origineSerie()
    {
        QFETCH(int, tipo);
        QFETCH(int, opzione);
        QFETCH(QString, italiano);
        QFETCH(QString, inglese);
        QCOMPARE(OrigineSerie(TipoSerie(tipo), OpzioneSerie(opzione), 0), italiano);
        QCOMPARE(OrigineSerie(TipoSerie(tipo), OpzioneSerie(opzione), 1), inglese);
    }
};

QTEST_MAIN(TestSerieCalc)
#include "tst_seriecalc.moc"
