#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Every key lands where the user sees the keyboard: a stop shows it, a page's first visit puts
// it on the page's first field, a field keeps its text when the keyboard comes back to it, the
// Edit commands chosen by keys work on its selection, and a size the field refuses is refused
// before a page turn or a click acts.

namespace {

const QStringList TutteLeFinestre{u"Limi"_s, u"Tara"_s, u"Prec"_s, u"Prin"_s,
                                  u"Ripr"_s, u"Spec"_s, u"Accu"_s};

QLineEdit *campo(const FinestraTest *w, int index)
{
    return w->findChild<QLineEdit *>(u"aInputData_%1"_s.arg(index));
}

int paginaDi(const FinestraTest *w, const QWidget *widget)
{
    for (int i = 0; i < w->SSTab1->count(); ++i) {
        if (w->SSTab1->widget(i)->isAncestorOf(widget))
            return i;
    }
    return -1;
}

// Ctrl+PgUp until the page that holds widget is shown; false when it never is.
bool vaiAllaPagina(FinestraTest *w, const QWidget *widget)
{
    for (int i = 0; i < w->SSTab1->count() && paginaDi(w, widget) != w->SSTab1->currentIndex();
         ++i)
        tastiFinestra(w, u"Ctrl+PgUp"_s);
    return paginaDi(w, widget) == w->SSTab1->currentIndex();
}

QString fuoco()
{
    const QWidget *f = QApplication::focusWidget();
    return f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName()
             : u"nothing"_s;
}

// The text fields of the window other than the one with the keyboard that show a selection.
QStringList selezioniFuoriFuoco(const FinestraTest *w)
{
    QStringList names;
    for (const QLineEdit *field : w->findChildren<QLineEdit *>()) {
        if (!field->hasFocus() && field->hasSelectedText())
            names << field->objectName();
    }
    return names;
}

} // namespace

class TestFuoco : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void primaVisitaDellaPagina_data();
    void primaVisitaDellaPagina();
    void ogniFermataSiVede_data();
    void ogniFermataSiVede();
    void testoRitrovato_data();
    void testoRitrovato();
    void modificaDaTastiera_data();
    void modificaDaTastiera();
    void dimensioneRifiutataPrima_data();
    void dimensioneRifiutataPrima();
    void attivazione();

private:
    FinestraTest *mostra(const QString &name);

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_main;
};

void TestFuoco::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestFuoco::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_main = std::make_unique<Quorin>();
    m_main->resize(1280, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    QApplication::setActiveWindow(m_main.get());
}

void TestFuoco::cleanup()
{
    (*m_dialogs)->answers.clear();
    for (int i = 0; i < 7; ++i)
        (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    m_main.reset();
    m_dialogs.reset();
}

FinestraTest *TestFuoco::mostra(const QString &name)
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    QCoreApplication::processEvents();
    return w;
}

void TestFuoco::primaVisitaDellaPagina_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Tara", "Prin", "Ripr", "Spec", "Accu"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// From the last data grid, Ctrl+PgUp to the page of the header fields, shown for the first
// time: the keyboard is on its first field, and what is typed goes field by field.
void TestFuoco::primaVisitaDellaPagina()
{
    QFETCH(QString, window);
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().constLast();
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    grid->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(paginaDi(w, campo(w, 0)) != w->SSTab1->currentIndex());

    QVERIFY(vaiAllaPagina(w, campo(w, 0)));
    QVERIFY2(campo(w, 0)->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, u"A, B, C, Tab, D, E, F"_s);
    QCOMPARE(campo(w, 0)->text(), u"abc"_s);
    QCOMPARE(campo(w, 1)->text(), u"def"_s);
}

void TestFuoco::ogniFermataSiVede_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : TutteLeFinestre)
        QTest::newRow(qPrintable(name)) << name;
}

// Tab round every page from the tabs stops only on controls that show the keyboard: a field, a
// grid, a button, the conclusions box or the tabs; never on a page, its scroll area or a chart.
void TestFuoco::ogniFermataSiVede()
{
    QFETCH(QString, window);
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    QTabBar *tabs = w->SSTab1->tabBar();
    for (int pagina = 0; pagina < w->SSTab1->count(); ++pagina) {
        w->SSTab1->setCurrentIndex(pagina);
        tabs->setFocus(Qt::TabFocusReason);
        for (int passo = 0; passo < 60; ++passo) {
            tastiFinestra(w, u"Tab"_s);
            QWidget *f = QApplication::focusWidget();
            QVERIFY2(f && f->isVisible(), qPrintable(fuoco()));
            if (f == tabs)
                break;
            QVERIFY2(fuocoSuUnControllo(w), qPrintable(u"page %1: "_s.arg(pagina) + fuoco()));
        }
        QCOMPARE(w->SSTab1->currentIndex(), pagina);
    }
}

void TestFuoco::testoRitrovato_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Tara") << u"Tara"_s;
    QTest::newRow("Prec") << u"Prec"_s;
}

// "acqua" typed into Campione; after each way the keyboard leaves the field and comes back, the
// next key typed goes after the text, never over it.
void TestFuoco::testoRitrovato()
{
    QFETCH(QString, window);
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    QLineEdit *campione = campo(w, 2);
    w->SSTab1->setCurrentIndex(paginaDi(w, campione));
    campione->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    tastiFinestra(w, u"A, C, Q, U, A"_s);
    QString atteso = u"acqua"_s;

    const QList<std::pair<QString, std::function<void()>>> andateERitorni = {
        {u"a page round trip"_s, [w] { tastiFinestra(w, u"Ctrl+PgDown, Ctrl+PgUp"_s); }},
        {u"a menu by keys"_s, [w] { tastiFinestra(w, u"Alt+S, Esc, Esc"_s); }},
        {u"a tap of Alt"_s, [w] { tastiFinestra(w, u"Alt, Alt"_s); }},
        {u"another window and back"_s, [w] {
            FinestraTest *altra = qobject_cast<FinestraTest *>(TestWindowRegistry::show(u"Limi"_s));
            QVERIFY(altra);
            QCoreApplication::processEvents();
            altra->StatusBar1->clickPanel(altra->StatusBar1->indexOf(w->objectName() == u"Prec"
                                                                         ? u"Ripe"_s
                                                                         : w->objectName()));
            QCoreApplication::processEvents();
        }},
        {u"a message closed"_s, [this] {
            QMessageBox box(QMessageBox::Information, u"Quorin 2006"_s, u"x"_s,
                            QMessageBox::Ok, m_main.get());
            QTimer::singleShot(50, &box, &QDialog::accept);
            box.exec();
            QApplication::setActiveWindow(m_main.get());
            QCoreApplication::processEvents();
        }},
    };
    for (const auto &[come, azione] : andateERitorni) {
        azione();
        QVERIFY2(campione->hasFocus(), qPrintable(come + u": "_s + fuoco()));
        tastiFinestra(w, u"X"_s);
        atteso += u'x';
        QVERIFY2(campione->text() == atteso, qPrintable(come + u": "_s + campione->text()));
        QVERIFY2(selezioniFuoriFuoco(w).isEmpty(), qPrintable(selezioniFuoriFuoco(w).join(u' ')));
    }
}

void TestFuoco::modificaDaTastiera_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("field");       // its text afterwards
    QTest::addColumn<QString>("clipboard");   // afterwards
    QTest::newRow("Incolla") << u"Alt+M, I"_s << u"XYZ"_s << u"XYZ"_s;
    QTest::newRow("Copia") << u"Alt+M, C"_s << u"HPLC-L"_s << u"HPLC-L"_s;
    QTest::newRow("Taglia") << u"Alt+M, T"_s << QString() << u"HPLC-L"_s;
    QTest::newRow("Cancella") << u"Alt+M, N"_s << QString() << u"XYZ"_s;
}

// Modifica chosen by keys works on the selected text of the field that had the keyboard, as
// chosen by the mouse, and the keyboard is back in the field afterwards.
void TestFuoco::modificaDaTastiera()
{
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    FinestraTest *w = mostra(u"Prec"_s);
    QVERIFY(w);
    QLineEdit *metodo = campo(w, 0);
    w->SSTab1->setCurrentIndex(paginaDi(w, metodo));
    metodo->setText(u"HPLC-L"_s);
    metodo->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(metodo->selectedText() == u"HPLC-L");
    QApplication::clipboard()->setText(u"XYZ"_s);

    tastiFinestra(w, keys);
    QCoreApplication::processEvents();
    QCOMPARE(metodo->text(), field);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QVERIFY2(metodo->hasFocus(), qPrintable(fuoco()));
}

void TestFuoco::dimensioneRifiutataPrima_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");   // "Ctrl+PgDown", "tab" (a click on the next tab), "cell"
    for (const char *how : {"Ctrl+PgDown", "tab", "cell"}) {
        QTest::addRow("Spec, GruppoA, %s", how) << u"Spec"_s << u"GruppoA"_s << QString::fromLatin1(how);
        QTest::addRow("Tara, levels, %s", how) << u"Tara"_s << u"Dimensioni_0"_s << QString::fromLatin1(how);
    }
}

// A size field emptied, then a page turn or a click on a cell: the size is refused first, the
// page stays, the active cell does not move, and the next keys go into the field in sight.
void TestFuoco::dimensioneRifiutataPrima()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, how);
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    auto *size = w->findChild<QLineEdit *>(field);
    QVERIFY(size);
    SpreadGrid *grid = w->griglieDati().constFirst();
    const int pagina = paginaDi(w, size);
    w->SSTab1->setCurrentIndex(pagina);
    QVERIFY(paginaDi(w, grid) == pagina);
    grid->setActiveCell(1, 1);
    const QString prima = size->text();
    const int righe = grid->MaxRows();
    const int colonne = grid->MaxCols();
    size->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    tastiFinestra(w, u"Backspace, Backspace, Delete, Delete"_s);
    QVERIFY(size->text().trimmed().remove(u'_').isEmpty());

    if (how == u"Ctrl+PgDown") {
        tastiFinestra(w, how);
    } else {
        const QRect dove = how == u"tab"
            ? w->SSTab1->tabBar()->tabRect(pagina + 1).translated(w->SSTab1->tabBar()->mapTo(m_main.get(), QPoint()))
            : grid->visualRect(grid->model()->index(2, 1)).translated(grid->viewport()->mapTo(m_main.get(), QPoint()));
        QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, dove.center());
    }
    QCoreApplication::processEvents();
    QCOMPARE(w->SSTab1->currentIndex(), pagina);
    QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), QPoint(1, 1));
    QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(size->text(), prima);
    QCOMPARE(grid->MaxRows(), righe);
    QCOMPARE(grid->MaxCols(), colonne);
    // The restored size is selected, as the keyboard entering the field: what is typed replaces it.
    tastiFinestra(w, u"7"_s);
    QCOMPARE(size->text().remove(u'_').trimmed(), u"7"_s);
}

// The specificity window gives the keyboard to the size of group A, its text selected, when it
// is chosen from another window; the program going behind another program and coming back leaves
// the keyboard where it was, and no other field shows a selection.
void TestFuoco::attivazione()
{
    FinestraTest *w = mostra(u"Spec"_s);
    QVERIFY(w);
    auto *gruppoA = w->findChild<QLineEdit *>(u"GruppoA"_s);
    FinestraTest *altra = mostra(u"Prec"_s);
    QVERIFY(altra);
    altra->StatusBar1->clickPanel(altra->StatusBar1->indexOf(u"Spec"_s));
    QCoreApplication::processEvents();
    QVERIFY2(gruppoA->hasFocus(), qPrintable(fuoco()));
    QTRY_VERIFY(gruppoA->hasSelectedText());
    QCOMPARE(gruppoA->selectionStart(), 0);
    QCOMPARE(gruppoA->selectedText().remove(u'_'), gruppoA->text());

    SpreadGrid *grid = w->griglieDati().constFirst();
    grid->setFocus(Qt::MouseFocusReason);
    grid->setActiveCell(1, 2);
    QCoreApplication::processEvents();
    // The program behind another program and back: the area lets its window go, then reports it
    // active again.
    QMdiArea *area = m_main->findChild<QMdiArea *>();
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    area->setActiveSubWindow(nullptr);
    QCoreApplication::processEvents();
    area->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    QVERIFY2(selezioniFuoriFuoco(w).isEmpty(), qPrintable(selezioniFuoriFuoco(w).join(u' ')));
}

QTEST_MAIN(TestFuoco)
#include "tst_fuoco.moc"
