#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// What the chemist types into, and the window being used, are in view: the page scrolls to the
// cell being typed into, and the main window's area to the window that the keyboard, a question
// or a refusal brings in front.

namespace {

const QStringList Finestre = {u"Spec"_s, u"Tara"_s, u"Prec"_s, u"Prin"_s,
                              u"Ripr"_s, u"Accu"_s, u"Limi"_s};

QMdiSubWindow *cornice(QWidget *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

QString descrivi(const QRect &r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The active cell of grid, where its page's scroll area shows it; empty when the cell is hidden
// by the grid itself.
QRect cellaNellaVista(const SpreadGrid *grid, const QScrollArea *area)
{
    const QRect cell = grid->visualRect(grid->currentIndex());
    if (!grid->viewport()->rect().contains(cell))
        return {};
    return {grid->viewport()->mapTo(area->viewport(), cell.topLeft()), cell.size()};
}

// The scrolled page that holds widget.
QScrollArea *paginaDi(const QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    }
    return nullptr;
}

// The place of the window's frame in the area's viewport.
QRect posto(QWidget *window)
{
    return cornice(window)->geometry();
}

bool inVista(QMdiArea *area, QWidget *window)
{
    return area->viewport()->rect().contains(posto(window));
}

} // namespace

class TestInVista : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cellaInVista_data();
    void cellaInVista();
    void ctrlTabInVista_data();
    void ctrlTabInVista();
    void domandaInVista_data();
    void domandaInVista();
    void rifiutoInVista();
    void clicSenzaScorrere();

private:
    FinestraTest *mostra(const QString &name);
    // Seven windows in bands one above the other; the area scrolls.
    bool sette();
    // Chooses the named window from the "Finestre" list of the active one.
    bool scegli(const QString &name);

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_main;
};

void TestInVista::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestInVista::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_main = std::make_unique<Quorin>();
    m_main->resize(800, 600);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QApplication::setActiveWindow(m_main.get());
}

void TestInVista::cleanup()
{
    // Whatever a row left typed or changed is discarded.
    (*m_dialogs)->whenShown = {};
    (*m_dialogs)->answers.clear();
    for (int i = 0; i < 7; ++i)
        (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    m_main.reset();
    m_dialogs.reset();
}

FinestraTest *TestInVista::mostra(const QString &name)
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    QCoreApplication::processEvents();
    return w;
}

bool TestInVista::sette()
{
    for (const QString &name : Finestre) {
        if (!mostra(name))
            return false;
    }
    m_main->arrange(1);
    QCoreApplication::processEvents();
    return m_main->mdiArea()->verticalScrollBar()->maximum() > 0;
}

bool TestInVista::scegli(const QString &name)
{
    QMdiSubWindow *attiva = m_main->mdiArea()->currentSubWindow();
    auto *da = attiva ? qobject_cast<FinestraTest *>(attiva->widget()) : nullptr;
    QWidget *scelta = m_main->findWindow(name);
    if (!da || !scelta)
        return false;
    emit da->MnuFinestre->aboutToShow();
    for (QAction *a : da->MnuFinestre->actions()) {
        if (a->text().endsWith(u' ' + cornice(scelta)->windowTitle())) {
            a->trigger();
            QCoreApplication::processEvents();
            return m_main->mdiArea()->currentSubWindow() == cornice(scelta);
        }
    }
    return false;
}

void TestInVista::cellaInVista_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("colonne");   // typed into the size field of the grid's columns
    QTest::newRow("Tara, 5 levels") << u"Tara"_s << u"5"_s;
    QTest::newRow("Prin, 6 series") << u"Prin"_s << u"6"_s;
}

// Values typed with Enter in a main window of 800 × 600, whose page is wider than the window:
// every cell being typed into, down the columns and on to the next ones, is in the page's view.
void TestInVista::cellaInVista()
{
    QFETCH(QString, finestra);
    QFETCH(QString, colonne);
    FinestraTest *w = mostra(finestra);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().value(0);
    QVERIFY(grid);
    auto *livelli = w->findChild<QLineEdit *>(u"Dimensioni_0"_s);
    QVERIFY(livelli);
    digitaDimensione(livelli, colonne);
    QTest::keyClick(livelli, Qt::Key_Tab);
    QCOMPARE(grid->MaxCols(), colonne.toInt());
    QScrollArea *area = paginaDi(grid);
    QVERIFY(area);
    w->SSTab1->setCurrentWidget(area);
    QCoreApplication::processEvents();
    // The page does not show the whole grid: the last columns are to be scrolled to.
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);

    grid->setFocus(Qt::OtherFocusReason);
    grid->setActiveCell(1, 1);
    const int valori = grid->MaxCols() * grid->MaxRows();
    for (int i = 1; i <= valori; ++i) {
        const QString dove = u"after value %1, cell %2,%3"_s.arg(i).arg(grid->ActiveCol())
                                 .arg(grid->ActiveRow());
        QTest::keyClicks(QApplication::focusWidget(), QString::number(i));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        const QRect cella = cellaNellaVista(grid, area);
        QVERIFY2(!cella.isEmpty() && area->viewport()->rect().contains(cella),
                 qPrintable(dove + u": "_s + descrivi(cella)));
    }
    // Every value landed where it was typed.
    for (int c = 1; c <= grid->MaxCols(); ++c) {
        for (int r = 1; r <= grid->MaxRows(); ++r)
            QCOMPARE(grid->cellValue(c, r), std::optional<double>((c - 1) * grid->MaxRows() + r));
    }
}

void TestInVista::ctrlTabInVista_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("lontana");
    QTest::addColumn<bool>("indietro");   // Ctrl+Shift+Tab
    QTest::newRow("Ctrl+Tab back to the top") << u"Spec"_s << u"Limi"_s << false;
    QTest::newRow("Ctrl+Tab back to the bottom") << u"Limi"_s << u"Spec"_s << false;
    QTest::newRow("Ctrl+Shift+Tab to the top") << u"Spec"_s << u"Limi"_s << true;
}

// Seven windows in bands, one chosen from the list, then one far from it, then Ctrl+Tab with Ctrl
// released: the first is active again and in view. Ctrl+Shift+Tab goes the other way round the
// windows and brings the one it activates into view as well.
void TestInVista::ctrlTabInVista()
{
    QFETCH(QString, prima);
    QFETCH(QString, lontana);
    QFETCH(bool, indietro);
    QVERIFY(sette());
    QMdiArea *area = m_main->mdiArea();
    QVERIFY(scegli(prima));
    QVERIFY(scegli(lontana));
    QWidget *first = m_main->findWindow(prima);
    QVERIFY(!inVista(area, first));

    // Pressed and released as on the keyboard: Ctrl (and Shift) down, Tab, Ctrl up.
    QWindow *handle = m_main->windowHandle();
    if (indietro)
        QTest::keyClick(handle, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    else
        QTest::keyClick(handle, Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();

    QMdiSubWindow *attiva = area->currentSubWindow();
    QVERIFY(attiva);
    QVERIFY(attiva->widget() != m_main->findWindow(lontana));
    if (!indietro)
        QCOMPARE(attiva, cornice(first));
    QVERIFY2(inVista(area, attiva->widget()),
             qPrintable(attiva->widget()->objectName() + u" at "_s + descrivi(attiva->geometry())));
}

void TestInVista::domandaInVista_data()
{
    QTest::addColumn<QString>("modificata");
    QTest::addColumn<QString>("vista");   // the window the area shows when the program closes
    QTest::newRow("the first window, the area at the last") << u"Spec"_s << u"Limi"_s;
    QTest::newRow("the last window, the area at the first") << u"Limi"_s << u"Spec"_s;
}

// Closing the program with a modified window out of view: its question comes with the window in
// view, and after Annulla the window, still the active one, stays in view.
void TestInVista::domandaInVista()
{
    QFETCH(QString, modificata);
    QFETCH(QString, vista);
    ScriptedDialogs &dialogs = **m_dialogs;
    QVERIFY(sette());
    QMdiArea *area = m_main->mdiArea();
    auto *w = qobject_cast<FinestraTest *>(m_main->findWindow(modificata));
    QVERIFY(scegli(modificata));
    w->SSTab1->setCurrentIndex(w->SSTab1->count() - 1);
    QLineEdit *campo = w->aInputData.value(0);
    QVERIFY(campo);
    campo->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(campo, u"HPLC"_s);
    QVERIFY(scegli(vista));
    QVERIFY(!inVista(area, w));

    bool davanti = false;
    QString dove;
    dialogs.whenShown = [&](const ScriptedDialogs::Shown &) {
        davanti = area->activeSubWindow() == cornice(w) && inVista(area, w);
        dove = descrivi(posto(w));
    };
    dialogs.answers.enqueue(Dialogs::Answer::Cancel);
    QVERIFY(!m_main->close());
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.at(0).text.startsWith(u"I dati sono stati modificati"_s));
    QVERIFY2(davanti, qPrintable(dove));
    QCoreApplication::processEvents();
    QCOMPARE(area->activeSubWindow(), cornice(w));
    QVERIFY2(inVista(area, w), qPrintable(descrivi(posto(w))));
}

// A value refused on a grid whose window the area had scrolled away from, left by a click into a
// window in view: the refusal is told over its own window, brought back into view.
void TestInVista::rifiutoInVista()
{
    ScriptedDialogs &dialogs = **m_dialogs;
    QVERIFY(sette());
    QMdiArea *area = m_main->mdiArea();
    auto *prec = qobject_cast<FinestraTest *>(m_main->findWindow(u"Prec"_s));
    auto *limi = qobject_cast<FinestraTest *>(m_main->findWindow(u"Limi"_s));
    QVERIFY(scegli(u"Prec"_s));
    QVERIFY(inVista(area, prec));
    SpreadGrid *grid = prec->griglieDati().value(0);
    grid->setFocus(Qt::OtherFocusReason);
    grid->setActiveCell(1, 2);
    QTest::keyClicks(grid, u"123456789"_s);
    // The area scrolled by its bar, down to the last window, the keyboard staying in the cell.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    QVERIFY(!inVista(area, prec));
    QVERIFY(inVista(area, limi));

    bool davanti = false;
    QString dove;
    dialogs.whenShown = [&](const ScriptedDialogs::Shown &) {
        davanti = area->activeSubWindow() == cornice(prec) && inVista(area, prec);
        dove = descrivi(posto(prec));
    };
    SpreadGrid *altra = limi->griglieDati().value(0);
    const QRect cella = altra->visualRect(altra->model()->index(1, 0));
    QTest::mouseClick(altra->viewport(), Qt::LeftButton, {}, cella.center());
    QTRY_COMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages.at(0).text.contains(u"non può essere inserito"_s));
    QVERIFY2(davanti, qPrintable(dove));
    QCOMPARE(area->activeSubWindow(), cornice(prec));
    QVERIFY(inVista(area, prec));
}

// A guard of what must stay: a click on a control of a window half in view makes the window active
// and leaves the area where the user had scrolled it.
void TestInVista::clicSenzaScorrere()
{
    QVERIFY(sette());
    QMdiArea *area = m_main->mdiArea();
    QVERIFY(scegli(u"Spec"_s));
    auto *tara = qobject_cast<FinestraTest *>(m_main->findWindow(u"Tara"_s));
    // Tara's top half above the view.
    QScrollBar *bar = area->verticalScrollBar();
    bar->setValue(bar->value() + posto(tara).top() + posto(tara).height() / 2);
    QCoreApplication::processEvents();
    const QRect vista = area->viewport()->rect();
    QVERIFY(posto(tara).top() < 0 && vista.intersects(posto(tara)));
    const int scorrimento = bar->value();
    QWidget *controllo = nullptr;
    for (QWidget *w : tara->findChildren<QWidget *>()) {
        const QRect dove(w->mapTo(area->viewport(), QPoint()), w->size());
        if (w->isVisible() && (w->focusPolicy() & Qt::ClickFocus) && vista.contains(dove)) {
            controllo = w;
            break;
        }
    }
    QVERIFY(controllo);
    QTest::mouseClick(controllo, Qt::LeftButton, {}, controllo->rect().center());
    QCoreApplication::processEvents();
    QCOMPARE(area->activeSubWindow(), cornice(tara));
    QCOMPARE(bar->value(), scorrimento);
}

QTEST_MAIN(TestInVista)
#include "tst_invista.moc"
