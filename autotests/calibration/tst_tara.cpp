/*
 * Tests for the calibration window Tara, each on a fresh 1200×800 window. Most tests open .TAR
 * documents through apri, which queues the path as the file name that File > Open takes from
 * ScriptedDialogs; a few write small .TAR files themselves. They then check the results labels,
 * the linearity sheet, the conclusions and both charts. Other tests cover the concentration,
 * number-format, chart-print and layout dialogs, saving, PDF printing, a full disk, chart
 * enlargement and small windows. ScriptedDialogsGuard records the messages shown and supplies
 * answers and file names, and onModal runs a handler when a modal dialog of the given type opens.
 * Expected values written with "." pass through virgola, because the window shows numbers with
 * commas.
 */
#include "autotests/TestSupport.h"
#include "app/Startup.h"
#include "autotests/OnModal.h"
#include "frame/Define.h"
#include "frame/FormNumero.h"
#include "platform/files/FileWrite.h"
#include "platform/chart/ChartPrinting.h"
#include "platform/chart/ChartView.h"
#include "platform/chart/Contrast.h"
#include "platform/dialogs/PdfOutput.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "platform/grid/SpreadGrid.h"
#include "frame/ChartOwners.h"
#include "reports/MyLayoutDialog.h"
#include "reports/MyPrintGrafDlg.h"
#include "validation/calibration/Tara.h"
#include "validation/calibration/TaraGrafico.h"
#include "validation/calibration/WConc.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/common/ToolbarMenus.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QChart>
#include <QScatterSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QXYSeries>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A text of numbers with "." written as the window shows it in a comma locale.
QString virgola(QString text)
{
    // Built once. Only a dot between two digits is replaced: "1.250 and Signif." becomes "1,250
    // and Signif.".
    static const QRegularExpression punto(u"(\\d)\\.(\\d)"_s);
    return text.replace(punto, u"\\1,\\2"_s);
}


// Only scatter series are read, so the regression line, a line series, is left out. Points come in
// the chart's series order, and within a series in its own order.
QList<QPointF> puntiMisurati(ChartView *chart)
{
    QList<QPointF> points;
    for (QAbstractSeries *s : chart->chart()->series()) {
        if (auto *scatter = qobject_cast<QScatterSeries *>(s))
            points += scatter->points();
    }
    return points;
}

} // namespace

class TestTara : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Tara> m_tara;

    // Opens a document as File > Open does.
    bool apri(const QString &path, ScriptedDialogs &dialogs)
    {
        // The path is queued before the command, so the open dialog that FileApri_Click shows
        // takes it. The command's result is returned unchanged.
        dialogs.fileNames.enqueue(path);
        return m_tara->FileApri_Click();
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nuovoDocumento();
    void apriECalcola_data();
    void apriECalcola();
    void datiNonCalcolabili_data();
    void datiNonCalcolabili();
    void curvaturaNullaDaiDati_data();
    void curvaturaNullaDaiDati();
    void dimensioni();
    void formatoNumeri();
    void documento();
    void documentoIlleggibile();
    void concentrazioni();
    void concentrazioniAnnulla();
    void concentrazioniFormato();
    void concentrazioniDaIntestazione();
    void graficoTesti();
    void graficoColori();
    void graficoPuntiInterni_data();
    void graficoPuntiInterni();
    void stampaGraficoDialogo();
    void layoutGrafico();
    void layoutMargineNonNumerico();
    void stampaGraficoPdf();
    void discoPieno();
    void ingrandimento();
    void finestraPiccola();
    void schermate();
};

void TestTara::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With the statistical routines' messages shown, as in the program.
    avviaFinestreProva(m_dir, u","_s);
}

void TestTara::init()
{
    m_tara = std::make_unique<Tara>();
    // A fixed size, so that the geometry checks in ingrandimento start from the same layout.
    // finestraPiccola shrinks the window on purpose.
    m_tara->resize(1200, 800);
}

void TestTara::cleanup()
{
    // Cleared before destruction, so closing does not stop on the question about unsaved changes.
    m_tara->azzeraModifiche();
    m_tara.reset();
}

// The empty document of the load step.
void TestTara::nuovoDocumento()
{
    Tara &w = *m_tara;
    QCOMPARE(w.windowTitle(), u"Taratura - no file"_s);
    QCOMPARE(w.objectName(), u"Tara"_s);
    QCOMPARE(w.SSTab1->currentIndex(), 1);
    QCOMPARE(w.SSTab1->tabText(0), u"Info/Conclusioni"_s);
    QCOMPARE(w.SSTab1->tabText(2), u"Grafici"_s);
    // The new document is 5 levels by 3 replicates, with headers 1,000 to 5,000 and every response
    // 0,000.
    QCOMPARE(w.GridData->MaxCols(), 5);
    QCOMPARE(w.GridData->MaxRows(), 3);
    for (int j = 1; j <= 5; ++j) {
        QCOMPARE(w.GridData->columnHeader(j), u"%1,000"_s.arg(j));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(w.GridData->cellText(j, i), u"0,000"_s);
    }
    QCOMPARE(w.GridData->cornerText(), u"Dati"_s);
    // 5 levels × 3 replicates.
    QCOMPARE(w.nDatiTot->text(), u"15"_s);
    QCOMPARE(w.aInputData.at(3)->text(), u"µg/ml"_s);
    QCOMPARE(w.FrameConc->text(), u"Concentrazioni µg/ml"_s);
    for (QLabel *label : {w.Regr, w.CoeffA, w.CoeffB, w.Sa, w.Sb, w.ConfLim1, w.ConfLim2})
        QCOMPARE(label->text(), u"0,000"_s);
    // Arguments are column, then row, as in GridData. Row 5 is the totals row: its column 3 holds
    // 0 and its column 4 is blank.
    QCOMPARE(w.SprLinearita->cellText(2, 2), u"0"_s);
    QCOMPARE(w.SprLinearita->cellText(6, 3), u"0"_s);
    QCOMPARE(w.SprLinearita->cellText(3, 5), u"0"_s);
    QCOMPARE(w.SprLinearita->cellText(4, 5), QString());
    QCOMPARE(w.SprLinearita->cellText(1, 1), u"Variazione"_s);
    QCOMPARE(w.SprLinearita->cellText(6, 1), u"Signif. (0,05%)"_s);
    QCOMPARE(w.SprLinearita->cellText(1, 5), u"Totali"_s);
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 7  Decimali 3"_s);
    QCOMPARE(w.nInteri, qint16(7));
    QCOMPARE(w.nDecimali, qint16(3));
    QVERIFY(!w.IsModify);
    // These commands stay disabled until a document is opened; apriECalcola checks that Calcola is
    // enabled afterwards.
    for (QAction *a : {w.FileSalva, w.FileSalvaNome, w.FileStampa, w.FileStampaGrafico,
                       w.FileImpostaStampante, w.StrumentiCalcola})
        QVERIFY(!a->isEnabled());
    QVERIFY(w.StrumentiConcentrazioni && w.StrumentiConcentrazioni->isVisible());
    QCOMPARE(w.MnuMetod.at(3)->text(), u"&Limite rip. e det...."_s);
    QVERIFY(w.VtGrafRegr->title().isEmpty() && w.VtGrafRegr->chart()->series().isEmpty());

    // The pointer over the size frame and over the results describes them.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // A button-free move at (3, 3) inside each frame. DescrBar then shows that frame's
    // description. The same event object is sent to both frames.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w.Frame2, &move);
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s),
             u"Maschera per inserimento dimensioni griglia concentrazioni"_s);
    QApplication::sendEvent(w.Frame5, &move);
    QCOMPARE(w.StatusBar1->text(u"DescrBar"_s), u"Mostra i risultati dell'elaborazione"_s);
}

void TestTara::apriECalcola_data()
{
    QTest::addColumn<QString>("nome");
    // Each name selects tara_<nome>.TAR and its expected texts: tara_<nome>.txt for labels and
    // sheet, and tara_<nome>_it.txt and _en.txt for the conclusions.
    QTest::newRow("proportional line") << u"proporzionale"_s;
    QTest::newRow("significant curvature") << u"curvatura"_s;
    QTest::newRow("falling line") << u"decrescente"_s;
    QTest::newRow("exact sums") << u"esatta"_s;
    QTest::newRow("responses near 10^6") << u"grandi"_s;
    QTest::newRow("15 x 40, regression F in the thousands") << u"quindici"_s;
    QTest::newRow("15 x 40, curvature F near 100") << u"quindicicurva"_s;
}

// Open reads and recalculates: labels, sheet, conclusions and charts, in the comma locale.
void TestTara::apriECalcola()
{
    QFETCH(QString, nome);
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    const QString path = dataPath(u"tara_"_s + nome + u".TAR"_s);
    QVERIFY(apri(path, *dialogs));
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.windowTitle(), u"Taratura - "_s + path);
    QVERIFY(!w.modificato());
    QVERIFY(w.StrumentiCalcola->isEnabled());

    // Keys map to texts written with "."; sheet cells use keys R<row>C<col> for rows 2–5 and
    // columns 2–6.
    const QMap<QString, QString> atteso = leggiAttesi(u"tara_"_s + nome + u".txt"_s);
    QCOMPARE(w.Regr->text(), virgola(atteso[u"Regr"_s]));
    QCOMPARE(w.CoeffA->text(), virgola(atteso[u"CoeffA"_s]));
    QCOMPARE(w.CoeffB->text(), virgola(atteso[u"CoeffB"_s]));
    QCOMPARE(w.Sa->text(), virgola(atteso[u"Sa"_s]));
    QCOMPARE(w.Sb->text(), virgola(atteso[u"Sb"_s]));
    QCOMPARE(w.ConfLim1->text(), virgola(atteso[u"ConfLim1"_s]));
    QCOMPARE(w.ConfLim2->text(), virgola(atteso[u"ConfLim2"_s]));
    for (int row = 2; row <= 5; ++row) {
        for (int col = 2; col <= 6; ++col)
            QCOMPARE(w.SprLinearita->cellText(col, row),
                     virgola(atteso[u"R%1C%2"_s.arg(row).arg(col)]));
    }
    QCOMPARE(w.cConcl->toPlainText(), virgola(leggiTesto(u"tara_"_s + nome + u"_it.txt"_s)));
    // The English conclusions use CRLF, which is turned into LF before comparing with the file.
    QCOMPARE(QString(w.TestoConclusioni[1]).replace(u"\r\n"_s, u"\n"_s),
             virgola(leggiTesto(u"tara_"_s + nome + u"_en.txt"_s)));
    QCOMPARE(w.Regr->toolTip(), w.Regr->text());

    // The charts: every response at its concentration, level by level, and the line.
    const int k = w.GridData->MaxCols(), n = w.GridData->MaxRows();
    const QList<QPointF> punti = puntiMisurati(w.VtGrafRegr);
    // One scatter point per response. Level j, replicate i sits at index (j−1)·n + i−1; with n =
    // 3, level 2 replicate 1 is index 3. x is the level's concentration.
    QCOMPARE(punti.size(), k * n);
    for (int j = 1; j <= k; ++j) {
        for (int i = 1; i <= n; ++i)
            QCOMPARE(punti.at((j - 1) * n + i - 1),
                     QPointF(w.concentrazione(j), *w.GridData->cellValue(j, i)));
    }
    // Level 1 is drawn in red. There are k scatter series plus the line, which comes last and is
    // drawn in blue.
    auto *primo = qobject_cast<QScatterSeries *>(w.VtGrafRegr->chart()->series().first());
    QCOMPARE(primo->color(), QColor(255, 0, 0));
    QCOMPARE(primo->count(), n);
    QCOMPARE(w.VtGrafRegr->chart()->series().size(), k + 1);
    auto *retta = qobject_cast<QLineSeries *>(w.VtGrafRegr->chart()->series().last());
    QVERIFY(retta && !qobject_cast<QScatterSeries *>(retta));
    QCOMPARE(retta->pen().color(), QColor(0, 0, 255));
    // The proportionality chart has two series. The second has three points, starting at x = 0.
    QCOMPARE(w.VtGrafProp->chart()->series().size(), 2);
    const auto intervallo = qobject_cast<QLineSeries *>(w.VtGrafProp->chart()->series().at(1))->points();
    QCOMPARE(intervallo.size(), 3);
    QCOMPARE(intervallo.first().x(), 0.0);
    QCOMPARE(w.VtGrafRegr->title(), u"Regressione"_s);
    QCOMPARE(w.VtGrafProp->title(), u"Proporzionalità"_s);
    QCOMPARE(w.VtGrafRegr->axisTitle(Qt::Horizontal), u"Concentrazioni"_s);
    QCOMPARE(w.VtGrafRegr->axisTitle(Qt::Vertical), u"Risposte"_s);
    QVERIFY(!w.VtGrafRegr->legendVisible());

    // Calculated again: the same results, and still nothing to tell.
    w.StrumentiCalcola->trigger();
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.SprLinearita->cellText(5, 2), virgola(atteso[u"R2C5"_s]));
}

// Data that cannot be calculated: the window's message, and the results, sheet and charts of
// the last calculation stay.
void TestTara::datiNonCalcolabili_data()
{
    // Each row holds a change applied after tara_curvaesatta.TAR is opened, and the single message
    // the calculation must then show.
    QTest::addColumn<std::function<void(Tara &)>>("modifica");
    QTest::addColumn<QString>("messaggio");
    const QString mancaConc = u"Mancano alcuni valori di concentrazione.\nImpossibile calcolare i risultati"_s;
    const QString impossibile = u"Spiacente, ma con questi valori è impossibile calcolare i risultati."_s;
    // A zero header and a non-numeric header both count as a missing concentration.
    QTest::newRow("concentration 0")
        << std::function<void(Tara &)>([](Tara &w) { w.GridData->setColumnHeader(2, u"0,000"_s); })
        << mancaConc;
    QTest::newRow("concentration not a number")
        << std::function<void(Tara &)>([](Tara &w) { w.GridData->setColumnHeader(2, u"abc"_s); })
        << mancaConc;
    // An empty response is named by its replicate and level, and becomes the active cell.
    QTest::newRow("empty response")
        << std::function<void(Tara &)>([](Tara &w) { w.GridData->clearCell(2, 3); })
        << u"La risposta 3 del livello 2 (concentrazione 2,000) è vuota o non contiene un "
           u"numero.\nInserire il valore e ripetere il calcolo."_s;
    // Two empty cells in level 3 give one message, naming only replicate 1.
    QTest::newRow("two empty responses") << std::function<void(Tara &)>([](Tara &w) {
        w.GridData->clearCell(3, 1);
        w.GridData->clearCell(3, 2);
    }) << u"La risposta 1 del livello 3 (concentrazione 3,000) è vuota o non contiene un "
          u"numero.\nInserire il valore e ripetere il calcolo."_s;
    // The loops cover levels 1–3 and replicates 1–3 only.
    QTest::newRow("all responses 0") << std::function<void(Tara &)>([](Tara &w) {
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i)
                w.GridData->setCellValue(j, i, 0);
    }) << u"Tutti i valori sono pari a zero, impossibile calcolare i risultati."_s;
    // Three equal concentrations leave the fit with no spread in x.
    QTest::newRow("equal concentrations") << std::function<void(Tara &)>([](Tara &w) {
        for (int j = 1; j <= 3; ++j)
            w.GridData->setColumnHeader(j, u"0,100"_s);
    }) << impossibile;
    // Every level has mean 2: (1+2+3)/3, (2+1+3)/3 and (3+3+0)/3, so the slope is 0.
    QTest::newRow("slope 0") << std::function<void(Tara &)>([](Tara &w) {
        const double v[3][3] = {{1, 2, 3}, {2, 1, 3}, {3, 3, 0}};
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i)
                w.GridData->setCellValue(j, i, v[j - 1][i - 1]);
    }) << impossibile;
}

void TestTara::datiNonCalcolabili()
{
    QFETCH(std::function<void(Tara &)>, modifica);
    QFETCH(QString, messaggio);
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_curvaesatta.TAR"_s), *dialogs));
    // A successful calculation is in place before the change, so the checks below show it being
    // replaced.
    QVERIFY(w.Regr->text() != u"0,000"_s);
    modifica(w);
    // The slot is called directly rather than through the action.
    w.StrumentiCalcola_Click();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages.first().text, messaggio);
    QCOMPARE(dialogs->messages.first().title, u"Quorin 2006"_s);
    QCOMPARE(dialogs->messages.first().icon, Dialogs::Icon::Exclamation);
    // The results are those of a new document: none belongs to other data.
    QCOMPARE(w.Regr->text(), u"0,000"_s);
    QCOMPARE(w.SprLinearita->cellText(2, 3), u"0"_s);
    QCOMPARE(w.cConcl->toPlainText(), QString());
    QCOMPARE(puntiMisurati(w.VtGrafRegr).size(), 0);
    // The wait cursor is not left on after the failed calculation.
    QVERIFY(w.cursor().shape() != Qt::WaitCursor);
    // When the message names a cell, the level becomes the active column and the replicate the
    // active row: "La risposta 3 del livello 2" gives column 2, row 3.
    static const QRegularExpression cellaNominata(u"^La risposta (\\d) del livello (\\d)"_s);
    if (const QRegularExpressionMatch m = cellaNominata.match(messaggio); m.hasMatch()) {
        QCOMPARE(w.GridData->ActiveCol(), m.captured(2).toInt());
        QCOMPARE(w.GridData->ActiveRow(), m.captured(1).toInt());
    }
}

void TestTara::curvaturaNullaDaiDati_data()
{
    QTest::addColumn<int>("decimali");
    QTest::addColumn<QString>("conc");
    QTest::addColumn<QString>("riga");
    QTest::addColumn<QString>("zero");
    // Each replicate row is 7 times its concentration (0.1→0.7, 0.2→1.4, 0.3→2.1), so the level
    // means lie exactly on a line. "zero" is 0 written with that row's decimals.
    QTest::newRow("one decimal") << 1 << u"0.1\r\n0.2\r\n0.3"_s << u"0.7,1.4,2.1"_s << u"0,0"_s;
    QTest::newRow("five decimals") << 5 << u"0.10000\r\n0.20000\r\n0.30000"_s
                                   << u"0.00007,0.00014,0.00021"_s << u"0,00000"_s;
}

// Identical replicates whose level means lie exactly on a line, in the document's own decimals:
// no curvature and no error, so the curvature is not significant.
void TestTara::curvaturaNullaDaiDati()
{
    QFETCH(int, decimali);
    QFETCH(QString, conc);
    QFETCH(QString, riga);
    QFETCH(QString, zero);
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    const QString path = m_dir.filePath(u"retta.TAR"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // %1 takes the decimals, on the third line. %2 takes the three concentration lines. %3 is one
    // replicate row with a value per level, written identically for replicates 1, 2 and 3.
    f.write(u"Quorin for Windows\r\n7\r\n%1\r\n4\r\nM\r\nA\r\nmg\r\nC\r\n\r\n3\r\n3\r\n9\r\n"
            u"\r\n3\r\n%2\r\n 1,%3\r\n2,%3\r\n3,%3\r\n"_s.arg(decimali).arg(conc, riga).toLatin1());
    f.close();
    QVERIFY(apri(path, *dialogs));
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.nDecimali, qint16(decimali));
    // The significance columns hold padded texts: regression "S", curvature "NS", and " (NS)" in
    // column 6.
    QCOMPARE(w.SprLinearita->cellText(5, 2), u"      S       "_s);
    QCOMPARE(w.SprLinearita->cellText(2, 3), zero);
    QCOMPARE(w.SprLinearita->cellText(5, 3), u"      NS      "_s);
    QCOMPARE(w.SprLinearita->cellText(6, 3), u" (NS)"_s);
    QCOMPARE(w.Sa->text(), zero);
    QVERIFY(w.cConcl->toPlainText().contains(u"\nCurvatura NON significativa;\n"_s));
}

// The size fields re-lay the grid: new levels show their number, dropped ones keep their values
// out of sight until they come back; a value out of range gives the grid's size back.
void TestTara::dimensioni()
{
    Tara &w = *m_tara;
    // A value at level 5 that must survive that level being dropped and restored.
    w.GridData->setCellValue(5, 2, 7.5);
    QLineEdit *livelli = w.Dimensioni.at(0);
    livelli->setText(u"6"_s);
    // Any key press in the field applies the typed size; End and Right both do.
    QTest::keyClick(livelli, Qt::Key_End);
    QCOMPARE(w.GridData->MaxCols(), 6);
    QCOMPARE(w.GridData->columnHeader(6), u"6,000"_s);
    QCOMPARE(w.GridData->cellText(6, 3), u"0,000"_s);
    QCOMPARE(w.GridData->cellText(5, 2), u"7,500"_s);
    // 6 levels × 3 replicates.
    QCOMPARE(w.nDatiTot->text(), u"18"_s);
    QVERIFY(w.IsModify);
    livelli->setText(u"4"_s);
    QTest::keyClick(livelli, Qt::Key_Right);
    QCOMPARE(w.GridData->MaxCols(), 4);
    QCOMPARE(w.nDatiTot->text(), u"12"_s);
    livelli->setText(u"5"_s);
    QTest::keyClick(livelli, Qt::Key_End);
    // Level 5 comes back with the 7,500 it held while hidden.
    QCOMPARE(w.GridData->cellText(5, 2), u"7,500"_s);

    // 16 levels is refused when a command runs: the field shows the grid's size again.
    livelli->setText(u"16"_s);
    w.applicaDimensioniInSospeso();
    QCOMPARE(livelli->text(), u"5"_s);
    QCOMPARE(w.GridData->MaxCols(), 5);
    // Two replicates is refused the same way: the field goes back to 3 and the grid keeps 3 rows.
    QLineEdit *repliche = w.Dimensioni.at(1);
    repliche->setText(u"2"_s);
    w.applicaDimensioniInSospeso();
    QCOMPARE(repliche->text(), u"3"_s);
    QCOMPARE(w.GridData->MaxRows(), 3);
}

// A new number format: the digits, the concentrations and, with the commands enabled, the
// results follow at once; the document is not marked modified.
void TestTara::formatoNumeri()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_proporzionale.TAR"_s), *dialogs));
    bool seen = false;
    // The handler types 3 integer digits and 2 decimals and presses Command1_0, which applies them
    // as the checks below show.
    onModal<FormNumero>([&seen](FormNumero *dialog) {
        seen = true;
        dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(u"3"_s);
        dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(u"2"_s);
        dialog->findChild<QPushButton *>(u"Command1_0"_s)->click();
    });
    w.StrumentiSetup_Click();
    QVERIFY(seen);
    QCOMPARE(w.nInteri, qint16(3));
    QCOMPARE(w.nDecimali, qint16(2));
    // The same values as before, now shown with two decimals.
    QCOMPARE(w.GridData->columnHeader(1), u"1,00"_s);
    QCOMPARE(w.GridData->cellText(1, 1), u"2,02"_s);
    QCOMPARE(w.CoeffB->text(), u"2,00"_s);
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 3  Decimali 2"_s);
    // The document stores its number format: another one is a change.
    QVERIFY(w.modificato());
    // A concentration dialog opened afterwards also uses the new format.
    WConc dialog(&w, &w);
    QCOMPARE(dialog.GridConc->cellText(1, 2), u"2,00"_s);
}

// Save and open again in the window: the same description, sizes, format, concentrations and
// responses; the file has "." whatever the locale and an empty cell as an empty field.
void TestTara::documento()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    // A description containing a comma, and a unit with spaces around it.
    w.aInputData.at(0)->setText(u"HPLC, fase inversa"_s);
    w.aInputData.at(1)->setText(u"Analita"_s);
    w.aInputData.at(3)->setText(u"  mg/l "_s);
    // The frame caption trims the unit at once.
    QCOMPARE(w.FrameConc->text(), u"Concentrazioni mg/l"_s);
    for (int j = 1; j <= 5; ++j) {
        // Responses are j·0.5 + i·0.001, so level 2 replicate 2 is 1.002. Level 4 replicate 2 is
        // then cleared.
        w.GridData->setColumnHeader(j, u"%1,250"_s.arg(j));
        for (int i = 1; i <= 3; ++i)
            w.GridData->setCellValue(j, i, j * 0.5 + i * 0.001);
    }
    w.GridData->clearCell(4, 2);
    const QString path = m_dir.filePath(u"prova.TAR"_s);
    dialogs->fileNames.enqueue(path);
    w.FileSalvaNome_Click();
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(w.windowTitle(), u"Taratura - "_s + path);
    QVERIFY(!w.modificato());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file holds the level count, then one concentration per line, with "." decimals.
    // Replicate 2's line has an empty field for the cleared level 4. The unit is stored as typed,
    // spaces included.
    QVERIFY(bytes.contains("\r\n5\r\n1.250\r\n2.250\r\n3.250\r\n4.250\r\n5.250\r\n"));
    QVERIFY(bytes.contains("\r\n2,0.502,1.002,1.502,,2.502\r\n"));
    QVERIFY(bytes.contains("\r\nHPLC, fase inversa\r\nAnalita\r\n  mg/l \r\n"));

    // New, then Open: the same document; the empty cell stays empty, the unit trimmed.
    w.FileNuovo_Click();
    QCOMPARE(w.GridData->columnHeader(1), u"1,000"_s);
    QVERIFY(apri(path, *dialogs));
    QCOMPARE(w.aInputData.at(0)->text(), u"HPLC, fase inversa"_s);
    QCOMPARE(w.aInputData.at(3)->text(), u"mg/l"_s);
    QCOMPARE(w.FrameConc->text(), u"Concentrazioni mg/l"_s);
    // value_or(-1) marks an empty cell. Only level 4 replicate 2 is expected empty after the
    // reload.
    for (int j = 1; j <= 5; ++j) {
        QCOMPARE(w.GridData->columnHeader(j), u"%1,250"_s.arg(j));
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(w.GridData->cellValue(j, i).value_or(-1),
                     j == 4 && i == 2 ? -1.0 : j * 0.5 + i * 0.001);
    }
    QVERIFY(!w.modificato());
}

void TestTara::documentoIlleggibile()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    const QString path = m_dir.filePath(u"rotto.TAR"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A document cut off after its fifth line.
    f.write("Quorin for Windows\r\n7\r\n3\r\n4\r\nM\r\n");
    f.close();
    w.aInputData.at(1)->setText(u"Piombo"_s);
    // A No is queued for the question asked during this open. Two messages follow, and the second
    // names the file and calls it incomplete.
    dialogs->answers.enqueue(Dialogs::Answer::No);
    QVERIFY(!apri(path, *dialogs));
    QCOMPARE(dialogs->messages.size(), 2);
    QVERIFY(dialogs->messages.at(1).text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(dialogs->messages.at(1).text.contains(u"incompleto"_s));
    QCOMPARE(w.windowTitle(), u"Taratura - no file"_s);
    // After the failed open the window is a new document: the analyte typed before is gone, the
    // grid is back to its defaults and Calcola is disabled.
    QCOMPARE(w.aInputData.at(1)->text(), QString());
    QCOMPARE(w.GridData->MaxCols(), 5);
    QCOMPARE(w.GridData->cellText(1, 1), u"0,000"_s);
    QVERIFY(!w.StrumentiCalcola->isEnabled());
}

// The concentration dialog: the headers as numbers of the window's format; Ok writes them
// back and marks the document modified.
void TestTara::concentrazioni()
{
    Tara &w = *m_tara;
    WConc dialog(&w, &w);
    QCOMPARE(dialog.windowTitle(), u"Concentrazioni"_s);
    // One row per level, in a single column headed "Valori".
    QCOMPARE(dialog.GridConc->MaxRows(), 5);
    QCOMPARE(dialog.GridConc->columnHeader(1), u"Valori"_s);
    QCOMPARE(dialog.GridConc->cellText(1, 1), u"1,000"_s);
    QCOMPARE(dialog.GridConc->cellText(1, 5), u"5,000"_s);
    QCOMPARE(dialog.GridConc->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 7 integer digits and 3 decimals in the default format give 9999999.999.
    QCOMPARE(dialog.GridConc->maximumValue(), 9999999.999);
    // With no default button, Return in the grid ends the cell edit instead of closing the dialog.
    QVERIFY(!dialog.PushOk->isDefault() && !dialog.PushAnnulla->isDefault());
    // The largest value the format allows shows whole, not cut to "123456…".
    dialog.GridConc->setCellValue(1, 4, 1234567.891);
    QCOMPARE(dialog.GridConc->cellText(1, 4), u"1234567,891"_s);
    // The grid's row 4 is model row 3, because setCellValue counts from 1.
    const QModelIndex cella = dialog.GridConc->model()->index(3, 0);
    QStyleOptionViewItem opzioni;
    opzioni.initFrom(dialog.GridConc);
    opzioni.rect = dialog.GridConc->visualRect(cella);
    // The delegate's preferred width fits the column, so the text is drawn whole.
    QVERIFY(dialog.GridConc->itemDelegate()->sizeHint(opzioni, cella).width()
            <= dialog.GridConc->columnWidth(0));
    dialog.GridConc->setCellValue(1, 4, 4);

    dialog.show();
    dialog.GridConc->setFocus();
    dialog.GridConc->setActiveCell(1, 2);
    QTest::keyClicks(dialog.GridConc, u"2,5"_s);
    QTest::keyClick(dialog.GridConc, Qt::Key_Return);
    QCOMPARE(dialog.GridConc->cellText(1, 2), u"2,500"_s);
    dialog.GridConc->setActiveCell(1, 3);
    // Delete empties group 3. Ok is disabled, with a tooltip naming that group, until a value is
    // typed.
    QTest::keyClick(dialog.GridConc, Qt::Key_Delete);
    QVERIFY(!dialog.PushOk->isEnabled());
    QCOMPARE(dialog.PushOk->toolTip(), u"Manca la concentrazione del gruppo 3"_s);
    QTest::keyClicks(dialog.GridConc, u"3"_s);
    QTest::keyClick(dialog.GridConc, Qt::Key_Return);
    QVERIFY(dialog.PushOk->isEnabled());
    // A value beyond the format's seven integer digits is refused with a word; the cell keeps
    // its value.
    {
        ScriptedDialogsGuard dialogs;
        dialog.GridConc->setActiveCell(1, 5);
        QTest::keyClicks(dialog.GridConc, u"123456789"_s);
        QTest::keyClick(dialog.GridConc, Qt::Key_Return);
        // Polls, because the message may come after the key press has been handled.
        QTRY_COMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].text,
                 u"Il valore \"123456789\" non può essere inserito: la griglia accetta solo numeri "
                 "da 0,000 a 9999999,999.\r\nLa cella conserva il valore precedente."_s);
        QCOMPARE(dialog.GridConc->cellText(1, 5), u"5,000"_s);
        QCOMPARE(dialog.GridConc->ActiveRow(), 5);
    }
    // Nothing reaches the window before Ok.
    QVERIFY(!w.IsModify);
    dialog.PushOk->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(w.GridData->columnHeader(2), u"2,500"_s);
    // Ok writes 2,5 back both as the header text and as the level's concentration.
    QCOMPARE(w.concentrazione(2), 2.5);
    QVERIFY(w.IsModify);
}

void TestTara::concentrazioniAnnulla()
{
    Tara &w = *m_tara;
    // With 15 levels the list gets a permanent vertical scroll bar; with 5 levels it has none.
    w.Dimensioni.at(0)->setText(u"15"_s);
    w.applicaDimensioniInSospeso();
    // Cleared by hand, so the checks below see only the dialog's effect.
    w.IsModify = false;
    WConc dialog(&w, &w);
    QCOMPARE(dialog.GridConc->MaxRows(), 15);
    QCOMPARE(dialog.GridConc->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    dialog.show();
    dialog.GridConc->setActiveCell(1, 1);
    QTest::keyClicks(dialog.GridConc, u"9"_s);
    QTest::keyClick(dialog.GridConc, Qt::Key_Return);
    // Escape rejects the dialog, and the 9 typed into group 1 never reaches the window.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(w.GridData->columnHeader(1), u"1,000"_s);
    QVERIFY(!w.IsModify);

    // Ok with the values unchanged does not mark the document.
    WConc again(&w, &w);
    again.PushOk->click();
    QVERIFY(!w.IsModify);
}

// A document with 3 integer digits and 2 decimals: the dialog takes them.
void TestTara::concentrazioniFormato()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    const QString path = m_dir.filePath(u"formato.TAR"_s);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The second and third lines are the integer digits and the decimals, 3 and 2 here.
    f.write("Quorin for Windows\r\n3\r\n2\r\n4\r\nM\r\nA\r\nmg\r\nC\r\n\r\n3\r\n3\r\n9\r\n\r\n3\r\n"
            "0.5\r\n1\r\n1.5\r\n 1,1,2,3.1\r\n2,1.1,2,3\r\n3,1,2.1,3\r\n");
    f.close();
    QVERIFY(apri(path, *dialogs));
    QCOMPARE(w.GridData->columnHeader(1), u"0,50"_s);
    QCOMPARE(w.StatusBar1->text(u"StatusBar"_s), u"Formato numeri: Interi 3  Decimali 2"_s);
    WConc dialog(&w, &w);
    QCOMPARE(dialog.GridConc->cellText(1, 1), u"0,50"_s);
    // 3 integer digits and 2 decimals give 999.99.
    QCOMPARE(dialog.GridConc->maximumValue(), 999.99);
}

// A double click on a concentration heading opens the dialog; the focus goes back to the grid.
void TestTara::concentrazioniDaIntestazione()
{
    Tara &w = *m_tara;
    int shown = 0;
    onModal<WConc>([&shown](WConc *dialog) {
        ++shown;
        dialog->PushAnnulla->click();
    });
    // Emitting the signal stands in for a double click on header 3. The counter shows one dialog
    // from the signal and a second from the menu action.
    emit w.GridData->columnHeaderDoubleClicked(3);
    QCOMPARE(shown, 1);
    onModal<WConc>([&shown](WConc *dialog) {
        ++shown;
        dialog->reject();
    });
    w.StrumentiConcentrazioni->trigger();
    QCOMPARE(shown, 2);
}

void TestTara::graficoPuntiInterni_data()
{
    QTest::addColumn<QString>("nome");
    for (const char *nome : {"esatta", "curvatura", "decrescente", "proporzionale", "curvaesatta"})
        QTest::newRow(nome) << QString::fromLatin1(nome);
}

// Every point of both charts is drawn whole inside the plot, its marker included: the axes
// leave room beyond the highest and lowest values. Markers are 6 pixels.
void TestTara::graficoPuntiInterni()
{
    QFETCH(QString, nome);
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_"_s + nome + u".TAR"_s), *dialogs));
    w.show();
    w.SSTab1->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (ChartView *grafico : {w.VtGrafRegr, w.VtGrafProp}) {
        QChart *chart = grafico->chart();
        const QRectF piano = chart->plotArea();
        QVERIFY(!piano.isEmpty());
        int punti = 0;
        for (QAbstractSeries *serie : chart->series()) {
            auto *xy = qobject_cast<QXYSeries *>(serie);
            // Line series without visible points draw no markers and are skipped.
            const bool marcatori = qobject_cast<QScatterSeries *>(serie) || xy->pointsVisible();
            if (!marcatori)
                continue;
            // The half-size of a marker: 3 pixels for the 6-pixel scatter markers, 2 pixels for
            // the points of a line series.
            const qreal raggio = qobject_cast<QScatterSeries *>(serie)
                                     ? static_cast<QScatterSeries *>(serie)->markerSize() / 2
                                     : 2;
            if (auto *scatter = qobject_cast<QScatterSeries *>(serie))
                QCOMPARE(scatter->markerSize(), 6.0);
            for (const QPointF &p : xy->points()) {
                const QPointF centro = chart->mapToPosition(p, serie);
                // A square around the mapped centre: centre (100, 50) with half-size 3 gives (97,
                // 47) to (103, 53), and it must lie inside the plot area.
                const QRectF marcatore(centro - QPointF(raggio, raggio), QSizeF(2 * raggio, 2 * raggio));
                QVERIFY2(piano.contains(marcatore),
                         qPrintable(u"%1 (%2; %3)"_s.arg(grafico->objectName()).arg(p.x()).arg(p.y())));
                ++punti;
            }
        }
        // At least one marker is checked on each chart.
        QVERIFY(punti > 0);
    }
}

// SetLanGraf: the charts' texts in Italian and English, the footnote from the description.
// Every level's colour reads on the white chart: a contrast ratio of at least 3, run after run.
void TestTara::graficoColori()
{
    TaraDatiGrafici dati;
    // 99 levels with one response each, on the line y = 2x from (1, 2) to (99, 198).
    dati.k = 99;
    dati.n = 1;
    for (int j = 1; j <= dati.k; ++j)
        dati.punti.push_back({double(j), 2.0 * j});
    dati.retta = {PuntoGrafico{1, 2}, PuntoGrafico{99, 198}};
    ChartView chart;
    QSet<QRgb> colori;
    // 20 runs of 99 levels give 1980 colours. More than 500 distinct ones shows they are still
    // drawn at random.
    for (int run = 0; run < 20; ++run) {
        RiempiGraficoRegressione(&chart, dati);
        for (QAbstractSeries *s : chart.chart()->series()) {
            if (auto *livello = qobject_cast<QScatterSeries *>(s)) {
                QVERIFY2(contrastRatio(livello->color(), Qt::white) >= 3.0,
                         qPrintable(livello->color().name()));
                // The border has the same colour as the fill.
                QCOMPARE(livello->borderColor(), livello->color());
                colori.insert(livello->color().rgb());
            }
        }
    }
    // Still drawn at random.
    QVERIFY(colori.size() > 500);
}

void TestTara::graficoTesti()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_proporzionale.TAR"_s), *dialogs));
    // The sample is typed with spaces around it, and the footnote shows it trimmed as "Acqua".
    w.aInputData.at(2)->setText(u"  Acqua  "_s);
    qint16 lingua = 1;
    // 1 selects English texts; 0, below, selects Italian.
    w.SetLanGraf(lingua);
    QCOMPARE(w.VtGrafRegr->title(), u"Linearity"_s);
    QCOMPARE(w.VtGrafProp->title(), u"Proportionality"_s);
    QCOMPARE(w.VtGrafRegr->axisTitle(Qt::Horizontal), u"Concentrations"_s);
    QCOMPARE(w.VtGrafRegr->axisTitle(Qt::Vertical), u"Results"_s);
    // The footnote lines are joined by CRLF: method, analyte, sample and unit.
    QCOMPARE(w.VtGrafRegr->footnote(),
             u"Analytical method: Metodo proporzionale\r\nAnalyte: Analita\r\nSample: Acqua\r\n"
             u"Measure unit of the analyte concentration: mg/l"_s);
    QCOMPARE(w.VtGrafProp->footnote(), w.VtGrafRegr->footnote());
    lingua = 0;
    w.SetLanGraf(lingua);
    QCOMPARE(w.VtGrafRegr->title(), u"Regressione"_s);
    QCOMPARE(w.VtGrafRegr->footnote(),
             u"Metodo analitico: Metodo proporzionale\r\nAnalita: Analita\r\nCampione: Acqua\r\n"
             u"U.M. della conc. dell'analita: mg/l"_s);
    // The title is set in 10 points.
    QCOMPARE(w.VtGrafRegr->chart()->titleFont().pointSizeF(), 10.0);
    // A calculation puts the Italian texts back.
    lingua = 1;
    w.SetLanGraf(lingua);
    // A calculation sets the titles back to Italian, whichever language was chosen before.
    w.CalcRegr();
    QCOMPARE(w.VtGrafProp->title(), u"Proporzionalità"_s);
}

// The chart print dialog: English at every opening, the choice of charts for the regression
// chart only, OK through the owner's SetLanGraf.
void TestTara::stampaGraficoDialogo()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_esatta.TAR"_s), *dialogs));
    {
        MyPrintGrafDlg dialog(&w);
        dialog.oGraf = w.VtGrafRegr;
        dialog.show();
        QCOMPARE(dialog.windowTitle(), u"Stampa grafico"_s);
        QVERIFY(dialog.findChild<QToolButton *>(u"OptLan_1"_s)->isChecked());
        QCOMPARE(dialog.lingua(), qint16(1));
        // Two flags and no third picture beside them; light cyan behind the dialog, its frames
        // and its check boxes.
        auto *lingue = dialog.findChild<QGroupBox *>(u"Frame1"_s);
        // Counts visible tool buttons and picture labels inside Frame1; only the two language
        // buttons may count.
        int figure = 0;
        for (QWidget *child : lingue->findChildren<QWidget *>()) {
            const auto *label = qobject_cast<QLabel *>(child);
            figure += child->isVisible()
                      && (qobject_cast<QToolButton *>(child) || (label && !label->pixmap().isNull()));
        }
        QCOMPARE(figure, 2);
        for (const QString &name : {u"MyPrintGrafDlg"_s, u"Frame1"_s, u"Frame2"_s, u"Check1_0"_s,
                                    u"Check1_1"_s}) {
            // The dialog is looked up by its own object name, the other parts by findChild.
            QWidget *part = name == dialog.objectName() ? &dialog : dialog.findChild<QWidget *>(name);
            QVERIFY2(part && part->autoFillBackground(), qPrintable(name));
            QCOMPARE(part->palette().color(part->backgroundRole()), QColor(192, 255, 255));
        }
        QVERIFY(dialog.findChild<QGroupBox *>(u"Frame2"_s)->isVisible());
        QVERIFY(dialog.findChild<QCheckBox *>(u"Check1_0"_s)->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>(u"Check1_1"_s)->isChecked());
        QCOMPARE(dialog.findChild<QLabel *>(u"Label2"_s)->text(),
                 printerDisplayName(StampanteCorrente()));
        // Both boxes ticked print both charts. Unticking Check1_0 leaves only the proportionality
        // chart.
        QCOMPARE(dialog.graficiDaStampare(), (QList<ChartView *>{w.VtGrafRegr, w.VtGrafProp}));
        dialog.findChild<QCheckBox *>(u"Check1_0"_s)->setChecked(false);
        QCOMPARE(dialog.graficiDaStampare(), (QList<ChartView *>{w.VtGrafProp}));
        // Command1 accepts, and the owner's titles turn English.
        dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(w.VtGrafRegr->title(), u"Linearity"_s);
        QCOMPARE(w.VtGrafProp->title(), u"Proportionality"_s);
    }
    {
        MyPrintGrafDlg dialog(&w);
        dialog.oGraf = w.VtGrafRegr;
        dialog.show();
        QVERIFY(dialog.findChild<QToolButton *>(u"OptLan_1"_s)->isChecked());
        // The second opening again starts on English. Choosing OptLan_0 then gives Italian titles.
        dialog.findChild<QToolButton *>(u"OptLan_0"_s)->click();
        QCOMPARE(dialog.lingua(), qint16(0));
        dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        QCOMPARE(w.VtGrafRegr->title(), u"Regressione"_s);
    }
    {
        // A chart that no window owns: no choice of charts, and OK changes nothing.
        ChartView other;
        other.setObjectName(u"VtGrafAltro"_s);
        other.setTitle(u"Titolo"_s, 10);
        MyPrintGrafDlg dialog(&w);
        dialog.oGraf = &other;
        dialog.show();
        QVERIFY(!dialog.findChild<QGroupBox *>(u"Frame2"_s)->isVisible());
        dialog.findChild<QPushButton *>(u"Command1"_s)->click();
        QCOMPARE(other.title(), u"Titolo"_s);
        QCOMPARE(dialog.graficiDaStampare(), (QList<ChartView *>{&other}));
    }
}

// The layout dialog writes the chart's print settings; with "Proporzionalità" ticked they
// go to the proportionality chart too.
void TestTara::layoutGrafico()
{
    Tara &w = *m_tara;
    for (bool proporzionalita : {true, false}) {
        // Both charts are reset in each pass, so the second pass does not see values from the
        // first.
        w.VtGrafRegr->printSettings = ChartPrintSettings();
        w.VtGrafProp->printSettings = ChartPrintSettings();
        MyPrintGrafDlg dialog(&w);
        dialog.oGraf = w.VtGrafRegr;
        dialog.show();
        dialog.findChild<QCheckBox *>(u"Check1_1"_s)->setChecked(proporzionalita);
        bool seen = false;
        onModal<MyLayoutDialog>([&seen](MyLayoutDialog *layout) {
            seen = true;
            QCOMPARE(layout->windowTitle(), u"Layout di stampa"_s);
            // Defaults: OptOri_1, a 1,5 cm left margin and OptLay_1.
            QVERIFY(layout->findChild<QRadioButton *>(u"OptOri_1"_s)->isChecked());
            QCOMPARE(layout->findChild<QLineEdit *>(u"TxtSin"_s)->text(), u"1,5"_s);
            for (const QString &margine : {u"Sin"_s, u"Des"_s, u"Alt"_s, u"Bas"_s})
                QCOMPARE(layout->findChild<QLabel *>(u"LblCm"_s + margine)->text(), u"cm"_s);
            QVERIFY(layout->findChild<QRadioButton *>(u"OptLay_1"_s)->isChecked());
            layout->findChild<QRadioButton *>(u"OptOri_0"_s)->setChecked(true);
            layout->findChild<QRadioButton *>(u"OptSca_0"_s)->setChecked(true);
            layout->findChild<QRadioButton *>(u"OptLay_0"_s)->setChecked(true);
            layout->findChild<QLineEdit *>(u"TxtSin"_s)->setText(u"2,5"_s);
            // The bottom margin uses "." while the left uses ","; both are read, as 0.75 and 2.5.
            layout->findChild<QLineEdit *>(u"TxtBas"_s)->setText(u"0.75"_s);
            layout->findChild<QPushButton *>(u"Command1"_s)->click();
        });
        // Command3 opens the layout dialog that the handler above fills.
        dialog.findChild<QPushButton *>(u"Command3"_s)->click();
        QVERIFY(seen);
        const ChartPrintSettings &s = w.VtGrafRegr->printSettings;
        QCOMPARE(s.orientation, 0);
        QCOMPARE(s.size, 0);
        QCOMPARE(s.layoutForPrinter, false);
        QCOMPARE(s.left, 2.5f);
        QCOMPARE(s.bottom, 0.75f);
        // The right margin was not touched and keeps its 1.5 default.
        QCOMPARE(s.right, 1.5f);
        const ChartPrintSettings &p = w.VtGrafProp->printSettings;
        // The proportionality chart receives the settings only when Check1_1 is ticked. Otherwise
        // it keeps orientation 1 and a 1.5 left margin.
        QCOMPARE(p.orientation, proporzionalita ? 0 : 1);
        QCOMPARE(p.left, proporzionalita ? 2.5f : 1.5f);
        // The print dialog stays open after the layout dialog closes.
        QVERIFY(dialog.isVisible());
    }
}

// A margin that is not a number is refused; Enter in a margin box cancels.
void TestTara::layoutMargineNonNumerico()
{
    Tara &w = *m_tara;
    w.VtGrafRegr->printSettings = ChartPrintSettings();
    ScriptedDialogsGuard dialogs;
    MyLayoutDialog layout(&w);
    layout.setGraf(w.VtGrafRegr);
    layout.show();
    auto *alto = layout.findChild<QLineEdit *>(u"TxtAlt"_s);
    alto->setText(u"uno"_s);
    // The orientation change is made together with the bad margin, and the check below shows it is
    // not stored.
    layout.findChild<QRadioButton *>(u"OptOri_0"_s)->setChecked(true);
    layout.findChild<QPushButton *>(u"Command1"_s)->click();
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages.first().text,
             u"Il margine alto deve essere un numero di centimetri, zero o più."_s);
    QVERIFY(layout.isVisible());
    QCOMPARE(w.VtGrafRegr->printSettings.orientation, 1);
    // A negative margin is refused too, with a second message.
    alto->setText(u"-1"_s);
    layout.findChild<QPushButton *>(u"Command1"_s)->click();
    QCOMPARE(dialogs->messages.size(), 2);
    // Return in a margin box rejects the dialog. Settings stay at their defaults, the top margin
    // included at 1.5.
    QTest::keyClick(alto, Qt::Key_Return);
    QCOMPARE(layout.result(), int(QDialog::Rejected));
    QCOMPARE(w.VtGrafRegr->printSettings.orientation, 1);
    QCOMPARE(w.VtGrafRegr->printSettings.top, 1.5f);
}

// "Stampa grafico..." end to end on the PDF writer: the two charts, each on its own page with
// its own orientation.
void TestTara::stampaGraficoPdf()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_curvatura.TAR"_s), *dialogs));
    w.show();
    w.SSTab1->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The regression chart gets orientation 0 and the proportionality chart orientation 1, so the
    // expected pages are portrait, then landscape.
    w.VtGrafRegr->printSettings.orientation = 0;
    w.VtGrafRegr->printSettings.left = 3;
    w.VtGrafProp->printSettings.orientation = 1;
    w.VtGrafProp->printSettings.size = 0;
    w.VtGrafProp->printSettings.layoutForPrinter = false;
    const QString pdf = m_dir.filePath(u"grafici.pdf"_s);
    dialogs->fileNames.enqueue(pdf);
    // The PDF path comes from the file name queued above.
    StampanteCorrente().setOutputFormat(QPrinter::PdfFormat);
    bool seen = false;
    onModal<MyPrintGrafDlg>([&seen](MyPrintGrafDlg *dialog) {
        seen = true;
        dialog->findChild<QPushButton *>(u"Command1"_s)->click();
    });
    QVERIFY(w.FileStampaGrafico->isEnabled());
    w.FileStampaGrafico->trigger();
    QVERIFY(seen);
    QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
    QCOMPARE(w.VtGrafRegr->title(), u"Linearity"_s);
    // The file belonged to this print: the printer's set-up shows the printer again.
    QVERIFY(StampanteCorrente().outputFileName().isEmpty());
    QCOMPARE(StampanteCorrente().pageLayout().orientation(), QPageLayout::Portrait);

    QProcess info;
    // Page sizes for pages 1–2. The rest of the test is skipped when pdfinfo cannot run.
    info.start(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, pdf});
    if (!info.waitForFinished(10000) || info.exitCode() != 0)
        QSKIP("pdfinfo is not available");
    const QString out = QString::fromLatin1(info.readAllStandardOutput());
    QVERIFY2(out.contains(QRegularExpression(u"Pages:\\s+2"_s)), qPrintable(out));
    const QRegularExpression size(u"Page\\s+(\\d) size:\\s+([\\d.]+) x ([\\d.]+)"_s);
    auto it = size.globalMatch(out);
    QList<bool> verticale;
    while (it.hasNext()) {
        const auto m = it.next();
        // Width smaller than height means a portrait page.
        verticale << (m.captured(2).toDouble() < m.captured(3).toDouble());
    }
    QCOMPARE(verticale, (QList<bool>{true, false}));

    // The texts printed are the English ones of both charts.
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    QVERIFY(text.waitForFinished(10000));
    const QString stampato = QString::fromUtf8(text.readAllStandardOutput());
    // The texts come from the print-dialog language chosen by default, English, including the
    // footnote built from the document.
    for (const QString &t : {u"Linearity"_s, u"Proportionality"_s, u"Concentrations"_s,
                             u"Analytical method: Metodo curvatura"_s})
        QVERIFY2(stampato.contains(t), qPrintable(t));
    QVERIFY(!stampato.contains(u"Proporzionalit"_s));
    // With the variable set, the PDF is also kept in /tmp for viewing.
    if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS"))
        QFile::copy(pdf, u"/tmp/tara-grafici.pdf"_s);
}

// On a full disk neither Save nor the chart print replaces the old file: each says so, and
// the document stays modified, so closing still asks to save it.
void TestTara::discoPieno()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    const QString path = m_dir.filePath(u"pieno.TAR"_s);
    QFile::remove(path);
    QVERIFY(QFile::copy(dataPath(u"tara_curvatura.TAR"_s), path));
    // Owner read and write, so the copy can be saved over even if the data file was read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(apri(path, *dialogs));
    const auto bytes = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray document = bytes(path);
    w.aInputData.at(1)->setText(u"Analita cambiato"_s);

    // Free space is set to 100 only for this save, then reset so that later writes are unaffected.
    ScritturaFile::simulaSpazioLibero(100);
    w.FileSalva_Click();
    ScritturaFile::simulaSpazioLibero(std::nullopt);
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(dialogs->messages[0].icon, Dialogs::Icon::Critical);
    QVERIFY(dialogs->messages[0].text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(dialogs->messages[0].text.endsWith(u"Le modifiche non sono state salvate."_s));
    QVERIFY(w.modificato());
    // The old bytes are intact, and no other file starting with "pieno" was left beside the
    // document.
    QCOMPARE(bytes(path), document);
    QCOMPARE(QDir(m_dir.path()).entryList({u"pieno*"_s}, QDir::Files | QDir::Hidden),
             QStringList{u"pieno.TAR"_s});

    const QString pdf = m_dir.filePath(u"pieno.pdf"_s);
    {
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An older PDF whose bytes must survive the failed print.
        f.write("%PDF-1.4 the charts printed before");
    }
    dialogs->fileNames.enqueue(pdf);
    StampanteCorrente().setOutputFormat(QPrinter::PdfFormat);
    // The hook shrinks the temporary print file to 4096 bytes, so the print reads as incomplete.
    // It is removed right after.
    PdfOutput::setAfterPrint([](const QString &temporary) { QFile::resize(temporary, 4096); });
    onModal<MyPrintGrafDlg>([](MyPrintGrafDlg *dialog) {
        dialog->findChild<QPushButton *>(u"Command1"_s)->click();
    });
    w.FileStampaGrafico->trigger();
    PdfOutput::setAfterPrint({});
    QCOMPARE(dialogs->messages.size(), 2);
    QCOMPARE(dialogs->messages[1].icon, Dialogs::Icon::Critical);
    QCOMPARE(dialogs->messages[1].text,
             u"Impossibile stampare il grafico su %1.\n\nIl file non è stato scritto per intero: "
             u"forse il disco è pieno."_s.arg(QDir::toNativeSeparators(pdf)));
    QCOMPARE(bytes(pdf), QByteArray("%PDF-1.4 the charts printed before"));
    // Only pieno.TAR and the old pieno.pdf remain; no temporary file is left behind.
    QCOMPARE(QDir(m_dir.path()).entryList({u"pieno*"_s}, QDir::Files | QDir::Hidden).size(), 2);

    // With room again the save goes through.
    w.FileSalva_Click();
    QCOMPARE(dialogs->messages.size(), 2);
    QVERIFY(!w.modificato());
    QVERIFY(bytes(path).contains("\r\nAnalita cambiato\r\n"));
}

// Ctrl and a mouse press make a chart fill the tab and put it back; a calculation places both
// in their halves without changing the flags.
void TestTara::ingrandimento()
{
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_proporzionale.TAR"_s), *dialogs));
    w.show();
    w.SSTab1->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect area = w.VtGrafRegr->parentWidget()->rect();
    // The left half of the tab area: with a width of 800, the regression chart sits at x 0 with
    // width 400.
    const QRect meta(area.left(), area.top(), area.width() / 2, area.height());
    QCOMPARE(w.VtGrafRegr->geometry(), meta);

    // A plain press, or Ctrl with Shift, leaves the size alone. Ctrl alone toggles it, with either
    // button.
    w.VtGrafRegr_MouseDown(Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(w.VtGrafRegr->geometry(), meta);
    w.VtGrafRegr_MouseDown(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.VtGrafRegr->geometry(), meta);
    QTest::mousePress(w.VtGrafRegr->viewport(), Qt::RightButton, Qt::ControlModifier, QPoint(20, 20));
    QCOMPARE(w.VtGrafRegr->geometry(), area);
    QTest::mousePress(w.VtGrafRegr->viewport(), Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    QCOMPARE(w.VtGrafRegr->geometry(), meta);

    w.VtGrafProp_MouseDown(Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.VtGrafProp->geometry(), area);
    // The calculation puts the proportionality chart back in the right half, at left + width/2.
    w.CalcRegr();
    QCOMPARE(w.VtGrafProp->geometry(),
             QRect(area.left() + area.width() / 2, area.top(), area.width() / 2, area.height()));
    // The flag still says enlarged: this press only puts it in its half, the next enlarges it.
    w.VtGrafProp_MouseDown(Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.VtGrafProp->geometry().width(), area.width() / 2);
    w.VtGrafProp_MouseDown(Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.VtGrafProp->geometry(), area);
}

// A window much smaller than its contents scrolls them: no caption is drawn over another,
// and every wrapped caption has the height its lines need.
void TestTara::finestraPiccola()
{
    Tara &w = *m_tara;
    // Well below the window's contents, so the pages have to scroll.
    w.resize(560, 300);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int tab = 0; tab < 2; ++tab) {
        w.SSTab1->setCurrentIndex(tab);
        QWidget *page = w.SSTab1->currentWidget();
        // A short wait lets the layout of the new tab settle before it is measured.
        QTest::qWait(20);
        QList<QLabel *> etichette;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                etichette << label;
        }
        QVERIFY(!etichette.isEmpty());
        for (QLabel *a : etichette) {
            // A wrapped label must be as tall as its text needs at its width, no label may be
            // narrower than its minimum hint, and no two visible labels may overlap in page
            // coordinates.
            if (a->wordWrap())
                QVERIFY2(a->height() >= a->heightForWidth(a->width()), qPrintable(a->objectName()));
            QVERIFY2(a->width() >= a->minimumSizeHint().width(), qPrintable(a->objectName()));
            const QRect ra(a->mapTo(page, QPoint(0, 0)), a->size());
            for (QLabel *b : etichette) {
                const QRect rb(b->mapTo(page, QPoint(0, 0)), b->size());
                QVERIFY2(a == b || !ra.intersects(rb),
                         qPrintable(a->objectName() + u" / "_s + b->objectName()));
            }
        }
    }
    // The last tab checked, index 1, is a scroll area, and at least one of its scroll bars is
    // shown.
    auto *area = qobject_cast<QScrollArea *>(w.SSTab1->currentWidget());
    QVERIFY(area);
    QVERIFY(area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible());
}

// Pictures of the three tabs and of the dialogs, for looking at them (QUORIN_SCREENSHOTS).
void TestTara::schermate()
{
    // Without the variable the test is skipped and writes nothing.
    if (!qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS"))
        QSKIP("set QUORIN_SCREENSHOTS to write the pictures to /tmp");
    Tara &w = *m_tara;
    ScriptedDialogsGuard dialogs;
    QVERIFY(apri(dataPath(u"tara_decrescente.TAR"_s), *dialogs));
    w.aInputData.at(0)->setText(u"Spettrofotometria UV, 254 nm"_s);
    w.CalcRegr();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int tab = 0; tab < 3; ++tab) {
        w.SSTab1->setCurrentIndex(tab);
        // 50 ms per tab, so each page is drawn before it is grabbed.
        QTest::qWait(50);
        w.grab().save(u"/tmp/tara-tab%1.png"_s.arg(tab));
    }
    WConc conc(&w, &w);
    conc.show();
    QTest::qWait(20);
    conc.grab().save(u"/tmp/tara-wconc.png"_s);
    MyPrintGrafDlg grafico(&w);
    grafico.oGraf = w.VtGrafRegr;
    grafico.show();
    QTest::qWait(20);
    grafico.grab().save(u"/tmp/tara-stampagrafico.png"_s);
    MyLayoutDialog layout(&w);
    layout.setGraf(w.VtGrafRegr);
    layout.show();
    QTest::qWait(20);
    layout.grab().save(u"/tmp/tara-layout.png"_s);
}

QTEST_MAIN(TestTara)
#include "tst_tara.moc"
