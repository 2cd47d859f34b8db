/*
 * Runs the calibration code end to end. Documents are read from files or bytes and copied into
 * TaraDati, then passed to CalcolaTaratura; TestiTaratura and ConclusioniTaratura format the
 * result, and the strings are compared with expected text files. Other cases check the fitted line
 * against certified reference values, check that data which cannot be calculated yield a specific
 * outcome state rather than non-finite numbers, check the writer's byte-exact round trip, and
 * check the reader's error messages for malformed input. init resets the shared define() settings
 * before each test, so a test that switches the decimal separator does not leak into later ones.
 */
#include "autotests/TestSupport.h"
#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "validation/calibration/TaraCalc.h"
#include "validation/calibration/TaraConclusions.h"
#include "validation/calibration/TaraDocument.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pattern handed to TestiTaratura and ConclusioniTaratura for every compared string; the expected
// text files must have been formatted to match it.
const QString Formato = u"######0.000"_s;
// Quiet NaN stands for an empty cell: the calculation reports it as missing responses, and the
// writer emits an empty field for it, as difetti and documentoNuovo check.
const double Mancante = std::numeric_limits<double>::quiet_NaN();

// Copies only the four fields the calculation reads; the header stays behind, and its unit is
// passed separately to ConclusioniTaratura.
TaraDati datiDa(const DocumentoTara &doc)
{
    TaraDati d;
    d.k = doc.k;
    d.n = doc.n;
    d.conc = doc.conc;
    d.dati = doc.dati;
    return d;
}

// Relative comparison: true when the difference is within tolleranza times |atteso|. With atteso 0
// only an exact 0 passes. With atteso 6e-5 and tolleranza 1e-8, an error up to 6e-13 is allowed.
bool relativamenteVicini(double valore, double atteso, double tolleranza)
{
    return std::fabs(valore - atteso) <= tolleranza * std::fabs(atteso);
}

} // namespace

// Each private slot is one test, and each _data slot supplies the rows for the slot of the same
// name.
class TestTaraCalc : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void esempi_data();
    void esempi();
    void virgolaDecimale();
    void norris();
    void difetti_data();
    void difetti();
    void scartoPiccoloSuRisposteGrandi();
    void calcoloDocumentoMassimo();
    void unitaConSegnaposto();
    void documentoRiscritto_data();
    void documentoRiscritto();
    void documentoNuovo();
    void documentoVecchioFormato();
    void documentoMalformato_data();
    void documentoMalformato();
    void documentoScritturaFallita();
};

// Runs before every test function: restores '.' after tests that set ',' and sets the program
// name, which the writer puts on the document's first line (see the expected bytes in
// documentoNuovo).
void TestTaraCalc::init()
{
    define().SepDecimale = u"."_s;
    define().NomeProgramma = u"Quorin for Windows"_s;
}

// Each row names a file set: tara_<nome>.TAR as input, tara_<nome>.txt for labels and cells, and
// _it.txt and _en.txt for the conclusions. documentoRiscritto reuses the same rows.
void TestTaraCalc::esempi_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("proportional line") << u"proporzionale"_s;
    QTest::newRow("significant curvature") << u"curvatura"_s;
    QTest::newRow("falling line") << u"decrescente"_s;
    QTest::newRow("exact sums on a line") << u"esatta"_s;
    QTest::newRow("exact sums with curvature") << u"curvaesatta"_s;
    QTest::newRow("responses near 10^6") << u"grandi"_s;
}

void TestTaraCalc::esempi()
{
    QFETCH(QString, nome);
    const LetturaTara l = ReadTaraDocument(dataPath(u"tara_"_s + nome + u".TAR"_s));
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    const RisultatoTara r = CalcolaTaratura(datiDa(l.documento));
    QCOMPARE(r.stato, RisultatoTara::Stato::Calcolato);

    const TestiTara t = TestiTaratura(r, Formato);
    const QMap<QString, QString> atteso = leggiAttesi(u"tara_"_s + nome + u".txt"_s);
    QCOMPARE(t.Regr, atteso[u"Regr"_s]);
    QCOMPARE(t.CoeffA, atteso[u"CoeffA"_s]);
    QCOMPARE(t.CoeffB, atteso[u"CoeffB"_s]);
    QCOMPARE(t.Sa, atteso[u"Sa"_s]);
    QCOMPARE(t.Sb, atteso[u"Sb"_s]);
    QCOMPARE(t.ConfLim1, atteso[u"ConfLim1"_s]);
    QCOMPARE(t.ConfLim2, atteso[u"ConfLim2"_s]);
    // The table is 4 by 5, and its keys are offset by 2, so celle[0][0] is checked against R2C2. A
    // missing key fails at once instead of comparing against an empty string.
    for (int riga = 0; riga < 4; ++riga) {
        for (int col = 0; col < 5; ++col) {
            const QString chiave = u"R%1C%2"_s.arg(riga + 2).arg(col + 2);
            QVERIFY2(atteso.contains(chiave), qPrintable(chiave));
            QCOMPARE(t.celle[riga][col], atteso[chiave]);
        }
    }

    const QString unita = l.documento.intestazione.unita;
    // Language index 0 gives the Italian conclusions and 1 the English. The conclusions carry CRLF
    // line ends (see virgolaDecimale), and righeLf is applied before comparing them with the text
    // file.
    QCOMPARE(righeLf(ConclusioniTaratura(r, Formato, unita, 0)),
             leggiTesto(u"tara_"_s + nome + u"_it.txt"_s));
    QCOMPARE(righeLf(ConclusioniTaratura(r, Formato, unita, 1)),
             leggiTesto(u"tara_"_s + nome + u"_en.txt"_s));
}

void TestTaraCalc::virgolaDecimale()
{
    // Set before formatting, so every formatted number uses a comma, while the .TAR file still
    // holds '.' and is read successfully.
    define().SepDecimale = u","_s;
    const LetturaTara l = ReadTaraDocument(dataPath(u"tara_decrescente.TAR"_s));
    QVERIFY(l.esito.riuscito());
    const RisultatoTara r = CalcolaTaratura(datiDa(l.documento));
    // With two decimals the slope formats as -3,01. In the Italian text the line reads 'Y = 10,01
    // - 3,01 X', with the sign moved out of the number.
    const TestiTara t = TestiTaratura(r, u"##0.00"_s);
    QCOMPARE(t.CoeffA, u"10,01"_s);
    QCOMPARE(t.CoeffB, u"-3,01"_s);
    QCOMPARE(t.Regr, u"-1,00"_s);
    QCOMPARE(t.celle[0][3], u"47899,14"_s);
    const QString it = ConclusioniTaratura(r, u"##0.00"_s, u" ppm "_s, 0);
    QVERIFY(it.contains(u"\r\nY = 10,01 - 3,01 X\r\n"_s));
    QVERIFY(it.contains(u"\r\n3,01  \r\nper variazione della concentrazione uguale a 1 ppm\r\n"_s));
    QVERIFY(it.endsWith(u"D = 0,02  ppm"_s));
}

// NIST StRD Norris through the calibration's own path: 36 levels of one response each, the sums
// and the line, against the certified values to at least 12 correct digits.
void TestTaraCalc::norris()
{
    // Read as Latin-1 text. Only lines after the one starting 'Data:       y' that have exactly
    // two fields are data: the first field is the response y and the second the concentration x.
    QFile f(dataPath(u"nist/Norris.dat"_s));
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(u'\n');
    TaraDati d;
    // One response per level, so each of the 36 x values is its own level and k ends up as 36.
    d.n = 1;
    bool inData = false;
    for (const QString &line : lines) {
        if (line.startsWith(u"Data:       y"_s)) {
            inData = true;
            continue;
        }
        // simplified collapses runs of spaces so the split yields the bare fields; lines with any
        // other field count are skipped, even after the data marker.
        const QStringList f2 = line.simplified().split(u' ', Qt::SkipEmptyParts);
        if (!inData || f2.size() != 2)
            continue;
        d.dati.push_back(f2[0].toDouble());
        d.conc.push_back(f2[1].toDouble());
    }
    d.k = int(d.conc.size());
    QCOMPARE(d.k, 36);
    // SommeTaratura builds the sums once, and CalcolaRetta fits the line from them; the sums' n is
    // the total response count, 36 times 1.
    const TaraSomme s = SommeTaratura(d);
    QCOMPARE(s.n, std::size_t(36));
    const TaraRetta r = CalcolaRetta(d, s);
    // The number of correct digits: -log10 of the relative error (17 for an exact result).
    const auto cifre = [](double valore, double certificato) {
        const double errore = std::fabs(valore - certificato) / std::fabs(certificato);
        // A relative error of 1e-13 gives 13 digits. An exact match is capped at 17, which avoids
        // -log10(0).
        return errore == 0 ? 17.0 : -std::log10(errore);
    };
    // Pairs each fitted value with its certified figure; r is squared before the comparison,
    // because the certified figure is for r squared.
    const struct {
        const char *nome;
        double valore, certificato;
    } confronti[] = {
        {"b", r.b, 1.00211681802045},
        {"a", r.a, -0.262323073774029},
        {"sb", r.sb, 0.429796848199937E-03},
        {"sa", r.sa, 0.232818234301152},
        {"SSreg", r.SSreg, 4255954.13232369},
        {"SSres", r.SSres, 26.6173985294224},
        {"r", r.r * r.r, 0.999993745883712},
    };
    for (const auto &c : confronti) {
        const double lre = cifre(c.valore, c.certificato);
        qInfo("%s: %.1f correct digits", c.nome, lre);
        // Every value must reach 12 correct digits; qInfo logs each count, so a loss of precision
        // shows before it crosses the limit.
        QVERIFY2(lre >= 12, c.nome);
    }
}

// Data that cannot be calculated: each gives its own outcome and never a value that is not finite.
void TestTaraCalc::difetti_data()
{
    QTest::addColumn<QList<double>>("conc");
    QTest::addColumn<QList<double>>("dati");
    QTest::addColumn<RisultatoTara::Stato>("esito");
    QTest::addColumn<QString>("fRegressione");
    QTest::addColumn<QString>("fCurvatura");
    const QList<double> conc3{1, 2, 3};
    // A concentration that is zero, negative or NaN gives ConcentrazioniMancanti in each case.
    QTest::newRow("concentration 0") << QList<double>{1, 0, 3}
                                     << QList<double>{1, 2, 3, 1, 2, 3, 1, 2, 3}
                                     << RisultatoTara::Stato::ConcentrazioniMancanti << QString() << QString();
    QTest::newRow("negative concentration") << QList<double>{1, 2, -3}
                                            << QList<double>{1, 2, 3, 1, 2, 3, 1, 2, 3}
                                            << RisultatoTara::Stato::ConcentrazioniMancanti << QString() << QString();
    QTest::newRow("concentration not a number") << QList<double>{1, Mancante, 3}
                                                 << QList<double>{1, 2, 3, 1, 2, 3, 1, 2, 3}
                                                 << RisultatoTara::Stato::ConcentrazioniMancanti << QString() << QString();
    // dati holds one replicate's k responses after another, so index 4 is replicate 2, level 2;
    // that single NaN gives RisposteMancanti.
    QTest::newRow("empty response") << conc3 << QList<double>{1, 2, 3, 1, Mancante, 3, 1, 2, 3}
                                    << RisultatoTara::Stato::RisposteMancanti << QString() << QString();
    // Nine zeros have their own outcome, TuttiZero, distinct from the Impossibile given by equal
    // nonzero responses.
    QTest::newRow("all responses 0") << conc3 << QList<double>(9, 0.0) << RisultatoTara::Stato::TuttiZero << QString() << QString();
    // Equal concentrations leave no spread in x, so no line can be fitted.
    QTest::newRow("equal concentrations") << QList<double>{0.1, 0.1, 0.1}
                                          << QList<double>{1, 2, 3, 1.5, 2, 3, 1, 2.5, 3}
                                          << RisultatoTara::Stato::Impossibile << QString() << QString();
    QTest::newRow("equal responses") << conc3 << QList<double>(9, 0.3) << RisultatoTara::Stato::Impossibile << QString() << QString();
    // Every level sums to 6: the slope is exactly 0.
    QTest::newRow("slope 0") << conc3 << QList<double>{1, 2, 3, 2, 1, 2, 3, 3, 1}
                             << RisultatoTara::Stato::Impossibile << QString() << QString();
    // Identical replicates with decimals: the error deviance is 0 because the data make it so.
    // Level means exactly on a line (decided in whole thousandths) leave no curvature and no
    // residual: the curvature is not significant. Level means off the line leave a curvature,
    // and over an error variance of 0 any curvature is significant.
    const auto treVolte = [](const QList<double> &livelli) { return livelli + livelli + livelli; };
    // Expected texts of cells [0][3] and [1][3], the regression and curvature outcomes, with the
    // exact padding the formatter produces.
    const QString S = u"      S       "_s, NS = u"      NS      "_s;
    const auto calcolato = RisultatoTara::Stato::Calcolato;
    // The means rise by 1.2 per 0.1 step, so they lie exactly on a line and the curvature is NS.
    QTest::newRow("identical replicates on a line with decimals")
        << QList<double>{0.1, 0.2, 0.3} << treVolte({1.1, 2.3, 3.5}) << calcolato << S << NS;
    QTest::newRow("identical replicates proportional with decimals")
        << QList<double>{0.1, 0.2, 0.3} << treVolte({0.7, 1.4, 2.1}) << calcolato << S << NS;
    QTest::newRow("identical replicates, y = x, unequal steps")
        << QList<double>{1, 3, 4} << treVolte({1, 3, 4}) << calcolato << S << NS;
    // At 0.5, 1.5 and 2 the means climb 0.202 per unit, so they stay on the line even with six
    // digits before the decimals.
    QTest::newRow("identical replicates on a line near 10^6")
        << QList<double>{0.5, 1.5, 2} << treVolte({1000000.101, 1000000.303, 1000000.404})
        << calcolato << S << NS;
    // The slope is 0.26 over 0.6 between the first two levels but 1.56 over 1.6 between the last
    // two, so the curvature is significant.
    QTest::newRow("identical replicates, curved")
        << QList<double>{0.7, 1.3, 2.9} << treVolte({0.11, 0.37, 1.93}) << calcolato << S << S;
    // One thousandth off the line in the middle level, on responses near 10^6.
    QTest::newRow("identical replicates, a thousandth off the line near 10^6")
        << QList<double>{1, 2, 3} << treVolte({1000000.1, 1000000.201, 1000000.3}) << calcolato
        << S << S;
}

void TestTaraCalc::difetti()
{
    QFETCH(QList<double>, conc);
    QFETCH(QList<double>, dati);
    QFETCH(RisultatoTara::Stato, esito);
    QFETCH(QString, fRegressione);
    QFETCH(QString, fCurvatura);
    TaraDati d;
    // k is the concentration count and n comes from integer division; for example, 9 responses
    // over 3 levels give n = 3.
    d.k = int(conc.size());
    d.n = int(dati.size()) / d.k;
    d.conc.assign(conc.begin(), conc.end());
    d.dati.assign(dati.begin(), dati.end());
    const RisultatoTara r = CalcolaTaratura(d);
    QCOMPARE(r.stato, esito);
    // For the other outcomes only the state is checked; formatting them is not exercised here.
    if (esito != RisultatoTara::Stato::Calcolato)
        return;
    const TestiTara t = TestiTaratura(r, Formato);
    for (const QString &label : {t.Regr, t.CoeffA, t.CoeffB, t.Sa, t.Sb, t.ConfLim1, t.ConfLim2})
        QVERIFY(!label.isEmpty());
    for (int riga = 0; riga < 4; ++riga) {
        // Rows 0 and 1 are checked across all 5 cells, row 2 across 5-2 = 3 and row 3 across 5-3 =
        // 2.
        for (int col = 0; col < 5 - (riga >= 2 ? 2 + (riga - 2) : 0); ++col)
            QVERIFY2(!t.celle[riga][col].isEmpty(), qPrintable(u"R%1C%2"_s.arg(riga + 2).arg(col + 2)));
    }
    QCOMPARE(t.celle[0][3], fRegressione);
    QCOMPARE(t.celle[1][3], fCurvatura);
    // Compared exactly, not within a tolerance: identical replicates must give 0.0 rather than a
    // rounding residue.
    QCOMPARE(r.SSerr, 0.0);
    QCOMPARE(r.D, 0.0);
    // Only when the curvature is not significant must the curvature and residual deviances also be
    // exactly 0.
    if (!r.curvatura.significativo) {
        QCOMPARE(r.SScurv, 0.0);
        QCOMPARE(r.retta.SSres, 0.0);
    }
    const QString testo = ConclusioniTaratura(r, Formato, u"mg"_s, 0);
    // Word-bounded and case-insensitive, so 'nan', 'inf' or 'INF' printed as numbers are caught;
    // no '#' from the pattern may reach the text either.
    static const QRegularExpression nonFinito(u"\\b(nan|inf)\\b"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    QVERIFY(!testo.contains(nonFinito));
    QVERIFY(!testo.contains(u'#'));
}

// Responses near 10^4, replicates 10^-3 apart and level means 0.003 off the line: both the
// curvature and the error deviance are tiny beside the responses, yet real. Exact arithmetic
// gives SScurv = 6e-5, SSerr = 1.8e-5 and F = 90 (1 and 27 degrees of freedom): significant.
// Sums of squared deviations of the shifted values keep them to many digits.
void TestTaraCalc::scartoPiccoloSuRisposteGrandi()
{
    // Ten offsets summing to 0, so each level's mean is exactly its medie entry. The squared
    // offsets sum to 6e-6 per level, which over 3 levels gives the expected SSerr of 1.8e-5.
    const double scarti[] = {-0.001, 0, 0.001, -0.001, 0, 0.001, -0.001, 0, 0.001, 0};
    // Least squares through these means has slope 1 and residuals -0.001, 0.002 and -0.001; their
    // squares total 6e-6, and weighted by 10 replicates they give SScurv = 6e-5.
    const double medie[] = {10000, 10001.003, 10002};
    TaraDati d;
    d.k = 3;
    d.n = 10;
    d.conc = {1, 2, 3};
    // The outer loop is the replicate and the inner one the level, matching the dati layout of k
    // responses per replicate.
    for (double s : scarti) {
        for (double m : medie)
            d.dati.push_back(m + s);
    }
    const RisultatoTara r = CalcolaTaratura(d);
    QCOMPARE(r.stato, RisultatoTara::Stato::Calcolato);
    QVERIFY(r.curvatura.calcolato);
    QVERIFY2(relativamenteVicini(r.SScurv, 6e-5, 1e-8), qPrintable(QString::number(r.SScurv)));
    QVERIFY2(relativamenteVicini(r.SSerr, 1.8e-5, 1e-8), qPrintable(QString::number(r.SSerr)));
    QVERIFY2(relativamenteVicini(r.curvatura.F, 90, 1e-8), qPrintable(QString::number(r.curvatura.F)));
    QVERIFY(r.curvatura.significativo);
    QVERIFY(ConclusioniTaratura(r, Formato, u"mg"_s, 0).contains(u"\r\nCurvatura significativa;"_s));
}

// The largest document the window holds, 15 levels of 40 responses near 10^6: the whole
// calculation, for the benchmark (it should stay well under 5 ms).
void TestTaraCalc::calcoloDocumentoMassimo()
{
    TaraDati d;
    d.k = 15;
    d.n = 40;
    for (int j = 0; j < d.k; ++j)
        d.conc.push_back(0.5 * (j + 1));
    for (int i = 0; i < d.n; ++i) {
        for (int j = 0; j < d.k; ++j)
            d.dati.push_back((1000000000 + 100 * (j + 1) + (i * 7 + j * 3) % 5) / 1000.0);
    }
    RisultatoTara r;
    // QBENCHMARK may run the block many times; r keeps the last result for the check afterwards.
    QBENCHMARK {
        r = CalcolaTaratura(d);
    }
    QCOMPARE(r.stato, RisultatoTara::Stato::Calcolato);
}

// A unit that holds a placeholder: the replacement ends and the text keeps the unit as typed.
void TestTaraCalc::unitaConSegnaposto()
{
    const LetturaTara l = ReadTaraDocument(dataPath(u"tara_proporzionale.TAR"_s));
    const RisultatoTara r = CalcolaTaratura(datiDa(l.documento));
    const QString testo = ConclusioniTaratura(r, Formato, u"#8# mg"_s, 1);
    QVERIFY(testo.contains(u"equal to 1 #8# mg\r\n"_s));
}

void TestTaraCalc::documentoRiscritto_data()
{
    esempi_data();
}

// A document read and written again is the same file, byte for byte.
void TestTaraCalc::documentoRiscritto()
{
    QFETCH(QString, nome);
    QFile f(dataPath(u"tara_"_s + nome + u".TAR"_s));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray originale = f.readAll();
    // LeggiDocumentoTara takes the raw bytes, so its output can be compared byte for byte with the
    // writer's; each sample must be in the current layout, not the older one.
    const LetturaTara l = LeggiDocumentoTara(originale);
    QVERIFY(l.esito.riuscito());
    QVERIFY(!l.vecchioFormato);
    QCOMPARE(ScriviDocumentoTara(l.documento), originale);
}

// A new document: concentrations 1 to 5, three rows of 0, the unit in Windows-1252; an empty
// cell is an empty field and reads back as 0; a description with commas stays whole.
void TestTaraCalc::documentoNuovo()
{
    QTemporaryDir dir;
    DocumentoTara doc;
    doc.intestazione.metodo = u"HPLC, fase inversa, 254 nm"_s;
    doc.intestazione.unita = u"µg/ml"_s;
    doc.conc = {1, 2, 3, 4, 5};
    // Indices 7 and 14 are replicate 2, level 3 and replicate 3, level 5, which appear as empty
    // fields in the expected bytes.
    doc.dati.assign(15, 0.0);
    doc.dati[7] = Mancante;
    doc.dati[14] = Mancante;
    const QString file = dir.filePath(u"nuovo.TAR"_s);
    QVERIFY(ScriviFileDocumento(file, ScriviDocumentoTara(doc)).riuscito());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Values are written with three decimals and '.', lines end in CRLF, and the method keeps its
    // commas on one line; the first data row starts with a space and the others do not.
    QCOMPARE(bytes,
             QByteArray("Quorin for Windows\r\n7\r\n3\r\n6\r\nHPLC, fase inversa, 254 nm\r\n\r\n"
                        "\xB5g/ml\r\n\r\n\r\n3\r\n5\r\n15\r\n\r\n5\r\n1.000\r\n2.000\r\n3.000\r\n"
                        "4.000\r\n5.000\r\n 1,0.000,0.000,0.000,0.000,0.000\r\n"
                        "2,0.000,0.000,,0.000,0.000\r\n3,0.000,0.000,0.000,0.000,\r\n"));
    // Switching the separator before reading shows that the reader still parses the '.' the writer
    // used.
    define().SepDecimale = u","_s;
    LetturaTara l = ReadTaraDocument(file);
    QVERIFY(l.esito.riuscito());
    QCOMPARE(l.documento.intestazione.metodo, doc.intestazione.metodo);
    QCOMPARE(l.documento.intestazione.unita, u"µg/ml"_s);
    QCOMPARE(l.documento.conc, (std::vector<double>{1, 2, 3, 4, 5}));
    for (std::size_t i = 0; i < 15; ++i)
        QCOMPARE(std::isnan(l.documento.dati[i]), i == 7 || i == 14);
    // The same document, its empty cells in the same places: not a modified one.
    QVERIFY(l.documento == doc);
    l.documento.dati[7] = 0.0;
    QVERIFY(!(l.documento == doc));
}

// An older document starts with the fields per line and has LF line ends: number format 7 and 3.
void TestTaraCalc::documentoVecchioFormato()
{
    // The number-format lines are absent, so the fields-per-line value 4 comes first; the reader
    // supplies format 7 and 3 and trims the spaces around the method and the unit.
    const QString testo = u"4\n  Metodo  \nAnalita\n mg/l \nCampione\n0\n3\n3\n9\n\n3\n"
                          u"0.5\n1.25\n2\n 1,0.512,1.018,1.497\n2,0.509,1.021,1.5\n3,0.515,,1.49\n"_s;
    const LetturaTara l = LeggiDocumentoTara(toCp1252(testo));
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    QVERIFY(l.vecchioFormato);
    const DocumentoTara &d = l.documento;
    QCOMPARE(d.interi, 7);
    QCOMPARE(d.decimali, 3);
    QCOMPARE(d.intestazione.metodo, u"Metodo"_s);
    QCOMPARE(d.intestazione.unita, u"mg/l"_s);
    QCOMPARE(d.k, 3);
    QCOMPARE(d.n, 3);
    QCOMPARE(d.conc, (std::vector<double>{0.5, 1.25, 2}));
    // The empty field is an empty cell.
    std::vector<double> dati = d.dati;
    // Index 7 is replicate 3, level 2, the empty field in '3,0.515,,1.49'.
    QVERIFY(std::isnan(dati[7]));
    // Replaced with 0 so the whole vector can go through QCOMPARE, which would fail on NaN against
    // NaN.
    dati[7] = 0;
    QCOMPARE(dati, (std::vector<double>{0.512, 1.018, 1.497, 0.509, 1.021, 1.5, 0.515, 0, 1.49}));
}

void TestTaraCalc::documentoMalformato_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("errore");
    const QString testa = u"Quorin for Windows\r\n7\r\n3\r\n4\r\nM\r\nA\r\nmg\r\nC\r\n\r\n"_s;
    const QString conc = u"3\r\n1\r\n2\r\n3\r\n"_s;
    const QString righe = u" 1,1,2,3\r\n2,1,2,3\r\n3,1,2,3\r\n"_s;
    QTest::newRow("empty") << QString() << u"il documento è vuoto"_s;
    QTest::newRow("truncated items") << u"Quorin for Windows\r\n7\r\n3\r\n4\r\nM\r\n"_s
                                     << u"incompleto"_s;
    QTest::newRow("number format") << u"Quorin for Windows\r\n12\r\n3\r\n4\r\n"_s
                                   << u"il formato dei numeri alle righe 2 e 3 (12 interi, 3 decimali)"_s;
    QTest::newRow("fields per line not a number") << u"Quorin for Windows\r\n7\r\n3\r\nx\r\n"_s
                                                  << u"la riga 4 (\"x\") non contiene un numero intero"_s;
    QTest::newRow("too many levels") << testa + u"3\r\n16\r\n48\r\n\r\n"_s << u"alla riga 11 è 16: deve essere compreso tra 3 e 15"_s;
    QTest::newRow("too few replicates") << testa + u"2\r\n3\r\n6\r\n\r\n"_s << u"alla riga 10 è 2: deve essere compreso tra 3 e 40"_s;
    QTest::newRow("fields disagree with levels") << testa + u"3\r\n4\r\n12\r\n\r\n"_s
                                                 << u"i campi per riga alla riga 4 (4) non corrispondono ai 4 gruppi"_s;
    QTest::newRow("concentration count") << testa + u"3\r\n3\r\n9\r\n\r\n2\r\n1\r\n2\r\n"_s + righe
                                         << u"il numero di concentrazioni alla riga 14 (2)"_s;
    QTest::newRow("missing data line") << testa + u"3\r\n3\r\n9\r\n\r\n"_s + conc
                                              + u" 1,1,2,3\r\n2,1,2,3\r\n"_s
                                       << u"incompleto"_s;
    QTest::newRow("response not a number") << testa + u"3\r\n3\r\n9\r\n\r\n"_s + conc
                                                  + u" 1,1,2,3\r\n2,1,x,3\r\n3,1,2,3\r\n"_s
                                           << u"la risposta 2 del gruppo 2 alla riga 19 del file (\"x\")"_s;
    QTest::newRow("not a calibration document") << u"Report\r\n"_s
                                                << u"il file non è un documento Taratura"_s;
    // Each digit count is checked on its own: their sum would overflow.
    QTest::newRow("integer digits 2147483647") << u"Quorin for Windows\r\n2147483647\r\n3\r\n4\r\n"_s
                                               << u"il formato dei numeri alle righe 2 e 3 (2147483647 interi, 3 decimali)"_s;
    // Both counts at the int maximum; the message repeats them exactly as read.
    QTest::newRow("both digit counts 2147483647")
        << u"Quorin for Windows\r\n2147483647\r\n2147483647\r\n4\r\n"_s
        << u"il formato dei numeri alle righe 2 e 3 (2147483647 interi, 2147483647 decimali)"_s;
    QTest::newRow("decimals 13") << u"Quorin for Windows\r\n1\r\n13\r\n4\r\n"_s
                                 << u"il formato dei numeri alle righe 2 e 3 (1 interi, 13 decimali)"_s;
    // The program writes "." only: a comma in a value is a malformed document, not a shorter number.
    QTest::newRow("decimal comma in a concentration")
        << testa + u"3\r\n3\r\n9\r\n\r\n3\r\n1\r\n2,5\r\n3\r\n"_s + righe
        << u"la concentrazione 2 alla riga 16 del file (\"2,5\") non è un numero valido"_s;
    // The comma splits '2,5' into two fields, so the row is reported by its field count, 5 instead
    // of 4, rather than as a bad number.
    QTest::newRow("decimal comma in a response")
        << testa + u"3\r\n3\r\n9\r\n\r\n"_s + conc + u" 1,1,2,3\r\n2,1,2,5,3\r\n3,1,2,3\r\n"_s
        << u"la riga 19 del file ha 5 campi invece di 4"_s;
    QTest::newRow("short data line") << testa + u"3\r\n3\r\n9\r\n\r\n"_s + conc
                                            + u" 1,1,2,3\r\n2,1,2\r\n3,1,2,3\r\n"_s
                                     << u"la riga 19 del file ha 3 campi invece di 4"_s;
}

void TestTaraCalc::documentoMalformato()
{
    QFETCH(QString, testo);
    QFETCH(QString, errore);
    // toCp1252 turns the text into the bytes of a file; only a fragment of the message is matched,
    // so the words around it may vary.
    const LetturaTara l = LeggiDocumentoTara(toCp1252(testo));
    QVERIFY(!l.esito.riuscito());
    QVERIFY2(l.esito.errore.contains(errore), qPrintable(l.esito.errore));
}

void TestTaraCalc::documentoScritturaFallita()
{
    QTemporaryDir dir;
    DocumentoTara doc;
    doc.conc = {1, 2, 3, 4, 5};
    doc.dati.assign(15, 1.0);
    // The subdirectory 'manca' does not exist in the fresh temporary directory, and the write is
    // reported as failed.
    QVERIFY(!ScriviFileDocumento(dir.filePath(u"manca/x.TAR"_s), ScriviDocumentoTara(doc)).riuscito());
    // Reading a file that does not exist yields this specific message.
    const LetturaTara l = ReadTaraDocument(dir.filePath(u"manca.TAR"_s));
    QVERIFY(!l.esito.riuscito());
    QCOMPARE(l.esito.errore, u"il file non esiste"_s);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTaraCalc)
#include "tst_taracalc.moc"
