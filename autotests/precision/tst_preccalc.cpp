/*
 * Checks the precision calculation and everything built on it: the figures shown as labels, the
 * conclusion texts, the density curve, the chart texts, reading and writing the document, and the
 * records staged for the report. Most tests start from CalcolaPrecisione on a list of optional
 * values and pass its RisultatoPrec on with a number pattern such as "##0.000". The decimal
 * separator is shared global state in define(). init resets it to "." before every test, so a test
 * that switches to "," cannot leak into the next one.
 */
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "validation/common/ReportRisultati.h"
#include "validation/precision/PrecCalc.h"
#include "validation/precision/PrecConclusions.h"
#include "validation/precision/PrecDocument.h"
#include "validation/precision/PrecGrafico.h"

#include <QFile>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns a plain list into the optional-valued vector that CalcolaPrecisione and the curve take,
// with every element present, so no test data built this way can contain an empty cell.
std::vector<std::optional<double>> valori(const QList<double> &v)
{
    return {v.begin(), v.end()};
}

// Relative agreement, absolute near zero.
bool vicino(double a, double b, double tol = 1e-12)
{
    // Scales the tolerance by |b| once |b| exceeds 1, so 11.098 is matched within about 1.1e-11
    // while values below 1 use the plain tolerance.
    return std::fabs(a - b) <= tol * std::max(1.0, std::fabs(b));
}

// The line ending the document format uses, as the expected byte sequences show.
const QByteArray CrLf = "\r\n";

// The result texts in the window's order of the rows.
QStringList inOrdine(const TestiRisultati &testi)
{
    // Keys the text map by each RigaRisultato name in RisultatiPrec order, so the comparison
    // checks both the values and the display order. A name missing from the map yields an empty
    // string rather than failing here.
    QStringList out;
    for (const RigaRisultato &riga : RisultatiPrec())
        out << testi.value(riga.nome);
    return out;
}

} // namespace

class TestPrecCalc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void calcolo_data();
    void calcolo();
    void datiNonCalcolabili();
    void conclusioniCaso1();
    void conclusioniVirgola();
    void curva();
    void curvaNonDisponibile_data();
    void curvaNonDisponibile();
    void testiGrafico();
    void documentoAndataRitorno();
    void documentoNil();
    void documentoVecchio();
    void documentoErrato_data();
    void documentoErrato();
    void staging();
};

void TestPrecCalc::initTestCase()
{
    // Runs once before any test, because the calculation and texts depend on the constants it sets
    // up.
    InizializzaCostanti();
}

void TestPrecCalc::init()
{
    // Every test starts with "." as the decimal separator; conclusioniVirgola changes it and
    // relies on this reset afterwards.
    define().SepDecimale = u"."_s;
}

// The worked cases: labels Media | StDev | CV | GdL | T | P | InfConf | SupConf | IntConf and
// the #2# of the conclusion.
void TestPrecCalc::calcolo_data()
{
    QTest::addColumn<QList<double>>("dati");
    QTest::addColumn<int>("interi");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<QStringList>("etichette");
    QTest::addColumn<QString>("p");
    // Mean 10.35 with symmetric limits: 10.35 − 0.196 = 10.154 and 10.35 + 0.196 = 10.546, so
    // IntConf 0.392 is the full width. GdL is n − 1 = 5.
    QTest::newRow("six from 10.1 to 10.6")
        << QList<double>{10.1, 10.2, 10.3, 10.4, 10.5, 10.6} << 3 << 3
        << QStringList{u"10.350"_s, u"0.187"_s, u"1.808"_s, u"5"_s, u"2.571"_s, u"0.050"_s,
                       u"10.154"_s, u"10.546"_s, u"0.392"_s}
        << u"1.897"_s;
    QTest::newRow("six around 100")
        << QList<double>{98.2, 99.5, 101.1, 100.4, 99.8, 100.9} << 3 << 3
        << QStringList{u"99.983"_s, u"1.068"_s, u"1.069"_s, u"5"_s, u"2.571"_s, u"0.050"_s,
                       u"98.862"_s, u"101.104"_s, u"2.242"_s}
        << u"1.121"_s;
    // 48.5 / 4 = 12.125 is exactly halfway and is shown as 12.13, so the tie rounds up. The labels
    // follow the 4/2 pattern, but P still shows 0.050 with three decimals.
    QTest::newRow("four, format 4/2, mean on a tie")
        << QList<double>{12.0, 12.5, 11.8, 12.2} << 4 << 2
        << QStringList{u"12.13"_s, u"0.30"_s, u"2.46"_s, u"3"_s, u"3.18"_s, u"0.050"_s,
                       u"11.65"_s, u"12.60"_s, u"0.95"_s}
        << u"3.918"_s;
    // Zero spread still counts as calculable: every dispersion figure is 0, the limits collapse
    // onto the mean and the conclusion's P% reads "0".
    QTest::newRow("three equal")
        << QList<double>{5, 5, 5} << 3 << 3
        << QStringList{u"5.000"_s, u"0.000"_s, u"0.000"_s, u"2"_s, u"4.303"_s, u"0.050"_s,
                       u"5.000"_s, u"5.000"_s, u"0.000"_s}
        << u"0"_s;
}

void TestPrecCalc::calcolo()
{
    QFETCH(QList<double>, dati);
    QFETCH(int, interi);
    QFETCH(int, decimali);
    QFETCH(QStringList, etichette);
    QFETCH(QString, p);
    const QString pattern = CreaFormatoNumeri(interi, decimali);
    const auto x = valori(dati);
    // The second argument is the same 3 in every case, independent of the decimals column.
    const RisultatoPrec r = CalcolaPrecisione(x, 3);
    QCOMPARE(r.stato, RisultatoPrec::Stato::Calcolato);
    QCOMPARE(inOrdine(RighePrec().testi(r, pattern)), etichette);
    const auto testi = ConclusioniPrec(r, pattern);
    // Both conclusion texts, at index 0 and 1, must carry the same P% figure followed by the CRLF
    // line ending.
    QVERIFY(testi[0].contains(u"P% = ± "_s + p + u"\r\n"_s));
    QVERIFY(testi[1].contains(u"P% = ± "_s + p + u"\r\n"_s));
}

// Nothing is calculated from an empty cell (its row is named) or from data adding up to 0;
// a new document's labels read 0.
void TestPrecCalc::datiNonCalcolabili()
{
    const std::vector<std::optional<double>> vuota{10.1, 10.2, std::nullopt, 10.4};
    RisultatoPrec r = CalcolaPrecisione(vuota, 3);
    QCOMPARE(r.stato, RisultatoPrec::Stato::CellaVuota);
    // The empty cell is the third element (index 2) and is reported as row 3, so rows are counted
    // from 1.
    QCOMPARE(r.riga, 3);
    // Six zeros are all present but sum to 0, which is refused with its own status instead of
    // being calculated.
    r = CalcolaPrecisione(valori({0, 0, 0, 0, 0, 0}), 3);
    QCOMPARE(r.stato, RisultatoPrec::Stato::SommaZero);

    // A default-constructed RisultatoPrec formats as zeros in the pattern, with GdL as a bare "0"
    // and no decimals.
    QCOMPARE(inOrdine(RighePrec().testi(RisultatoPrec(), u"##0.000"_s)),
             (QStringList{u"0.000"_s, u"0.000"_s, u"0.000"_s, u"0"_s, u"0.000"_s, u"0.000"_s,
                          u"0.000"_s, u"0.000"_s, u"0.000"_s}));
}

void TestPrecCalc::conclusioniCaso1()
{
    const auto testi = ConclusioniPrec(
        CalcolaPrecisione(valori({10.1, 10.2, 10.3, 10.4, 10.5, 10.6}), 3), u"##0.000"_s);
    // The full conclusion texts are compared with stored files, index 0 as Italian and index 1 as
    // English, so any wording change needs those files updated.
    QCOMPARE(testi[0], leggiTesto(u"precision/caso1_it.txt"_s));
    QCOMPARE(testi[1], leggiTesto(u"precision/caso1_en.txt"_s));
}

void TestPrecCalc::conclusioniVirgola()
{
    define().SepDecimale = u","_s;
    const RisultatoPrec r = CalcolaPrecisione(valori({10.1, 10.2, 10.3, 10.4, 10.5, 10.6}), 3);
    // The label follows the separator set just above, so "10.350" becomes "10,350".
    QCOMPARE(RighePrec().testi(r, u"##0.000"_s).value(u"Media"_s), u"10,350"_s);
    const auto testi = ConclusioniPrec(r, u"##0.000"_s);
    QVERIFY(testi[0].contains(u"P% = ± 1,897\r\n"_s));
    // The English conclusion ends with the standard deviation in the current separator, and no
    // line ending follows it.
    QVERIFY(testi[1].endsWith(u"equal to: 0,187"_s));
}

// Case 1: 1000 points from m - 4s' by 8s'/1000, s' = 0.187 as shown; the density with s itself.
void TestPrecCalc::curva()
{
    // The same data as the first calculo row, where s shows as 0.187.
    const RisultatoPrec r = CalcolaPrecisione(valori({10.1, 10.2, 10.3, 10.4, 10.5, 10.6}), 3);
    const CurvaPrec c = CurvaPrecisione(r, u"##0.000"_s);
    QVERIFY(c.disponibile);
    QCOMPARE(int(c.punti.size()), 1000);
    // 10.35 − 4 × 0.187 = 9.602 and 10.35 + 4 × 0.187 = 11.098. The bounds use the rounded s,
    // which is why the pattern is passed.
    QVERIFY(vicino(c.xMin, 9.602));
    QVERIFY(vicino(c.xMax, 11.098));
    // This is the peak of a normal density with the unrounded s, 1 / (s√(2π)), about 2.132 for s ≈
    // 0.1871.
    QVERIFY(vicino(c.yMax, 2.1324360686621335));
    QVERIFY(vicino(c.punti.front().x, 9.602));
    QVERIFY(vicino(c.punti.front().y, 0.000720439392084335, 1e-9));
    // The step is 1.496 / 1000, so the thousandth point falls one step short of xMax. The range
    // includes its start and excludes its end.
    QVERIFY(vicino(c.punti.back().x, 11.098 - 1.496 / 1000, 1e-9));
    // Every point must stay inside the reported box, so a chart scaled to xMin..xMax and 0..yMax
    // never clips.
    for (const PuntoCurva &p : c.punti)
        QVERIFY(p.y >= 0 && p.y <= c.yMax && p.x >= c.xMin && p.x <= c.xMax);
}

// No curve where the standard deviation is 0 or shows as 0 (six × 10.1: s = 1.5e-7).
void TestPrecCalc::curvaNonDisponibile_data()
{
    QTest::addColumn<QList<double>>("dati");
    QTest::newRow("three equal") << QList<double>{5, 5, 5};
    // Floating-point sums leave a tiny nonzero s, but it rounds to 0.000 in the pattern, and that
    // alone is enough to withhold the curve.
    QTest::newRow("six 10.1, s shown as 0") << QList<double>{10.1, 10.1, 10.1, 10.1, 10.1, 10.1};
}

void TestPrecCalc::curvaNonDisponibile()
{
    QFETCH(QList<double>, dati);
    const RisultatoPrec r = CalcolaPrecisione(valori(dati), 3);
    // The calculation itself succeeds; only the curve is unavailable.
    QCOMPARE(r.stato, RisultatoPrec::Stato::Calcolato);
    const CurvaPrec c = CurvaPrecisione(r, u"##0.000"_s);
    QVERIFY(!c.disponibile);
    QVERIFY(c.punti.empty());
    QCOMPARE(DevStandardZero(), u"Dev.standard = 0: grafico non disponibile"_s);
}

void TestPrecCalc::testiGrafico()
{
    const QStringList etichette{u" Metodo analitico "_s, u"Analita"_s, u"Campione"_s};
    const QStringList campi{u" HPLC "_s, u"Paracetamolo"_s, QString()};
    // The second argument chooses the language, 0 for Italian and 1 for English. Labels and fields
    // are trimmed, and an empty field still gets its "Label: " line.
    const TestiGrafico it = TestiPerLingua(DescrizioneGraficoPrec(), 0, etichette, campi);
    QCOMPARE(it.titolo, u"Precisione"_s);
    QCOMPARE(it.asseX, u"Curva di precisione"_s);
    // The note lines are joined by CRLF, with no line ending after the last one.
    QCOMPARE(it.nota, u"Metodo analitico: HPLC\r\nAnalita: Paracetamolo\r\nCampione: "_s);
    const TestiGrafico en = TestiPerLingua(DescrizioneGraficoPrec(), 1, etichette, campi);
    QCOMPARE(en.titolo, u"Precision"_s);
    QCOMPARE(en.asseX, u"Precision curve"_s);
    QCOMPARE(en.nota, u"Analytical method: HPLC\r\nAnalyte: Paracetamolo\r\nSample: "_s);
}

// Read and written again, the document is the same byte for byte (a comma and an accented
// letter in the description).
void TestPrecCalc::documentoAndataRitorno()
{
    // The file holds a comma and an accented letter in the description, so the round trip covers
    // both quoting and the text encoding.
    const QByteArray bytes = readAll(dataPath(u"precision/caso1.PRE"_s));
    const LetturaPrec l = LeggiDocumentoPrec(bytes);
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    QCOMPARE(l.documento.intestazione.campione, u"Compresse, lotto 24/117 (più dosi)"_s);
    QCOMPARE(l.documento.nDet, 6);
    // The sixth value, at index 5, is 10.6, matching nDet 6.
    QCOMPARE(l.documento.dati.value(5), std::optional<double>(10.6));
    QCOMPARE(ScriviDocumentoPrec(l.documento, CreaFormatoNumeri(3, 3)), bytes);
}

// An empty cell is written "NIL      " and comes back empty; a 0 stays 0.
void TestPrecCalc::documentoNil()
{
    DocumentoPrec doc;
    doc.nDet = 3;
    doc.dati = {1.5, std::nullopt, 0.0};
    const QByteArray bytes = ScriviDocumentoPrec(doc, u"##0.000"_s);
    // The first data line starts with a space and the others do not. An empty cell is written
    // "NIL" padded to the width of a formatted value, while 0.0 is written as "0.000".
    QVERIFY(bytes.endsWith(" 1,1.500" + CrLf + "2,NIL      " + CrLf + "3,0.000" + CrLf));
    const LetturaPrec l = LeggiDocumentoPrec(bytes);
    QVERIFY(l.esito.riuscito());
    // The read-back keeps the empty cell as nullopt and the zero as 0, so NIL and 0 are not
    // confused.
    QCOMPARE(l.documento.dati, doc.dati);
}

void TestPrecCalc::documentoVecchio()
{
    // The older layout still yields the pattern widths, the description and the values, with its
    // empty cell read as nullopt.
    const LetturaPrec l = LeggiDocumentoPrec(readAll(dataPath(u"precision/legacy.PRE"_s)));
    QVERIFY2(l.esito.riuscito(), qPrintable(l.esito.errore));
    const DocumentoPrec &d = l.documento;
    QCOMPARE(d.interi, 3);
    QCOMPARE(d.decimali, 3);
    QCOMPARE(d.intestazione.metodo, u"Metodo vecchio"_s);
    QCOMPARE(d.intestazione.campione, u"Campione"_s);
    QCOMPARE(d.nDet, 4);
    QCOMPARE(d.dati, (QList<std::optional<double>>{98.2, 99.5, std::nullopt, 100.4}));
}

// Refused documents: the reason names the line; nothing of the document is returned.
void TestPrecCalc::documentoErrato_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("errore");
    const QByteArray head = "Quorin for Windows\r\n3\r\n3\r\n2\r\nM\r\nA\r\n\r\nC\r\n\r\n";
    const QByteArray dati = " 1,1\r\n2,2\r\n3,3\r\n";
    QTest::newRow("n below 3") << head + "2\r\n" + dati
        << u"il numero delle determinazioni alla riga 10 è 2: deve essere compreso tra 3 e 99"_s;
    QTest::newRow("n above 99") << head + "100\r\n" + dati
        << u"il numero delle determinazioni alla riga 10 è 100: deve essere compreso tra 3 e 99"_s;
    QTest::newRow("n not a number") << head + "sei\r\n" + dati
        << u"il numero delle determinazioni alla riga 10 (\"sei\") non è un numero intero"_s;
    QTest::newRow("fewer data lines") << head + "4\r\n" + dati
        << u"il documento è incompleto: termina prima della riga 14"_s;
    QTest::newRow("negative value") << head + "3\r\n 1,1\r\n2,-2\r\n3,3\r\n"
        << u"il risultato 2 alla riga 12 del file (\"-2\") non è un numero valido"_s;
    QTest::newRow("letters") << head + "3\r\n 1,1\r\n2,2\r\n3,x\r\n"
        << u"il risultato 3 alla riga 13 del file (\"x\") non è un numero valido"_s;
    QTest::newRow("no value") << head + "3\r\n 1,1\r\n2\r\n3,3\r\n"
        << u"la riga 12 del file ha 1 campi invece di 2"_s;
    QTest::newRow("decimals not whole") << QByteArray("Quorin for Windows\r\n3\r\n2.5\r\n2\r\n")
        << u"la riga 3 (\"2.5\") non contiene un numero intero"_s;
    QTest::newRow("fields line not whole") << QByteArray("Quorin for Windows\r\n3\r\n3\r\ndue\r\n")
        << u"la riga 4 (\"due\") non contiene un numero intero"_s;
    QTest::newRow("not a document") << QByteArray("Hello\r\n")
        << u"il file non è un documento Precisione"_s;
    QTest::newRow("empty") << QByteArray() << u"il documento è vuoto"_s;
    QTest::newRow("ends in the description") << QByteArray(head.left(30))
        << u"il documento è incompleto: termina prima della riga 6"_s;
}

void TestPrecCalc::documentoErrato()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, errore);
    const LetturaPrec l = LeggiDocumentoPrec(bytes);
    QCOMPARE(l.esito.errore, errore);
    // A refused read returns no values and leaves nDet at 6, the value the test expects from an
    // untouched document.
    QVERIFY(l.documento.dati.isEmpty());
    QCOMPARE(l.documento.nDet, 6);
}

// The Prec record in its stored order and one COLA per grid row, as shown.
void TestPrecCalc::staging()
{
    const Intestazione intestazione{u"Metodo"_s, u"Analita"_s, u"Campione"_s, u"ignorata"_s};
    // The labels are computed exactly as the window shows them and staged as strings.
    const TestiRisultati testi = RighePrec().testi(
        CalcolaPrecisione(valori({10.1, 10.2, 10.3, 10.4, 10.5, 10.6}), 3), u"##0.000"_s);
    // The third cell is empty, which checks that a missing value still gets its own row.
    const QList<CampiStaging> righe = RigheColonna(
        {u"10.100"_s, u"10.200"_s, QString(), u"10.400"_s, u"10.500"_s, u"10.600"_s}, u"COLA"_s);
    for (int lingua : {0, 1, 2}) {
        // Language 2 has no conclusion at all, which checks that an empty conclusion is still
        // staged as an empty field.
        const QString conclusione = lingua == 0 ? u"italiano"_s : lingua == 1 ? u"english"_s : QString();
        const ReportStaging s = StagingRisultati(DescrizionePrec(), intestazione,
                                                 {{u"NDET"_s, ValoreConteggio(u"6"_s)}}, testi,
                                                 conclusione, righe);
        QCOMPARE(s.TabellaRisultati, u"Prec"_s);
        QCOMPARE(s.TabellaDati, u"PrecTabella"_s);
        QHash<QString, QString> campi;
        QStringList ordine;
        for (const auto &[campo, valore] : s.Risultati) {
            campi.insert(campo, valore.toString());
            ordine << campo;
        }
        // There are 14 fields in all. Only the first four positions are fixed; the rest are
        // checked by value alone.
        QCOMPARE(ordine.size(), 14);
        QCOMPARE(ordine.mid(0, 4), (QStringList{u"METODO"_s, u"ANALITA"_s, u"CAMPIONE"_s, u"NDET"_s}));
        const QHash<QString, QString> attesi{
            {u"NDET"_s, u"6"_s}, {u"MEDIA"_s, u"10.350"_s}, {u"LIMCONFINF"_s, u"10.154"_s},
            {u"LIMCONFSUP"_s, u"10.546"_s}, {u"INTERVALLOCONF"_s, u"0.392"_s},
            {u"STDEV"_s, u"0.187"_s}, {u"CV"_s, u"1.808"_s}, {u"GDL"_s, u"5"_s},
            {u"T"_s, u"2.571"_s}, {u"P"_s, u"0.050"_s}, {u"METODO"_s, u"Metodo"_s},
            {u"CONCLUSIONI"_s, lingua == 0 ? u"italiano"_s : lingua == 1 ? u"english"_s : u""_s}};
        for (auto it = attesi.cbegin(); it != attesi.cend(); ++it)
            QCOMPARE(campi.value(it.key()), it.value());
        // No UM field is staged, whatever the header's fourth value is.
        QVERIFY(!campi.contains(u"UM"_s));
        QCOMPARE(s.Righe.size(), 6);
        QCOMPARE(s.Righe.at(2), (CampiStaging{{u"COLA"_s, u""_s}}));
        QCOMPARE(s.Righe.at(5), (CampiStaging{{u"COLA"_s, u"10.600"_s}}));
    }
    // The threshold changes between 15 and 16 determinations.
    QVERIFY(!SogliaPrec(u"15"_s));
    QVERIFY(SogliaPrec(u"16"_s));
}

QTEST_MAIN(TestPrecCalc)
#include "tst_preccalc.moc"
