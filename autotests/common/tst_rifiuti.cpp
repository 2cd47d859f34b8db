#include "autotests/TestSupport.h"
#include "autotests/TestiMostrati.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/Accu.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/precision/Prec.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// What a refused value stops and where a refusal leaves the user: a command that leaves the
// window for another takes in the value still being typed first, a calculation refused on
// a cell shows that cell, active, in its grid with the focus, and one refused on values that
// add up to 0 says so and leaves no figure of earlier data on the screen.

namespace {

QWidget *editore(SpreadGrid *grid)
{
    return grid->indexWidget(grid->currentIndex());
}

bool rifiuto(const ScriptedDialogs::Shown &m)
{
    return m.text.startsWith(u"Il valore \""_s) && m.text.contains(u"non può essere inserito"_s);
}

QPoint attiva(const SpreadGrid *grid)
{
    return {grid->ActiveCol(), grid->ActiveRow()};
}

// The values of the data columns, column by column: the data grid's columns, or in the accuracy
// window the "Trovati" of each level read (one column: the central level alone), each weighed
// 100.
using Colonne = QList<QStringList>;

QStringList zeri(int n)
{
    return QStringList(n, u"0"_s);
}

void digitaColonne(FinestraTest &w, const Colonne &colonne)
{
    if (auto *accu = qobject_cast<Accu *>(&w)) {
        (colonne.size() == 3 ? accu->Option3 : accu->Option1)->click();
        const QList<int> livelli = colonne.size() == 3 ? QList<int>{0, 1, 2} : QList<int>{1};
        for (qsizetype c = 0; c < colonne.size(); ++c) {
            SpreadGrid *grid = accu->GridData[std::size_t(livelli[c])];
            digitaColonna(grid, 1, QStringList(colonne[c].size(), u"100"_s));
            digitaColonna(grid, 2, colonne[c]);
        }
        return;
    }
    SpreadGrid *grid = w.griglieDati().first();
    for (qsizetype c = 0; c < colonne.size(); ++c)
        digitaColonna(grid, int(c) + 1, colonne[c]);
}

} // namespace

class TestRifiuti : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cambioFinestra_data();
    void cambioFinestra();
    void cellaDelCalcolo_data();
    void cellaDelCalcolo();
    void sommaZero_data();
    void sommaZero();

private:
    FinestraTest *mostra(const QString &name);
    QWidget *attivaOra() const;

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_main;
};

void TestRifiuti::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestRifiuti::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_main = std::make_unique<Quorin>();
    m_main->resize(1280, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestRifiuti::cleanup()
{
    (*m_dialogs)->answers.clear();
    for (int i = 0; i < 7; ++i)
        (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    m_main.reset();
    m_dialogs.reset();
}

FinestraTest *TestRifiuti::mostra(const QString &name)
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

QWidget *TestRifiuti::attivaOra() const
{
    QMdiSubWindow *sub = m_main->mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void TestRifiuti::cambioFinestra_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("aperta");   // the limits window is open before
    QTest::addColumn<bool>("fits");
    const struct {
        const char *name;
        bool aperta;
    } commands[] = {
        {"Metodi", false},
        {"Metodi, window open", true},
        {"main window's Metodi", false},
        {"switcher panel", false},
        {"switcher panel, window open", true},
        {"Finestre", true},
        {"Metodi by keys", false},
        {"Metodi by keys, window open", true},
        {"Finestre by keys", true},
    };
    for (const auto &c : commands) {
        QTest::addRow("%s, fits", c.name) << QString::fromLatin1(c.name) << c.aperta << true;
        QTest::addRow("%s, does not fit", c.name) << QString::fromLatin1(c.name) << c.aperta << false;
    }
}

// A value typed into a cell of the repeatability window, without Enter, when a command shows
// the limits window: one that fits is taken in and the limits window comes to the front; one
// that does not is refused over its own window, which stays in front, and the limits window is
// neither loaded nor activated.
void TestRifiuti::cambioFinestra()
{
    QFETCH(QString, command);
    QFETCH(bool, aperta);
    QFETCH(bool, fits);
    ScriptedDialogs &dialogs = **m_dialogs;
    if (aperta)
        QVERIFY(mostra(u"Limi"_s));
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    QVERIFY(w);
    QCOMPARE(attivaOra(), w);
    digitaColonna(w->GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
    const QPoint cella(1, 3);
    w->GridData->setFocus();
    w->GridData->setActiveCell(cella.x(), cella.y());
    QTest::keyClicks(w->GridData, fits ? u"9.9"_s : u"1234.5"_s);
    QVERIFY(editore(w->GridData));

    const std::map<QString, std::function<void()>> comandi = {
        {u"Metodi"_s, [w] {
             for (QAction *a : std::as_const(w->MnuMetod)) {
                 if (a->text().startsWith(u"&Limite"_s))
                     a->trigger();
             }
         }},
        {u"main window's Metodi"_s,
         [this] { m_main->mainMenuBar()->findChild<QAction *>(u"MnuMetodiDett_4"_s)->trigger(); }},
        {u"switcher panel"_s,
         [w] { w->StatusBar1->clickPanel(w->StatusBar1->indexOf(u"Limi"_s)); }},
        {u"Finestre"_s, [this, w] {
             emit w->MnuFinestre->aboutToShow();
             const QString titolo = m_main->findWindow(u"Limi"_s)->parentWidget()->windowTitle();
             for (QAction *a : w->MnuFinestre->actions()) {
                 if (a->text().endsWith(titolo))
                     a->trigger();
             }
         }},
        // Chosen from the keyboard while the cell is being edited: Metodi by its mnemonic and
        // "Limite ril. e det." by its letter; Finestre from Metodi with the right arrow, then
        // the limits window by its number (it was opened first).
        {u"Metodi by keys"_s, [this] { tastiFinestra(m_main.get(), u"Alt+E, L"_s); }},
        {u"Finestre by keys"_s, [this] { tastiFinestra(m_main.get(), u"Alt+E, Right, 1"_s); }},
    };
    comandi.at(command.section(u',', 0, 0))();
    QCoreApplication::processEvents();
    // No menu is left open, nor the keyboard in the menu bar.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!qobject_cast<QMenuBar *>(QApplication::focusWidget()));

    QWidget *limi = m_main->findWindow(u"Limi"_s);
    QVERIFY(!editore(w->GridData));
    QCOMPARE(attiva(w->GridData), cella);
    if (fits) {
        for (const auto &m : std::as_const(dialogs.messages))
            QVERIFY2(!rifiuto(m), qPrintable(m.text));
        QCOMPARE(w->GridData->cellText(1, 3), u"9.900"_s);
        QVERIFY(limi);
        QCOMPARE(attivaOra(), limi);
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(rifiuto(dialogs.messages.at(0)));
    QCOMPARE(w->GridData->cellText(1, 3), u"10.300"_s);
    QCOMPARE(attivaOra(), w);
    QTRY_VERIFY(w->GridData->hasFocus());
    QCOMPARE(limi != nullptr, aperta);
    if (!aperta)
        QCOMPARE(w->StatusBar1->bevel(u"Limi"_s), PanelStatusBar::Bevel::Raised);
}

void TestRifiuti::cellaDelCalcolo_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("altraScheda");   // run from another tab; else from another grid
    QTest::addRow("accuracy, zero \"Pesati\", from the superior level's grid") << u"Accu"_s << false;
    QTest::addRow("accuracy, zero \"Pesati\", from another tab") << u"Accu"_s << true;
    QTest::addRow("repeatability, an empty result, from another tab") << u"Prec"_s << true;
}

// A calculation refused on a cell, run while another tab is in front with the focus, or from
// another level grid: the grid's tab comes to the front, the grid takes the focus and draws
// its current cell, which is the one named.
void TestRifiuti::cellaDelCalcolo()
{
    QFETCH(QString, window);
    QFETCH(bool, altraScheda);
    ScriptedDialogs &dialogs = **m_dialogs;
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = nullptr;
    QPoint cella;
    if (auto *accu = qobject_cast<Accu *>(w)) {
        accu->Option3->click();
        for (SpreadGrid *livello : accu->GridData) {
            digitaColonna(livello, 1, {u"100"_s, u"100"_s, u"100"_s});
            digitaColonna(livello, 2, {u"99"_s, u"100"_s, u"101"_s});
        }
        grid = accu->GridData[2];
        cella = {1, 2};
        digitaCella(grid, cella.x(), cella.y(), u"0"_s);
    } else {
        grid = w->griglieDati().at(0);
        digitaColonna(grid, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
        cella = {1, 3};
        grid->setFocus();
        grid->selectBlock(QRect(cella, QSize(1, 1)));
        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->cellText(cella.x(), cella.y()), QString());
    }
    grid->setActiveCell(1, 1);
    const int dati = w->SSTab1->currentIndex();
    QVERIFY(w->SSTab1->widget(dati)->isAncestorOf(grid));
    if (altraScheda) {
        w->SSTab1->setCurrentIndex(dati == 0 ? 1 : 0);
        w->SSTab1->tabBar()->setFocus();
        QVERIFY(!grid->isVisible());
    } else {
        w->griglieDati().at(0)->setFocus();
        QTRY_VERIFY(!grid->hasFocus());
    }

    w->Toolbar1_ButtonClick(u"Sum"_s);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(w->SSTab1->currentIndex(), dati);
    QVERIFY(grid->isVisible());
    QCOMPARE(attiva(grid), cella);
    QTRY_VERIFY(grid->hasFocus());
    // The current cell is drawn in the selection's colour, not the cells' own.
    const QPalette p = grid->palette();
    QVERIFY(p.color(QPalette::Active, QPalette::Highlight) != p.color(QPalette::Active, QPalette::Base));
    QVERIFY(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()).center()));
}

// A calculation whose values add up to 0 says why it stops, and leaves no figure of earlier
// data on the screen; a series of zeros among others is no such case.
void TestRifiuti::sommaZero_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<Colonne>("dati");
    QTest::addColumn<Colonne>("datiZero");
    QTest::addColumn<QString>("messaggio");   // empty: the zeros are calculated

    const QStringList dieci = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s,
                               u"9"_s, u"10"_s};
    const QStringList sei = {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s};
    const Colonne serie = {{u"1"_s, u"2"_s, u"3"_s}, {u"2"_s, u"3"_s, u"5"_s}, {u"2"_s, u"3"_s, u"4"_s}};
    const Colonne livelli = {{u"97"_s, u"98"_s, u"99"_s}, {u"99"_s, u"100"_s, u"101"_s},
                             {u"101"_s, u"102"_s, u"103"_s}};
    const QString messaggioSerie = u"I valori delle serie hanno media zero: i risultati non si "
                                  u"possono calcolare.\nInserire i valori e ripetere il calcolo."_s;

    QTest::newRow("limits") << u"Limi"_s << Colonne{dieci} << Colonne{zeri(10)}
                            << u"Le misure hanno media zero: i limiti non si possono calcolare.\n"
                               u"Inserire le misure e ripetere il calcolo."_s;
    QTest::newRow("repeatability") << u"Prec"_s << Colonne{sei} << Colonne{zeri(6)}
                                   << u"I risultati hanno media zero: la precisione non si può "
                                      u"calcolare.\nInserire i risultati e ripetere il calcolo."_s;
    QTest::newRow("intermediate precision") << u"Prin"_s << serie << Colonne(3, zeri(3))
                                            << messaggioSerie;
    QTest::newRow("reproducibility") << u"Ripr"_s << serie << Colonne(3, zeri(3)) << messaggioSerie;
    QTest::newRow("intermediate precision, one series of zeros")
        << u"Prin"_s << serie << Colonne{serie[0], zeri(3), serie[2]} << QString();
    QTest::newRow("accuracy, one level")
        << u"Accu"_s << Colonne{livelli[1]} << Colonne{zeri(3)}
        << u"I recuperi del livello centrale hanno media zero: l'accuratezza non si può "
           u"calcolare.\nInserire i valori \"Pesati\" e \"Trovati\" del livello e ripetere il "
           u"calcolo."_s;
    QTest::newRow("accuracy, three levels, the inferior of zeros")
        << u"Accu"_s << livelli << Colonne{livelli[0], livelli[1], zeri(3)}
        << u"I recuperi del livello inferiore hanno media zero: l'accuratezza non si può "
           u"calcolare.\nInserire i valori \"Pesati\" e \"Trovati\" del livello e ripetere il "
           u"calcolo."_s;
}

void TestRifiuti::sommaZero()
{
    QFETCH(QString, finestra);
    QFETCH(Colonne, dati);
    QFETCH(Colonne, datiZero);
    QFETCH(QString, messaggio);
    ScriptedDialogs &dialogs = **m_dialogs;
    FinestraTest *w = mostra(finestra);
    QVERIFY(w);
    const DescrizioneRisultati &descrizione = DescrizioneFinestra(finestra);
    const QMap<QString, QString> nuovo = TestiMostrati(*w, descrizione);

    digitaColonne(*w, dati);
    w->StrumentiCalcola->trigger();
    QVERIFY(dialogs.messages.isEmpty());
    const QMap<QString, QString> calcolati = TestiMostrati(*w, descrizione);
    QVERIFY(calcolati != nuovo);

    digitaColonne(*w, datiZero);
    w->StrumentiCalcola->trigger();
    if (messaggio.isEmpty()) {
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(TestiMostrati(*w, descrizione) != nuovo);
        QVERIFY(!w->cConcl->toPlainText().isEmpty());
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    const ScriptedDialogs::Shown &m = dialogs.messages.first();
    QCOMPARE(m.title, u"Quorin 2006"_s);
    QCOMPARE(m.icon, Dialogs::Icon::Exclamation);
    QCOMPARE(m.text, messaggio);
    // No figure of the earlier data stays: the window shows a new document's results.
    QCOMPARE(TestiMostrati(*w, descrizione), nuovo);
    QVERIFY(w->cConcl->toPlainText().isEmpty());
}

QTEST_MAIN(TestRifiuti)
#include "tst_rifiuti.moc"
