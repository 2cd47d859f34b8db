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

// What the chemist types into is in view: the page scrolls to the cell being typed into.

namespace {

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

private:
    FinestraTest *mostra(const QString &name);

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

QTEST_MAIN(TestInVista)
#include "tst_invista.moc"
