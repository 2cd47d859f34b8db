/*
 * Exercises the shared pieces the test windows are built from. An analysis-of-variance sheet is
 * built from a description and then written into, zeroed and widened. The line reader and the
 * document readers are given good and bad input, and the test checks the error text they return.
 * One results table drives result labels, staged fields and report rows. A contrast ratio is
 * checked against known values. Each slot builds its subject fresh, so no state passes between
 * slots; data-driven slots take one row at a time from their _data function.
 */
#include "platform/chart/Contrast.h"
#include "validation/calibration/TaraDocument.h"
#include "validation/common/DocumentText.h"
#include "validation/common/EtichetteRisultato.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/common/ReportRisultati.h"
#include "validation/limits/LimiDocument.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// An analysis-of-variance sheet "SprLinearita" with the given sources of variation.
FoglioRisultati descrizioneFoglio(const QStringList &righe)
{
    // Each caption becomes a source of variation with its other fields left empty, so the sheet
    // gets one heading row plus one row per caption.
    QList<SorgenteVariazione> sorgenti;
    for (const QString &riga : righe)
        sorgenti.append({riga, {}, {}});
    return FoglioVarianzaRisultati(u"SprLinearita"_s, {}, sorgenti, {});
}

} // namespace

// The pieces the test windows build on.
class TestKit : public QObject
{
    Q_OBJECT
private slots:
    void foglioVarianza_data();
    void foglioVarianza();
    void foglioVarianzaColonne();
    void righeLette_data();
    void righeLette();
    void fileNonLeggibili_data();
    void fileNonLeggibili();
    void righeRisultato();
    void contrasto_data();
    void contrasto();
};

using Lettore = std::function<EsitoFile(const QString &)>;
// Registering the std::function type lets it serve as a QTest column, which addColumn<Lettore> and
// QFETCH both require.
Q_DECLARE_METATYPE(Lettore)

void TestKit::foglioVarianza_data()
{
    QTest::addColumn<QStringList>("righe");
    // Points are (column, row) in the sheet's 1-based cells. For "series" the rows are 2 to 4. On
    // row 3 the F and Ft columns (5 and 6) are grey. On the last row, 4, the Varianza, F and Ft
    // columns (4 to 6) are grey.
    QTest::addColumn<QList<QPoint>>("grigie");
    QTest::newRow("series") << QStringList{u"Tratt. (tra le serie)"_s, u"Errore (in ogni serie)"_s, u"Totali"_s}
                            << QList<QPoint>{{5, 3}, {6, 3}, {4, 4}, {5, 4}, {6, 4}};
    QTest::newRow("calibration") << QStringList{u"Regressione"_s, u"Curvatura"_s, u"Errore"_s, u"Totali"_s}
                                 << QList<QPoint>{{5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}};
}

// Headings and captions as given; the grey cells take no text and read as empty in the button
// colour; every other value cell holds "0" after azzera and the text it is given.
void TestKit::foglioVarianza()
{
    QFETCH(QStringList, righe);
    QFETCH(QList<QPoint>, grigie);
    QWidget parent;
    auto *foglio = new FoglioVarianza(descrizioneFoglio(righe), &parent);
    // The sheet's object name is the name given in its description, and the parent owns the sheet.
    QCOMPARE(parent.findChild<SpreadGrid *>(u"SprLinearita"_s), foglio);
    QCOMPARE(foglio->MaxCols(), 6);
    QCOMPARE(foglio->MaxRows(), righe.size() + 1);
    QVERIFY(foglio->isReadOnly());
    const QStringList titoli{u"Variazione"_s, u"Devianza"_s, u"GdL"_s, u"Varianza"_s, u"F"_s, u"Ft"_s};
    for (int c = 1; c <= 6; ++c)
        QCOMPARE(foglio->cellText(c, 1), titoli.at(c - 1));
    for (int r = 2; r <= foglio->MaxRows(); ++r)
        QCOMPARE(foglio->cellText(1, r), righe.at(r - 2));

    // Zeroing first, so each impostaCella below writes over a known "0".
    foglio->azzera();
    const QColor faccia = foglio->palette().color(QPalette::Button);
    for (int r = 2; r <= foglio->MaxRows(); ++r) {
        for (int c = 2; c <= 6; ++c) {
            foglio->impostaCella(c, r, u"%1,%2"_s.arg(c).arg(r));
            const bool grigia = grigie.contains(QPoint(c, r));
            // A grey cell refuses the text and is not a value cell, while every other cell takes
            // the text as given.
            QCOMPARE(foglio->cellaValore(c, r), !grigia);
            QCOMPARE(foglio->cellText(c, r), grigia ? QString() : u"%1,%2"_s.arg(c).arg(r));
            if (grigia) {
                // item() is 0-based while the sheet's cells are 1-based. The grey look is a
                // foreground equal to the background, so any text would not show.
                QCOMPARE(foglio->item(r - 1, c - 1)->background().color(), faccia);
                QCOMPARE(foglio->item(r - 1, c - 1)->foreground().color(), faccia);
            }
        }
    }
    // A second zeroing after the writes puts "0" back, checked on the first value cell and on one
    // in the last row.
    foglio->azzera();
    QCOMPARE(foglio->cellText(2, 2), u"0"_s);
    QCOMPARE(foglio->cellText(3, foglio->MaxRows()), u"0"_s);
    // Headings and captions are not value cells.
    foglio->impostaCella(1, 2, u"x"_s);
    QCOMPARE(foglio->cellText(1, 2), righe.at(0));
}

// Numbers right-aligned, the Ft column's "5.14 (S)" too; a verdict centred with blanks centred;
// a value wider than its column widens it and the sheet, also a sheet of fixed width.
void TestKit::foglioVarianzaColonne()
{
    QWidget parent;
    auto *foglio = new FoglioVarianza(descrizioneFoglio({u"Tra livelli"_s, u"Errore"_s, u"Totali"_s}),
                                      &parent);
    // Only the horizontal part is compared, because textAlignment can carry vertical flags as
    // well.
    const auto allineamento = [foglio](int col, int row) {
        return Qt::Alignment(foglio->item(row - 1, col - 1)->textAlignment()) & Qt::AlignHorizontal_Mask;
    };
    foglio->impostaCella(2, 2, u"0.780"_s);
    foglio->impostaCella(5, 2, u"39.000"_s);
    foglio->impostaCella(6, 2, u"5.14 (S)"_s);
    QCOMPARE(allineamento(2, 2), Qt::AlignRight);
    QCOMPARE(allineamento(5, 2), Qt::AlignRight);
    QCOMPARE(allineamento(6, 2), Qt::AlignRight);
    // A blank-padded verdict centres the cell. Writing a number again returns it to right
    // alignment, so alignment follows each new text.
    foglio->impostaCella(5, 2, u"      NS      "_s);
    QCOMPARE(allineamento(5, 2), Qt::AlignHCenter);
    foglio->impostaCella(5, 2, u"39.000"_s);
    QCOMPARE(allineamento(5, 2), Qt::AlignRight);

    // Pinning the maximum width to the minimum makes a fixed-width sheet, so the test shows a wide
    // value still grows it.
    foglio->setMaximumWidth(foglio->minimumWidth());
    const int prima = foglio->columnWidth(2);
    const QString grande = u"12345678901"_s;
    foglio->impostaCella(3, 3, grande);
    // columnWidth is 0-based: index 2 is the third column, the one written at (3, 3). After
    // widening, the eleven digits fit.
    QVERIFY(foglio->fontMetrics().horizontalAdvance(grande) < foglio->columnWidth(2));
    QVERIFY(foglio->columnWidth(2) > prima);
    // The expected width is the frame on both sides plus all six columns. Both the minimum and the
    // maximum must follow it.
    int larghezza = 2 * foglio->frameWidth();
    for (int c = 0; c < 6; ++c)
        larghezza += foglio->columnWidth(c);
    QCOMPARE(foglio->minimumWidth(), larghezza);
    QCOMPARE(foglio->maximumWidth(), larghezza);
}

// The line reader on a small document: a count, a data line of three fields, its cells.
void TestKit::righeLette_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("nil");
    QTest::addColumn<QString>("errore");   // empty: read
    // A count line of 4, then a data line of three fields whose third field each row fills in.
    const QString riga = u"4\r\n 1,10.5,%1\r\n"_s;
    QTest::newRow("number") << riga.arg(u"2.25"_s) << false << QString();
    QTest::newRow("NIL read as an empty cell") << riga.arg(u"NIL      "_s) << true << QString();
    QTest::newRow("NIL where it is not allowed")
        << riga.arg(u"NIL"_s) << false << u"il valore 2 alla riga 2 del file (\"NIL\") non è un numero valido"_s;
    // A decimal comma splits "2,25" in two, so the line has four fields and the field count is
    // what fails.
    QTest::newRow("decimal comma") << u"4\r\n 1,10.5,2,25\r\n"_s << false
                                   << u"la riga 2 del file ha 4 campi invece di 3"_s;
    QTest::newRow("negative") << riga.arg(u"-1"_s) << false << u"(\"-1\")"_s;
    QTest::newRow("count out of range") << u"100\r\n"_s << false
                                        << u"il numero dei valori alla riga 1 è 100: deve essere compreso tra 3 e 99"_s;
    // 2147483648 is one past the largest 32-bit int, so it is refused as not an integer rather
    // than as out of range.
    QTest::newRow("count 2147483648") << u"2147483648\r\n"_s << false
                                      << u"il numero dei valori alla riga 1 (\"2147483648\") non è un numero intero"_s;
    // A trailing "_" after the count still reads as 4.
    QTest::newRow("count with a prompt character") << u"4_\r\n 1,1,2\r\n"_s << false << QString();
    QTest::newRow("ends early") << u"4\r\n"_s << false << u"termina prima della riga 2"_s;
}

void TestKit::righeLette()
{
    QFETCH(QString, testo);
    QFETCH(bool, nil);
    QFETCH(QString, errore);
    RigheLette righe(RigheDocumento(testo.toUtf8()));
    const auto leggi = [&]() -> EsitoFile {
        // leggi reads like a document reader. The count must lie between 3 and 99 and, for this
        // document, be 4. The next line must have exactly three fields, and fields 1 and 2 are
        // read as cells. Rows are counted from 1, so the count is row 1 and the data row 2.
        int n = 0;
        if (EsitoFile e = righe.conteggio(u"il numero dei valori"_s, 3, 99, n); !e.riuscito())
            return e;
        if (n != 4)
            return {u"count %1"_s.arg(n)};
        QStringList campi;
        if (EsitoFile e = righe.campi(3, campi); !e.riuscito())
            return e;
        for (int i = 1; i < 3; ++i) {
            std::optional<double> v;
            // NIL is accepted only when the row allows it. In the allowed row a blank-padded NIL
            // is read as an empty cell.
            if (EsitoFile e = righe.cella(campi.at(i), u"il valore %1"_s.arg(i), {.nil = nil}, v); !e.riuscito())
                return e;
        }
        return {};
    };
    const EsitoFile esito = leggi();
    // An empty expected error means the read must succeed. Otherwise the message only has to
    // contain the given fragment.
    if (errore.isEmpty())
        QVERIFY2(esito.riuscito(), qPrintable(esito.errore));
    else
        QVERIFY2(esito.errore.contains(errore), qPrintable(esito.errore));
}

// Only a regular file of a document's size is read: a named pipe or a device would keep the
// window waiting, a huge file would fill the memory. Every reader starts the same way.
void TestKit::fileNonLeggibili_data()
{
    QTest::addColumn<Lettore>("lettore");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("errore");
    // The directory is static so that the pipe and the large file outlive this _data function
    // until the rows run. A local QTemporaryDir would delete them on return.
    static QTemporaryDir dir;
    const QString pipe = dir.filePath(u"documento.TAR"_s);
    ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
    const QString grande = dir.filePath(u"grande.LIM"_s);
    QFile f(grande);
    f.open(QIODevice::WriteOnly);
    // One byte over MaxDimensioneDocumento, so the file is just too large.
    f.resize(MaxDimensioneDocumento + 1);
    f.close();
    const Lettore tara = [](const QString &file) { return ReadTaraDocument(file).esito; };
    const Lettore limi = [](const QString &file) { return ReadLimiDocument(file).esito; };
    // The same five cases run for both readers. nome is a C string so that addRow's %s can take
    // it.
    for (const auto &[nome, lettore] : {std::pair{"calibration", tara}, std::pair{"limits", limi}}) {
        QTest::addRow("%s: named pipe", nome) << lettore << pipe << u"pipe o un dispositivo"_s;
        QTest::addRow("%s: device", nome) << lettore << u"/dev/zero"_s << u"pipe o un dispositivo"_s;
        QTest::addRow("%s: folder", nome) << lettore << dir.path() << u"cartella"_s;
        QTest::addRow("%s: too large", nome) << lettore << grande << u"troppo grande"_s;
        QTest::addRow("%s: missing", nome) << lettore << dir.filePath(u"nessuno.TAR"_s) << u"non esiste"_s;
    }
}

void TestKit::fileNonLeggibili()
{
    QFETCH(Lettore, lettore);
    QFETCH(QString, file);
    QFETCH(QString, errore);
    const EsitoFile esito = lettore(file);
    QVERIFY2(esito.errore.contains(errore), qPrintable(esito.errore));
}

// One table names each result once: the labels, the staged fields and the report's rows.
void TestKit::righeRisultato()
{
    const TabellaRisultati righe = {
        {u"Media"_s, u"Label4"_s, u"Media"_s, {}, u"MEDIA"_s, {u"LblMedia"_s, u"Media"_s, u"Mean"_s}},
        {u"StDev"_s, u"Label1"_s, u"Dev. standard"_s, u"s ="_s, u"STDEV"_s,
         {u"LblStDev"_s, u"Deviazione standard"_s, u"Standard deviation"_s}},
    };
    QWidget frame;
    // The labels are created into the given frame and layout, and the returned map finds each
    // value label by result name.
    auto *layout = new QGridLayout(&frame);
    const EtichetteRisultato etichette = CreaRigheRisultato(&frame, layout, righe);
    QCOMPARE(etichette.size(), 2);
    QCOMPARE(frame.findChild<QLabel *>(u"Label1"_s)->text(), u"Dev. standard"_s);
    // The symbol label is named "Simbolo" followed by the result name.
    QCOMPARE(frame.findChild<QLabel *>(u"SimboloStDev"_s)->text(), u"s ="_s);
    QCOMPARE(frame.findChild<QLabel *>(u"StDev"_s), etichette.value(u"StDev"_s));
    // A value label starts at "0" before any result is set.
    QCOMPARE(etichette.value(u"Media"_s)->text(), u"0"_s);

    const TestiRisultati testi{{u"Media"_s, u"10,350"_s}, {u"StDev"_s, u"0,187"_s}};
    // Staged fields come out in table order, each pairing the staging field with the result's
    // text.
    const CampiStaging campi = CampiRisultati(righe, testi);
    QCOMPARE(campi.size(), 2);
    QCOMPARE(campi.at(0).first, u"MEDIA"_s);
    QCOMPARE(campi.at(1).second.toString(), u"0,187"_s);
    // With no texts given, the staged value is still a non-null string.
    QVERIFY(!CampiRisultati(righe, {}).at(0).second.toString().isNull());
    // Report rows and report texts also keep table order: index 1 is StDev, index 0 is Media.
    QCOMPARE(RigheReport(righe).at(1).field, u"STDEV"_s);
    QCOMPARE(TestiReport(righe).at(0).english, u"Mean"_s);
    QCOMPARE(NomiRighe(righe), (QStringList{u"Media"_s, u"StDev"_s}));
}

void TestKit::contrasto_data()
{
    QTest::addColumn<QColor>("colore");
    QTest::addColumn<double>("controBianco");
    // WCAG ratios against white, to two decimals: the usual published ones, and two greys on
    // either side of 3:1 worked out by hand.
    QTest::newRow("white") << QColor(Qt::white) << 1.0;
    QTest::newRow("black") << QColor(Qt::black) << 21.0;
    QTest::newRow("red") << QColor(255, 0, 0) << 4.00;
    QTest::newRow("blue") << QColor(0, 0, 255) << 8.59;
    QTest::newRow("green 008000") << QColor(0, 128, 0) << 5.14;
    QTest::newRow("yellow") << QColor(255, 255, 0) << 1.07;
    QTest::newRow("grey 777777") << QColor(0x77, 0x77, 0x77) << 4.48;
    QTest::newRow("grey 767676") << QColor(0x76, 0x76, 0x76) << 4.54;
    QTest::newRow("grey 949494") << QColor(0x94, 0x94, 0x94) << 3.03;
    QTest::newRow("grey 969696") << QColor(0x96, 0x96, 0x96) << 2.96;
}

// The contrast ratio against white, either way round, to the published two decimals.
void TestKit::contrasto()
{
    QFETCH(QColor, colore);
    QFETCH(double, controBianco);
    // Rounding to two decimals before comparing, so 4.478 and 4.4801 both match 4.48.
    QCOMPARE(std::round(contrastRatio(colore, Qt::white) * 100) / 100, controBianco);
    QCOMPARE(contrastRatio(Qt::white, colore), contrastRatio(colore, Qt::white));
    QCOMPARE(contrastRatio(colore, colore), 1.0);
    // The threshold must agree with 3.0 on the rounded ratio. Grey 949494 at 3.03 passes and grey
    // 969696 at 2.96 fails.
    QCOMPARE(contrastRatio(colore, Qt::white) >= MinimumGraphicContrast, controBianco >= 3.0);
}

QTEST_MAIN(TestKit)
#include "tst_kit.moc"
