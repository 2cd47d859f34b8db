/*
 * GUI tests drive a shown accuracy window through its widgets: they type cells, click the one- and
 * three-level buttons, trigger Calcola, and open or save documents through scripted dialogs. They
 * then compare labels, grid texts, conclusions and chart series with expected texts read from test
 * data files. initTestCase prepares the test windows once in a temporary directory. Each test gets
 * its own 1200x800 window from init, and cleanup clears its change flags before destroying it, so
 * no test sees another's data. digitaLivelli is the shared way to type one or three levels.
 */
#include "autotests/TestSupport.h"
#include "autotests/OnModal.h"
#include "autotests/ReportTestSupport.h"
#include "frame/FormNumero.h"
#include "frame/Define.h"
#include "app/Startup.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/Accu.h"
#include "validation/common/FoglioVarianza.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/common/ToolbarMenus.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

using Livelli = QList<QList<double>>;

class TestAccu : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test case; it is handed to avviaFinestreProva and holds the files that
    // documento writes.
    QTemporaryDir m_dir;
    // Owned window, built anew in init and released in cleanup.
    std::unique_ptr<Accu> m_accu;

    // Each level's recoveries typed as weighed 100 and found = the recovery.
    void digitaLivelli(const Livelli &livelli)
    {
        Accu &w = *m_accu;
        // Three lists select Option3 and fill grids 0, 1 and 2; any other count selects Option1
        // and fills only grid 1. nDet takes the first level's size, so all levels are expected to
        // have the same length. Example: {{99, 100, 101}} clicks Option1, sets nDet to "3" and
        // types 100 / 99, 100 / 100 and 100 / 101 into rows 1-3 of GridData[1].
        const bool tre = livelli.size() == 3;
        (tre ? w.Option3 : w.Option1)->click();
        w.nDet->setText(QString::number(livelli.first().size()));
        // Maps a list's position to its grid: with one level, position 0 goes to the central grid
        // 1.
        const QList<int> indici = tre ? QList<int>{0, 1, 2} : QList<int>{1};
        for (qsizetype i = 0; i < livelli.size(); ++i) {
            SpreadGrid *grid = w.GridData[std::size_t(indici[i])];
            for (qsizetype r = 0; r < livelli[i].size(); ++r) {
                // Cells are addressed as (column, row), both 1-based: column 1 holds the weighed
                // amount, column 2 the found amount, and row r+1 holds value r.
                digitaCella(grid, 1, int(r + 1), u"100"_s);
                digitaCella(grid, 2, int(r + 1), QString::number(livelli[i][r]));
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
    }

    void init()
    {
        // A fresh window per test function; it is shown and waited on because the tests check
        // visibility, focus and grabbed pixels.
        m_accu = std::make_unique<Accu>();
        m_accu->resize(1200, 800);
        m_accu->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_accu.get()));
    }

    void cleanup()
    {
        // The window is dropped with its change flags cleared.
        m_accu->azzeraModifiche();
        m_accu.reset();
    }

    // A new document: three rows of zeros in every grid, the central grid alone shown.
    void nuovoDocumento()
    {
        Accu &w = *m_accu;
        QCOMPARE(w.windowTitle(), u"Accuratezza - no file"_s);
        QCOMPARE(w.nDet->text(), u"3"_s);
        QCOMPARE(w.findChild<QMenu *>(u"Metodi"_s), w.MnuMetodi);
        for (SpreadGrid *grid : w.GridData) {
            // Every grid starts with 3 rows and 3 columns; the loop below checks only row 3, whose
            // three cells read "0.000".
            QCOMPARE(grid->MaxRows(), 3);
            QCOMPARE(grid->MaxCols(), 3);
            QCOMPARE(grid->cornerText(), u"Dati"_s);
            QCOMPARE(grid->columnHeader(1), u"Pesati"_s);
            QCOMPARE(grid->columnHeader(3), u"%"_s);
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(grid->cellText(c, 3), u"0.000"_s);
        }
        // One-level mode is the default: only the central grid and the single-level label AccuOne
        // are shown, and there is no variance frame.
        QVERIFY(w.GridData[1]->isVisible());
        QVERIFY(!w.GridData[0]->isVisible() && !w.GridData[2]->isVisible());
        QVERIFY(w.AccuOne->isVisible() && !w.AccuSup->isVisible() && !w.AccuMed->isVisible());
        QVERIFY(!w.FrameVarianza->isVisible());
        QCOMPARE(w.AccuOne->text(), u"0"_s);
        QCOMPARE(w.SprLinearita->cellText(6, 2), u"0"_s);
        // With nothing typed, Calcola starts disabled.
        QVERIFY(!w.StrumentiCalcola->isEnabled());

        // The methods menu and its window switchers.
        QStringList metodi, keys;
        for (QAction *a : std::as_const(w.MnuMetod))
            metodi << a->text();
        QCOMPARE(metodi, (QStringList{u"&Specificità..."_s, u"&Taratura..."_s, u"&Ripetibilità..."_s,
                                      u"&Limite ril. e det..."_s, u"&Riproducibilità..."_s,
                                      u"Precisione &intermedia..."_s}));
        // Keys are read from panel 3 through count() inclusive, so the first two panels are not
        // part of the checked list.
        for (int i = 3; i <= w.StatusBar1->count(); ++i)
            keys << w.StatusBar1->key(i);
        QCOMPARE(keys, (QStringList{u"Spec"_s, u"Tara"_s, u"Ripe"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s}));
    }

    // The recovery of a row as soon as both amounts are there; without them (or with a weighed
    // 0) the "%" cell is emptied, never left at a value its amounts no longer give.
    void recupero()
    {
        Accu &w = *m_accu;
        SpreadGrid *grid = w.GridData[1];
        digitaCella(grid, 1, 1, u"200"_s);
        // Weighed 200 with found still 0 gives 0 / 200 × 100 = 0.000.
        QCOMPARE(grid->cellText(3, 1), u"0.000"_s);
        digitaCella(grid, 2, 1, u"198"_s);
        // Found 198 over weighed 200 gives 198 / 200 × 100 = 99.000, shown with three decimals.
        QCOMPARE(grid->cellText(3, 1), u"99.000"_s);
        digitaCella(grid, 1, 1, u"0"_s);
        // A weighed 0 empties the "%" cell instead of dividing by zero.
        QCOMPARE(grid->cellText(3, 1), QString());
        digitaCella(grid, 1, 1, u"200"_s);
        // Restoring the weighed amount brings back 99.000, because the found 198 is still in
        // column 2.
        QCOMPARE(grid->cellText(3, 1), u"99.000"_s);
        // The recovery column takes no typing.
        digitaCella(grid, 3, 1, u"50"_s);
        QCOMPARE(grid->cellText(3, 1), u"99.000"_s);
        // The edits mark the grid and the window as changed and enable Calcola.
        QVERIFY(grid->ChangeMade);
        QVERIFY(w.StrumentiCalcola->isEnabled());
        QVERIFY(w.modificato());
    }

    void recuperoSegueIDati_data()
    {
        // x is the first deleted column and is also the column the calculation is expected to make
        // active; y is the row.
        QTest::addColumn<QRect>("cancellati");   // the block deleted (column, row, width, height)
        QTest::addColumn<QString>("messaggio");
        const auto vuoto = [](const QString &valore) {
            return u"Il valore \"%1\" della riga 2 del livello centrale è vuoto o non contiene un "
                   u"numero.\nInserire il valore e ripetere il calcolo."_s.arg(valore);
        };
        QTest::newRow("Trovati") << QRect(2, 2, 1, 1) << vuoto(u"Trovati"_s);
        QTest::newRow("Pesati") << QRect(1, 2, 1, 1) << vuoto(u"Pesati"_s);
        // Deleting a whole row reports "Pesati", the first empty amount in the row, at column 1.
        QTest::newRow("the whole row") << QRect(1, 2, 3, 1) << vuoto(u"Pesati"_s);
        // Nothing deleted: "Pesati" typed as 0 leaves "%" empty.
        QTest::newRow("Pesati zero")
            << QRect(1, 2, 0, 0)
            << u"Il valore \"Pesati\" della riga 2 del livello centrale è zero: il recupero non si può "
               u"calcolare.\nInserire il valore e ripetere il calcolo."_s;
    }

    // Deleting an amount empties the row's "%": the calculation then stops on that cell.
    void recuperoSegueIDati()
    {
        QFETCH(QRect, cancellati);
        QFETCH(QString, messaggio);
        Accu &w = *m_accu;
        digitaLivelli({{99, 100, 101}});
        SpreadGrid *grid = w.GridData[1];
        // With weighed 100, the found 100 gives 100.000.
        QCOMPARE(grid->cellText(3, 2), u"100.000"_s);
        if (cancellati.isEmpty()) {
            digitaCella(grid, 1, 2, u"0"_s);
        } else {
            grid->setFocus();
            // The block is selected and then cleared by the Delete key, as a user would do.
            grid->selectBlock(cancellati);
            QTest::keyClick(grid, Qt::Key_Delete);
        }
        QCOMPARE(grid->cellText(3, 2), QString());
        // Only row 2 loses its recovery; row 1 keeps 99 / 100 × 100 = 99.000.
        QCOMPARE(grid->cellText(3, 1), u"99.000"_s);
        // Collects the message boxes raised by the calculation, so the test can read their texts
        // instead of a dialog blocking.
        ScriptedDialogsGuard dialogs;
        w.StrumentiCalcola->trigger();
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages[0].text, messaggio);
        // The calculation moves the active cell onto the offending amount: the first deleted
        // column (or column 1 for the typed zero), row 2.
        QCOMPARE(grid->ActiveCol(), cancellati.x());
        QCOMPARE(grid->ActiveRow(), 2);
        // The stopped calculation leaves the result label at its "0".
        QCOMPARE(w.AccuOne->text(), u"0"_s);
    }

    // Only the level grid with the focus shows its current cell; the others keep it unseen.
    void cellaCorrente()
    {
        Accu &w = *m_accu;
        // Three-level mode shows all three grids, and an active window lets the mouse clicks move
        // the focus.
        w.Option3->click();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QColor bianco = QApplication::palette().color(QPalette::Base);
        // The colour the current cell is drawn in, beside its right-aligned number.
        const auto colore = [](SpreadGrid *grid) {
            // Samples 3 pixels inside the cell's left edge at its vertical centre. The numbers are
            // right-aligned, so this point shows either the current-cell colour or the plain base
            // colour.
            const QRect cella = grid->visualRect(grid->currentIndex());
            return grid->viewport()->grab().toImage().pixelColor(cella.left() + 3, cella.center().y());
        };
        // The grids are visited out of order (superior, inferior, central) so that the focus
        // always moves away from some other grid.
        for (const int L : {0, 2, 1}) {
            SpreadGrid *grid = w.GridData[std::size_t(L)];
            // Row 1, column 0 of the model: the first cell of the second row.
            const QModelIndex cella = grid->model()->index(1, 0);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cella).center());
            QVERIFY(grid->hasFocus());
            QCOMPARE(grid->currentIndex(), cella);
            for (int altra = 0; altra < 3; ++altra) {
                SpreadGrid *g = w.GridData[std::size_t(altra)];
                // Every grid keeps a valid current index even without the focus; only the drawing
                // differs.
                QCOMPARE(g->currentIndex().isValid(), true);
                // The current cell differs from the base colour only in grid L, the one just
                // clicked.
                QVERIFY2((colore(g) != bianco) == (altra == L), qPrintable(g->objectName()));
            }
        }
        // The focus in another field: no grid shows its current cell.
        w.nDet->setFocus(Qt::TabFocusReason);
        for (SpreadGrid *g : w.GridData)
            QCOMPARE(colore(g), bianco);
    }

    // Recoveries and deviances wider than their columns widen them: every text shows whole.
    void valoriGrandi()
    {
        Accu &w = *m_accu;
        ScriptedDialogsGuard dialogs;
        w.Option3->click();
        for (std::size_t L = 0; L < 3; ++L) {
            for (int row = 1; row <= 3; ++row) {
                // Weighed 0.001 and found 1000 × (L+1) + row make huge recoveries: for L = 2 and
                // row 3 the found is 3003, and 3003 / 0.001 × 100 = 300300000.
                digitaCella(w.GridData[L], 1, row, u"0.001"_s);
                digitaCella(w.GridData[L], 2, row, QString::number(1000 * (L + 1) + std::size_t(row)));
            }
        }
        QCOMPARE(w.GridData[2]->cellText(3, 3), u"300300000.000"_s);
        w.StrumentiCalcola->trigger();
        QVERIFY(dialogs->messages.isEmpty());
        const auto intera = [](const SpreadGrid *grid, int col, int row) {
            const QString text = grid->cellText(col, row);
            // columnWidth takes a 0-based column, hence col - 1; the text must be strictly
            // narrower than its column.
            return grid->fontMetrics().horizontalAdvance(text) < grid->columnWidth(col - 1);
        };
        for (const SpreadGrid *grid : w.GridData) {
            for (int row = 1; row <= 3; ++row)
                QVERIFY2(intera(grid, 3, row), qPrintable(grid->cellText(3, row)));
        }
        const FoglioVarianza *foglio = w.SprLinearita;
        // A deviance of more than 15 characters ensures that the sheet's columns really had to
        // widen.
        QVERIFY(foglio->cellText(2, 2).size() > 15);
        // The expected width is both frame edges plus columns 1 to 6, so widened columns must also
        // widen the sheet itself.
        int larghezza = 2 * foglio->frameWidth();
        for (int col = 1; col <= 6; ++col) {
            larghezza += foglio->columnWidth(col - 1);
            for (int row = 1; row <= 4; ++row)
                QVERIFY2(intera(foglio, col, row), qPrintable(foglio->cellText(col, row)));
        }
        QCOMPARE(foglio->width(), larghezza);
    }

    void calcolo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Livelli>("livelli");
        QTest::addColumn<QString>("chiave");
        // nome selects the expected-text files and chiave the kind of chart: one level, means that
        // differ, or a total mean.
        QTest::newRow("one level") << u"unlivello"_s << Livelli{{99, 100, 101}} << u"CSOLO"_s;
        QTest::newRow("means differ") << u"diverse"_s
                                      << Livelli{{97, 98, 99}, {99, 100, 101}, {101, 102, 103}}
                                      << u"CSUP"_s;
        QTest::newRow("total mean") << u"uguali"_s
                                    << Livelli{{98, 100, 102}, {99, 101, 103}, {97, 99, 101}}
                                    << u"CMEDIA"_s;
    }

    // Typed data, "&Calcola": labels, sheet, conclusions and curves.
    void calcolo()
    {
        QFETCH(QString, nome);
        QFETCH(Livelli, livelli);
        QFETCH(QString, chiave);
        Accu &w = *m_accu;
        ScriptedDialogsGuard dialogs;
        digitaLivelli(livelli);
        w.StrumentiCalcola->trigger();
        QVERIFY(dialogs->messages.isEmpty());
        // Keys such as AccuOne or R2C2 map to the exact texts expected in the labels and the
        // sheet.
        const QMap<QString, QString> atteso = leggiAttesi(u"accuracy/accu_"_s + nome + u".txt"_s);
        QString it = leggiTesto(u"accuracy/accu_"_s + nome + u"_it.txt"_s);
        QCOMPARE(w.cConcl->toPlainText(), it);
        // The stored Italian conclusions carry CRLF line ends; replace converts the expected text
        // in place before comparing.
        QCOMPARE(w.TestoConclusioni[0], it.replace(u'\n', u"\r\n"_s));
        const QList<QAbstractSeries *> serie = w.VtGrafAccu->chart()->series();
        // A one-level run fills only AccuOne and draws a single curve, so the three-level checks
        // are skipped.
        if (livelli.size() == 1) {
            QCOMPARE(w.AccuOne->text(), atteso[u"AccuOne"_s]);
            QCOMPARE(serie.size(), 1);
            QCOMPARE(serie[0]->name(), u"Curva a un livello"_s);
            return;
        }
        QCOMPARE(w.AccuSup->text(), atteso[u"AccuSup"_s]);
        QCOMPARE(w.AccuCen->text(), atteso[u"AccuCen"_s]);
        QCOMPARE(w.AccuInf->text(), atteso[u"AccuInf"_s]);
        QCOMPARE(w.AccuMed->text(), atteso[u"AccuMed"_s]);
        // The total-mean row is hidden exactly when its expected text is "NONE".
        QCOMPARE(w.AccuMed->isVisible(), atteso[u"AccuMed"_s] != u"NONE");
        // Sheet cells are (column, row): for example, key R2C5 is cellText(5, 2).
        QCOMPARE(w.SprLinearita->cellText(2, 2), atteso[u"R2C2"_s]);
        QCOMPARE(w.SprLinearita->cellText(5, 2), atteso[u"R2C5"_s]);
        QCOMPARE(w.SprLinearita->cellText(6, 2), atteso[u"R2C6"_s]);
        QCOMPARE(w.SprLinearita->cellText(3, 3), atteso[u"R3C3"_s]);
        QCOMPARE(w.SprLinearita->cellText(3, 4), atteso[u"R4C3"_s]);
        // Means that differ draw one curve per level; a total mean draws one curve.
        QCOMPARE(serie.size(), chiave == u"CSUP" ? 3 : 1);
        qint16 inglese = 1;
        // Language 1 switches the chart to English; the method takes the language as a qint16
        // variable.
        w.SetLanGraf(inglese);
        QCOMPARE(w.VtGrafAccu->title(), u"Accuracy"_s);
        // The series list was read before the switch, yet the names are now English, so the switch
        // renames the same series objects. The trailing space in the English name is part of the
        // expected text.
        QCOMPARE(serie[0]->name(), chiave == u"CSUP" ? u"Higher level curve"_s : u"Accuracy mean curve "_s);

        // After the means differed, the mode switched back and forth keeps the total hidden;
        // New shows "0" again.
        if (chiave == u"CSUP") {
            // After an Option1/Option3 round trip, AccuMed stays hidden for a result whose means
            // differ.
            w.Option1->click();
            w.Option3->click();
            QVERIFY(!w.AccuMed->isVisible());
            w.azzeraModifiche();
            // The change flags are cleared first, then New resets the total-mean label to a
            // visible "0".
            w.FileNuovo_Click();
            QCOMPARE(w.AccuMed->text(), u"0"_s);
            QVERIFY(w.AccuMed->isVisible());
        }
    }

    // A confirmed number format goes to the three grids and recalculates.
    void formatoNumeri()
    {
        Accu &w = *m_accu;
        ScriptedDialogsGuard dialogs;
        // The scripted dialog answers the open-file dialog with this path.
        dialogs->fileNames.enqueue(dataPath(u"accuracy/tre_livelli.ACC"_s));
        QVERIFY(w.FileApri_Click());
        // Registered before StrumentiSetup_Click opens the FormNumero dialog: the handler fills in
        // 3 and 1 and confirms with Command1_0.
        onModal<FormNumero>([](FormNumero *dialog) {
            dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(u"3"_s);
            dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(u"1"_s);
            dialog->findChild<QPushButton *>(u"Command1_0"_s)->click();
        });
        w.StrumentiSetup_Click();
        for (SpreadGrid *grid : w.GridData)
            QCOMPARE(grid->decimals(), 1);
        QCOMPARE(w.GridData[2]->cellText(2, 3), u"102.5"_s);
        // The recalculation rounds to the new format: the central level's 2.484 becomes 2.5.
        QCOMPARE(w.AccuCen->text(), u"100.0 ± 2.5"_s);
        // The document stores its number format: another one is a change.
        QVERIFY(w.modificato());
    }

    // A "%" cell without a number is reported and nothing is calculated; so is a level of
    // zeros.
    void datiMancanti()
    {
        Accu &w = *m_accu;
        digitaLivelli({{97, 98, 99}, {99, 100, 101}, {101, 102, 103}});
        // Empties the "%" cell of row 2 in the inferior grid; the active cell is parked at (1, 1)
        // so that the later check proves the calculation moved it.
        w.GridData[2]->clearCell(3, 2);
        w.GridData[2]->setActiveCell(1, 1);
        {
            ScriptedDialogsGuard dialogs;
            w.StrumentiCalcola->trigger();
            QCOMPARE(dialogs->messages.size(), 1);
            QCOMPARE(dialogs->messages[0].title, u"Quorin 2006"_s);
            QCOMPARE(dialogs->messages[0].text,
                     u"Il recupero (\"%\") della riga 2 del livello inferiore è vuoto o non contiene un "
                     u"numero.\nInserire il valore e ripetere il calcolo."_s);
            QCOMPARE(w.AccuSup->text(), u"0"_s);
            // The cell to mend is the inferior grid's active cell.
            QCOMPARE(w.GridData[2]->ActiveCol(), 3);
            QCOMPARE(w.GridData[2]->ActiveRow(), 2);
        }
        // All three recoveries of the inferior level set to 0 stop the run on a zero mean, and no
        // conclusions are written.
        for (int r = 1; r <= 3; ++r)
            w.GridData[2]->setCellValue(3, r, 0);
        ScriptedDialogsGuard dialogs;
        w.StrumentiCalcola->trigger();
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].text.startsWith(
            u"I recuperi del livello inferiore hanno media zero"_s));
        QCOMPARE(w.AccuSup->text(), u"0"_s);
        QVERIFY(w.cConcl->toPlainText().isEmpty());
    }

    // The cursor walk across the columns and the level grids.
    void cammino()
    {
        Accu &w = *m_accu;
        w.Option3->click();
        // setActiveCell takes (column, row). From the last row of column 1, the forward advance
        // goes to row 1 of column 2 in the same grid.
        w.GridData[0]->setActiveCell(1, 3);
        w.GridData_Advance(0, true);
        QCOMPARE(w.GridData[0]->ActiveCol(), 2);
        QCOMPARE(w.GridData[0]->ActiveRow(), 1);
        // From the last cell of the inferior grid, the forward walk wraps to the first cell of the
        // superior grid.
        w.GridData[2]->setActiveCell(2, 3);
        w.GridData_Advance(2, true);
        QCOMPARE(w.GridData[0]->ActiveCol(), 1);
        QCOMPARE(w.GridData[0]->ActiveRow(), 1);
        // Going backwards from the first cell of the superior grid lands on the last cell (column
        // 2, row 3) of the inferior grid.
        w.GridData[0]->setActiveCell(1, 1);
        w.GridData_Advance(0, false);
        QCOMPARE(w.GridData[2]->ActiveCol(), 2);
        QCOMPARE(w.GridData[2]->ActiveRow(), 3);
        // One level: the walk stays in the central grid.
        w.Option1->click();
        // The inferior grid's cell (1, 2) is a marker: it must stay untouched while the walk is
        // held in the central grid.
        w.GridData[1]->setActiveCell(2, 3);
        w.GridData[2]->setActiveCell(1, 2);
        w.GridData_Advance(1, true);
        QCOMPARE(w.GridData[2]->ActiveRow(), 2);
        QCOMPARE(w.GridData[1]->ActiveCol(), 2);
    }

    // The size field: 4 lays out 4 rows; 2 changes nothing, and leaving puts back the 4.
    void dimensioni()
    {
        Accu &w = *m_accu;
        w.nDet->setFocus();
        w.nDet->selectAll();
        // A typed 4 applies at once: every grid gets 4 rows and the window is marked modified.
        QTest::keyClicks(w.nDet, u"4"_s);
        for (SpreadGrid *grid : w.GridData)
            QCOMPARE(grid->MaxRows(), 4);
        QVERIFY(w.IsModify);
        w.nDet->selectAll();
        // A typed 2 changes no grid; applicaDimensioniInSospeso then restores the field to the
        // grids' 4.
        QTest::keyClicks(w.nDet, u"2"_s);
        QCOMPARE(w.GridData[0]->MaxRows(), 4);
        w.applicaDimensioniInSospeso();
        QCOMPARE(w.nDet->text(), u"4"_s);
        QCOMPARE(w.GridData[2]->MaxRows(), 4);

        // New after a size of 5 was saved: 3 rows again, and nothing to save.
        w.nDet->selectAll();
        QTest::keyClicks(w.nDet, u"5"_s);
        QCOMPARE(w.GridData[1]->MaxRows(), 5);
        // With the change flags cleared, New brings back 3 rows and an unmodified document.
        w.azzeraModifiche();
        w.FileNuovo_Click();
        QCOMPARE(w.nDet->text(), u"3"_s);
        QCOMPARE(w.GridData[1]->MaxRows(), 3);
        QVERIFY(!w.modificato());
    }

    // The unit in the level captions; the mode is part of the document.
    void unitaEModo()
    {
        Accu &w = *m_accu;
        // The fourth input field is the unit, shown in brackets in every level caption; a unit of
        // only spaces drops the brackets.
        QTest::keyClicks(w.aInputData[3], u"mg/l"_s);
        QCOMPARE(w.LabelData[0]->text(), u"Liv. superiore (mg/l)"_s);
        w.aInputData[3]->setText(u"   "_s);
        QCOMPARE(w.LabelData[1]->text(), u"Liv. centrale"_s);
        // The flags are cleared before the mode switch, so the switch alone must count as a
        // change.
        w.azzeraModifiche();
        w.Option3->click();
        QVERIFY(w.FrameVarianza->isVisible());
        QVERIFY(w.GridData[0]->isVisible());
        QVERIFY(w.modificato());
        w.azzeraModifiche();
    }

    // Open, save and the three change flags.
    void documento()
    {
        Accu &w = *m_accu;
        ScriptedDialogsGuard dialogs;
        dialogs->fileNames.enqueue(dataPath(u"accuracy/tre_livelli.ACC"_s));
        QVERIFY(w.FileApri_Click());
        // On failure, the first message text is shown as the failure reason.
        QVERIFY2(dialogs->messages.isEmpty(), dialogs->messages.isEmpty() ? "" : qPrintable(dialogs->messages[0].text));
        QVERIFY(w.Option3->isChecked());
        QVERIFY(w.FrameVarianza->isVisible());
        QCOMPARE(w.aInputData[3]->text(), u"µg/ml"_s);
        QCOMPARE(w.GridData[2]->cellText(2, 3), u"102.500"_s);
        // Results are shown right after opening, without Calcola, and the open document counts as
        // unmodified.
        QCOMPARE(w.AccuSup->text(), u"98.000 ± 2.484"_s);
        QVERIFY(!w.modificato());

        // An edit of the inferior grid alone counts; typed back, it is no change.
        digitaCella(w.GridData[2], 1, 1, u"26"_s);
        QVERIFY(w.modificato());
        // The change check compares against the loaded values: typing back the original 25 clears
        // the change.
        digitaCella(w.GridData[2], 1, 1, u"25"_s);
        QVERIFY(!w.modificato());
        const QString copia = m_dir.filePath(u"copia.ACC"_s);
        dialogs->fileNames.enqueue(copia);
        // Save As writes the copy under the queued name, retitles the window and produces the same
        // bytes as the file that was read.
        w.FileSalvaNome_Click();
        QVERIFY(!w.modificato());
        QCOMPARE(w.windowTitle(), u"Accuratezza - "_s + copia);
        QCOMPARE(readAll(copia), readAll(dataPath(u"accuracy/tre_livelli.ACC"_s)));

        // A document's size below the field's minimum stays, through the calculation too.
        const QString due = m_dir.filePath(u"due.ACC"_s);
        {
            QFile f(due);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A hand-written document whose size of 2 is below the size field's minimum, in
            // one-level mode. Its central block holds weighed 100 with found 99 and 101.
            f.write("Quorin for Windows\r\n7\r\n3\r\n4\r\nM\r\nA\r\n\r\nC\r\n\r\n2\r\n1\r\n"
                    " 1,0,0,0\r\n2,0,0,0\r\n 1,100,99,99\r\n2,100,101,101\r\n 1,0,0,0\r\n2,0,0,0\r\n");
        }
        dialogs->fileNames.enqueue(due);
        QVERIFY(w.FileApri_Click());
        QCOMPARE(w.nDet->text(), u"2"_s);
        w.StrumentiCalcola->trigger();
        QCOMPARE(w.GridData[1]->MaxRows(), 2);
        // The calculation keeps the 2 rows; the two recoveries of 99 and 101 give the mean of 100.
        QCOMPARE(w.AccuOne->text(), u"100.000 ± 12.706"_s);

        // A document that cannot be read leaves a new, empty document.
        dialogs->fileNames.enqueue(m_dir.filePath(u"manca.ACC"_s));
        // A nonexistent file raises one message and leaves an empty document titled "no file".
        w.FileApri_Click();
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(w.windowTitle(), u"Accuratezza - no file"_s);
    }
};

// Builds a full application object, as these tests create widgets.
QTEST_MAIN(TestAccu)
#include "tst_accu.moc"
