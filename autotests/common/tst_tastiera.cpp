#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The keyboard reaches every control and page of a test window: Tab leaves a grid at its last
// cell and Shift+Tab at its first; Ctrl+PgDown and Ctrl+PgUp turn the pages from anywhere in the
// window, and after a page is turned the keyboard is on the page shown.

namespace {

// Starts typing text into the cell, as a user does, without Enter.
void inizia(SpreadGrid *grid, QPoint cell, const QString &text)
{
    grid->setFocus();
    grid->setActiveCell(cell.x(), cell.y());
    if (!text.isEmpty())
        QTest::keyClicks(grid, text);
}

QPoint attiva(const SpreadGrid *grid)
{
    return {grid->ActiveCol(), grid->ActiveRow()};
}

bool rifiuto(const ScriptedDialogs::Shown &m)
{
    return m.text.startsWith(u"Il valore \""_s) && m.text.contains(u"non può essere inserito"_s);
}

// The tab page of the window that holds the widget; -1 when none does.
int paginaDi(const FinestraTest *w, const QWidget *widget)
{
    for (int i = 0; i < w->SSTab1->count(); ++i) {
        if (w->SSTab1->widget(i)->isAncestorOf(widget))
            return i;
    }
    return -1;
}

// Where the keyboard is, described for a failure.
QString fuoco()
{
    const QWidget *f = QApplication::focusWidget();
    return f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName()
             : u"nothing"_s;
}

// True when the keyboard is on a control of the window the user can see, and that shows it.
bool fuocoVisibile(const FinestraTest *w)
{
    return fuocoSuUnControllo(w);
}

} // namespace

class TestTastiera : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabFuoriDallaGriglia_data();
    void tabFuoriDallaGriglia();
    void tabDentroLaGriglia();
    void pagineConCtrl_data();
    void pagineConCtrl();
    void paginaApertaDaUnClic_data();
    void paginaApertaDaUnClic();
    void finestraAperta_data();
    void finestraAperta();

private:
    // The window shown inside the main window, as a new document.
    FinestraTest *mostra(const QString &name);

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_main;
};

void TestTastiera::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestTastiera::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_main = std::make_unique<Quorin>();
    m_main->resize(1280, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QApplication::setActiveWindow(m_main.get());
}

void TestTastiera::cleanup()
{
    // Whatever a row left typed or changed is discarded.
    (*m_dialogs)->answers.clear();
    for (int i = 0; i < 7; ++i)
        (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    m_main.reset();
    m_dialogs.reset();
}

FinestraTest *TestTastiera::mostra(const QString &name)
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    QCoreApplication::processEvents();
    return w;
}

void TestTastiera::tabFuoriDallaGriglia_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("typed");
    for (const QString &window : {u"Prec"_s, u"Prin"_s, u"Accu"_s}) {
        for (const bool forward : {true, false}) {
            const QString key = forward ? u"Tab from the last cell"_s
                                        : u"Shift+Tab from the first"_s;
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(key))
                << window << forward << QString();
            QTest::addRow("%s, %s, a value that fits", qPrintable(window), qPrintable(key))
                << window << forward << u"9.9"_s;
            QTest::addRow("%s, %s, a value refused", qPrintable(window), qPrintable(key))
                << window << forward << u"123456789"_s;
        }
    }
}

// Tab from the grid's last cell (Shift+Tab from its first) takes the value being typed in and
// gives the keyboard to the window's next (previous) control, the active cell staying where it
// was. A refused value keeps its cell as it was and the keyboard in the grid: the next value
// typed goes into that cell, and the same key then leaves the grid. Locked cells are no stops:
// the accuracy's last one is in its second column, the third being computed.
void TestTastiera::tabFuoriDallaGriglia()
{
    QFETCH(QString, window);
    QFETCH(bool, forward);
    QFETCH(QString, typed);
    ScriptedDialogs &dialogs = **m_dialogs;
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    const QList<SpreadGrid *> grids = w->griglieDati();
    const auto shown = std::find_if(grids.begin(), grids.end(),
                                    [](const SpreadGrid *g) { return g->isVisible(); });
    QVERIFY(shown != grids.end());
    SpreadGrid *grid = *shown;
    const int ultima = grid->isCellLocked(grid->MaxCols(), grid->MaxRows()) ? grid->MaxCols() - 1
                                                                           : grid->MaxCols();
    QCOMPARE(ultima, window == u"Accu" ? 2 : grid->MaxCols());
    const QPoint cella = forward ? QPoint(ultima, grid->MaxRows()) : QPoint(1, 1);
    const bool rifiutato = typed == u"123456789";
    if (rifiutato) {
        // A value of its own in the cell, for the refusal to keep.
        inizia(grid, cella, u"5.5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    const QString prima = grid->cellText(cella.x(), cella.y());
    inizia(grid, cella, typed);
    bool advance = false;
    connect(grid, &SpreadGrid::Advance, this, [&advance] { advance = true; });
    const auto tab = [forward] {
        if (forward)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCoreApplication::processEvents();
    };

    tab();
    QVERIFY(!advance);
    QCOMPARE(attiva(grid), cella);
    if (rifiutato) {
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(rifiuto(dialogs.messages.at(0)));
        QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
        QVERIFY(prima.startsWith(u"5.5"_s));
        QCOMPARE(grid->cellText(cella.x(), cella.y()), prima);
        QVERIFY(!grid->indexWidget(grid->currentIndex()));
        // The next value typed goes into the same cell; the key then leaves the grid.
        dialogs.messages.clear();
        typed = u"9.9"_s;
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QCOMPARE(attiva(grid), cella);
        tab();
        QVERIFY(!advance);
        QCOMPARE(attiva(grid), cella);
    }
    QVERIFY(dialogs.messages.isEmpty());
    QWidget *f = QApplication::focusWidget();
    QVERIFY2(f && f != grid && !grid->isAncestorOf(f), qPrintable(fuoco()));
    QVERIFY2(fuocoVisibile(w), qPrintable(fuoco()));
    if (!typed.isEmpty())
        QCOMPARE(grid->cellValue(cella.x(), cella.y()), std::optional<double>(9.9));
}

// Inside the grid Tab goes on to the next cell and Shift+Tab back, the keyboard staying.
void TestTastiera::tabDentroLaGriglia()
{
    FinestraTest *w = mostra(u"Prin"_s);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().value(0);
    inizia(grid, {1, 1}, u"4"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(attiva(grid), QPoint(2, 1));
    QCOMPARE(grid->cellValue(1, 1), std::optional<double>(4));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(attiva(grid), QPoint(1, 1));
    QVERIFY(grid->hasFocus());
}

void TestTastiera::pagineConCtrl_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");    // "grid", "Metodo analitico" or "conclusioni"
    QTest::addColumn<QString>("typed");   // into the grid's cell (2, 1)
    QTest::addColumn<bool>("forward");    // Ctrl+PgDown, otherwise Ctrl+PgUp
    for (const QString &window : {u"Prec"_s, u"Ripr"_s, u"Tara"_s}) {
        const QByteArray nome = window.toUtf8();
        const char *w = nome.constData();
        QTest::addRow("%s, grid, Ctrl+PgDown", w) << window << u"grid"_s << QString() << true;
        QTest::addRow("%s, grid, Ctrl+PgUp", w) << window << u"grid"_s << QString() << false;
        QTest::addRow("%s, grid, a value that fits", w) << window << u"grid"_s << u"9.9"_s << true;
        QTest::addRow("%s, grid, a value refused", w)
            << window << u"grid"_s << u"123456789"_s << true;
        QTest::addRow("%s, Metodo analitico, Ctrl+PgDown", w)
            << window << u"Metodo analitico"_s << QString() << true;
        QTest::addRow("%s, Metodo analitico, Ctrl+PgUp", w)
            << window << u"Metodo analitico"_s << QString() << false;
        QTest::addRow("%s, conclusioni, Ctrl+PgDown", w)
            << window << u"conclusioni"_s << QString() << true;
    }
    QTest::newRow("Limi, one page") << u"Limi"_s << u"grid"_s << QString() << true;
}

// Ctrl+PgDown and Ctrl+PgUp turn the window's pages from any of its controls, round from the
// last to the first, as a click on the tab does: the value being typed is taken in first and a
// refusal keeps the page and the cell. The keyboard goes to the page shown, so that the next
// Ctrl+PgUp or Ctrl+PgDown turns back.
void TestTastiera::pagineConCtrl()
{
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(bool, forward);
    ScriptedDialogs &dialogs = **m_dialogs;
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().value(0);
    QWidget *da = from == u"grid" ? static_cast<QWidget *>(grid)
                  : from == u"conclusioni"
                      ? static_cast<QWidget *>(w->cConcl)
                      : w->findChild<QLineEdit *>(u"aInputData_0"_s);
    QVERIFY(da);
    QTabWidget *tabs = w->SSTab1;
    const int pagine = tabs->count();
    const int pagina = paginaDi(w, da);
    QVERIFY(pagina >= 0);
    tabs->setCurrentIndex(pagina);
    if (da == grid)
        inizia(grid, {1, 2}, typed);
    else
        da->setFocus();
    QCOMPARE(QApplication::focusWidget() == da, typed.isEmpty());

    tastiFinestra(w, forward ? u"Ctrl+PgDown"_s : u"Ctrl+PgUp"_s);
    QCoreApplication::processEvents();

    if (typed == u"123456789") {
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(rifiuto(dialogs.messages.at(0)));
        QCOMPARE(tabs->currentIndex(), pagina);
        QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
        QCOMPARE(attiva(grid), QPoint(1, 2));
        return;
    }
    QVERIFY(dialogs.messages.isEmpty());
    const int attesa = (pagina + (forward ? 1 : pagine - 1)) % pagine;
    QCOMPARE(tabs->currentIndex(), attesa);
    if (!typed.isEmpty())
        QCOMPARE(grid->cellValue(1, 2), std::optional<double>(9.9));
    if (pagine < 2) {
        QCOMPARE(QApplication::focusWidget(), da);
        return;
    }
    QVERIFY2(fuocoVisibile(w), qPrintable(fuoco()));

    // And back.
    tastiFinestra(w, forward ? u"Ctrl+PgUp"_s : u"Ctrl+PgDown"_s);
    QCOMPARE(tabs->currentIndex(), pagina);
    QVERIFY2(fuocoVisibile(w), qPrintable(fuoco()));
}

void TestTastiera::paginaApertaDaUnClic_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tab");
    QTest::newRow("Prec, Grafico") << u"Prec"_s << u"Grafico"_s;
    QTest::newRow("Ripr, Grafici") << u"Ripr"_s << u"Grafici"_s;
    QTest::newRow("Tara, Grafici") << u"Tara"_s << u"Grafici"_s;
}

// A page shown by a click on its tab, the keyboard in the grid of another: the keyboard goes
// to the page shown, typing reaches nothing hidden, and Ctrl+PgUp turns back.
void TestTastiera::paginaApertaDaUnClic()
{
    QFETCH(QString, window);
    QFETCH(QString, tab);
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().value(0);
    QTabWidget *tabs = w->SSTab1;
    const int pagina = paginaDi(w, grid);
    int altra = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i) == tab)
            altra = i;
    }
    QVERIFY(pagina >= 0 && altra > 0);
    tabs->setCurrentIndex(pagina);
    inizia(grid, {1, 1}, QString());
    const QString prima = grid->cellText(1, 1);

    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(m_main.get(), bar->tabRect(altra).center()));
    QCoreApplication::processEvents();
    QCOMPARE(tabs->currentIndex(), altra);
    QVERIFY2(fuocoVisibile(w), qPrintable(fuoco()));
    tastiFinestra(w, u"7"_s);
    QCOMPARE(grid->cellText(1, 1), prima);
    QVERIFY(!grid->indexWidget(grid->currentIndex()));

    tastiFinestra(w, u"Ctrl+PgUp"_s);
    QCOMPARE(tabs->currentIndex(), altra - 1);
    QVERIFY2(fuocoVisibile(w), qPrintable(fuoco()));
}

void TestTastiera::finestraAperta_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Limi", "Tara", "Prec", "Prin", "Ripr", "Spec", "Accu"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A window opens with the keyboard on the first control of its page, so that what is
// typed goes somewhere; chosen again from another window's switcher panel, it has the keyboard
// back where it left it (the child windows of the main window forget it).
void TestTastiera::finestraAperta()
{
    QFETCH(QString, window);
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    QVERIFY2(fuocoVisibile(w) && QApplication::focusWidget() != w->SSTab1->tabBar(),
             qPrintable(fuoco()));

    SpreadGrid *grid = w->griglieDati().value(0);
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    inizia(grid, {1, 2}, QString());
    QCoreApplication::processEvents();
    QWidget *dove = QApplication::focusWidget();
    QVERIFY(qobject_cast<SpreadGrid *>(dove));
    FinestraTest *altra = mostra(window == u"Limi" ? u"Prec"_s : u"Limi"_s);
    QVERIFY(altra && altra->isAncestorOf(QApplication::focusWidget()));
    const QString chiave = window == u"Prec" ? u"Ripe"_s : window;
    altra->StatusBar1->clickPanel(altra->StatusBar1->indexOf(chiave));
    QCoreApplication::processEvents();
    // The specificity window gives the keyboard to its group A size at every activation.
    if (window == u"Spec")
        dove = w->findChild<QLineEdit *>(u"GruppoA"_s);
    QCOMPARE(QApplication::focusWidget(), dove);
}

QTEST_MAIN(TestTastiera)
#include "tst_tastiera.moc"
