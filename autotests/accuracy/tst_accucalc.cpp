/*
 * These tests run the accuracy logic without windows. They cover CalcolaAccuratezza on recoveries
 * built by dati, the texts, sheet and conclusions derived from its result, chart data and
 * captions, reading and writing of .ACC documents, report staging and SogliaAccu's thresholds.
 * initTestCase sets up constants, the template database and the statistical services once. init
 * restores "." as the decimal separator before every test, since some tests switch to ",".
 * Expected texts come from the same accuracy/accu_<name> files the window tests read.
 */
#include "autotests/TestSupport.h"
#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "frame/ServiziStatistici.h"
#include "validation/accuracy/AccuCalc.h"
#include "validation/accuracy/AccuConclusions.h"
#include "validation/accuracy/AccuDocument.h"
#include "validation/accuracy/AccuGrafico.h"
#include "validation/common/ReportRisultati.h"

#include <QtTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using Livelli = QList<QList<double>>;

namespace {

// A pattern with three decimals, as the expected texts such as "0.000" show.
const QString Formato = u"######0.000"_s;

// One level: the central grid only; three: superior, central, inferior.
AccuDati dati(const Livelli &livelli)
{
    AccuDati d;
    // Three lists fill levels 0, 1 and 2; any other count fills only the central level 1. Example:
    // {{99, 100, 101}} gives recuperi[1] = {99, 100, 101} with three levels off.
    d.treLivelli = livelli.size() == 3;
    const QList<int> indici = d.treLivelli ? QList<int>{0, 1, 2} : QList<int>{1};
    for (qsizetype i = 0; i < livelli.size(); ++i) {
        for (double v : livelli[i])
            d.recuperi[std::size_t(indici[i])].push_back(v);
        // n is overwritten for each level, so it ends as the last level's count; the levels are
        // meant to have equal lengths.
        d.n = int(livelli[i].size());
    }
    return d;
}

QString testo15(double v)
{
    // Fifteen significant digits expose floating-point drift while hiding the digits beyond: a
    // value just above 0.6 still prints "0.6".
    return QString::number(v, 'g', 15);
}

} // namespace

class TestAccuCalc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void esempi_data();
    void esempi();
    void virgolaDecimale();
    void senzaDispersioneConDecimali();
    void arresti_data();
    void arresti();
    void mediaTotale();
    void grafico_data();
    void grafico();
    void testiGrafico();
    void documentoRiscritto();
    void documentoCelleVuote();
    void documentoVecchioEModo_data();
    void documentoVecchioEModo();
    void documentoMalformato_data();
    void documentoMalformato();
    void staging();
    void soglie_data();
    void soglie();
};

void TestAccuCalc::initTestCase()
{
    // Done once, before any test; these are the global constants, the template database and the
    // statistical services the calculation uses.
    InizializzaCostanti();
    define().PathDB = templateDb();
    InstallaServiziStatistici();
}

void TestAccuCalc::init()
{
    // Reset for every test, because virgolaDecimale and documentoCelleVuote switch to a comma.
    define().SepDecimale = u"."_s;
    define().NomeProgramma = u"Quorin for Windows"_s;
}

void TestAccuCalc::esempi_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<Livelli>("livelli");
    QTest::newRow("one level containing 100") << u"unlivello"_s << Livelli{{99, 100, 101}};
    QTest::newRow("one level, n = 5, not containing") << u"cinque"_s
                                                     << Livelli{{95, 96, 97, 96, 95}};
    QTest::newRow("three levels, means differ")
        << u"diverse"_s << Livelli{{97, 98, 99}, {99, 100, 101}, {101, 102, 103}};
    QTest::newRow("three levels, total mean")
        << u"uguali"_s << Livelli{{98, 100, 102}, {99, 101, 103}, {97, 99, 101}};
    QTest::newRow("no spread, means differ")
        << u"senzadispersione"_s << Livelli{{98, 98, 98}, {100, 100, 100}, {102, 102, 102}};
    QTest::newRow("no spread, equal means")
        << u"tuttecento"_s << Livelli{{100, 100, 100}, {100, 100, 100}, {100, 100, 100}};
}

void TestAccuCalc::esempi()
{
    QFETCH(QString, nome);
    QFETCH(Livelli, livelli);
    const RisultatoAccu r = CalcolaAccuratezza(dati(livelli));
    // Every example here completes the calculation; the stop cases are in arresti.
    QCOMPARE(r.stato, RisultatoAccu::Stato::Calcolato);
    const TestiAccu t = TestiAccuratezza(r, Formato);
    const QMap<QString, QString> atteso = leggiAttesi(u"accuracy/accu_"_s + nome + u".txt"_s);
    // A one-level result carries its text in the central slot livelli[1].
    if (!r.treLivelli) {
        QCOMPARE(t.livelli[1], atteso[u"AccuOne"_s]);
        // The sheet of one level holds zero values.
        QCOMPARE(t.foglio[0], (std::array<QString, 5>{u"0.000"_s, u"0"_s, u"0.000"_s, u"0.000"_s,
                                                     u"0.00 (S)"_s}));
        QCOMPARE(t.foglio[2][1], u"0"_s);
    } else {
        // Three levels of three values each give the same critical F of 5.1433 in both three-level
        // rows of the data.
        QCOMPARE(r.Fcrit, 5.1433);
        QCOMPARE(t.livelli[0], atteso[u"AccuSup"_s]);
        QCOMPARE(t.livelli[1], atteso[u"AccuCen"_s]);
        QCOMPARE(t.livelli[2], atteso[u"AccuInf"_s]);
        QCOMPARE(t.media, atteso[u"AccuMed"_s]);
        // The number of filled cells in each sheet row: 5, 3 and 2; the remaining cells must be
        // empty. The keys shift by two, so row 0, column 0 is "R2C2".
        const int colonne[3] = {5, 3, 2};
        for (int riga = 0; riga < 3; ++riga) {
            for (int col = 0; col < 5; ++col) {
                const QString chiave = u"R%1C%2"_s.arg(riga + 2).arg(col + 2);
                QCOMPARE(t.foglio[riga][col], col < colonne[riga] ? atteso[chiave] : QString());
            }
        }
    }
    // Language 0 gives the Italian conclusions and language 1 the English ones; both are compared
    // after righeLf against their text files.
    QCOMPARE(righeLf(ConclusioniAccu(r, Formato, 0)),
             leggiTesto(u"accuracy/accu_"_s + nome + u"_it.txt"_s));
    QCOMPARE(righeLf(ConclusioniAccu(r, Formato, 1)),
             leggiTesto(u"accuracy/accu_"_s + nome + u"_en.txt"_s));
}

void TestAccuCalc::virgolaDecimale()
{
    // With a comma separator, level texts and the sheet use commas, while the conclusions keep "P
    // = 0.05" with a period next to the comma-formatted 5,143.
    define().SepDecimale = u","_s;
    const RisultatoAccu r = CalcolaAccuratezza(dati({{97, 98, 99}, {99, 100, 101}, {101, 102, 103}}));
    const TestiAccu t = TestiAccuratezza(r, u"##0.000"_s);
    QCOMPARE(t.livelli[1], u"100,000 ± 2,484"_s);
    QCOMPARE(t.foglio[0][4], u"5,14 (S)"_s);
    QVERIFY(ConclusioniAccu(r, u"##0.000"_s, 0).contains(u"con P = 0.05 è 5,143)"_s));
}

// Equal recoveries with decimals leave no spread, whatever the rounding of their mean.
void TestAccuCalc::senzaDispersioneConDecimali()
{
    const RisultatoAccu r = CalcolaAccuratezza(
        dati({{98.1, 98.1, 98.1}, {100.1, 100.1, 100.1}, {102.1, 102.1, 102.1}}));
    // Three equal values per level make the error deviance exactly 0.0, not a rounding residue,
    // and the result is not flagged as non-significant.
    QCOMPARE(r.anova.SSe, 0.0);
    QVERIFY(!r.nonSignificativo);
    const TestiAccu t = TestiAccuratezza(r, Formato);
    // The padded "S" in column 3 and "5.14 (S)" in column 4 are the expected sheet texts for this
    // result.
    QCOMPARE(t.foglio[0][3], u"      S       "_s);
    QCOMPARE(t.foglio[0][4], u"5.14 (S)"_s);
    QCOMPARE(t.foglio[1][2], u"0.000"_s);
}

// Runs that stop: nothing to show and, for an empty cell, where it is.
void TestAccuCalc::arresti_data()
{
    QTest::addColumn<AccuDati>("d");
    QTest::addColumn<RisultatoAccu::Stato>("stato");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("riga");
    // livello is a 0-based level index (1 central, 2 inferior); riga is 1-based.
    QTest::newRow("one level of zeros") << dati({{0, 0, 0}}) << RisultatoAccu::Stato::SommaZero << 1 << 0;
    QTest::newRow("a level of zeros among complete ones")
        << dati({{97, 98, 99}, {99, 100, 101}, {0, 0, 0}}) << RisultatoAccu::Stato::SommaZero << 2 << 0;
    AccuDati vuota = dati({{97, 98, 99}, {99, 100, 101}, {101, 102, 103}});
    // Clearing recuperi[2][1], the second value of the inferior level, is expected as level 2, row
    // 2.
    vuota.recuperi[2][1].reset();
    QTest::newRow("an empty cell of the inferior level")
        << vuota << RisultatoAccu::Stato::CellaVuota << 2 << 2;
    AccuDati altre = dati({{99, 100, 101}});
    // The superior level holds an empty value and zeros, yet a one-level run still completes, as
    // only the central level is read.
    altre.recuperi[0] = {std::nullopt, 0, 0};
    QTest::newRow("one level reads the central grid alone")
        << altre << RisultatoAccu::Stato::Calcolato << 0 << 0;
}

// The total mean's row shows unless three levels' means differ: a flag of the result decides,
// the text still reads "NONE"; a new document shows it with "0".
void TestAccuCalc::mediaTotale()
{
    const auto tre = [](QList<double> sup, QList<double> cen, QList<double> inf) {
        AccuDati d;
        d.treLivelli = true;
        d.n = 3;
        // Each level's values go into recuperi under indexes 0, 1 and 2, with n fixed at 3.
        for (const auto &[L, valori] : {std::pair{0, sup}, {1, cen}, {2, inf}}) {
            for (double v : valori)
                d.recuperi[std::size_t(L)].push_back(v);
        }
        return CalcolaAccuratezza(d);
    };
    // Means of 81, 100 and 120 differ, setting senzaMedia; in the second set every level has a
    // mean of 100.
    const RisultatoAccu diverse = tre({80, 81, 82}, {100, 101, 99}, {120, 121, 119});
    const RisultatoAccu uguali = tre({99, 100, 101}, {100, 101, 99}, {101, 99, 100});
    QCOMPARE(diverse.stato, RisultatoAccu::Stato::Calcolato);
    QVERIFY(diverse.senzaMedia && !uguali.senzaMedia);
    QVERIFY(!RigheAccu().visibile(u"AccuMed"_s, diverse));
    QVERIFY(RigheAccu().visibile(u"AccuMed"_s, uguali));
    // A default result, as in a new document, shows the total-mean row with the text "0".
    QVERIFY(RigheAccu().visibile(u"AccuMed"_s, RisultatoAccu()));
    QCOMPARE(RigheAccu().testi(diverse, Formato).value(u"AccuMed"_s), u"NONE"_s);
    QCOMPARE(RigheAccu().testi(RisultatoAccu(), Formato).value(u"AccuMed"_s), u"0"_s);
    // A one-level run gives the three levels' rows no text: they keep theirs.
    AccuDati uno;
    uno.n = 3;
    // Only the central level is filled; the resulting texts contain AccuOne and neither the
    // superior level nor the total mean.
    uno.recuperi[LivelloCentrale] = {99.0, 100.0, 101.0};
    const TestiRisultati testi = RigheAccu().testi(CalcolaAccuratezza(uno), Formato);
    QVERIFY(testi.contains(u"AccuOne"_s) && !testi.contains(u"AccuSup"_s)
            && !testi.contains(u"AccuMed"_s));
}

void TestAccuCalc::arresti()
{
    QFETCH(AccuDati, d);
    QFETCH(RisultatoAccu::Stato, stato);
    QFETCH(int, livello);
    QFETCH(int, riga);
    const RisultatoAccu r = CalcolaAccuratezza(d);
    QCOMPARE(r.stato, stato);
    // livello is checked only for the two stop states, and riga only for an empty cell.
    if (stato == RisultatoAccu::Stato::SommaZero || stato == RisultatoAccu::Stato::CellaVuota)
        QCOMPARE(r.livello, livello);
    if (stato == RisultatoAccu::Stato::CellaVuota)
        QCOMPARE(r.riga, riga);
}

void TestAccuCalc::grafico_data()
{
    QTest::addColumn<Livelli>("livelli");
    QTest::addColumn<QString>("chiave");
    QTest::addColumn<int>("curve");
    QTest::addColumn<QString>("picco");
    // picco is the highest y of the first curve, compared at 15 digits.
    QTest::newRow("one level") << Livelli{{99, 100, 101}} << u"CSOLO"_s << 1
                               << u"0.398942258406591"_s;
    QTest::newRow("means differ") << Livelli{{97, 98, 99}, {99, 100, 101}, {101, 102, 103}}
                                  << u"CSUP"_s << 3 << u"0.398942258406591"_s;
    QTest::newRow("total mean") << Livelli{{98, 100, 102}, {99, 101, 103}, {97, 99, 101}}
                                << u"CMEDIA"_s << 1 << u"0.206012896387614"_s;
}

void TestAccuCalc::grafico()
{
    QFETCH(Livelli, livelli);
    QFETCH(QString, chiave);
    QFETCH(int, curve);
    QFETCH(QString, picco);
    const GraficoAccu g = DatiGraficoAccu(CalcolaAccuratezza(dati(livelli)));
    QCOMPARE(g.chiave, chiave);
    QCOMPARE(int(g.curve.size()), curve);
    for (const CurvaAccu &c : g.curve) {
        // Each curve has 1001 points from 0. The checked x values (≈0.6 at index 3, ≈100 at 500,
        // ≈200 at 1000) are consistent with a step of 0.2, and the accumulated drift shows in the
        // 15-digit texts.
        QCOMPARE(c.x.size(), std::size_t(1001));
        QCOMPARE(c.x[0], 0.0);
        QCOMPARE(testo15(c.x[3]), u"0.6"_s);
        QVERIFY(c.x[3] > 0.6);
        QCOMPARE(testo15(c.x[500]), u"100.000000000001"_s);
        QCOMPARE(testo15(c.x.back()), u"199.999999999997"_s);
    }
    QCOMPARE(testo15(*std::max_element(g.curve[0].y.begin(), g.curve[0].y.end())), picco);
    // For the one-level curve the peak sits at index 500, the point near x = 100.
    if (chiave == u"CSOLO")
        QCOMPARE(testo15(g.curve[0].y[500]), picco);
}

void TestAccuCalc::testiGrafico()
{
    const QStringList etichette{u"Metodo analitico"_s, u"Analita"_s, u"Campione"_s,
                                u"U.M. della conc. dell'analita"_s};
    const QStringList campi{u" HPLC "_s, u"Caffeina"_s, u"Bevanda"_s, QString()};
    // Language 0 gives Italian texts. The note joins "label: field" lines with CRLF, trims the
    // fields (" HPLC " becomes "HPLC"), and leaves the last line without a line end.
    const TestiGrafico it = TestiPerLingua(DescrizioneGraficoAccu(), 0, etichette, campi);
    QCOMPARE(it.titolo, u"Accuratezza"_s);
    QCOMPARE(it.nota, u"Metodo analitico: HPLC\r\nAnalita: Caffeina\r\nCampione: Bevanda\r\n"
                      u"U.M. della conc. dell'analita: "_s);
    const TestiGrafico en = TestiPerLingua(DescrizioneGraficoAccu(), 1, etichette, campi);
    QCOMPARE(en.titolo, u"Accuracy"_s);
    QVERIFY(en.nota.startsWith(u"Analytical method: HPLC\r\n"_s));

    // The curves' names by the series the chart draws for each kind of chart.
    const auto nomi = [](const TestiGrafico &testi, const QString &chiave, int curve) {
        QStringList n;
        for (int i = 0; i < curve; ++i)
            n << testi.serie.value(chiave + u"_"_s + QString::number(i));
        return n;
    };
    QCOMPARE(nomi(it, u"CSUP"_s, 3), (QStringList{u"Curva livello superiore"_s,
                                                 u"Curva livello centrale"_s,
                                                 u"Curva livello inferiore"_s}));
    QCOMPARE(nomi(en, u"CSUP"_s, 3), (QStringList{u"Higher level curve"_s,
                                                 u"Center level curve"_s, u"Lower level curve"_s}));
    QCOMPARE(nomi(it, u"CMEDIA"_s, 1), QStringList{u"Curva dell'accuratezza media"_s});
    QCOMPARE(nomi(en, u"CMEDIA"_s, 1), QStringList{u"Accuracy mean curve "_s});
    QCOMPARE(nomi(en, u"CSOLO"_s, 1), QStringList{u"One level curve"_s});
    QCOMPARE(nomi(it, u"CSOLO"_s, 1), QStringList{u"Curva a un livello"_s});
    // An unknown chart kind yields an empty name.
    QCOMPARE(nomi(it, u"ALTRO"_s, 1), QStringList{QString()});
}

// A document of the program reads and writes back byte for byte, all three blocks included.
void TestAccuCalc::documentoRiscritto()
{
    const QByteArray originale = readAll(dataPath(u"accuracy/tre_livelli.ACC"_s));
    QVERIFY(!originale.isEmpty());
    // The test data file must parse and then be written back byte for byte.
    const LetturaAccu l = LeggiDocumentoAccu(originale);
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    const DocumentoAccu &doc = l.documento;
    QCOMPARE(doc.modo, 3);
    QCOMPARE(doc.nDet, 3);
    QCOMPARE(doc.intestazione.unita, u"µg/ml"_s);
    // Indexed as [level][row][column]: the inferior level's third row, column 1 (found), is 102.5;
    // the window shows it as "102.500".
    QCOMPARE(doc.livelli[2][2][1], 102.5);
    QCOMPARE(ScriviDocumentoAccu(doc), originale);
}

// An empty cell is an empty field and reads back as an empty cell; values are written with "."
// in any locale.
void TestAccuCalc::documentoCelleVuote()
{
    // A comma separator is set, yet the written values must use ".".
    define().SepDecimale = u","_s;
    DocumentoAccu doc;
    doc.modo = 1;
    doc.nDet = 2;
    for (auto &livello : doc.livelli)
        livello.assign(2, DocumentoAccu::Riga{0.0, 0.0, 0.0});
    doc.livelli[1][0] = {100.0, 99.5, 99.5};
    doc.livelli[1][1] = {std::nullopt, 98.25, std::nullopt};
    const QByteArray bytes = ScriviDocumentoAccu(doc);
    const QList<QByteArray> righe = bytes.split('\n');
    // Splitting on '\n' leaves each line's '\r' in place. A block's first row starts with " 1,"
    // and its second with "2,".
    QCOMPARE(righe.at(11), QByteArray(" 1,0.000,0.000,0.000\r"));
    QCOMPARE(righe.at(13), QByteArray(" 1,100.000,99.500,99.500\r"));
    // Empty values become empty fields between the commas; the others are written with three
    // decimals.
    QCOMPARE(righe.at(14), QByteArray("2,,98.250,\r"));
    const LetturaAccu l = LeggiDocumentoAccu(bytes);
    QVERIFY(l.esito.riuscito());
    QCOMPARE(l.documento.nDet, 2);
    QCOMPARE(l.documento.livelli[1][1], (DocumentoAccu::Riga{std::nullopt, 98.25, std::nullopt}));
}

void TestAccuCalc::documentoVecchioEModo_data()
{
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<bool>("vecchio");
    QTest::addColumn<int>("modo");
    // Three blocks of two rows each, always holding 1, 2 and 3.
    const QByteArray blocchi = " 1,1,2,3\r\n2,1,2,3\r\n 1,1,2,3\r\n2,1,2,3\r\n 1,1,2,3\r\n2,1,2,3\r\n";
    // Without the leading program-name line, the document is read in the older form, with 7 and 3
    // as the number format and mode 1.
    QTest::newRow("older document") << QByteArray("4\r\nM\r\nA\r\nU\r\nC\r\n\r\n2\r\n1\r\n") + blocchi
                                    << true << 1;
    // Here a stored mode of 2, or a mode that is not a number, is read as 0, and the number format
    // 5 and 2 is taken from the file.
    QTest::newRow("mode 2 keeps the window's")
        << QByteArray("Quorin for Windows\r\n5\r\n2\r\n4\r\nM\r\nA\r\nU\r\nC\r\n\r\n2\r\n2\r\n") + blocchi
        << false << 0;
    QTest::newRow("mode not a number")
        << QByteArray("Quorin for Windows\r\n5\r\n2\r\n4\r\nM\r\nA\r\nU\r\nC\r\n\r\n2\r\nx\r\n") + blocchi
        << false << 0;
}

void TestAccuCalc::documentoVecchioEModo()
{
    QFETCH(QByteArray, testo);
    QFETCH(bool, vecchio);
    QFETCH(int, modo);
    const LetturaAccu l = LeggiDocumentoAccu(testo);
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    QCOMPARE(l.vecchioFormato, vecchio);
    QCOMPARE(l.documento.interi, vecchio ? 7 : 5);
    QCOMPARE(l.documento.decimali, vecchio ? 3 : 2);
    QCOMPARE(l.documento.modo, modo);
    QCOMPARE(l.documento.nDet, 2);
    // The second row of the third block.
    QCOMPARE(l.documento.livelli[2][1], (DocumentoAccu::Riga{1.0, 2.0, 3.0}));
}

void TestAccuCalc::documentoMalformato_data()
{
    QTest::addColumn<QByteArray>("testo");
    QTest::addColumn<QString>("motivo");
    const QByteArray testa = "Quorin for Windows\r\n7\r\n3\r\n4\r\nM\r\nA\r\nU\r\nC\r\n\r\n";
    const QByteArray blocco = " 1,1,2,3\r\n2,1,2,3\r\n";
    QTest::newRow("empty") << QByteArray() << u"vuoto"_s;
    QTest::newRow("n below 2") << testa + "1\r\n1\r\n" + blocco << u"riga 10 è 1"_s;
    QTest::newRow("n above 99") << testa + "100\r\n1\r\n" + blocco << u"riga 10 è 100"_s;
    QTest::newRow("n not a number") << testa + "tre\r\n1\r\n" << u"riga 10"_s;
    QTest::newRow("fields line not 4")
        << QByteArray("Quorin for Windows\r\n7\r\n3\r\n3\r\n") << u"riga 4 sono 3"_s;
    QTest::newRow("a block missing") << testa + "2\r\n1\r\n" + blocco + blocco
                                     << u"termina prima della riga 16"_s;
    QTest::newRow("a field missing") << testa + "2\r\n1\r\n" + blocco + " 1,1,2\r\n"
                                     << u"riga 14 del file ha 3 campi"_s;
    // A negative value is rejected, and the message names the value's kind, row, level and file
    // line.
    QTest::newRow("a value not a number") << testa + "2\r\n1\r\n" + blocco + " 1,1,-2,3\r\n"
                                          << u"il trovato della riga 1 del livello centrale alla riga 14 del file (\"-2\")"_s;
    QTest::newRow("not an accuracy document") << QByteArray("Hello\r\n") << u"non è un documento"_s;
}

void TestAccuCalc::documentoMalformato()
{
    QFETCH(QByteArray, testo);
    QFETCH(QString, motivo);
    const LetturaAccu l = LeggiDocumentoAccu(testo);
    QVERIFY(!l.esito.riuscito());
    QVERIFY2(l.esito.errore.contains(motivo), qPrintable(l.esito.errore));
}

namespace {

// What the accuracy window hands its print command: its description, size and mode, its
// results as shown, its conclusions and its grids as they show.
struct DatiStampaAccu {
    // The header fields: method, analyte, sample and unit, in the order the staging test fills
    // them.
    Intestazione intestazione;
    QString NDet;
    // Chooses between the one-level and three-level fields and rows.
    bool unLivello = true;
    TestiRisultati Risultati;
    // Conclusions per language: index 0 Italian, index 1 English.
    std::array<QString, 2> TestoConclusioni;
    // Each level's grid as text, row by row, three cells per row.
    std::array<CelleLivello, 3> Celle;
};

// The records the window stages for the language.
ReportStaging StagingAccu(const DatiStampaAccu &d, int lingua)
{
    // Only languages 0 and 1 have conclusions; any other language stages an empty text.
    const QString conclusione = lingua == 0 || lingua == 1 ? d.TestoConclusioni.at(std::size_t(lingua))
                                                           : QString();
    return StagingRisultati(DescrizioneAccu(), d.intestazione,
                            CampiReportAccu(d.NDet, d.unLivello, lingua), d.Risultati, conclusione,
                            RigheReportAccu(d.Celle, d.unLivello));
}

} // namespace

// One level: the central grid's fields only (the others NULL); LIVCONC in the report language.
void TestAccuCalc::staging()
{
    DatiStampaAccu d;
    // The unit is given with surrounding spaces.
    d.intestazione = {u"HPLC"_s, u"Caffeina"_s, u"Bevanda"_s, u" mg/l "_s};
    d.NDet = u"2"_s;
    d.Risultati = {{u"AccuOne"_s, u"100.000 ± 2.484"_s}, {u"AccuMed"_s, u"NONE"_s}};
    d.TestoConclusioni = {u"testo"_s, u"text"_s};
    for (std::size_t L = 0; L < 3; ++L)
        d.Celle[L] = {{u"1.000"_s, u"2.000"_s, u"%1"_s.arg(L)}, {u"3.000"_s, QString(), u"5"_s}};
    const ReportStaging uno = StagingAccu(d, 1);
    QCOMPARE(uno.TabellaRisultati, u"Accu"_s);
    QStringList campi;
    // The names are sorted before comparing, so the order of the fields does not matter.
    for (const auto &[nome, valore] : uno.Risultati)
        campi << nome;
    campi.sort();
    QStringList attesi{u"METODO"_s, u"ANALITA"_s, u"CAMPIONE"_s, u"UM"_s, u"NDET"_s,
                       u"ACCUONE"_s, u"ACCUSUP"_s, u"ACCUCEN"_s, u"ACCUINF"_s,
                       u"ACCUMED"_s, u"LIVCONC"_s, u"CONCLUSIONI"_s, u"TRALIVDEV"_s,
                       u"TRALIVGDL"_s, u"TRALIVVAR"_s, u"TRALIVF"_s, u"TRALIVFT"_s,
                       u"ERRDEV"_s, u"ERRGDL"_s, u"ERRVAR"_s, u"TOTDEV"_s, u"TOTGDL"_s};
    attesi.sort();
    QCOMPARE(campi, attesi);
    QCOMPARE(campo(uno, u"LIVCONC"_s).toString(), u"1 Level of concentration"_s);
    QCOMPARE(campo(uno, u"CONCLUSIONI"_s).toString(), u"text"_s);
    QCOMPARE(campo(uno, u"NDET"_s).toInt(), 2);
    // A one-level report has one record per row; the second row carries NDATI 2, its cells under
    // the suffix 1, and an empty found as "".
    QCOMPARE(uno.Righe.size(), 2);
    QCOMPARE(uno.Righe.at(1), (CampiStaging{{u"NDATI"_s, 2}, {u"PESATI1"_s, u"3.000"_s},
                                            {u"TROVATI1"_s, u""_s}, {u"PERC1"_s, u"5"_s}}));

    d.unLivello = false;
    const ReportStaging tre = StagingAccu(d, 0);
    QCOMPARE(campo(tre, u"LIVCONC"_s).toString(), u"3 Livelli di concentrazione"_s);
    // A three-level record has 10 fields: NDATI followed by three groups of three; index 7 opens
    // the third group, holding "1.000".
    QCOMPARE(tre.Righe.at(0).size(), 10);
    QCOMPARE(tre.Righe.at(0).at(7), (std::pair<QString, QVariant>{u"PESATI2"_s, u"1.000"_s}));
    // Another language writes no LIVCONC and empty conclusions.
    const ReportStaging altra = StagingAccu(d, 2);
    // A third language drops only LIVCONC and leaves the conclusions empty.
    QCOMPARE(altra.Risultati.size(), uno.Risultati.size() - 1);
    QVERIFY(!campo(altra, u"LIVCONC"_s).isValid());
    QCOMPARE(campo(altra, u"CONCLUSIONI"_s).toString(), QString());
}

void TestAccuCalc::soglie_data()
{
    QTest::addColumn<bool>("unLivello");
    QTest::addColumn<QString>("n");
    QTest::addColumn<bool>("soglia");
    // The threshold is false at 6 and true at 7 for three levels, and false at 15 and true at 16
    // for one level; n is passed as text.
    QTest::newRow("three levels, 6") << false << u"6"_s << false;
    QTest::newRow("three levels, 7") << false << u"7"_s << true;
    QTest::newRow("one level, 15") << true << u"15"_s << false;
    QTest::newRow("one level, 16") << true << u"16"_s << true;
}

void TestAccuCalc::soglie()
{
    QFETCH(bool, unLivello);
    QFETCH(QString, n);
    QFETCH(bool, soglia);
    QCOMPARE(SogliaAccu(n, unLivello), soglia);
}

// No GUI application object is built, as these tests create no widgets.
QTEST_GUILESS_MAIN(TestAccuCalc)
#include "tst_accucalc.moc"
