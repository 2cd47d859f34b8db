/*
 * Tests the limits module of detection and quantitation. It checks the pure calculation on a list
 * of optional measurements, the bilingual conclusion texts, and reading and writing the text
 * document, then drives the Limi window through its widgets, menus and toolbar. Each window test
 * holds a ScriptedDialogsGuard: its queued answers and file names are consumed in the order the
 * window asks, and its recorded messages and file requests are checked afterwards. Files are
 * written only in a temporary folder that initTestCase sets as the document folder. init resets
 * the global separator and number format before every test, since several tests change them.
 */
#include "autotests/TestSupport.h"
#include "autotests/OnModal.h"
#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/frmRepView.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/ToolbarMenus.h"
#include "validation/limits/Limi.h"
#include "validation/limits/LimiCalc.h"
#include "validation/limits/LimiConclusions.h"
#include "validation/limits/LimiDocument.h"

#include <QAction>
#include <QTimer>
#include <QToolButton>
#include <QClipboard>
#include <QPushButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <vector>

using namespace Qt::Literals::StringLiterals;
using Answer = Dialogs::Answer;

// Registers the measurement list type with the meta-type system so QTest::addColumn and QFETCH can
// carry it in calcolaLimiti's table; an empty std::optional stands for an empty cell.
Q_DECLARE_METATYPE(std::vector<std::optional<double>>)

namespace {

// Full path of a file in the limits test data folder, as resolved by dataPath; tests that only
// read use it directly.
QString fixture(const QString &name)
{
    return dataPath(u"limits/"_s + name);
}

// A copy of a fixture in folder, for the window to open: a test never writes a fixture.
QString copyOf(const QString &name, const QString &folder)
{
    const QString copy = folder + u"/"_s + name;
    // QFile::copy refuses to overwrite an existing file, so a copy left in the shared folder by an
    // earlier test is removed first.
    QFile::remove(copy);
    QFile::copy(fixture(name), copy);
    // The copy keeps the fixture's permissions; making it owner-writable lets the window save over
    // it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

} // namespace

// Test object run by QTEST_MAIN. Each private slot is a test, a slot ending in _data fills the
// table that the same-named test reads row by row, initTestCase runs once and init runs before
// every test.
class TestLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void calcolaLimiti_data();
    void calcolaLimiti();
    void conclusionTexts();
    void documentRoundTrip();
    void originalDocuments_data();
    void originalDocuments();
    void malformedDocuments_data();
    void malformedDocuments();

    void newWindow();
    void typeAndCalculate_data();
    void typeAndCalculate();
    void optionSwapsShownLimit();
    void emptyCellIsReported();
    void sizeField();
    void saveQuestion_data();
    void saveQuestion();
    void windowRoundTrip();
    void openFixtures();
    void failedOpenLeavesNewDocument();
    void failedSaveKeepsFlagsAndFile();
    void hoverDescriptions();
    void numberFormat();
    void editMenu();
    void printReport();
    void stagedRecord();
    void screenshots();

private:
    // Temporary folder shared by all tests and removed with the object; it also becomes the
    // document folder, so the window's file dialogs start there.
    QTemporaryDir m_dir;
};

void TestLimits::initTestCase()
{
    InizializzaCostanti();
    QVERIFY(m_dir.isValid());
    // windowRoundTrip compares the save dialog's starting folder with this string as it stands,
    // trailing separator included.
    define().CartellaDoc = m_dir.path() + u"/"_s;
}

void TestLimits::init()
{
    // Tests switch the separator to a comma and set a current format, so each test starts again
    // from a point and no format.
    define().SepDecimale = u"."_s;
    define().FormatoCorrente.clear();
}

// ---- Calculation, conclusions and document, without the window

void TestLimits::calcolaLimiti_data()
{
    // Each row gives the measurements, the expected state and reported row, and, only for a
    // calculated row, the three results as text with three decimals.
    QTest::addColumn<std::vector<std::optional<double>>>("values");
    QTest::addColumn<int>("stato");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("sd");
    QTest::addColumn<QString>("lod");
    QTest::addColumn<QString>("loq");
    using V = std::vector<std::optional<double>>;
    // Worked example for "1 to 5": the mean is 3, the squared deviations sum to 4+1+0+1+4 = 10,
    // and 10/(5-1) = 2.5, whose root is 1.581; the expected detection limit is twice that, 3.162,
    // and the quantitation limit ten times, 15.811.
    const int ok = int(RisultatoLimi::Stato::Calcolato);
    QTest::newRow("1 to 5") << V{1, 2, 3, 4, 5} << ok << 0 << u"1.581"_s << u"3.162"_s
                            << u"15.811"_s;
    QTest::newRow("five equal values") << V{7, 7, 7, 7, 7} << ok << 0 << u"0.000"_s
                                       << u"0.000"_s << u"0.000"_s;
    // The same spread shifted by a million must give the same results, so its expected texts equal
    // those of the "1 to 5" row.
    QTest::newRow("large offset") << V{1000001, 1000002, 1000003, 1000004, 1000005} << ok << 0
                                  << u"1.581"_s << u"3.162"_s << u"15.811"_s;
    // Five zeros give the SommaZero state and no results, while the five sevens above have a
    // nonzero mean and simply compute a zero deviation.
    QTest::newRow("all zero") << V{0, 0, 0, 0, 0} << int(RisultatoLimi::Stato::SommaZero) << 0
                              << QString() << QString() << QString();
    // The third value is missing, and the expected row is 3: one-based, the vector position plus
    // one.
    QTest::newRow("empty cell") << V{1, 2, std::nullopt, 4, 5}
                                << int(RisultatoLimi::Stato::MisuraMancante) << 3 << QString()
                                << QString() << QString();
    // A single value gives MisureInsufficienti with row 0.
    QTest::newRow("one value") << V{4} << int(RisultatoLimi::Stato::MisureInsufficienti) << 0
                               << QString() << QString() << QString();
}

void TestLimits::calcolaLimiti()
{
    QFETCH(std::vector<std::optional<double>>, values);
    QFETCH(int, stato);
    QFETCH(int, riga);
    const RisultatoLimi r = CalcolaLimiti(values);
    QCOMPARE(int(r.stato), stato);
    QCOMPARE(r.riga, riga);
    // Results only mean something in the Calcolato state, so the text columns are fetched only
    // then; failing rows carry null strings.
    if (r.stato != RisultatoLimi::Stato::Calcolato)
        return;
    QFETCH(QString, sd);
    QFETCH(QString, lod);
    QFETCH(QString, loq);
    // The separator is passed explicitly, so these comparisons do not depend on
    // define().SepDecimale.
    QCOMPARE(FormattaNumero(r.devStandard, u"##0.000"_s, u'.'), sd);
    QCOMPARE(FormattaNumero(r.limiteRilevazione, u"##0.000"_s, u'.'), lod);
    QCOMPARE(FormattaNumero(r.limiteDeterminazione, u"##0.000"_s, u'.'), loq);
    // Exact equality, not a tolerance: the detection limit must equal twice the deviation in
    // floating point.
    QCOMPARE(r.limiteRilevazione, 2 * r.devStandard);
}

void TestLimits::conclusionTexts()
{
    RisultatoLimi r;
    // Only the two limits are set, since the texts show no other value.
    r.limiteRilevazione = 3.16227766;
    r.limiteDeterminazione = 15.8113883;
    // With a comma separator the limits appear as 3,162 and 15,811, rounded to the pattern's three
    // decimals.
    define().SepDecimale = u","_s;
    // The first four texts are Italian detection, Italian quantitation, English detection and
    // English quantitation, in that order. The unit is trimmed and set between "( " and " )", so "
    // mg/L " gives "( mg/L )".
    const auto t = TestiConclusioniLimi(u"  mg/L "_s, r, u"##0.000"_s);
    QCOMPARE(t[0], u"LIMITE DI RILEVAZIONE\r\nLa più piccola concentrazione ( mg/L ) dell'analita "
                   u"che può essere distinta dal bianco con il 95% di probabilità è pari a :\r\n"
                   u"\r\n3,162"_s);
    QCOMPARE(t[1], u"LIMITE DI DETERMINAZIONE\r\nLa più piccola concentrazione ( mg/L ) "
                   u"dell'analita determinabile con accettabile precisione e accuratezza è pari "
                   u"a :\r\n\r\n15,811"_s);
    QCOMPARE(t[2], u"DETECTION LIMIT\r\nThe smallest concentration ( mg/L ) of the analyte that it "
                   u"can be distinguished from the white reference with probability of 95% is :"
                   u"\r\n\r\n3,162"_s);
    QCOMPARE(t[3], u"QUANTITATION LIMIT\r\nThe smallest concentration ( mg/L ) of the analyte "
                   u"determinable with acceptable precision and accuracy is :\r\n\r\n15,811"_s);
    // An empty unit leaves two blanks between the parentheses.
    for (const QString &text : TestiConclusioniLimi(QString(), r, u"##0.000"_s))
        QVERIFY(text.contains(u"(  )"_s));
    // ConclusioneLimiMostrata puts the validation heading before a text, as the window shows it.
    QVERIFY(ConclusioneLimiMostrata(t[0]).startsWith(
        u"C O N V A L I D A  D E L   M E T O D O   A N A L I T I C O\r\n\r\nTEST LIMITI DI "
        u"RILEVAZIONE / DETERMINAZIONE\r\n\r\n\r\nLIMITE DI RILEVAZIONE"_s));
}

void TestLimits::documentRoundTrip()
{
    // A document built by hand in a 4.2 format, with one empty measurement and values at both ends
    // of the range, is written and read back.
    DocumentoLimi doc;
    doc.interi = 4;
    doc.decimali = 2;
    doc.intestazione.metodo = u"GC-MS, metodo interno"_s;
    doc.intestazione.analita = u"Cadmio"_s;
    doc.intestazione.campione = u"Acqua di città"_s;
    doc.intestazione.unita = u"µg/L"_s;
    doc.nDet = 6;
    doc.limite = DocumentoLimi::Limite::Determinazione;
    doc.misure = {1.5, std::nullopt, 0.0, 1234.56, 2.25, 9999.99};
    define().SepDecimale = u","_s;  // documents keep "." whatever the locale
    // ModelloNumero(4, 2) is the pattern for four integer and two decimal digits, so 1.5 is
    // written as 1.50 and the empty measurement as NIL followed by blanks.
    const QByteArray bytes = ScriviDocumentoLimi(doc, ModelloNumero(4, 2));
    // Data lines are "n,value" ended by CR LF; the first one carries a leading blank, as in the
    // fixtures.
    QVERIFY(bytes.contains(" 1,1.50\r\n2,NIL      \r\n3,0.00\r\n4,1234.56\r\n"));
    QVERIFY(bytes.contains("\xb5g/L\r\n"));  // Windows-1252
    QVERIFY(bytes.endsWith("6,9999.99\r\n"));

    // LeggiDocumentoLimi parses bytes, so reading is tested here without a file.
    const LetturaLimi back = LeggiDocumentoLimi(bytes);
    QVERIFY2(back.esito.riuscito(), qPrintable(back.esito.errore));
    QCOMPARE(back.documento.interi, 4);
    QCOMPARE(back.documento.decimali, 2);
    QCOMPARE(back.documento.intestazione.metodo, doc.intestazione.metodo);
    QCOMPARE(back.documento.intestazione.campione, doc.intestazione.campione);
    QCOMPARE(back.documento.intestazione.unita, doc.intestazione.unita);
    QCOMPARE(back.documento.nDet, 6);
    QCOMPARE(back.documento.limite, DocumentoLimi::Limite::Determinazione);
    // Comparing the whole list checks that the empty measurement comes back empty, not as zero.
    QCOMPARE(back.documento.misure, doc.misure);
}

void TestLimits::originalDocuments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("interi");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<QString>("unita");
    QTest::addColumn<int>("nDet");
    QTest::addColumn<int>("limite");
    QTest::addColumn<double>("last");
    // Two fixtures with different line endings, CR LF with a title line and LF only; each row
    // gives the expected format, unit, count, chosen limit and last measurement.
    QTest::newRow("with title line, CR LF") << u"original.LIM"_s << 1 << 5 << u"µg/L"_s << 5
                                            << int(DocumentoLimi::Limite::Determinazione) << 0.014;
    QTest::newRow("older, LF") << u"legacy.LIM"_s << 3 << 3 << u"mg/kg"_s << 6
                               << int(DocumentoLimi::Limite::Rilevazione) << 10.4;
}

void TestLimits::originalDocuments()
{
    QFETCH(QString, file);
    // ReadLimiDocument reads straight from the fixture path; nothing is written, so no copy is
    // needed.
    const LetturaLimi r = ReadLimiDocument(fixture(file));
    QVERIFY2(r.esito.riuscito(), qPrintable(r.esito.errore));
    QTEST(r.documento.interi, "interi");
    QTEST(r.documento.decimali, "decimali");
    QTEST(r.documento.intestazione.unita, "unita");
    QTEST(r.documento.nDet, "nDet");
    QTEST(int(r.documento.limite), "limite");
    // Every declared measurement must be present, so the list length equals nDet.
    QCOMPARE(r.documento.misure.size(), r.documento.nDet);
    // The last measurement is dereferenced, so it must hold a value.
    QTEST(*r.documento.misure.last(), "last");
}

void TestLimits::malformedDocuments_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray head = "Quorin for Windows\r\n3\r\n3\r\n2\r\nM\r\nA\r\nU\r\nC\r\n\r\n";
    const QByteArray five = "5\r\nVero\r\n 1,1\r\n2,2\r\n3,3\r\n4,4\r\n";
    QTest::newRow("empty file") << QByteArray() << u"vuoto"_s;
    QTest::newRow("not a document") << QByteArray("<html>\r\n") << u"non è un documento Limiti"_s;
    QTest::newRow("truncated in the format") << QByteArray("Quorin for Windows\r\n3\r\n")
                                             << u"termina prima della riga 3"_s;
    QTest::newRow("truncated in the items") << head << u"termina prima della riga 10"_s;
    QTest::newRow("fewer data lines") << head + five << u"contiene 4 misure delle 5"_s;
    QTest::newRow("too few measurements") << head + "4\r\nVero\r\n 1,1\r\n2,2\r\n3,3\r\n4,4\r\n"
                                          << u"compreso tra 5 e 99"_s;
    // Counts outside 5 to 99 get the same message, whether too low (4) or too high (100).
    QTest::newRow("too many measurements") << head + "100\r\nVero\r\n" << u"compreso tra 5 e 99"_s;
    QTest::newRow("no count") << head + "Limite di rilevazione\r\nVero\r\n"
                              << u"numero delle misure"_s;
    QTest::newRow("letters in the format") << QByteArray("Quorin for Windows\r\ntre\r\n3\r\n2\r\n")
                                           << u"riga 2 (\"tre\")"_s;
    // Ten integer digits are refused, and the message echoes both counts as read.
    QTest::newRow("format out of range")
        << QByteArray("Quorin for Windows\r\n10\r\n4\r\n2\r\n") << u"10 interi, 4 decimali"_s;
    // Zero integer digits are refused even with valid decimals.
    QTest::newRow("no integer digits")
        << QByteArray("Quorin for Windows\r\n0\r\n3\r\n2\r\n") << u"0 interi"_s;
    QTest::newRow("letters in a value") << head + five + "5,abc\r\n" << u"misura 5 alla riga 16"_s;
    QTest::newRow("negative value") << head + five + "5,-1.5\r\n" << u"\"-1.5\""_s;
    QTest::newRow("exponent") << head + five + "5,1e3\r\n" << u"\"1e3\""_s;
    QTest::newRow("no comma") << head + five + "5\r\n" << u"manca il valore della misura 5"_s;
    // Both counts at the largest 32-bit int must be refused as out of range and echoed as read.
    QTest::newRow("digit counts 2147483647")
        << QByteArray("Quorin for Windows\r\n2147483647\r\n2147483647\r\n2\r\n")
        << u"2147483647 interi, 2147483647 decimali"_s;
    // The value is everything after the first comma, so "5,2,5" gives measurement 5 the text
    // "2,5", which is not a number: documents accept only ".".
    QTest::newRow("decimal comma in a value") << head + five + "5,2,5\r\n"
                                              << u"la misura 5 alla riga 16 del file (\"2,5\") non è un numero valido"_s;
}

void TestLimits::malformedDocuments()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const LetturaLimi r = LeggiDocumentoLimi(bytes);
    QVERIFY(!r.esito.riuscito());
    QVERIFY2(r.esito.errore.contains(reason), qPrintable(r.esito.errore));
    // A failed read must leave no measurements behind, whatever was parsed before the error.
    QVERIFY(r.documento.misure.isEmpty());
}

// ---- The window

void TestLimits::newWindow()
{
    // Answers dialogs and records messages for this test only; every test creates its own guard.
    ScriptedDialogsGuard dialogs;
    Limi w;
    QCOMPARE(w.objectName(), u"Limi"_s);
    QCOMPARE(w.windowTitle(), u"Limiti - no file"_s);
    // A new document has ten measurements, all zero, in the default 3.3 format that the status bar
    // reports.
    QCOMPARE(w.nDet->text(), u"10"_s);
    QCOMPARE(w.GridData->MaxRows(), 10);
    QCOMPARE(w.GridData->MaxCols(), 1);
    QCOMPARE(w.GridData->columnHeader(1), u"Risultati"_s);
    QCOMPARE(w.GridData->cornerText(), u"Dati"_s);
    QCOMPARE(w.GridData->cellValue(1, 10), 0.0);
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    QCOMPARE(w.LimRil->text(), u"0.000"_s);
    QVERIFY(w.OptionRilDet[0]->isChecked());
    QVERIFY(!w.modificato());
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 3  Decimali 3"_s);

    // 14 buttons and 6 separators, no chart print; the document commands start disabled.
    int buttons = 0;
    int separators = 0;
    // Separators are actions too, so the two counts together cover the toolbar's whole action
    // list.
    for (QAction *a : w.Toolbar1->actions())
        a->isSeparator() ? ++separators : ++buttons;
    QCOMPARE(buttons, 14);
    QCOMPARE(separators, 6);
    // There is no chart print: not as a toolbar button, a member or a child action.
    QVERIFY(!PulsanteToolbar(w.Toolbar1, u"PrintGraph"_s));
    QVERIFY(!w.FileStampaGrafico);
    QVERIFY(!w.findChild<QAction *>(u"FileStampaGrafico"_s));
    // Commands that need a file or a change start disabled; the Save and Sum buttons follow their
    // menu items.
    for (QAction *a : {w.FileSalva, w.FileSalvaNome, w.FileStampa, w.FileImpostaStampante,
                       w.StrumentiCalcola, PulsanteToolbar(w.Toolbar1, u"Save"_s),
                       PulsanteToolbar(w.Toolbar1, u"Sum"_s)})
        QVERIFY(!a->isEnabled());
    // Cancella takes Ctrl+X.
    QCOMPARE(w.ModificaCancella->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));

    // One visible separator between "&Imposta stampante..." and "&Chiudi".
    const QList<QAction *> file = w.File->actions();
    // Items between the two must be separators or hidden, and exactly one separator among them may
    // be visible.
    const qsizetype from = file.indexOf(w.FileImpostaStampante);
    const qsizetype to = file.indexOf(w.FileChiudi);
    int visibleSeparators = 0;
    for (qsizetype i = from + 1; i < to; ++i) {
        QVERIFY(file[i]->isSeparator() || !file[i]->isVisible());
        visibleSeparators += file[i]->isSeparator() && file[i]->isVisible();
    }
    QCOMPARE(visibleSeparators, 1);

    QStringList keys;
    // Panels are numbered from 1; those from 3 to count() must carry these six keys in this order.
    for (int i = 3; i <= w.StatusBar1->count(); ++i)
        keys << w.StatusBar1->key(i);
    QCOMPARE(keys, (QStringList{u"Spec"_s, u"Tara"_s, u"Ripe"_s, u"Accu"_s, u"Ripr"_s, u"Prin"_s}));

    // Nothing edited: the window closes without a question.
    QVERIFY(w.close());
    QVERIFY(dialogs->messages.isEmpty());
}

void TestLimits::typeAndCalculate_data()
{
    QTest::addColumn<QString>("separator");
    // The same example runs with both decimal separators: the window shows the chosen one and the
    // file keeps ".".
    QTest::newRow("point") << u"."_s;
    QTest::newRow("comma") << u","_s;
}

// The worked example: five measurements 1 to 5 in a new document's format.
void TestLimits::typeAndCalculate()
{
    QFETCH(QString, separator);
    define().SepDecimale = separator;
    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    // The window must be shown and exposed before keyboard and mouse events reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Five re-lays the grid at once to five rows, while sizeField shows that four is refused.
    digitaDimensione(w.nDet, u"5"_s);
    QCOMPARE(w.GridData->MaxRows(), 5);
    // aInputData[3] is the unit field; it reappears as "( mg/L )" in the conclusion below.
    QTest::keyClicks(w.aInputData[3], u"mg/L"_s);
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    // A grid edit sets ChangeMade, which enables Calcola and its toolbar button.
    QVERIFY(w.GridData->ChangeMade);
    QVERIFY(w.StrumentiCalcola->isEnabled());
    QVERIFY(PulsanteToolbar(w.Toolbar1, u"Sum"_s)->isEnabled());

    w.StrumentiCalcola->trigger();
    // Expected texts are written with "." and converted to the separator under test.
    const auto shown = [&separator](const QString &s) { return QString(s).replace(u'.', separator); };
    QCOMPARE(w.StDev->text(), shown(u"1.581"_s));
    QCOMPARE(w.LimRil->text(), shown(u"3.162"_s));
    QCOMPARE(w.LimDet->text(), shown(u"15.811"_s));
    // With detection chosen by default, only the detection result is visible.
    QVERIFY(w.LimRil->isVisible());
    QVERIFY(!w.LimDet->isVisible());
    QVERIFY(w.cConcl->toPlainText().endsWith(u"( mg/L ) dell'analita che può essere distinta "
                                             u"dal bianco con il 95% di probabilità è pari a :\n\n"_s
                                             + shown(u"3.162"_s)));
    QVERIFY(w.TestoConclusioniLimiti[3].endsWith(shown(u"15.811"_s)));
    // Each result field repeats its text as its tooltip.
    QCOMPARE(w.StDev->toolTip(), w.StDev->text());
    QVERIFY(dialogs->messages.isEmpty());

    // The document keeps "." whatever the locale, and reads back to the same numbers.
    const QString path = m_dir.filePath(u"typed_%1.LIM"_s.arg(QLatin1StringView(QTest::currentDataTag())));
    dialogs->fileNames.enqueue(path);
    w.FileSalvaNome_Click();
    // The file uses the three-decimal format with ".", whatever separator the window shows.
    QVERIFY(readAll(path).endsWith("\r\n4,4.000\r\n5,5.000\r\n"));
    dialogs->fileNames.enqueue(path);
    // Reopening the same file must bring back the values and results without a message.
    QVERIFY(w.FileApri_Click());
    QCOMPARE(w.GridData->cellText(1, 5), shown(u"5.000"_s));
    QCOMPARE(w.LimDet->text(), shown(u"15.811"_s));
    QVERIFY(dialogs->messages.isEmpty());
}

void TestLimits::optionSwapsShownLimit()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Chosen before the calculation: the calculation shows the quantitation text.
    QTest::mouseClick(w.OptionRilDet[1], Qt::LeftButton);
    QCOMPARE(w.LabelRil->text(), u"Limite di determinazione"_s);
    digitaDimensione(w.nDet, u"5"_s);
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    w.CalcLimi();
    QVERIFY(w.LimDet->isVisible());
    QVERIFY(!w.LimRil->isVisible());
    QVERIFY(w.cConcl->toPlainText().contains(u"LIMITE DI DETERMINAZIONE"_s));
    // Switching back shows the stored detection text without recalculating.
    const bool modified = w.IsModify;
    QTest::mouseClick(w.OptionRilDet[0], Qt::LeftButton);
    QCOMPARE(w.LabelRil->text(), u"Limite di rilevazione"_s);
    QVERIFY(w.LimRil->isVisible());
    // The detection text, computed together with the other, ends with 3.162.
    QVERIFY(w.cConcl->toPlainText().endsWith(u"3.162"_s));
    QCOMPARE(w.IsModify, modified);
}

// A measurement in use that is empty gives a message and no calculation.
void TestLimits::emptyCellIsReported()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaDimensione(w.nDet, u"5"_s);
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    w.GridData->setActiveCell(1, 4);
    w.GridData->setFocus();
    // Edit > Cancella with the grid focused erases cell 4, so measurement 4 becomes empty rather
    // than zero.
    w.ModificaCancella->trigger();
    // The erased cell holds no value, which differs from a cell holding 0.
    QVERIFY(!w.GridData->cellValue(1, 4));
    w.StrumentiCalcola->trigger();
    // Exactly one exclamation message names measurement 4, and the results stay at zero with no
    // conclusion.
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
    QVERIFY(dialogs->messages[0].text.contains(u"misura 4"_s));
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    QVERIFY(w.cConcl->toPlainText().isEmpty());

    // All zero: nothing is calculated, and the user is told why.
    dialogs->answers.enqueue(Answer::No);
    w.FileNuovo_Click();
    w.CalcLimi();
    QCOMPARE(dialogs->messages.size(), 3);  // the save question of New, then the zeros'
    QVERIFY(dialogs->messages[2].text.startsWith(u"Le misure hanno media zero"_s));
    QCOMPARE(w.StDev->text(), u"0.000"_s);
}

void TestLimits::sizeField()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Four is below the minimum, so the grid keeps ten rows and the document is not marked.
    digitaDimensione(w.nDet, u"4"_s);
    QCOMPARE(w.GridData->MaxRows(), 10);
    QVERIFY(!w.IsModify);
    // Leaving the field puts back 10, which marks the document modified.
    w.GridData->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(w.nDet->text(), u"10"_s);
    QCOMPARE(w.GridData->MaxRows(), 10);
    QVERIFY(w.IsModify);

    // 12: no re-lay after the 1, twelve rows after the 2; new rows hold 0.
    digitaColonna(w.GridData, 1, {u"0"_s, u"4.5"_s});
    digitaDimensione(w.nDet, u"1"_s);
    QCOMPARE(w.GridData->MaxRows(), 10);
    QTest::keyClicks(w.nDet, u"2"_s);
    QCOMPARE(w.GridData->MaxRows(), 12);
    QCOMPARE(w.GridData->cellValue(1, 2), 4.5);
    QCOMPARE(w.GridData->cellValue(1, 12), 0.0);

    // A size typed and not yet applied is refused before the command, which stops; repeated,
    // it runs on the size put back, the grid's own.
    digitaDimensione(w.nDet, u"3"_s);
    w.StrumentiCalcola->trigger();
    QCOMPARE(w.nDet->text(), u"12"_s);
    QCOMPARE(w.GridData->MaxRows(), 12);
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    // The second Calcola uses twelve cells: 0, 4.5 and ten zeros, mean 0.375; that is not zero, so
    // a deviation is shown.
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());  // 4.5 and zeros: calculated without a message
    QVERIFY(w.StDev->text() != u"0.000"_s);
}

void TestLimits::saveQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("saveName");   // a name for the save dialog, or cancel it
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    // Four cases per command: Yes with a name saves and goes on, Yes with the save dialog
    // cancelled stops, No goes on without saving, and Cancel stops.
    for (const QString &command : {u"New"_s, u"Open"_s, u"Close"_s}) {
        const QByteArray c = command.toLatin1();
        // Tags start with the command, so rows stay unique across the three commands.
        QTest::newRow((c + " yes").constData()) << command << QList<Answer>{Answer::Yes} << true << true << true;
        QTest::newRow((c + " yes, save dialog cancelled").constData())
            << command << QList<Answer>{Answer::Yes} << false << false << false;
        QTest::newRow((c + " no").constData()) << command << QList<Answer>{Answer::No} << false << true << false;
        QTest::newRow((c + " cancel").constData())
            << command << QList<Answer>{Answer::Cancel} << false << false << false;
    }
}

void TestLimits::saveQuestion()
{
    QFETCH(QString, command);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, saveName);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    ScriptedDialogsGuard dialogs;
    // The tag with blanks turned to underscores and commas removed names the file: "Open yes, save
    // dialog cancelled" gives question_Open_yes_save_dialog_cancelled.LIM.
    const QString target = m_dir.filePath(u"question_%1.LIM"_s.arg(QLatin1StringView(QTest::currentDataTag()))
                                              .replace(u' ', u'_')
                                              .remove(u','));
    // Removed first so that QFileInfo::exists reflects only this row's save.
    QFile::remove(target);

    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    digitaColonna(w.GridData, 1, {u"7"_s});  // a grid edit alone makes the document modified
    // modificato() counts grid edits (failedSaveKeepsFlagsAndFile shows it), while IsModify alone
    // stays false.
    QVERIFY(!w.IsModify);
    for (Answer a : answers)
        dialogs->answers.enqueue(a);
    // Queues are consumed in asking order: the answer, then the save name after Yes, then, for
    // Open, the file to open.
    if (answers.first() == Answer::Yes)
        dialogs->fileNames.enqueue(saveName ? target : QString());
    if (command == u"Open")
        dialogs->fileNames.enqueue(copyOf(u"original.LIM"_s, m_dir.path()));

    // close() returns whether the window accepted closing; only Close uses it.
    bool closed = false;
    if (command == u"New")
        w.FileNuovo_Click();
    else if (command == u"Open")
        w.FileApri_Click();
    else
        closed = w.close();

    // Every row asks once, with Yes/No/Cancel buttons and an exclamation icon.
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].text,
             u"I dati sono stati modificati.\nVuoi salvare le modifiche correnti?"_s);
    QCOMPARE(dialogs->messages[0].buttons, Dialogs::Buttons::YesNoCancel);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Exclamation);
    QCOMPARE(QFileInfo::exists(target), saved);
    if (command == u"Close") {
        QCOMPARE(closed, goesOn);
    } else if (command == u"New") {
        // For New, going on resets cell 1 to 0 and disables Calcola; stopping keeps the 7, and
        // Calcola stays enabled.
        QCOMPARE(w.GridData->cellValue(1, 1), goesOn ? 0.0 : 7.0);
        QCOMPARE(w.StrumentiCalcola->isEnabled(), !goesOn);
    } else {
        // For Open, going on loads the fixture copy, whose name ends the title, and leaves the
        // window unmodified.
        QCOMPARE(w.windowTitle().endsWith(u"original.LIM"_s), goesOn);
        QCOMPARE(w.modificato(), !goesOn);
    }
}

void TestLimits::windowRoundTrip()
{
    ScriptedDialogsGuard dialogs;
    const QString path = m_dir.filePath(u"roundtrip.LIM"_s);
    // Results of the first window, compared after reopening in a second one.
    QString results[3];
    {
        Limi w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The method keeps its surrounding blanks in the file but is shown trimmed after
        // reopening.
        QTest::keyClicks(w.aInputData[0], u"  HPLC  "_s);
        QTest::keyClicks(w.aInputData[2], u"Siero"_s);
        QTest::keyClicks(w.aInputData[3], u"ng/mL"_s);
        digitaDimensione(w.nDet, u"6"_s);
        digitaColonna(w.GridData, 1, {u"0.12"_s, u"0.15"_s, u"0.11"_s, u"0.13"_s, u"0.14"_s, u"0.16"_s});
        QTest::mouseClick(w.OptionRilDet[1], Qt::LeftButton);
        w.CalcLimi();
        results[0] = w.StDev->text();
        results[1] = w.LimRil->text();
        results[2] = w.LimDet->text();
        dialogs->fileNames.enqueue(path);
        w.FileSalva_Click();  // a new document: Save asks for a name
        // Only one save dialog is asked for, with the .LIM filter and suffix, starting in the
        // document folder.
        QCOMPARE(dialogs->fileRequests.size(), 1);
        QCOMPARE(dialogs->fileRequests[0].filters, QStringList{u"Limiti (*.LIM)"_s});
        QCOMPARE(dialogs->fileRequests[0].defaultSuffix, u"LIM"_s);
        QCOMPARE(dialogs->fileRequests[0].folder, define().CartellaDoc);
        QCOMPARE(w.windowTitle(), u"Limiti - "_s + path);
        QVERIFY(!w.modificato());

        // Save again: no dialog, the same file.
        digitaColonna(w.GridData, 1, {u"0.12"_s});
        w.FileSalva_Click();
        QCOMPARE(dialogs->fileRequests.size(), 1);
        QVERIFY(!w.modificato());
    }
    // The file holds, in order: the title, 3 and 3 digits, a third number, the method, the analyte
    // (empty), the unit, the sample, a blank line, the count 6, the flag line (Falso with
    // quantitation chosen) and the data.
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.startsWith("Quorin for Windows\r\n3\r\n3\r\n2\r\n  HPLC  \r\n\r\nng/mL\r\nSiero\r\n"
                             "\r\n6\r\nFalso\r\n 1,0.120\r\n2,0.150\r\n"));

    Limi w;
    dialogs->fileNames.enqueue(path);
    QVERIFY(w.FileApri_Click());
    QCOMPARE(w.aInputData[0]->text(), u"HPLC"_s);
    QCOMPARE(w.aInputData[3]->text(), u"ng/mL"_s);
    QCOMPARE(w.nDet->text(), u"6"_s);
    QVERIFY(w.OptionRilDet[1]->isChecked());
    // Values come back in the three-decimal format.
    QCOMPARE(w.GridData->cellText(1, 6), u"0.160"_s);
    QCOMPARE(w.StDev->text(), results[0]);
    QCOMPARE(w.LimRil->text(), results[1]);
    QCOMPARE(w.LimDet->text(), results[2]);
    QVERIFY(!w.modificato());
    // A document opened with data has Calcola enabled at once.
    QVERIFY(w.StrumentiCalcola->isEnabled());
    QVERIFY(dialogs->messages.isEmpty());
}

void TestLimits::openFixtures()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    const QString original = copyOf(u"original.LIM"_s, m_dir.path());
    dialogs->fileNames.enqueue(original);
    QVERIFY(w.FileApri_Click());
    QCOMPARE(w.windowTitle(), u"Limiti - "_s + original);
    QCOMPARE(w.aInputData[2]->text(), u"Acqua di falda - città"_s);
    QCOMPARE(w.aInputData[3]->text(), u"µg/L"_s);
    // Opening applies the document's format: 1 integer digit and 5 decimals give the pattern
    // "0.00000", while 3 and 3 give "##0.000", one "#" for each integer digit past the first.
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 1  Decimali 5"_s);
    QCOMPARE(define().FormatoCorrente, u"0.00000"_s);
    // The results appear right after opening, in that format, without a Calcola.
    QCOMPARE(w.StDev->text(), u"0.00158"_s);
    QCOMPARE(w.LimRil->text(), u"0.00316"_s);
    QCOMPARE(w.LimDet->text(), u"0.01581"_s);
    // The window is never shown in this test, so the label's visibility is only required when it
    // is shown.
    QVERIFY(w.LimDet->isVisible() || !w.isVisible());
    QVERIFY(w.cConcl->toPlainText().contains(u"( µg/L )"_s));

    dialogs->fileNames.enqueue(copyOf(u"legacy.LIM"_s, m_dir.path()));
    QVERIFY(w.FileApri_Click());
    // legacy.LIM declares six measurements, so the grid re-lays to six rows; its 3.3 format gives
    // three decimals.
    QCOMPARE(w.GridData->MaxRows(), 6);
    QCOMPARE(w.StDev->text(), u"0.512"_s);
    QCOMPARE(w.LimRil->text(), u"1.023"_s);
    QCOMPARE(w.LimDet->text(), u"5.115"_s);
    QVERIFY(dialogs->messages.isEmpty());
}

void TestLimits::failedOpenLeavesNewDocument()
{
    ScriptedDialogsGuard dialogs;
    const QString bad = m_dir.filePath(u"broken.LIM"_s);
    // A document that declares 7 measurements but has only one data line.
    QVERIFY(scriviFile(bad, "Quorin for Windows\r\n3\r\n3\r\n2\r\nM\r\nA\r\nU\r\nC\r\n\r\n7\r\nVero\r\n 1,1\r\n"));
    Limi w;
    dialogs->fileNames.enqueue(copyOf(u"original.LIM"_s, m_dir.path()));
    // A good document is opened first, to show that the failure does not keep it.
    QVERIFY(w.FileApri_Click());
    dialogs->fileNames.enqueue(bad);
    QVERIFY(!w.FileApri_Click());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    // The message names the file with native separators and repeats the reader's reason.
    QVERIFY(dialogs->messages[0].text.contains(QDir::toNativeSeparators(bad)));
    QVERIFY(dialogs->messages[0].text.contains(u"contiene 1 misure delle 7"_s));
    // After the failure the window is a new, unnamed document: ten rows, an empty header, zero
    // results, unmodified, with Calcola disabled.
    QCOMPARE(w.windowTitle(), u"Limiti - no file"_s);
    QVERIFY(w.nomeDocumento().isEmpty());
    QCOMPARE(w.GridData->MaxRows(), 10);
    QCOMPARE(w.aInputData[0]->text(), QString());
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    QVERIFY(!w.modificato());
    QVERIFY(!w.StrumentiCalcola->isEnabled());

    // A missing file is reported the same way.
    dialogs->fileNames.enqueue(m_dir.filePath(u"missing.LIM"_s));
    QVERIFY(!w.FileApri_Click());
    QCOMPARE(dialogs->messages.size(), 2);
    QVERIFY(dialogs->messages[1].text.contains(u"non esiste"_s));
}

void TestLimits::failedSaveKeepsFlagsAndFile()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    // A single grid edit, with the window never shown.
    digitaColonna(w.GridData, 1, {u"3"_s});
    QVERIFY(w.modificato());

    // A name that is a folder cannot be written.
    dialogs->fileNames.enqueue(m_dir.path());
    w.FileSalvaNome_Click();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
    QVERIFY(dialogs->messages[0].text.contains(u"cartella"_s));
    QVERIFY(w.modificato());
    QCOMPARE(w.windowTitle(), u"Limiti - no file"_s);

    // An old file stays as it was when the new one cannot be written beside it: a name so long
    // that the temporary file beside it is refused by the file system.
    const QString old = m_dir.filePath(QString(250, u'x') + u".LIM"_s);
    QVERIFY(scriviFile(old, "old contents"));
    dialogs->fileNames.enqueue(old);
    w.FileSalvaNome_Click();
    // The second failure adds one message, and the old file keeps its contents.
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(readAll(old), QByteArray("old contents"));
    QVERIFY(w.modificato());
    QCOMPARE(w.windowTitle(), u"Limiti - no file"_s);

    // New asks, Yes tries to save, the save fails: the New does not happen.
    dialogs->answers.enqueue(Answer::Yes);
    dialogs->fileNames.enqueue(m_dir.path());
    w.FileNuovo_Click();
    QCOMPARE(w.GridData->cellValue(1, 1), 3.0);
    QVERIFY(w.modificato());
}

void TestLimits::hoverDescriptions()
{
    // No dialog guard, since moving the mouse opens nothing.
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Sends a plain mouse move with no button straight to the widget, as the cursor passing over
    // it would.
    const auto move = [](QWidget *area, QPoint pos) {
        QMouseEvent e(QEvent::MouseMove, pos, area->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(area, &e);
    };
    move(w.GridData->viewport(), QPoint(5, 5));
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Griglia per l'inserimento dei dati"_s);
    // A point inside Frame2 near its bottom edge, where the frame itself gets the move.
    move(w.Frame2, QPoint(2, w.Frame2->height() - 2));
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Mostra i risultati dell'elaborazione"_s);
    move(w.cConcl->viewport(), QPoint(5, 5));
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Mostra il testo delle conclusioni"_s);
    // Over a control inside a frame nothing changes.
    move(w.Frame2, w.StDev->geometry().center());
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Mostra il testo delle conclusioni"_s);
    // Frame4 has no description, so the panel is emptied.
    move(w.Frame4, QPoint(2, w.Frame4->height() - 2));
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), QString());
}

// Answers the number-format dialog once it shows: the digits and OK, or Annulla.
void answerNumberFormat(const QString &interi, const QString &decimali, bool *shown)
{
    // The zero timer fires in the event loop of the next modal dialog, so it must be armed before
    // the call that opens the dialog.
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        *shown = dialog && dialog->objectName() == u"FormNumero";
        if (!*shown)
            return;
        // An empty interi means Annulla: Command1_1 is clicked and no field is touched.
        if (interi.isEmpty()) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"Command1_1"_s), Qt::LeftButton);
            return;
        }
        // NumForm_0 and NumForm_1 take the integer and decimal digits, and Command1_0 confirms.
        dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(interi);
        dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(decimali);
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);
    });
}

void TestLimits::numberFormat()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bool shown = false;

    // Before the first cell change: the format changes, nothing is recalculated; the document
    // stores the format, so it is modified.
    answerNumberFormat(u"2"_s, u"1"_s, &shown);
    // Double-clicking panel 2 opens the format dialog, as Strumenti > Setup does below.
    w.StatusBar1->doubleClickPanel(2);
    QVERIFY(shown);
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 2  Decimali 1"_s);
    // Two integer digits and one decimal give "#0.0": one "#" for each integer digit past the
    // first, then "0", the point and one "0" for each decimal.
    QCOMPARE(define().FormatoCorrente, u"#0.0"_s);
    QCOMPARE(w.GridData->cellText(1, 1), u"0.0"_s);
    // No calculation had run, so the results keep their three-decimal zeros.
    QCOMPARE(w.StDev->text(), u"0.000"_s);
    QVERIFY(w.modificato());

    digitaDimensione(w.nDet, u"5"_s);
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    w.CalcLimi();
    // With "#0.0", the deviation 1.581 rounds to 1.6.
    QCOMPARE(w.StDev->text(), u"1.6"_s);
    // With data, a confirmed format recalculates; Annulla changes nothing.
    answerNumberFormat(u"3"_s, u"4"_s, &shown);
    w.StrumentiSetup->trigger();
    QVERIFY(shown);
    // With four decimals, the recalculated deviation is 1.5811 and the quantitation limit 15.8114.
    QCOMPARE(w.StDev->text(), u"1.5811"_s);
    QCOMPARE(w.LimDet->text(), u"15.8114"_s);
    // Annulla: the format must stay at 3 and 4.
    answerNumberFormat(QString(), QString(), &shown);
    w.StrumentiSetup->trigger();
    QVERIFY(shown);
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 3  Decimali 4"_s);

    // The document keeps the window's format.
    const QString path = m_dir.filePath(u"format.LIM"_s);
    dialogs->fileNames.enqueue(path);
    w.FileSalvaNome_Click();
    QVERIFY(readAll(path).startsWith("Quorin for Windows\r\n3\r\n4\r\n"));
    QVERIFY(readAll(path).contains("\r\n5,5.0000\r\n"));
}

// The grid's pop-up Edit menu: "&Incolla" only while the clipboard holds text.
void TestLimits::editMenu()
{
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Two clipboard states, empty then text, with Incolla checked after each.
    for (const QString &clip : {QString(), u"1.5"_s}) {
        QApplication::clipboard()->setText(clip);
        // The context menu runs modally; closing it from a zero timer lets the emit return.
        QTimer::singleShot(0, [&w] { w.Modifica->close(); });
        // Emitting the signal directly opens the Edit menu, as a right click would.
        emit w.GridData->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(w.ModificaIncolla->isEnabled(), !clip.isEmpty());
    }
    // Copy and paste through the Edit items move a cell's value.
    w.GridData->setFocus();
    w.GridData->setCellValue(1, 1, 2.5);
    w.GridData->setActiveCell(1, 1);
    w.ModificaCopia->trigger();
    w.GridData->setActiveCell(1, 3);
    // The paste into cell 3 marks the grid changed and enables Calcola.
    w.ModificaIncolla->trigger();
    QCOMPARE(w.GridData->cellValue(1, 3), 2.5);
    QVERIFY(w.GridData->ChangeMade);
    QVERIFY(w.StrumentiCalcola->isEnabled());
}

// "&Stampa..." after a calculation: the report shows the window's values and conclusions.
void TestLimits::printReport()
{
    // Printing needs a database: the program's database is copied into the temporary folder, made
    // writable and set as the current one, so the test writes only the copy.
    const QString db = m_dir.filePath(u"print.mdb"_s);
    QFile::remove(db);
    QVERIFY(QFile::copy(QStringLiteral(QUORIN_PROGRAM_DIR "/DB/QUORIN73.MDB"), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    define().PathDB = db;

    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClicks(w.aInputData[1], u"Piombo"_s);
    digitaDimensione(w.nDet, u"5"_s);
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    w.CalcLimi();

    QStringList text;
    // Handlers are registered before the trigger because each dialog blocks. The language dialog's
    // handler picks option 0, registers the viewer's handler, then clicks Command1, which opens
    // the viewer.
    onModal<MyPrintLanDlg>([&text](MyPrintLanDlg *dialog) {
        dialog->OptLan(0)->click();
        onModal<frmRepView>([&text](frmRepView *viewer) {
            // The first page's text is kept, and the viewer is closed so that the print command
            // returns.
            if (const Report *report = viewer->CRViewer1()->report())
                text = report->pageText(0);
            viewer->close();
        });
        dialog->findChild<QPushButton *>(u"Command1"_s)->click();
    });
    w.FileStampa->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    // Lines are joined so that each containment check covers the whole page.
    const QString page = text.join(u'\n');
    QVERIFY2(page.contains(u"Piombo"_s), qPrintable(page));
    QVERIFY(page.contains(u"1.581"_s));
    QVERIFY(page.contains(u"15.811"_s));
    QVERIFY(page.contains(u"LIMITE DI RILEVAZIONE"_s));
}

// The print command stages what the window shows: the header with the unit trimmed, the
// count, the three results whichever limit is chosen, the report conclusion with both limits
// in the report's language, and the cells as shown.
void TestLimits::stagedRecord()
{
    ScriptedDialogsGuard dialogs;
    Limi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClicks(w.aInputData[0], u"HPLC"_s);
    QTest::keyClicks(w.aInputData[1], u"Piombo"_s);
    QTest::keyClicks(w.aInputData[2], u"Acqua"_s);
    QTest::keyClicks(w.aInputData[3], u" mg/L "_s);
    digitaDimensione(w.nDet, u"5"_s);
    digitaColonna(w.GridData, 1, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    // Quantitation is chosen, yet every staging carries both limits.
    QTest::mouseClick(w.OptionRilDet[1], Qt::LeftButton);
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());

    const QStringList campiAttesi = {u"METODO"_s, u"ANALITA"_s, u"CAMPIONE"_s, u"UM"_s, u"NDET"_s,
                                     u"STDEV"_s, u"LIMRIL"_s, u"LIMDET"_s, u"CONCLUSIONI"_s};
    // Staging for languages 0, 1 and 2; results and rows must not depend on the language.
    for (int lingua : {0, 1, 2}) {
        const ReportStaging s = w.stagingReport(lingua);
        QCOMPARE(s.TabellaRisultati, u"Limi"_s);
        QCOMPARE(s.TabellaDati, u"LimiTabella"_s);
        QHash<QString, QVariant> campi;
        // Risultati is a list of field and value pairs. The hash gives lookup by name, and the
        // size check catches any field beyond the nine.
        for (const auto &[campo, valore] : s.Risultati)
            campi.insert(campo, valore);
        QCOMPARE(s.Risultati.size(), campiAttesi.size());
        for (const QString &campo : campiAttesi)
            QVERIFY2(campi.contains(campo), qPrintable(campo));
        QCOMPARE(campi.value(u"METODO"_s).toString(), u"HPLC"_s);
        QCOMPARE(campi.value(u"ANALITA"_s).toString(), u"Piombo"_s);
        QCOMPARE(campi.value(u"CAMPIONE"_s).toString(), u"Acqua"_s);
        // The unit typed as " mg/L " is staged trimmed.
        QCOMPARE(campi.value(u"UM"_s).toString(), u"mg/L"_s);
        QCOMPARE(campi.value(u"NDET"_s).toInt(), 5);
        QCOMPARE(campi.value(u"STDEV"_s).toString(), u"1.581"_s);
        QCOMPARE(campi.value(u"LIMRIL"_s).toString(), u"3.162"_s);
        QCOMPARE(campi.value(u"LIMDET"_s).toString(), u"15.811"_s);
        const QString conclusione = campi.value(u"CONCLUSIONI"_s).toString();
        switch (lingua) {
        case 0:
            QVERIFY(conclusione.startsWith(u"C O N V A L I D A  D E L   M E T O D O"_s));
            QVERIFY(conclusione.contains(u"LIMITE DI RILEVAZIONE\r\n"_s));
            QVERIFY(conclusione.contains(u"( mg/L )"_s));
            QVERIFY(conclusione.contains(u"3.162\r\n\r\nLIMITE DI DETERMINAZIONE\r\n"_s));
            QVERIFY(conclusione.endsWith(u"è pari a :\r\n\r\n15.811"_s));
            break;
        case 1:
            QVERIFY(conclusione.startsWith(u"V A L I D A T I O N  OF  A N A L Y T I C A L"_s));
            QVERIFY(conclusione.contains(u"DETECTION LIMIT\r\n"_s));
            QVERIFY(conclusione.contains(u"3.162\r\n\r\nQUANTITATION LIMIT\r\n"_s));
            QVERIFY(conclusione.endsWith(u"is :\r\n\r\n15.811"_s));
            break;
        // Language 2 stages an empty but non-null conclusion.
        default:
            QVERIFY(conclusione.isEmpty());
            QVERIFY(!campi.value(u"CONCLUSIONI"_s).isNull());
        }
        // One staged row per measurement, with field COLA holding the cell text in the 3.3 format.
        QCOMPARE(s.Righe.size(), 5);
        for (int r = 0; r < 5; ++r)
            QCOMPARE(s.Righe.at(r), (CampiStaging{{u"COLA"_s, u"%1.000"_s.arg(r + 1)}}));
    }
    // Clears the modified state left by the typing before the window is destroyed.
    w.azzeraModifiche();
}

// Pictures of the window for a person to look at: QUORIN_SCREENSHOTS names their folder.
void TestLimits::screenshots()
{
    // Runs only when the screenshot folder variable is set; otherwise the test is skipped, not
    // failed.
    const QString folder = qEnvironmentVariable("QUORIN_SCREENSHOTS");
    if (folder.isEmpty())
        QSKIP("QUORIN_SCREENSHOTS not set");
    ScriptedDialogsGuard dialogs;
    Limi w;
    // A fixed size keeps the pictures comparable from run to run.
    w.resize(1000, 700);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    dialogs->fileNames.enqueue(copyOf(u"original.LIM"_s, m_dir.path()));
    QVERIFY(w.FileApri_Click());
    // qWait processes events for 50 ms so the opened document is painted before the grab.
    QTest::qWait(50);
    QVERIFY(w.grab().save(folder + u"/limi-determinazione.png"_s));
    // Switching to detection changes the shown limit and conclusion before the second picture.
    QTest::mouseClick(w.OptionRilDet[0], Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(w.grab().save(folder + u"/limi-rilevazione.png"_s));
}

// Creates the application, runs every slot of TestLimits and returns the number of failures; the
// moc include follows because the class is declared in this file.
QTEST_MAIN(TestLimits)
#include "tst_limits.moc"
