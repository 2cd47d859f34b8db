/*
 * Checks the two-group specificity comparison and the documents, texts and records built around
 * it. CalcolaSpecificita takes two vectors of CellaSpec (an optional value plus the text the grid
 * shows) and a decimal count, and returns a RisultatoSpec with a state, group statistics and a
 * Welch flag. RigheSpec().testi turns that result into formatted texts, and GiudizioSpec and
 * ConclusioniSpec give the Italian and English judgements. Further tests read and rewrite .SPC
 * files, build chart notes and staging records, and call SogliaSpec. initTestCase must run first,
 * because every expected string assumes "." as the decimal separator.
 */
#include "autotests/DatiNist.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "validation/common/ReportRisultati.h"
#include "validation/specificity/SpecCalc.h"
#include "validation/specificity/SpecConclusions.h"
#include "validation/specificity/SpecDocument.h"
#include "validation/specificity/SpecGrafico.h"

#include <QtTest>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Three decimals, matching the decimal count of 3 passed to CalcolaSpecificita throughout, so
// "100" is shown as "100.000".
const QString Formato = u"#####0.000"_s;

// A group as the grid holds it: "" is an empty cell, the texts as a 6/3 grid shows them.
std::vector<CellaSpec> gruppo(const QStringList &valori)
{
    std::vector<CellaSpec> celle;
    for (const QString &v : valori) {
        CellaSpec c;
        // An empty string leaves both valore and testo unset, which is how an empty grid cell is
        // built.
        if (!v.isEmpty()) {
            c.valore = v.toDouble();
            // The text is rounded to the format. "7.0001" shows as "7.000", which the "B equal as
            // shown" row relies on.
            c.testo = FormattaNumero(*c.valore, Formato);
        }
        celle.push_back(c);
    }
    return celle;
}

// Builds cells from a document column, taking only the first n entries. A column can hold more
// entries than its group size (colA has 6 entries for nA = 5). A nullopt entry becomes an empty
// cell with no text.
std::vector<CellaSpec> gruppo(const QList<std::optional<double>> &colonna, int n)
{
    std::vector<CellaSpec> celle;
    for (int i = 0; i < n; ++i) {
        CellaSpec c;
        c.valore = colonna.at(i);
        if (c.valore)
            c.testo = FormattaNumero(*c.valore, Formato);
        celle.push_back(c);
    }
    return celle;
}

// Joins the twelve result texts in the fixed order of the expected strings in calcolo_data, so one
// comparison covers every figure.
QString etichette(const TestiRisultati &t)
{
    QStringList testi;
    for (const QString &nome : {u"MediaA"_s, u"InfConfA"_s, u"SupConfA"_s, u"MediaB"_s, u"InfConfB"_s,
                                u"SupConfB"_s, u"Sa"_s, u"Sb"_s, u"F"_s, u"GdL"_s, u"T"_s, u"P"_s})
        testi << t.value(nome);
    return testi.join(u" | "_s);
}

QStringList righe(const QString &csv)
{
    // Skipping empty parts means spacing never creates cells. Tests that need an empty cell write
    // "_" instead.
    return csv.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestSpecCalc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void calcolo_data();
    void calcolo();
    void nessunCalcolo_data();
    void nessunCalcolo();
    void gradiLibertaWelch();
    void pesoAtomicoArgento();
    void probabilita_data();
    void probabilita();
    void testFVarianzeNulle();
    void conclusioni();
    void testiGrafico();

    void documentoEsempio();
    void documentoVecchio();
    void documentoGruppoPiccolo();
    void documentoIllegibile_data();
    void documentoIllegibile();

    void staging();
    void soglia_data();
    void soglia();
};

// Runs once before every other test. The constants are set up, and the separator is fixed to "."
// so that formatted figures match the literal expectations.
void TestSpecCalc::initTestCase()
{
    InizializzaCostanti();
    define().SepDecimale = u"."_s;
}

void TestSpecCalc::calcolo_data()
{
    // Worked case for the first row: A = 98..102 has mean 100 and variance 10/4 = 2.5, and B has
    // mean 103 with the same variance. F = 1, so the pooled test is used with df 8, and t = 3 /
    // sqrt(2.5·(1/5 + 1/5)) = 3.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("attese");
    QTest::addColumn<bool>("welch");
    QTest::addColumn<QString>("giudizio");
    QTest::addColumn<QString>("judgement");

    // Expected figures: autotests/specificity/expected_spec.py.
    QTest::newRow("pooled, significant")
        << u"98 99 100 101 102"_s << u"101 102 103 104 105"_s
        << u"100.000 | 98.038 | 101.962 | 103.000 | 101.038 | 104.962 | 2.500 | 2.500 | 1.000 | 8 | 3.000 | 0.017"_s
        << false << u"Differenza SIGNIFICATIVA (P = 95%)"_s << u"Difference SIGNIFICANT (P = 95%)"_s;
    // B is shifted by only 1, so t = 1 / 1 = 1, giving P 0.347 at df 8: not significant.
    QTest::newRow("pooled, not significant")
        << u"98 99 100 101 102"_s << u"99 100 101 102 103"_s
        << u"100.000 | 98.038 | 101.962 | 101.000 | 99.038 | 102.962 | 2.500 | 2.500 | 1.000 | 8 | 1.000 | 0.347"_s
        << false << u"Differenza NON SIGNIFICATIVA (P = 95%)"_s
        << u"Difference NOT SIGNIFICANT (P = 95%)"_s;
    // A's squared deviations sum to 81+25+0+16+100 = 222, a variance of 55.5 against B's 0.025, so
    // F = 2220 and Welch is used. t = 1 / sqrt(55.5/5 + 0.025/5) = 0.300. Not significant with
    // unequal variances gives the dispersion judgement rather than "not significant".
    QTest::newRow("Welch, dispersion")
        << u"92 96 101 105 111"_s << u"99.8 100.0 100.2 100.1 99.9"_s
        << u"101.000 | 91.752 | 110.248 | 100.000 | 99.804 | 100.196 | 55.500 | 0.025 | 2220.000 | 5 | 0.300 | 0.776"_s
        << true << u"Dispersione dei dati elevata.\r\nSpecificità statisticamente non determinabile"_s
        << u"High dispertion data.\r\nSpecificity statistically not determinable"_s;
    // Same spread in B, but A's mean is 10 lower: t = 10 / sqrt(12.5 + 0.005) = 2.828. Under Welch
    // this is significant, so the ordinary significant text appears.
    QTest::newRow("Welch, significant")
        << u"80 85 90 95 100"_s << u"100.0 100.1 99.9 100.2 99.8"_s
        << u"90.000 | 80.186 | 99.814 | 100.000 | 99.804 | 100.196 | 62.500 | 0.025 | 2500.000 | 5 | 2.828 | 0.037"_s
        << true << u"Differenza SIGNIFICATIVA (P = 95%)"_s << u"Difference SIGNIFICANT (P = 95%)"_s;
    // Same values as the esempio.SPC document. Pooled df is 5 + 6 − 2 = 9. Both variances are
    // below 0.0005·2, so they show as 0.001 and 0.000 at three decimals.
    QTest::newRow("groups of 5 and 6")
        << u"10.100 10.150 10.080 10.120 10.110"_s << u"10.200 10.250 10.220 10.190 10.230 10.210"_s
        << u"10.112 | 10.080 | 10.144 | 10.217 | 10.195 | 10.239 | 0.001 | 0.000 | 1.436 | 9 | 7.324 | 0.000"_s
        << false << u"Differenza SIGNIFICATIVA (P = 95%)"_s << u"Difference SIGNIFICANT (P = 95%)"_s;
}

void TestSpecCalc::probabilita_data()
{
    QTest::addColumn<QString>("formato");
    QTest::addColumn<QString>("p");
    // Formats with fewer than three decimals still give "0.017". A longer format keeps its own
    // decimals, giving "0.0170".
    QTest::newRow("no decimals") << u"##0"_s << u"0.017"_s;
    QTest::newRow("one decimal") << u"##0.0"_s << u"0.017"_s;
    QTest::newRow("four decimals") << u"##0.0000"_s << u"0.0170"_s;
}

// The probability of t keeps at least three decimals, whatever the format; a new document's too.
void TestSpecCalc::probabilita()
{
    QFETCH(QString, formato);
    QFETCH(QString, p);
    RisultatoSpec r;
    r.pT = 0.017;
    QCOMPARE(RigheSpec().testi(r, formato).value(u"P"_s), p);
    // A default-constructed result gives P as zeros with the same number of decimals, e.g. "0.000"
    // or "0.0000".
    QCOMPARE(RigheSpec().testi({}, formato).value(u"P"_s), QString(p).replace(u"17"_s, u"00"_s));
}

void TestSpecCalc::calcolo()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, attese);
    QFETCH(bool, welch);
    QFETCH(QString, giudizio);
    QFETCH(QString, judgement);

    const auto ga = gruppo(righe(a));
    const auto gb = gruppo(righe(b));
    // The decimal count matches Formato's three decimals.
    const RisultatoSpec r = CalcolaSpecificita(ga, gb, 3);
    QCOMPARE(r.stato, RisultatoSpec::Stato::Calcolato);
    QCOMPARE(etichette(RigheSpec().testi(r, Formato)), attese);
    QCOMPARE(r.welch, welch);
    // Index 0 holds the Italian text and index 1 the English.
    const auto g = GiudizioSpec(r);
    QCOMPARE(g[0], giudizio);
    QCOMPARE(g[1], judgement);
}

void TestSpecCalc::nessunCalcolo_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<RisultatoSpec::Stato>("stato");
    QTest::addColumn<int>("gruppoVuoto");
    QTest::addColumn<int>("riga");

    using S = RisultatoSpec::Stato;
    QTest::newRow("A zeros") << u"0 0 0 0 0"_s << u"1 2 3 4 5"_s << S::TuttiNulli << 0 << 0;
    // B all zeros wins over A all equal, so the zero check comes before the equality check.
    QTest::newRow("B zeros, A equal") << u"10 10 10 10 10"_s << u"0 0 0 0 0"_s << S::TuttiNulli << 0 << 0;
    QTest::newRow("A equal") << u"10 10 10 10 10"_s << u"1 2 3 4 5"_s << S::TuttiUguali << 0 << 0;
    QTest::newRow("B equal") << u"1 2 3 4 5"_s << u"7 7 7 7 7"_s << S::TuttiUguali << 0 << 0;
    // Group B is compared as the grid shows it: values apart in the fourth decimal are equal.
    QTest::newRow("B equal as shown") << u"1 2 3 4 5"_s << u"7.0001 7.0002 7 7 7"_s << S::TuttiUguali
                                      << 0 << 0;
    // Near the format's largest value unequal values keep their variance (2e-7 in each group):
    // the test is made.
    QTest::newRow("small variances near the largest value")
        << u"999999.998 999999.999 999999.999 999999.999 999999.999"_s
        << u"999999.999 999999.998 999999.999 999999.999 999999.999"_s << S::Calcolato << 0 << 0;
    // gruppo is 0 for A and 1 for B. riga is the 1-based position of the empty cell: the third
    // entry of A, and the fifth of B in the next row.
    QTest::newRow("A empty cell") << u"1 2 _ 4 5"_s << u"1 2 3 4 5"_s << S::CellaVuota << 0 << 3;
    QTest::newRow("B empty cell") << u"1 2 3 4 5"_s << u"1 2 3 4 _"_s << S::CellaVuota << 1 << 5;
}

void TestSpecCalc::nessunCalcolo()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(RisultatoSpec::Stato, stato);
    QFETCH(int, gruppoVuoto);
    QFETCH(int, riga);

    // Turns each "_" into an empty string before building cells, so it becomes an empty cell.
    const auto celle = [](const QString &s) {
        QStringList v = righe(s);
        v.replaceInStrings(u"_"_s, QString());
        return gruppo(v);
    };
    const auto ga = celle(a);
    const auto gb = celle(b);
    const RisultatoSpec r = CalcolaSpecificita(ga, gb, 3);
    QCOMPARE(r.stato, stato);
    // Group and row are only meaningful for the empty-cell state, so they are checked only then.
    if (stato == RisultatoSpec::Stato::CellaVuota) {
        QCOMPARE(r.gruppo, gruppoVuoto);
        QCOMPARE(r.riga, riga);
    }
}

void TestSpecCalc::gradiLibertaWelch()
{
    // q = 2, q² / ((1/5)²/5 + (9/5)²/5) = 4 / 0.656 = 6.10: the squares divided by n, not n - 1.
    QCOMPARE(GradiLibertaWelch(1, 5, 9, 5), std::int16_t(6));
    // 5.0045 from groups of 5 with variances 55.5 and 0.025.
    QCOMPARE(GradiLibertaWelch(55.5, 5, 0.025, 5), std::int16_t(5));
}

// NIST's atomic weights of silver, two instruments of 24 values sharing seven leading digits:
// the variances do not differ, so t is the pooled one and t² is the certified F of the one-way
// analysis of variance; the pooled variance is its within mean square.
void TestSpecCalc::pesoAtomicoArgento()
{
    // Values and certified figures of the silver data set come from LeggiInsiemeNist. Group 0 goes
    // to A, and any other group to B.
    const InsiemeNist ins = LeggiInsiemeNist(u"AtmWtAg"_s);
    std::vector<CellaSpec> a, b;
    for (std::size_t i = 0; i < ins.valori.size(); ++i) {
        CellaSpec c;
        c.valore = ins.valori[i];
        // Seven decimals in the text match the decimal count of 7 passed to CalcolaSpecificita
        // below, so shown values are not rounded together.
        c.testo = FormattaNumero(ins.valori[i], u"##0.0000000"_s);
        (ins.gruppo[i] == 0 ? a : b).push_back(c);
    }
    QCOMPARE(a.size(), std::size_t(24));
    const RisultatoSpec r = CalcolaSpecificita(a, b, 7);
    QCOMPARE(r.stato, RisultatoSpec::Stato::Calcolato);
    QVERIFY(!r.welch);
    // The pooled degrees of freedom, nA + nB − 2, must equal the certified within-group degrees of
    // freedom.
    QCOMPARE(int(r.df), ins.gdlEntro);
    const double nA = double(a.size()), nB = double(b.size());
    // Pooled variance: each group's variance is weighted by n − 1, then divided by nA + nB − 2.
    // This is the certified within mean square.
    const double pooled = ((nA - 1) * r.a.varianza + (nB - 1) * r.b.varianza) / (nA + nB - 2);
    const double cifreF = CifreEsatte(r.t * r.t, ins.F);
    const double cifreMSe = CifreEsatte(pooled, ins.MSe);
    // At least nine agreeing digits, as counted by CifreEsatte, are required. On failure the
    // 17-digit value is printed.
    QVERIFY2(cifreF >= 9, qPrintable(QString::number(r.t * r.t, 'g', 17)));
    QVERIFY2(cifreMSe >= 9, qPrintable(QString::number(pooled, 'g', 17)));
}

void TestSpecCalc::testFVarianzeNulle()
{
    // Both variances zero make TestF return −1.
    QCOMPARE(TestF(5, 5, 0, 0), -1.0);
    // One variance 0: F counts as 0, whose upper tail is 1 (the test goes on, pooled).
    QVERIFY(TestF(5, 5, 2.5, 0) > 0.99);

    // Groups of unequal values whose variances still come out 0 (squares below the smallest
    // double), as only a direct call can give them: the F test cannot be made.
    const auto minimi = [](const QString &testo) {
        // Values 1e-200 to 5e-200 differ, but their squared deviations fall below the smallest
        // double, so both variances come out exactly 0. The texts "a1".."a5" also differ, so the
        // equal-as-shown check does not stop them first.
        std::vector<CellaSpec> celle;
        for (int i = 1; i <= 5; ++i)
            celle.push_back({i * 1e-200, testo + QString::number(i)});
        return celle;
    };
    const RisultatoSpec r = CalcolaSpecificita(minimi(u"a"_s), minimi(u"b"_s), 3);
    QCOMPARE(r.a.varianza, 0.0);
    QCOMPARE(r.b.varianza, 0.0);
    QCOMPARE(r.stato, RisultatoSpec::Stato::Interrotto);
}

void TestSpecCalc::conclusioni()
{
    const auto significativo = CalcolaSpecificita(gruppo(righe(u"98 99 100 101 102"_s)),
                                                  gruppo(righe(u"101 102 103 104 105"_s)), 3);
    // Method and analyte are given with surrounding spaces and appear trimmed. The last two
    // arguments are the group sizes quoted in the text.
    const auto testi = ConclusioniSpec(significativo, u"  HPLC-UV "_s, u" Caffeina "_s, 5, 5);
    QCOMPARE(testi[0],
             u"C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O\r\n\r\n"
             u"TEST DELLA SPECIFICITA'\r\n\r\n"
             u"Il metodo HPLC-UV NON è in grado di determinare l'analita Caffeina senza subire le "
             u"interferenze da parte di altre sostanze note presenti nel campione."_s);
    QCOMPARE(testi[1],
             u"V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D\r\n\r\n"
             u"SPECIFICITY TEST\r\n\r\n"
             u"The method HPLC-UV NOT determine analyte Caffeina without having the interferences "
             u"from other known substances presents in the sample."_s);

    const auto nonSignificativo = CalcolaSpecificita(gruppo(righe(u"98 99 100 101 102"_s)),
                                                     gruppo(righe(u"99 100 101 102 103"_s)), 3);
    QVERIFY(ConclusioniSpec(nonSignificativo, u"M"_s, u"X"_s, 5, 5)[1].endsWith(
        u"The method M determine analyte X without having the interferences from other known "
        u"substances presents in the sample."_s));

    const auto dispersione = CalcolaSpecificita(gruppo(righe(u"92 96 101 105 111"_s)),
                                                gruppo(righe(u"99.8 100.0 100.2 100.1 99.9"_s)), 3);
    // Sizes 5 and 7 are passed explicitly even though both groups hold 5 values. The text quotes
    // the arguments, not the result's groups.
    const auto d = ConclusioniSpec(dispersione, u"M"_s, u"X"_s, 5, 7);
    QVERIFY(d[0].endsWith(
        u"TEST DELLA SPECIFICITA'\r\n\r\n"
        u"Le varianze dei due gruppi di dati sono significativamente diverse.\r\n"
        u"Data l'elevata dispersione dei risultati, con l'attuale numerosità dei dati (5 per il "
        u"gruppo A e 7 per il gruppo B) non è possibile stabilire statisticamente (P = 95%) una "
        u"differenza tra i due gruppi.\r\nSpecificità statisticamente non determinabile."_s));
    QVERIFY(d[1].endsWith(
        u"SPECIFICITY TEST\r\n\r\n"
        u"The variances of the two groups of data are significant different.\r\n"
        u"Given the high dispersion of the results, with this numerosity of the data (5 for the "
        u"group A e 7 for the group B) it is not possible to establish statistically (P = 95%) "
        u"one difference between the two groups.\r\nSpecificity statistically not determinable."_s));
}

void TestSpecCalc::testiGrafico()
{
    const QStringList etichette = {u"Metodo analitico"_s, u"Analita"_s, u"Campione"_s};
    const QStringList campi = {u" HPLC "_s, QString(), u"Compresse  "_s};
    // Language 0 is Italian and 1 is English. The given Italian labels come out translated in
    // language 1, and field values are trimmed.
    const TestiGrafico it = TestiPerLingua(DescrizioneGraficoSpec(), 0, etichette, campi);
    QCOMPARE(it.titolo, u"Specificità: medie"_s);
    QCOMPARE(it.asseX, u"Gruppi"_s);
    // Empty fields still give their line; the last line ends with its CR, no LF.
    QCOMPARE(it.nota, u"Metodo analitico: HPLC\r\nAnalita: \r\nCampione: Compresse\r"_s);
    const TestiGrafico en = TestiPerLingua(DescrizioneGraficoSpec(), 1, etichette, campi);
    QCOMPARE(en.titolo, u"Specificity: means"_s);
    QCOMPARE(en.asseX, u"Groups"_s);
    QCOMPARE(en.nota, u"Analytical method: HPLC\r\nAnalyte: \r\nSample: Compresse\r"_s);
}

void TestSpecCalc::documentoEsempio()
{
    // The file must exist and be non-empty, or every later check would fail on an empty read.
    const QByteArray bytes = readAll(dataPath(u"specificity/esempio.SPC"_s));
    QVERIFY(!bytes.isEmpty());
    const LetturaSpec l = LeggiDocumentoSpec(bytes);
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    const DocumentoSpec &doc = l.documento;
    QCOMPARE(doc.intestazione.metodo, u"HPLC-UV"_s);
    QCOMPARE(doc.intestazione.campione, u"Compresse"_s);
    QCOMPARE(doc.nA, 5);
    QCOMPARE(doc.nB, 6);
    QCOMPARE(doc.colA.size(), 6);
    // Column A has six entries because the columns are stored row by row up to the larger group.
    // A's sixth is empty.
    QCOMPARE(doc.colA.at(5), std::nullopt);
    QCOMPARE(doc.colB.at(5), std::optional<double>(10.21));

    // nA and nB limit each column to its group size before calculation.
    const RisultatoSpec r =
        CalcolaSpecificita(gruppo(doc.colA, doc.nA), gruppo(doc.colB, doc.nB), 3);
    QCOMPARE(etichette(RigheSpec().testi(r, Formato)),
             u"10.112 | 10.080 | 10.144 | 10.217 | 10.195 | 10.239 | 0.001 | 0.000 | 1.436 | 9 | 7.324 | 0.000"_s);

    // Written back byte for byte, "." whatever the locale.
    define().SepDecimale = u","_s;
    // With "," as the separator, the written bytes must still equal the file's, so the writer uses
    // "." on its own. The separator is set back afterwards for the tests that follow.
    QCOMPARE(ScriviDocumentoSpec(doc, Formato), bytes);
    define().SepDecimale = u"."_s;
}

void TestSpecCalc::documentoVecchio()
{
    const LetturaSpec vecchio = LeggiDocumentoSpec(readAll(dataPath(u"specificity/vecchio.SPC"_s)));
    QVERIFY2(vecchio.esito.riuscito(), qPrintable(vecchio.esito.errore));
    const LetturaSpec nuovo = LeggiDocumentoSpec(readAll(dataPath(u"specificity/esempio.SPC"_s)));
    // The older file gives six integer digits and three decimals, and the same columns as the
    // newer example.
    QCOMPARE(vecchio.documento.interi, 6);
    QCOMPARE(vecchio.documento.decimali, 3);
    QCOMPARE(vecchio.documento.intestazione.analita, u"Caffeina"_s);
    QCOMPARE(vecchio.documento.colA, nuovo.documento.colA);
    QCOMPARE(vecchio.documento.colB, nuovo.documento.colB);
}

void TestSpecCalc::documentoGruppoPiccolo()
{
    // A group of 3 stays 3; a number below a group's size is not taken; NIL inside a group
    // is an empty cell.
    const QByteArray bytes = "Quorin for Windows\r\n4\r\n2\r\n3\r\nM\r\nA\r\n\r\nC\r\n\r\n3\r\n\r\n\r\n5\r\n"
                             " 1,1.50,2.00\r\n2,NIL      ,2.10\r\n3,1.70,2.20\r\n4,9.99,2.30\r\n5,NIL,2.40\r\n";
    const LetturaSpec l = LeggiDocumentoSpec(bytes);
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    QCOMPARE(l.documento.nA, 3);
    QCOMPARE(l.documento.interi, 4);
    QCOMPARE(l.documento.decimali, 2);
    const QList<std::optional<double>> a = {1.5, std::nullopt, 1.7, std::nullopt, std::nullopt};
    QCOMPARE(l.documento.colA, a);
    QCOMPARE(l.documento.colB.at(4), std::optional<double>(2.4));
}

void TestSpecCalc::documentoIllegibile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("motivo");

    const QByteArray inizio = "Quorin for Windows\r\n6\r\n3\r\n";
    const QByteArray voci = "M\r\nA\r\n\r\nC\r\n\r\n";
    const QByteArray righe5 = " 1,1,2\r\n2,1,2\r\n3,1,2\r\n4,1,2\r\n";
    QTest::newRow("empty") << QByteArray() << u"vuoto"_s;
    QTest::newRow("not a document") << QByteArray("hello\r\n") << u"non è un documento Specificità"_s;
    QTest::newRow("four fields") << inizio + "4\r\n" + voci + "5\r\n\r\n\r\n5\r\n" + righe5
                                 << u"la riga 4 indica 4 campi"_s;
    // Group sizes must lie between 2 and 99, so 1 and 100 are both refused with the line number.
    QTest::newRow("size 1") << inizio + "3\r\n" + voci + "1\r\n\r\n\r\n5\r\n" + righe5
                            << u"gruppo A alla riga 10 è 1: deve essere compreso tra 2 e 99"_s;
    QTest::newRow("size 100") << inizio + "3\r\n" + voci + "5\r\n\r\n\r\n100\r\n" + righe5
                              << u"gruppo B alla riga 13 è 100"_s;
    QTest::newRow("size not a number") << inizio + "3\r\n" + voci + "cinque\r\n\r\n\r\n5\r\n" + righe5
                                       << u"alla riga 10 (\"cinque\") non è un numero intero"_s;
    QTest::newRow("description cut short") << inizio + "3\r\n" + voci << u"termina prima della riga 10"_s;
    QTest::newRow("a data line missing") << inizio + "3\r\n" + voci + "5\r\n\r\n\r\n5\r\n" + righe5
                                         << u"contiene 4 righe di dati delle 5"_s;
    QTest::newRow("value not a number")
        << inizio + "3\r\n" + voci + "5\r\n\r\n\r\n5\r\n" + righe5 + "5,1,abc\r\n"
        << u"il risultato 5 del gruppo B alla riga 18 del file (\"abc\")"_s;
    QTest::newRow("negative value")
        << inizio + "3\r\n" + voci + "5\r\n\r\n\r\n5\r\n" + righe5 + "5,-1,2\r\n"
        << u"il risultato 5 del gruppo A alla riga 18"_s;
    QTest::newRow("two fields") << inizio + "3\r\n" + voci + "5\r\n\r\n\r\n5\r\n" + righe5 + "5,1\r\n"
                                << u"la riga 18 del file ha 2 campi invece di 3"_s;
    // 10 integer digits plus 4 decimals make 14 digits, more than the 13 the format allows.
    QTest::newRow("format beyond 13 digits") << QByteArray("Quorin for Windows\r\n10\r\n4\r\n3\r\n")
                                             << u"formato dei numeri"_s;
}

void TestSpecCalc::documentoIllegibile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, motivo);
    const LetturaSpec l = LeggiDocumentoSpec(bytes);
    QVERIFY(!l.esito.riuscito());
    QVERIFY2(l.esito.errore.contains(motivo), qPrintable(l.esito.errore));
    // A failed read leaves the document's columns empty.
    QCOMPARE(l.documento.colA.size(), 0);
}

// The Spec record, whatever the order of its fields, and one SpecTabella row per grid row
// without the fields of its empty cells.
void TestSpecCalc::staging()
{
    Intestazione intestazione;
    intestazione.metodo = u"HPLC"_s;
    // The texts of an empty result serve as the base, with P replaced so a non-default value can
    // be traced into the record.
    TestiRisultati risultati = RigheSpec().testi({}, Formato);
    risultati.insert(u"P"_s, u"0.017"_s);
    const std::array<QString, 2> giudizio = {u"Differenza SIGNIFICATIVA (P = 95%)"_s,
                                             u"Difference SIGNIFICANT (P = 95%)"_s};
    const std::array<QString, 2> conclusioni = {u"IT"_s, u"EN"_s};
    // Rows 6 and 7 of A are empty strings. These must yield no COLA field at all, not an empty
    // one.
    const QStringList colA = {u"1.000"_s, u"2.000"_s, u"3.000"_s, u"4.000"_s, u"5.000"_s, QString(), QString()};
    const QStringList colB = {u"1.000"_s, u"2.000"_s, u"3.000"_s, u"4.000"_s, u"5.000"_s, u"6.000"_s, u"7.000"_s};
    const QList<CampiStaging> righe = RigheDatiSpec(colA, colB);
    const auto staging = [&](int lingua) {
        // Counts pass through ValoreConteggio and come back as the integer QVariant(7) checked
        // below.
        const CampiStaging altri = {{u"NDETA"_s, ValoreConteggio(u"5"_s)},
                                    {u"NDETB"_s, ValoreConteggio(u"7"_s)},
                                    {u"GIUDIZIO"_s, giudizio.at(std::size_t(lingua))}};
        return StagingRisultati(DescrizioneSpec(), intestazione, altri, risultati,
                                conclusioni.at(std::size_t(lingua)), righe);
    };
    // Collects the record's field/value pairs into a hash, so the checks do not depend on field
    // order.
    const auto campi = [](const ReportStaging &record) {
        QHash<QString, QVariant> valori;
        for (const auto &[campo, valore] : record.Risultati)
            valori.insert(campo, valore);
        return valori;
    };

    const ReportStaging s = staging(1);
    QCOMPARE(s.TabellaRisultati, u"Spec"_s);
    QCOMPARE(s.TabellaDati, u"SpecTabella"_s);
    QStringList nomi;
    for (const auto &[campo, valore] : s.Risultati)
        nomi << campo;
    // Both lists are sorted, so only the set of field names is compared.
    nomi.sort();
    QStringList attesi = u"METODO ANALITA CAMPIONE NDETA NDETB MEDIAA MEDIAB LIMCONFINFA LIMCONFINFB "
                         u"LIMCONFSUPA LIMCONFSUPB S2A S2B F GDL T P GIUDIZIO CONCLUSIONI"_s.split(u' ');
    attesi.sort();
    QCOMPARE(nomi, attesi);
    const QHash<QString, QVariant> inglese = campi(s);
    QCOMPARE(inglese.value(u"NDETB"_s), QVariant(7));
    QCOMPARE(inglese.value(u"P"_s), QVariant(u"0.017"_s));
    QCOMPARE(inglese.value(u"GIUDIZIO"_s), QVariant(u"Difference SIGNIFICANT (P = 95%)"_s));
    QCOMPARE(inglese.value(u"CONCLUSIONI"_s), QVariant(u"EN"_s));
    QCOMPARE(campi(staging(0)).value(u"CONCLUSIONI"_s), QVariant(u"IT"_s));

    // Seven rows; rows 6 and 7 have no COLA at all.
    QCOMPARE(s.Righe.size(), 7);
    // Row 5 holds both COLA and COLB. Row 6 holds only COLB.
    QCOMPARE(s.Righe.at(4).size(), 2);
    QCOMPARE(s.Righe.at(5).size(), 1);
    QCOMPARE(s.Righe.at(5).at(0).first, u"COLB"_s);
    QCOMPARE(s.Righe.at(6).at(0).second, QVariant(u"7.000"_s));
}

void TestSpecCalc::soglia_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("soglia");
    QTest::newRow("8 and 8") << u"8"_s << u"8"_s << false;
    // The last two rows swap the arguments and expect the same answer.
    QTest::newRow("9 and 5") << u"9"_s << u"5"_s << true;
    QTest::newRow("5 and 9") << u"5"_s << u"9"_s << true;
}

void TestSpecCalc::soglia()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, soglia);
    QCOMPARE(SogliaSpec(a, b), soglia);
}

// Runs the tests with no GUI application object. The .moc include supplies the meta-object code
// for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestSpecCalc)
#include "tst_speccalc.moc"
