/*
 * Drives the two series windows, intermediate precision (Prin) and reproducibility (Ripr), through
 * Qt Test as a user would: opening new windows, typing series, calculating, opening, saving and
 * rejecting documents, and printing the chart and the report. The anonymous-namespace helpers
 * write series into the data grid and read back the analysis-of-variance sheet and the table of
 * series means. Every dialog goes through a ScriptedDialogsGuard, which hands out queued file
 * names and answers and records each message shown so the test can check it afterwards. Modal
 * windows are answered by onModal callbacks, which must be registered before the command that
 * opens them. initTestCase prepares one temporary directory and database for the whole run, and
 * init resets the decimal separator and print settings before each test function.
 */
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "app/Startup.h"
#include "platform/chart/ChartPrinting.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/shell/Shell.h"
#include "platform/report/Report.h"
#include "platform/report/ReportView.h"
#include "frame/ChartOwners.h"
#include "reports/MyPrintGrafDlg.h"
#include "reports/MyPrintLanDlg.h"
#include "reports/StampaReport.h"
#include "reports/frmRepView.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/intermediate/CRPrin.h"
#include "validation/intermediate/Prin.h"
#include "validation/reproducibility/CRRipr.h"
#include "validation/reproducibility/Ripr.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Types the series into the grid as a user does, series by series down the columns.
void digita(FinestraSerie &w, const QList<QList<double>> &serie)
{
    // The series count comes from the outer list and the values per series from the first series,
    // so every series is taken to have that same length; Caso2 gives 5 series of 2 values.
    w.Dimensioni.at(0)->setText(QString::number(serie.size()));
    w.Dimensioni.at(1)->setText(QString::number(serie.first().size()));
    // The pending sizes are applied before any cell is written, so the grid already has the
    // columns and rows the loops below fill.
    w.applicaDimensioniInSospeso();
    // Cells are one-based: series j goes to column j+1 and its value i to row i+1.
    for (qsizetype j = 0; j < serie.size(); ++j) {
        for (qsizetype i = 0; i < serie.at(j).size(); ++i)
            w.GridData->setCellValue(int(j + 1), int(i + 1), serie.at(j).at(i));
    }
}

// Case 1 has three series of three values whose means are 10.1, 10.6 and 9.9, as the means table
// and the chart checks below expect.
const QList<QList<double>> Caso1 = {{10.0, 10.2, 10.1}, {10.5, 10.7, 10.6}, {9.8, 10.0, 9.9}};
// Case 2 has five series of two values, with means 10.2, 10.3, 10.2, 10.2 and 10.3.
const QList<QList<double>> Caso2 = {{10.0, 10.4}, {10.1, 10.5}, {10.3, 10.1}, {10.2, 10.2}, {10.4, 10.2}};

// Reads the sheet as 15 cells, rows 2 to 4 and columns 2 to 6 in row order; cellText takes the
// column first. Row 2 is the treatment row, labelled in column 1, and column 6 is Ft. The five
// cells of each row are sum of squares, degrees of freedom, mean square, F and Ft, with blanks
// where the row has no such value.
QStringList foglio(const FinestraSerie &w)
{
    QStringList cells;
    // In Case 1 the rows read 0.780/2/0.390/39.000, then 0.060/6/0.010, then 0.840/8: the third
    // row adds the first two, and F is 0.390 / 0.010 = 39.
    for (int row = 2; row <= 4; ++row) {
        for (int col = 2; col <= 6; ++col)
            cells << w.SprLinearita->cellText(col, row);
    }
    return cells;
}

// One string per means row: the text of column 0 and of column 1 joined by a space, for example "1
// 10.100".
QStringList medie(const FinestraSerie &w)
{
    QStringList m;
    for (int i = 0; i < w.GridMedieSerie->rowCount(); ++i)
        m << w.GridMedieSerie->item(i, 0)->text() + u' ' + w.GridMedieSerie->item(i, 1)->text();
    return m;
}

} // namespace

// Each slot builds its own window, so state set by one test does not reach the next, apart from
// the database and the files in the shared directory.
class TestSerie : public QObject
{
    Q_OBJECT

private:
    // Holds the reference document paths, the database and every file saved or printed during the
    // run; it is removed when the test object is destroyed.
    QTemporaryDir m_dir;

private slots:
    // Runs once before all tests: it starts the test windows, points both reference paths into the
    // temporary directory and creates the database there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
        define().PathNormativa = m_dir.filePath(u"Ich/Q2.pdf"_s);
        define().PathLibro = m_dir.filePath(u"Libro/libro.pdf"_s);
        nuovoDatabase(m_dir);
    }

    // Runs before every test function, so a test that switches to a decimal comma does not affect
    // the tests after it.
    void init()
    {
        define().SepDecimale = u"."_s;
        impostazioniStampaDiProva();
    }

    // Both windows as they open: the data tab with a 3 × 3 grid of zeros.
    void nuovaFinestra_data()
    {
        // Each row gives the window name, its caption, the sheet frame title, the text of the one
        // visible treatment label, whether the reproducibility fields show, and the text of the
        // sixth method menu entry.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame2");
        QTest::addColumn<QString>("trat");
        QTest::addColumn<bool>("riproducibilita");
        QTest::addColumn<QString>("ultimoMetodo");
        QTest::newRow("Prin") << u"Prin"_s << u"Precisione intermedia - no file"_s
                              << u"PRECISIONE INTERMEDIA: Analisi della varianza"_s
                              << u"Deviazione std. tra analisti"_s << false << u"&Riproducibilità..."_s;
        QTest::newRow("Ripr") << u"Ripr"_s << u"Riproducibilità - no file"_s
                              << u"RIPRODUCIBILITA': Analisi della varianza"_s
                              << u"Deviazione std. tra laboratori"_s << true
                              << u"Precisione &intermedia..."_s;
    }

    void nuovaFinestra()
    {
        QFETCH(QString, nome);
        QFETCH(QString, caption);
        QFETCH(QString, frame2);
        QFETCH(QString, trat);
        QFETCH(bool, riproducibilita);
        QFETCH(QString, ultimoMetodo);
        // The window is created by name through the registry and cast to the common base, so one
        // test covers both windows; the unique_ptr destroys it when the test ends.
        std::unique_ptr<FinestraSerie> w(qobject_cast<FinestraSerie *>(TestWindowRegistry::create(nome)));
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->SSTab1->currentIndex(), 1);
        QCOMPARE(w->SSTab1->tabText(1), u"Dati"_s);
        QCOMPARE(w->GridData->MaxCols(), 3);
        QCOMPARE(w->GridData->MaxRows(), 3);
        QCOMPARE(w->GridData->cellText(3, 3), u"0.000"_s);
        QCOMPARE(w->GridData->cornerText(), u"Rep."_s);
        QCOMPARE(w->GridData->columnHeader(3), u"3"_s);
        QCOMPARE(w->nDatiTot->text(), u"9"_s);
        QCOMPARE(w->Frame2->title(), frame2);
        QCOMPARE(w->STrat->text(), u"0.000"_s);
        // With the 3 × 3 grid of zeros every shown number is 0; the blanks sit where Case 1 also
        // has none, F and Ft of the second row and the last three cells of the third.
        QCOMPARE(foglio(*w), (QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                          u"0"_s, QString(), QString(), u"0"_s, u"0"_s, QString(),
                                          QString(), QString()}));
        QCOMPARE(medie(*w), (QStringList{u"1 0.000"_s, u"2 0.000"_s, u"3 0.000"_s}));
        QCOMPARE(w->SprLinearita->cellText(1, 2), u"Tratt. (tra le serie)"_s);
        QCOMPARE(w->SprLinearita->cellText(6, 1), u"Ft"_s);
        QVERIFY(!w->LabelStima->isVisible());
        QCOMPARE(w->SRipr->isVisible(), riproducibilita);
        QCOMPARE(w->PrecRipr->isVisible(), riproducibilita);
        // Exactly one treatment label may be visible, and it must carry the caption that belongs
        // to this window.
        int visibili = 0;
        for (QLabel *l : std::as_const(w->LabelTrat)) {
            if (l->isVisible()) {
                ++visibili;
                QCOMPARE(l->text(), trat);
            }
        }
        QCOMPARE(visibili, 1);
        QCOMPARE(w->MnuMetod.at(4)->text(), u"&Limite rip. e det...."_s);
        QCOMPARE(w->MnuMetod.at(5)->text(), ultimoMetodo);
        // Checks that the concentrations tool exists before reading it, and requires it to be
        // hidden and disabled in both windows.
        QVERIFY(w->StrumentiConcentrazioni && !w->StrumentiConcentrazioni->isVisible()
                && !w->StrumentiConcentrazioni->isEnabled());
        // With no calculation yet, saving, printing and calculating are all disabled.
        for (QAction *a : {w->FileSalva, w->FileStampa, w->StrumentiCalcola})
            QVERIFY(!a->isEnabled());
        // A window that has only been opened counts as unchanged.
        QVERIFY(!w->IsModify);
        // Each window registers its chart under its own name, which the language switching later
        // uses.
        QVERIFY(ChartOwners::has(nome == u"Prin" ? u"VtGrafPrin"_s : u"VtGrafRipr"_s));
    }

    // Case 1 in the reproducibility window: results, sheet, means, conclusion and chart.
    void calcoloRiproducibilita()
    {
        Ripr w;
        digita(w, Caso1);
        // The method is typed with blanks around it; the footnote below shows only "HPLC", so the
        // blanks are trimmed.
        w.aInputData.at(0)->setText(u"  HPLC  "_s);
        // The fourth input field is the unit of measure, as the footnote line for the analyte
        // concentration unit shows.
        w.aInputData.at(3)->setText(u"mg/l"_s);
        ScriptedDialogsGuard dialogs;
        w.StrumentiCalcola_Click();
        // No message recorded means the calculation ran without complaint.
        QVERIFY(dialogs->messages.isEmpty());
        QCOMPARE(foglio(w), (QStringList{u"0.780"_s, u"2"_s, u"0.390"_s, u"39.000"_s, u"5.14 (S)"_s,
                                         u"0.060"_s, u"6"_s, u"0.010"_s, QString(), QString(),
                                         u"0.840"_s, u"8"_s, QString(), QString(), QString()}));
        // The expected figures agree with sqrt((0.390 − 0.010) / 3) = 0.356 for the treatment
        // spread, sqrt(0.010) = 0.100 for the error, and sqrt(0.356² + 0.100²) = 0.370 for
        // reproducibility.
        QCOMPARE(w.STrat->text(), u"0.356"_s);
        QCOMPARE(w.SErr->text(), u"0.100"_s);
        QCOMPARE(w.SRipr->text(), u"0.370"_s);
        QCOMPARE(w.PrecRipr->text(), u"2.787"_s);
        QVERIFY(w.LabelStima->isHidden());
        QCOMPARE(medie(w), (QStringList{u"1 10.100"_s, u"2 10.600"_s, u"3 9.900"_s}));
        QCOMPARE(w.cConcl->toPlainText(),
                 leggiTesto(u"intermediate/ripr_caso1_it.txt"_s));
        // The second conclusion text is the English one and is kept even though the window shows
        // the Italian text.
        QVERIFY(w.TestoConclusioni[1].endsWith(u"P% is :\r\n± 2.787"_s));
        QCOMPARE(w.STrat->toolTip(), u"0.356"_s);

        // The chart: a bar from each series' lower to upper limit, its mean marked.
        ChartView *chart = w.VtGraf;
        QCOMPARE(chart->objectName(), u"VtGrafRipr"_s);
        QCOMPARE(chart->title(), u"Riproducibilità: medie"_s);
        QCOMPARE(chart->axisTitle(Qt::Horizontal), u"Serie"_s);
        QCOMPARE(chart->footnote(), u"Metodo analitico: HPLC\r\nAnalita: \r\nCampione: \r\n"
                                    u"U.M. della conc. dell'analita: mg/l\r"_s);
        QList<QPointF> barra;
        QList<QPointF> punti;
        // The means are the scatter points. Each bar is a two-point line series, and only the
        // first line found is kept, which is the bar of series 1.
        for (QAbstractSeries *s : chart->chart()->series()) {
            if (auto *scatter = qobject_cast<QScatterSeries *>(s))
                punti = scatter->points();
            else if (auto *line = qobject_cast<QLineSeries *>(s); line && barra.isEmpty())
                barra = line->points();
        }
        QCOMPARE(punti.size(), 3);
        QVERIFY(qFuzzyCompare(punti.first().y(), 10.1));
        QCOMPARE(barra.size(), 2);
        // The bar of series 1 runs from 9.852 to 10.348, 0.248 either side of its mean 10.1.
        QVERIFY(qFuzzyCompare(barra.at(0).y(), 9.852));
        QVERIFY(qFuzzyCompare(barra.at(1).y(), 10.348));
        QVERIFY(!chart->legendVisible());

        // English for the print dialog; the next calculation is Italian again.
        qint16 inglese = 1;
        w.SetLanGraf(inglese);
        QCOMPARE(chart->title(), u"Reproducibility: means"_s);
        QCOMPARE(chart->axisTitle(Qt::Horizontal), u"Series"_s);
        QVERIFY(chart->footnote().startsWith(u"Analytical method: HPLC\r\nAnalyte: \r\nSample: \r\n"
                                             u"Measure unit of the analyte concentration: mg/l"_s));
        // Switching back goes through the registry by chart, so the same path used by the print
        // dialog restores Italian.
        QVERIFY(ChartOwners::applyLanguage(chart, 0));
        QCOMPARE(chart->title(), u"Riproducibilità: medie"_s);
    }

    // Case 2 in the intermediate-precision window with "Altro (serie diverse)".
    void calcoloPrecisioneIntermedia()
    {
        Prin w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The third option is chosen; clicking it already marks the document as changed before any
        // data is typed.
        w.OptionTrat.at(2)->click();
        QVERIFY(w.LabelTrat.at(2)->isVisible());
        QVERIFY(!w.LabelTrat.at(0)->isVisible());
        QVERIFY(w.IsModify);
        digita(w, Caso2);
        w.StrumentiCalcola_Click();
        // In Case 2 the treatment mean square 0.006 is below the error one 0.040, so F = 0.150 is
        // not significant, and the estimate note is expected to show. The error spread is
        // sqrt(0.040) = 0.200.
        QCOMPARE(foglio(w).mid(0, 8), (QStringList{u"0.024"_s, u"4"_s, u"0.006"_s, u"0.150"_s,
                                                   u"5.20 (NS)"_s, u"0.200"_s, u"5"_s, u"0.040"_s}));
        QCOMPARE(w.STrat->text(), u"0.055"_s);
        QCOMPARE(w.SErr->text(), u"0.200"_s);
        QVERIFY(w.LabelStima->isVisible());
        QVERIFY(!w.SRipr->isVisible());
        QCOMPARE(w.cConcl->toPlainText(),
                 leggiTesto(u"intermediate/prin_caso2_it.txt"_s));
        QCOMPARE(w.VtGraf->title(), u"Medie"_s);

        // A later calculation with the series apart hides the note again.
        digita(w, Caso1);
        // Case 1 has F = 39, and after this calculation the note is expected to be hidden again.
        w.StrumentiCalcola_Click();
        QVERIFY(!w.LabelStima->isVisible());

        // New: an empty 3 × 3 document; the option and the texts for the report stay.
        digita(w, Caso2);
        w.StrumentiCalcola_Click();
        // The conclusion texts are copied before New so the check below can prove they survive it.
        const auto testi = w.TestoConclusioni;
        ScriptedDialogsGuard dialogs;
        // The queued No answers the question that New can raise, so the call does not block
        // waiting for a user.
        dialogs->answers.enqueue(Dialogs::Answer::No);
        w.FileNuovo_Click();
        QCOMPARE(w.windowTitle(), u"Precisione intermedia - no file"_s);
        QCOMPARE(w.GridData->MaxCols(), 3);
        QCOMPARE(w.GridData->cellText(1, 1), u"0.000"_s);
        QCOMPARE(w.STrat->text(), u"0.000"_s);
        // After New the sheet shows zeros again, and the chart has no series left to draw.
        QCOMPARE(w.SprLinearita->cellText(5, 2), u"0"_s);
        QCOMPARE(medie(w), (QStringList{u"1 0.000"_s, u"2 0.000"_s, u"3 0.000"_s}));
        QVERIFY(!w.LabelStima->isVisible());
        QVERIFY(w.cConcl->toPlainText().isEmpty());
        QVERIFY(w.OptionTrat.at(2)->isChecked());
        QVERIFY(w.LabelTrat.at(2)->isVisible());
        QCOMPARE(w.TestoConclusioni, testi);
        QVERIFY(w.VtGraf->chart()->series().isEmpty());
        QVERIFY(!w.StrumentiCalcola->isEnabled());
    }

    // An empty cell is named and made active; the results are emptied as in a new document.
    void cellaVuota()
    {
        Ripr w;
        digita(w, Caso1);
        ScriptedDialogsGuard dialogs;
        w.StrumentiCalcola_Click();
        // Column 2, row 3 is the third value of series 2; the message names it that way, and the
        // same cell becomes the active one so the user lands on it.
        w.GridData->clearCell(2, 3);
        w.StrumentiCalcola_Click();
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.first().text,
                 u"Il valore 3 della serie 2 è vuoto o non contiene un numero.\nInserire il valore e ripetere il calcolo."_s);
        QCOMPARE(dialogs->messages.first().title, u"Quorin 2006"_s);
        QCOMPARE(dialogs->messages.first().icon, Dialogs::Icon::Exclamation);
        QCOMPARE(w.GridData->ActiveCol(), 2);
        QCOMPARE(w.GridData->ActiveRow(), 3);
        // A failed calculation after a good one resets the results, and the treatment spread shows
        // 0.000 again.
        QCOMPARE(w.STrat->text(), u"0.000"_s);

        // Every value 0: the message says why, the results stay empty.
        for (int j = 1; j <= 3; ++j)
            for (int i = 1; i <= 3; ++i)
                w.GridData->setCellValue(j, i, 0);
        // With every value zero the calculation stops with the zero-mean message, leaves the sheet
        // at zero and does not leave the wait cursor behind.
        w.StrumentiCalcola_Click();
        QCOMPARE(dialogs->messages.size(), 2);
        QVERIFY(dialogs->messages[1].text.startsWith(u"I valori delle serie hanno media zero"_s));
        QCOMPARE(w.SprLinearita->cellText(5, 2), u"0"_s);
        QVERIFY(w.cursor().shape() != Qt::WaitCursor);
    }

    // The size fields: a valid value re-lays the grid at the key release, one out of range
    // is put back when the field is left.
    void dimensioni()
    {
        Ripr w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLineEdit *dati = w.Dimensioni.at(1);
        dati->setFocus();
        // Selecting all first makes the typed digit replace the old value; the grid is re-laid as
        // soon as the key is released.
        dati->selectAll();
        QTest::keyClicks(dati, u"5"_s);
        QCOMPARE(w.GridData->MaxRows(), 5);
        QCOMPARE(w.GridData->cellText(1, 5), u"0.000"_s);
        // The total is 3 series × 5 values = 15.
        QCOMPARE(w.nDatiTot->text(), u"15"_s);
        QVERIFY(w.IsModify);

        QLineEdit *serie = w.Dimensioni.at(0);
        serie->setFocus();
        serie->selectAll();
        QTest::keyClicks(serie, u"6"_s);
        QCOMPARE(w.GridData->MaxCols(), 6);
        QCOMPARE(w.GridMedieSerie->rowCount(), 6);
        // The mean of a new series row shows "0", not "0.000".
        QCOMPARE(w.GridMedieSerie->item(5, 1)->text(), u"0"_s);
        serie->selectAll();
        // A value of 1 is out of range, so the grid keeps its 6 columns while the field shows the
        // bad value.
        QTest::keyClicks(serie, u"1"_s);
        QCOMPARE(w.GridData->MaxCols(), 6);
        // A focus-out event is delivered directly to the field, so the restore runs without moving
        // focus elsewhere.
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(serie, &uscita);
        // QTRY_COMPARE keeps polling, so a restore made later by the event loop is still caught.
        QTRY_COMPARE(serie->text(), u"6"_s);
        QCOMPARE(w.GridData->MaxCols(), 6);
    }

    // Open recalculates; the option is chosen by the whole caption; the caption names the file.
    void apri_data()
    {
        // The message column is empty when opening must show nothing.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("strat");
        QTest::addColumn<int>("opzione");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("reproducibility") << u"Ripr"_s << u"ripr_caso1.RIP"_s << u"0.356"_s
                                         << int(OpzioneSerie::Laboratori) << QString();
        QTest::newRow("other series") << u"Prin"_s << u"prin_caso2.PRI"_s << u"0.055"_s
                                      << int(OpzioneSerie::Altro) << QString();
        QTest::newRow("older document") << u"Prin"_s << u"prin_vecchio.PRI"_s << u"0.549"_s
                                        << int(OpzioneSerie::Analisti) << QString();
        // Its empty field is an empty cell, on which the calculation stops.
        QTest::newRow("caption with a trailing blank")
            << u"Prin"_s << u"prin_altro_spazio.PRI"_s << u"0.000"_s << int(OpzioneSerie::Nessuna)
            << u"Il valore 2 della serie 2 è vuoto o non contiene un numero.\nInserire il valore e ripetere il calcolo."_s;
    }

    void apri()
    {
        QFETCH(QString, nome);
        QFETCH(QString, file);
        QFETCH(QString, strat);
        QFETCH(int, opzione);
        QFETCH(QString, messaggio);
        std::unique_ptr<FinestraSerie> w(qobject_cast<FinestraSerie *>(TestWindowRegistry::create(nome)));
        const QString path = dataPath(u"intermediate/"_s + file);
        ScriptedDialogsGuard dialogs;
        // The queued path is what the open dialog returns; FileApri_Click reports success as true.
        dialogs->fileNames.enqueue(path);
        QVERIFY(w->FileApri_Click());
        QStringList messaggi;
        for (const ScriptedDialogs::Shown &m : std::as_const(dialogs->messages))
            messaggi << m.text;
        QCOMPARE(messaggi, messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        QVERIFY(w->windowTitle().endsWith(u" - "_s + path));
        // Opening recalculates, yet the document still counts as unchanged and Calculate becomes
        // enabled.
        QVERIFY(!w->modificato());
        QVERIFY(w->StrumentiCalcola->isEnabled());
        QCOMPARE(w->STrat->text(), strat);
        QCOMPARE(int(w->opzione()), opzione);
        // The total count must be the grid's columns times its rows.
        QCOMPARE(w->nDatiTot->text(),
                 QString::number(w->GridData->MaxCols() * w->GridData->MaxRows()));
    }

    // Saved as it was read, byte for byte; a document that cannot be read leaves a new one.
    void salvaERifiuta()
    {
        Prin w;
        ScriptedDialogsGuard dialogs;
        const QString fixture = dataPath(u"intermediate/prin_caso2.PRI"_s);
        dialogs->fileNames.enqueue(fixture);
        QVERIFY(w.FileApri_Click());
        const QString copia = m_dir.filePath(u"copia.PRI"_s);
        dialogs->fileNames.enqueue(copia);
        w.FileSalvaNome_Click();
        // Saving under a new name must write exactly the bytes that were read, and the caption
        // then names the new file.
        QCOMPARE(readAll(copia), readAll(fixture));
        QCOMPARE(w.windowTitle(), u"Precisione intermedia - "_s + copia);
        QVERIFY(dialogs->messages.isEmpty());

        QFile rotto(m_dir.filePath(u"rotto.PRI"_s));
        QVERIFY(rotto.open(QIODevice::WriteOnly));
        // The hand-written document is rejected; the message names the file and the allowed range
        // of 3 to 20.
        rotto.write("Quorin for Windows\r\n7\r\n3\r\n4\r\nM\r\nA\r\nU\r\nC\r\n\r\n3\r\n25\r\n75\r\n\r\n");
        rotto.close();
        dialogs->fileNames.enqueue(rotto.fileName());
        // A document that fails to load returns false and leaves the window as a new 3 × 3
        // document with no file.
        QVERIFY(!w.FileApri_Click());
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages.first().text.contains(u"rotto.PRI"_s));
        QVERIFY(dialogs->messages.first().text.contains(u"compreso tra 3 e 20"_s));
        QCOMPARE(w.windowTitle(), u"Precisione intermedia - no file"_s);
        QCOMPARE(w.GridData->MaxCols(), 3);
    }

    // With a decimal comma the window shows commas and the document still holds points.
    void virgolaDecimale()
    {
        // Only this test uses a comma; init sets the point back for the next one.
        define().SepDecimale = u","_s;
        Ripr w;
        ScriptedDialogsGuard dialogs;
        const QString fixture = dataPath(u"intermediate/ripr_caso1.RIP"_s);
        dialogs->fileNames.enqueue(fixture);
        QVERIFY(w.FileApri_Click());
        QCOMPARE(w.GridData->cellText(1, 2), u"10,200"_s);
        QCOMPARE(w.STrat->text(), u"0,356"_s);
        QCOMPARE(w.SprLinearita->cellText(5, 2), u"39,000"_s);
        QCOMPARE(w.SprLinearita->cellText(6, 2), u"5,14 (S)"_s);
        QCOMPARE(medie(w).first(), u"1 10,100"_s);
        QVERIFY(w.cConcl->toPlainText().endsWith(u"± 2,787"_s));
        const QString copia = m_dir.filePath(u"virgola.RIP"_s);
        dialogs->fileNames.enqueue(copia);
        w.FileSalvaNome_Click();
        // The display uses commas, but the saved file still matches the point-based fixture byte
        // for byte.
        QCOMPARE(readAll(copia), readAll(fixture));
        QVERIFY(dialogs->messages.isEmpty());
    }

    // The reference documents open from the toolbar of both windows: a document in place that
    // no program opens asks for a reader, a missing one is named.
    void tastiRiferimento()
    {
        // The reference paths point into a directory of their own, and the old values are kept so
        // they can be put back at the end.
        QTemporaryDir programma;
        const QString normativa = define().PathNormativa;
        const QString libro = define().PathLibro;
        define().PathNormativa = programma.filePath(u"Ich/Q2.pdf"_s);
        define().PathLibro = programma.filePath(u"Libro/k.quendri_metodi_statistici.pdf"_s);
        // Only the guidelines document is created, and it is empty; the book file is left missing
        // on purpose.
        QVERIFY(QDir().mkpath(programma.filePath(u"Ich"_s)));
        QFile pdf(define().PathNormativa);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        // An opener that always fails acts as if no program can open the existing file, which
        // leads to the reader message.
        Shell::setOpener([](const QString &) { return false; });
        for (const QString &nome : {u"Prin"_s, u"Ripr"_s}) {
            std::unique_ptr<FinestraSerie> w(qobject_cast<FinestraSerie *>(TestWindowRegistry::create(nome)));
            ScriptedDialogsGuard dialogs;
            w->Toolbar1_ButtonClick(u"ICH"_s);
            w->Toolbar1_ButtonClick(u"Libro"_s);
            // Each window shows two messages: the reader message for the guidelines, and the
            // not-found message for the book, which also names its folder.
            QCOMPARE(dialogs->messages.size(), 2);
            QCOMPARE(dialogs->messages.first().text, define().MsgAcrobat);
            QVERIFY(dialogs->messages.last().text.startsWith(
                u"Il documento k.quendri_metodi_statistici.pdf non si trova.\nCopiare il file "
                u"k.quendri_metodi_statistici.pdf nella cartella %1"_s.arg(
                    programma.filePath(u"Libro"_s))));
        }
        // The default opener and both paths are restored, so later tests see the directory set in
        // initTestCase.
        Shell::setOpener({});
        define().PathNormativa = normativa;
        define().PathLibro = libro;
    }

    // The chart printed from its dialog, in English (the dialog's choice), through the printer.
    void stampaGrafico()
    {
        Ripr w;
        ScriptedDialogsGuard dialogs;
        dialogs->fileNames.enqueue(dataPath(u"intermediate/ripr_caso1.RIP"_s));
        QVERIFY(w.FileApri_Click());
        w.show();
        // Tab 2 is shown before the window is exposed, so the chart is laid out when it is
        // printed.
        w.SSTab1->setCurrentIndex(2);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // With QUORIN_SCREENSHOTS set, the PDF goes to /tmp where it can be looked at after the
        // run; otherwise it goes to the temporary directory.
        const QString pdf = qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS")
                                ? u"/tmp/VtGrafRipr-en.pdf"_s
                                : m_dir.filePath(u"grafico.pdf"_s);
        // The old file is removed first, so its existence afterwards proves this run wrote it.
        QFile::remove(pdf);
        dialogs->fileNames.enqueue(pdf);
        // The current printer writes PDF, to the file name queued just above.
        StampanteCorrente().setOutputFormat(QPrinter::PdfFormat);
        bool seen = false;
        // The callback is registered before the action is triggered; it notes that the dialog
        // appeared and presses its Command1 button.
        onModal<MyPrintGrafDlg>([&seen](MyPrintGrafDlg *dialog) {
            seen = true;
            dialog->findChild<QPushButton *>(u"Command1"_s)->click();
        });
        QVERIFY(w.FileStampaGrafico->isEnabled());
        w.FileStampaGrafico->trigger();
        QVERIFY(seen);
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        // After printing the chart keeps the English texts chosen in the dialog, and its footnote
        // carries the method stored in the fixture.
        QCOMPARE(w.VtGraf->title(), u"Reproducibility: means"_s);
        QVERIFY(w.VtGraf->footnote().startsWith(u"Analytical method: Interlaboratorio HPLC"_s));
    }

    // The report definitions: their English texts, in order, and the note on the estimate.
    void definizioni()
    {
        // Collects a definition's non-empty English texts in their stored order, so the indexes
        // below are positions among those texts only.
        const auto inglesi = [](const ReportDefinition &d) {
            QStringList t;
            for (const ReportText &text : d.texts) {
                if (!text.english.isEmpty())
                    t << text.english;
            }
            return t;
        };
        const QStringList prin = inglesi(CRPrin(true));
        QCOMPARE(prin.size(), 25);
        QCOMPARE(prin.at(1), u"INTERMEDIATE PRECISION"_s);
        QCOMPARE(prin.at(9), u"(means assessment)"_s);
        QCOMPARE(prin.at(11), u"s trat"_s);
        QCOMPARE(prin.at(24), u"Intermediate precision"_s);
        const QStringList ripr = inglesi(CRRipr(true));
        QCOMPARE(ripr.size(), 29);
        QCOMPARE(ripr.mid(11, 5), (QStringList{u"Precision"_s, u"(like reproducibility)"_s,
                                               u"Reproducibility standard deviation"_s,
                                               u"s ripr"_s, u"s trat"_s}));
        QCOMPARE(ripr.at(16), u"REPRODUCIBILITY: AN.O.VA."_s);
        QCOMPARE(ripr.at(21), u"Treatmens (between series)"_s);
        QCOMPARE(ripr.at(28), u"Reproducibility"_s);
        // In both definitions built with false, the text named LblStima has no Italian and no
        // English content.
        for (const ReportDefinition &d : {CRPrin(false), CRRipr(false)}) {
            for (const ReportText &text : d.texts) {
                if (text.name == u"LblStima")
                    QVERIFY(text.italian.isEmpty() && text.english.isEmpty());
            }
        }
    }

    // The laid-out reports of the two worked cases in both languages, against stored pages.
    void testoReport_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("documento");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("file");
        // Language 0 is Italian and 1 is English; each worked case is compared with one stored
        // page file per language.
        QTest::newRow("CRRipr it") << u"Ripr"_s << u"ripr_caso1.RIP"_s << 0 << u"CRRipr-it.txt"_s;
        QTest::newRow("CRRipr en") << u"Ripr"_s << u"ripr_caso1.RIP"_s << 1 << u"CRRipr-en.txt"_s;
        QTest::newRow("CRPrin it") << u"Prin"_s << u"prin_caso2.PRI"_s << 0 << u"CRPrin-it.txt"_s;
        QTest::newRow("CRPrin en") << u"Prin"_s << u"prin_caso2.PRI"_s << 1 << u"CRPrin-en.txt"_s;
    }

    void testoReport()
    {
        QFETCH(QString, nome);
        QFETCH(QString, documento);
        QFETCH(int, lingua);
        QFETCH(QString, file);
        std::unique_ptr<FinestraSerie> w(qobject_cast<FinestraSerie *>(TestWindowRegistry::create(nome)));
        ScriptedDialogsGuard dialogs;
        dialogs->fileNames.enqueue(dataPath(u"intermediate/"_s + documento));
        QVERIFY(w->FileApri_Click());
        w->aInputData.at(0)->setText(u"Metodo HPLC"_s);
        w->aInputData.at(3)->setText(u"mg/l"_s);
        // Every row gets a fresh database, so the count of one record below is not affected by
        // earlier rows.
        const QString path = nuovoDatabase(m_dir);

        // The print command: the language dialog, then the viewer, whose report is kept.
        std::unique_ptr<Report> report;
        // The language callback sets the report language and registers the viewer callback before
        // rejecting its own dialog, so the handler is already waiting when the viewer opens.
        onModal<MyPrintLanDlg>([&](MyPrintLanDlg *dialog) {
            define().LinguaReport = qint16(lingua);
            onModal<frmRepView>([&](frmRepView *viewer) {
                if (const Report *r = viewer->CRViewer1()->report()) {
                    // A copy is built from the viewer's definition with the print date suppressed,
                    // three decimals and the current separator, so its pages can be compared with
                    // the stored ones; load is expected to return a false value.
                    report = std::make_unique<Report>(r->definition());
                    report->setDatabasePath(path);
                    report->setPrintDateSuppressed(true);
                    if (lingua == 1)
                        report->setEnglishTexts();
                    report->setNumericFormat(3, define().SepDecimale);
                    QVERIFY(!report->load());
                }
                // Closing the viewer lets the print command return to this test.
                viewer->cmdChiudi()->click();
            });
            dialog->reject();
        });
        w->FileStampa->trigger();
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(report);
        // The rendered pages go to /tmp named after the page file without ".txt", for example
        // CRRipr-it.pdf.
        QVERIFY(confrontaPagine(*report, dataPath(u"report/"_s + file),
                                u"/tmp/%1.pdf"_s.arg(file.chopped(4))));

        // The staged tables: one record, the data series by series.
        const int k = w->GridData->MaxCols(), n = w->GridData->MaxRows();
        // The header table is named after the window, and its detail table adds "Tabella" to that
        // name.
        const QString tabella = nome == u"Ripr" ? u"Ripr"_s : u"Prin"_s;
        QCOMPARE(rows(path, u"SELECT COUNT(*) FROM %1"_s.arg(tabella)).value(0).value(0).toInt(), 1);
        const auto righe = rows(path, u"SELECT NDATI, SERIE, MEDIA FROM %1Tabella ORDER BY rowid"_s.arg(tabella));
        // The detail table has one row per value, k × n in all, stored series by series in
        // insertion order.
        QCOMPARE(righe.size(), k * n);
        // With n values per series, index n is the first value of series 2: for Case 1 that is
        // index 3, with series 2 and the mean shown in row 1 of the means grid.
        QCOMPARE(righe.at(n).at(0).toInt(), 1);
        QCOMPARE(righe.at(n).at(1).toInt(), 2);
        QCOMPARE(righe.at(n).at(2).toString(), w->GridMedieSerie->item(1, 1)->text());
        const auto record = rows(path, u"SELECT NSERIE, NDATISERIE, NDATITOT, RISDIVERSI FROM %1"_s.arg(tabella));
        // The single header record holds the series count, the values per series and the total.
        QCOMPARE(record.value(0).value(0).toInt(), k);
        QCOMPARE(record.value(0).value(1).toInt(), n);
        QCOMPARE(record.value(0).value(2).toInt(), k * n);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every slot of TestSerie; the
// moc include is needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestSerie)
#include "tst_serie.moc"
