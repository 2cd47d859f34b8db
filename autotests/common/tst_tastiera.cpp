#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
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
// window, and after a page is turned the keyboard is on the page shown. Every stop shows the
// keyboard, a page's first visit puts it on the page's first field, a field keeps its text when
// the keyboard comes back to it, the Edit commands chosen by keys work on its selection, and a
// size its field refuses is refused before a page turn or a click acts.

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

// True when the keyboard is on a control of the window the user can see, and that shows it.
bool fuocoVisibile(const FinestraTest *w)
{
    return fuocoSuUnControllo(w);
}


const QStringList TutteLeFinestre{u"Limi"_s, u"Tara"_s, u"Prec"_s, u"Prin"_s,
                                  u"Ripr"_s, u"Spec"_s, u"Accu"_s};

QLineEdit *campo(const FinestraTest *w, int index)
{
    return w->findChild<QLineEdit *>(u"aInputData_%1"_s.arg(index));
}

// Ctrl+PgUp until the page that holds widget is shown; false when it never is.
bool vaiAllaPagina(FinestraTest *w, const QWidget *widget)
{
    for (int i = 0; i < w->SSTab1->count() && paginaDi(w, widget) != w->SSTab1->currentIndex();
         ++i)
        tastiFinestra(w, u"Ctrl+PgUp"_s);
    return paginaDi(w, widget) == w->SSTab1->currentIndex();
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
    void attivazioneConPaginaNascosta();
    void finestraRipristinata_data();
    void finestraRipristinata();
    void paginaDelGraficoDopoUnMenu();
    void comandoFermatoDallaDimensione_data();
    void comandoFermatoDallaDimensione();
    void tastiDellePagineDalleSchede_data();
    void tastiDellePagineDalleSchede();
    void rifiutoDellaCellaSopraUnAltraFinestra_data();
    void rifiutoDellaCellaSopraUnAltraFinestra();
    void chiusuraDelProgramma();
    void clicSuUnaParteVuota();

private:

    QTemporaryDir m_dir;
    std::unique_ptr<ProgrammaProva> m_prova;
};

void TestTastiera::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestTastiera::init()
{
    m_prova = std::make_unique<ProgrammaProva>();
    QVERIFY(m_prova->main);
}

void TestTastiera::cleanup()
{
    m_prova.reset();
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
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *w = m_prova->mostra(window);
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
    FinestraTest *w = m_prova->mostra(u"Prin"_s);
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
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *w = m_prova->mostra(window);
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
    FinestraTest *w = m_prova->mostra(window);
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
    QTest::mouseClick(m_prova->main->windowHandle(), Qt::LeftButton, {},
                      bar->mapTo(m_prova->main.get(), bar->tabRect(altra).center()));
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
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    QVERIFY2(fuocoVisibile(w) && QApplication::focusWidget() != w->SSTab1->tabBar(),
             qPrintable(fuoco()));

    SpreadGrid *grid = w->griglieDati().value(0);
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    inizia(grid, {1, 2}, QString());
    QCoreApplication::processEvents();
    QWidget *dove = QApplication::focusWidget();
    QVERIFY(qobject_cast<SpreadGrid *>(dove));
    FinestraTest *altra = m_prova->mostra(window == u"Limi" ? u"Prec"_s : u"Limi"_s);
    QVERIFY(altra && altra->isAncestorOf(QApplication::focusWidget()));
    const QString chiave = window == u"Prec" ? u"Ripe"_s : window;
    altra->StatusBar1->clickPanel(altra->StatusBar1->indexOf(chiave));
    QCoreApplication::processEvents();
    // The specificity window gives the keyboard to its group A size at every activation.
    if (window == u"Spec")
        dove = w->findChild<QLineEdit *>(u"GruppoA"_s);
    QCOMPARE(QApplication::focusWidget(), dove);
}

void TestTastiera::primaVisitaDellaPagina_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Tara", "Prin", "Ripr", "Spec", "Accu"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// From the last data grid, Ctrl+PgUp to the page of the header fields, shown for the first
// time: the keyboard is on its first field, and what is typed goes field by field.
void TestTastiera::primaVisitaDellaPagina()
{
    QFETCH(QString, window);
    FinestraTest *w = m_prova->mostra(window);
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

void TestTastiera::ogniFermataSiVede_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &name : TutteLeFinestre)
        QTest::newRow(qPrintable(name)) << name;
}

// Tab round every page from the tabs stops only on controls that show the keyboard: a field, a
// grid, a button, the conclusions box or the tabs; never on a page, its scroll area or a chart.
void TestTastiera::ogniFermataSiVede()
{
    QFETCH(QString, window);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    QTabBar *tabs = w->SSTab1->tabBar();
    for (int pagina = 0; pagina < w->SSTab1->count(); ++pagina) {
        w->SSTab1->setCurrentIndex(pagina);
        tabs->setFocus(Qt::TabFocusReason);
        bool giro = false;
        for (int passo = 0; passo < 60 && !giro; ++passo) {
            tastiFinestra(w, u"Tab"_s);
            QWidget *f = QApplication::focusWidget();
            QVERIFY2(f && f->isVisible(), qPrintable(fuoco()));
            giro = f == tabs;
            QVERIFY2(giro || fuocoSuUnControllo(w),
                     qPrintable(u"page %1: "_s.arg(pagina) + fuoco()));
        }
        QVERIFY2(giro, qPrintable(u"page %1: not back on the tabs"_s.arg(pagina)));
        QCOMPARE(w->SSTab1->currentIndex(), pagina);
    }
}

void TestTastiera::testoRitrovato_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Tara") << u"Tara"_s;
    QTest::newRow("Prec") << u"Prec"_s;
}

// "acqua" typed into Campione; after each way the keyboard leaves the field and comes back, the
// next key typed goes after the text, never over it.
void TestTastiera::testoRitrovato()
{
    QFETCH(QString, window);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    QLineEdit *campione = campo(w, 2);
    entraNelCampo(w, campione);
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
                            QMessageBox::Ok, m_prova->main.get());
            QTimer::singleShot(50, &box, &QDialog::accept);
            box.exec();
            QApplication::setActiveWindow(m_prova->main.get());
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

void TestTastiera::modificaDaTastiera_data()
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
void TestTastiera::modificaDaTastiera()
{
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(QString, clipboard);
    FinestraTest *w = m_prova->mostra(u"Prec"_s);
    QVERIFY(w);
    QLineEdit *metodo = campo(w, 0);
    metodo->setText(u"HPLC-L"_s);
    entraNelCampo(w, metodo);
    QVERIFY(metodo->selectedText() == u"HPLC-L");
    QApplication::clipboard()->setText(u"XYZ"_s);

    tastiFinestra(w, keys);
    QCoreApplication::processEvents();
    QCOMPARE(metodo->text(), field);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
    QVERIFY2(metodo->hasFocus(), qPrintable(fuoco()));
}

void TestTastiera::dimensioneRifiutataPrima_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");   // "Ctrl+PgDown", "tab" (a click on the next tab), "cell"
    for (const char *how : {"Ctrl+PgDown", "tab", "cell", "Tab", "Shift+Tab", "Ctrl+Tab",
                            "another window"}) {
        const QString come = QString::fromLatin1(how);
        QTest::addRow("Spec, GruppoA, %s", how) << u"Spec"_s << u"GruppoA"_s << come;
        QTest::addRow("Tara, levels, %s", how) << u"Tara"_s << u"Dimensioni_0"_s << come;
    }
}

// A size field emptied, then a page turn, a key that leaves the field or the window, or a
// click on a cell or on another window: the size is refused first, the page and the window
// stay, the active cell does not move, the allowed range shows beside the field, and the next
// keys go into the field in sight.
void TestTastiera::dimensioneRifiutataPrima()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, how);
    FinestraTest *altra = m_prova->mostra(window == u"Limi" ? u"Prec"_s : u"Limi"_s);
    QVERIFY(altra);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    if (how == u"another window")
        m_prova->main->arrange(2);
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

    // Refused before the key or the click acts: the field never loses the keyboard.
    bool lasciato = false;
    const QMetaObject::Connection uscita = connect(
        qApp, &QApplication::focusChanged, this,
        [&lasciato, size](QWidget *da, QWidget *) { lasciato |= da == size; });
    if (how == u"Ctrl+PgDown" || how == u"Tab" || how == u"Shift+Tab" || how == u"Ctrl+Tab") {
        tastiFinestra(w, how);
    } else if (how == u"another window") {
        QWidget *schede = altra->SSTab1->tabBar();
        QTest::mouseClick(m_prova->main->windowHandle(), Qt::LeftButton, {},
                          schede->mapTo(m_prova->main.get(), schede->rect().center()));
    } else {
        QTabBar *tabs = w->SSTab1->tabBar();
        const QPoint dove = how == u"tab"
            ? tabs->mapTo(m_prova->main.get(), tabs->tabRect(pagina + 1).center())
            : grid->viewport()->mapTo(m_prova->main.get(),
                                      grid->visualRect(grid->model()->index(2, 1)).center());
        QTest::mouseClick(m_prova->main->windowHandle(), Qt::LeftButton, {}, dove);
    }
    QCoreApplication::processEvents();
    disconnect(uscita);
    QVERIFY(!lasciato);
    QCOMPARE(m_prova->main->findChild<QMdiArea *>()->activeSubWindow(), w->parentWidget());
    QCOMPARE(w->SSTab1->currentIndex(), pagina);
    QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), QPoint(1, 1));
    QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(size->text(), prima);
    QVERIFY(intervallo(size).startsWith(u"Valore ammesso: "_s));
    QCOMPARE(grid->MaxRows(), righe);
    QCOMPARE(grid->MaxCols(), colonne);
    // The restored size is selected, as the keyboard entering the field: what is typed replaces it.
    tastiFinestra(w, u"7"_s);
    QCOMPARE(size->text().remove(u'_').trimmed(), u"7"_s);
}

// The specificity window gives the keyboard to the size of group A, its text selected, when it
// is chosen from another window; the program going behind another program and coming back leaves
// the keyboard where it was, and no other field shows a selection.
void TestTastiera::attivazione()
{
    FinestraTest *w = m_prova->mostra(u"Spec"_s);
    QVERIFY(w);
    auto *gruppoA = w->findChild<QLineEdit *>(u"GruppoA"_s);
    FinestraTest *altra = m_prova->mostra(u"Prec"_s);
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
    QMdiArea *area = m_prova->main->findChild<QMdiArea *>();
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    area->setActiveSubWindow(nullptr);
    QCoreApplication::processEvents();
    area->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    QVERIFY2(selezioniFuoriFuoco(w).isEmpty(), qPrintable(selezioniFuoriFuoco(w).join(u' ')));
}

// The specificity window chosen while its page of the header fields is shown: group A's size is
// on a hidden page, so the keyboard goes back to the control last used, and nothing typed
// changes a size out of sight.
void TestTastiera::attivazioneConPaginaNascosta()
{
    FinestraTest *w = m_prova->mostra(u"Spec"_s);
    QVERIFY(w);
    auto *gruppoA = w->findChild<QLineEdit *>(u"GruppoA"_s);
    QLineEdit *campione = campo(w, 2);
    entraNelCampo(w, campione);
    const QString gruppo = gruppoA->text();
    FinestraTest *altra = m_prova->mostra(u"Prec"_s);
    QVERIFY(altra);
    altra->StatusBar1->clickPanel(altra->StatusBar1->indexOf(u"Spec"_s));
    QCoreApplication::processEvents();
    QVERIFY2(campione->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, u"8"_s);
    QCOMPARE(gruppoA->text(), gruppo);
    QVERIFY(campione->text().endsWith(u'8'));
}

void TestTastiera::finestraRipristinata_data()
{
    QTest::addColumn<int>("come");   // -1: the window restored; 0 to 2: the arrangements
    QTest::newRow("restored") << -1;
    QTest::newRow("cascaded") << 0;
    QTest::newRow("tiled horizontally") << 1;
    QTest::newRow("tiled vertically") << 2;
}

// A maximised window restored or arranged: the keyboard stays on its control, text and caret as
// they were, though Qt moves it on while it lays the window out again.
void TestTastiera::finestraRipristinata()
{
    QFETCH(int, come);
    FinestraTest *w = m_prova->mostra(u"Prec"_s);
    QVERIFY(w);
    QLineEdit *analita = campo(w, 1);
    entraNelCampo(w, analita);
    tastiFinestra(w, u"L, A, T, T, E"_s);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    QVERIFY(sub && sub->isMaximized());
    if (come < 0)
        sub->showNormal();
    else
        m_prova->main->arrange(come);
    QCoreApplication::processEvents();
    QVERIFY2(analita->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, u"X"_s);
    QCOMPARE(analita->text(), u"lattex"_s);
}

// The tabs have the keyboard on a chart page, which has no control; a menu opened and left by
// keys does not make them the user's choice: the next page turned takes the keyboard back to
// the control last used there.
void TestTastiera::paginaDelGraficoDopoUnMenu()
{
    FinestraTest *w = m_prova->mostra(u"Prec"_s);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().constFirst();
    const int dati = paginaDi(w, grid);
    const int grafico = paginaDi(w, w->findChild<ChartView *>());
    QVERIFY(dati >= 0 && grafico >= 0 && dati != grafico);
    w->SSTab1->setCurrentIndex(dati);
    grid->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    while (w->SSTab1->currentIndex() != grafico)
        tastiFinestra(w, u"Ctrl+PgDown"_s);
    QCOMPARE(QApplication::focusWidget(), w->SSTab1->tabBar());
    tastiFinestra(w, u"Alt+S, Esc, Esc"_s);
    QCOMPARE(QApplication::focusWidget(), w->SSTab1->tabBar());
    while (w->SSTab1->currentIndex() != dati)
        tastiFinestra(w, u"Ctrl+PgUp"_s);
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
}

void TestTastiera::comandoFermatoDallaDimensione_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Salva con nome") << u"Salva con nome"_s;
    QTest::newRow("Calcola") << u"Calcola"_s;
    QTest::newRow("Nuovo") << u"Nuovo"_s;
}

// Group A of six with A6 = 11, then emptied: a command refuses the size and stops there, so
// that it never goes on with a size the chemist did not choose. The field shows the size the
// document has, selected, its range beside it, and the grid keeps A6; the 6 typed next
// replaces it, and the command repeated then runs.
void TestTastiera::comandoFermatoDallaDimensione()
{
    QFETCH(QString, command);
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *w = m_prova->mostra(u"Spec"_s);
    QVERIFY(w);
    auto *gruppoA = w->findChild<QLineEdit *>(u"GruppoA"_s);
    SpreadGrid *grid = w->griglieDati().constFirst();
    entraNelCampo(w, gruppoA);
    tastiFinestra(w, u"6"_s);
    QCOMPARE(grid->MaxRows(), 6);
    digitaColonna(grid, 1, {u"98"_s, u"99"_s, u"100"_s, u"101"_s, u"102"_s, u"11"_s});
    digitaColonna(grid, 2, {u"99"_s, u"100"_s, u"101"_s, u"102"_s, u"103"_s});
    entraNelCampo(w, gruppoA);
    tastiFinestra(w, u"Delete, Delete"_s);
    const TestiRisultati prima = w->testiRisultati();
    const auto esegui = [w, &command] {
        if (command == u"Salva con nome")
            w->FileSalvaNome_Click();
        else if (command == u"Calcola")
            w->StrumentiCalcola_Click();
        else
            w->FileNuovo_Click();
        QCoreApplication::processEvents();
    };

    esegui();
    QVERIFY(dialogs.fileRequests.isEmpty());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(w->testiRisultati(), prima);
    QVERIFY2(gruppoA->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(gruppoA->text(), u"6"_s);
    QCOMPARE(gruppoA->selectedText().remove(u'_'), u"6"_s);
    QCOMPARE(intervallo(gruppoA), u"Valore ammesso: almeno 5"_s);
    QCOMPARE(grid->MaxRows(), 6);
    QCOMPARE(grid->cellValue(1, 6), std::optional<double>(11));
    tastiFinestra(w, u"6"_s);
    QCOMPARE(intervallo(gruppoA), QString());
    QCOMPARE(grid->MaxRows(), 6);
    QCOMPARE(grid->cellValue(1, 6), std::optional<double>(11));

    // Repeated, the command runs.
    dialogs.answers.enqueue(Dialogs::Answer::No);
    esegui();
    if (command == u"Salva con nome")
        QCOMPARE(dialogs.fileRequests.size(), 1);
    else if (command == u"Calcola")
        QVERIFY(w->testiRisultati() != prima);
    else
        QCOMPARE(grid->cellText(1, 6), QString());
}

void TestTastiera::tastiDellePagineDalleSchede_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Spec") << u"Spec"_s;
    QTest::newRow("Prin") << u"Prin"_s;
}

// Tab from the grid's last cell gives the keyboard to the tabs; Ctrl+PgUp from there turns to
// the header fields and goes into the page, so that what is typed next fills the fields. The
// tabs' own arrow keys turn pages and keep the keyboard.
void TestTastiera::tastiDellePagineDalleSchede()
{
    QFETCH(QString, window);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().constFirst();
    const int dati = paginaDi(w, grid);
    w->SSTab1->setCurrentIndex(dati);
    inizia(grid, {grid->MaxCols(), grid->MaxRows()}, u"4"_s);
    tastiFinestra(w, u"Tab"_s);
    QCOMPARE(QApplication::focusWidget(), w->SSTab1->tabBar());

    QVERIFY(vaiAllaPagina(w, campo(w, 0)));
    QVERIFY2(campo(w, 0)->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, u"A, B, C, Tab, D, E, F"_s);
    QCOMPARE(campo(w, 0)->text(), u"abc"_s);
    QCOMPARE(campo(w, 1)->text(), u"def"_s);

    w->SSTab1->tabBar()->setFocus(Qt::TabFocusReason);
    tastiFinestra(w, u"Right"_s);
    QCOMPARE(QApplication::focusWidget(), w->SSTab1->tabBar());
}

void TestTastiera::rifiutoDellaCellaSopraUnAltraFinestra_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");   // "click" on the other window, or "Ctrl+Tab"
    // Tara's rows are guards of what already held, by a click and by Ctrl+Tab: calibration has
    // no designed control, so the keyboard came back to its cell without the refusal's move.
    for (const char *how : {"click", "Ctrl+Tab"}) {
        QTest::addRow("Spec, %s", how) << u"Spec"_s << QString::fromLatin1(how);
        QTest::addRow("Tara, %s", how) << u"Tara"_s << QString::fromLatin1(how);
    }
}

// A value too long typed into a cell, then a click on another window beside it or Ctrl+Tab: the refusal is
// told over the cell's window, brought back in front, and the keyboard stays in the refused
// cell (not on the window's designed control), so that the value typed next lands there.
void TestTastiera::rifiutoDellaCellaSopraUnAltraFinestra()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *altra = m_prova->mostra(u"Prec"_s);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(altra && w);
    m_prova->main->arrange(2);
    QCoreApplication::processEvents();
    SpreadGrid *grid = w->griglieDati().constFirst();
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    inizia(grid, {1, 2}, u"123456789"_s);
    if (how == u"Ctrl+Tab") {
        tastiFinestra(w, how);
    } else {
        QWidget *schede = altra->SSTab1->tabBar();
        QTest::mouseClick(m_prova->main->windowHandle(), Qt::LeftButton, {},
                          schede->mapTo(m_prova->main.get(), schede->rect().center()));
    }
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(rifiuto(dialogs.messages.at(0)));
    QCOMPARE(m_prova->main->findChild<QMdiArea *>()->activeSubWindow(), w->parentWidget());
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(attiva(grid), QPoint(1, 2));

    tastiFinestra(w, u"7, ., 5, Return"_s);
    QCOMPARE(grid->cellValue(1, 2), std::optional<double>(7.5));
}

// The program closed with limits modified and specificity's group A emptied: the size is
// refused first and the shutdown stops there. Closed again, each modified window is asked
// about with that window active; none is closed unasked.
void TestTastiera::chiusuraDelProgramma()
{
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *limiti = m_prova->mostra(u"Limi"_s);
    QVERIFY(limiti);
    campo(limiti, 1)->setFocus(Qt::TabFocusReason);
    tastiFinestra(limiti, u"X"_s);
    FinestraTest *specificita = m_prova->mostra(u"Spec"_s);
    QVERIFY(specificita);
    auto *gruppoA = specificita->findChild<QLineEdit *>(u"GruppoA"_s);
    QVERIFY2(gruppoA->hasFocus(), qPrintable(fuoco()));
    SpreadGrid *grid = specificita->griglieDati().constFirst();
    digitaColonna(grid, 1, {u"1"_s});
    entraNelCampo(specificita, gruppoA);
    tastiFinestra(specificita, u"Delete, Delete"_s);
    QMdiArea *area = m_prova->main->findChild<QMdiArea *>();

    QVERIFY(!m_prova->main->close());
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(area->activeSubWindow(), specificita->parentWidget());
    QVERIFY2(gruppoA->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(gruppoA->text(), u"5"_s);

    // Each question with its window active, a Cancel at the second stopping the shutdown.
    QList<QWidget *> chiesti;
    dialogs.whenShown = [&chiesti, area](const ScriptedDialogs::Shown &) {
        chiesti << area->activeSubWindow()->widget();
    };
    dialogs.answers.clear();
    dialogs.answers << Dialogs::Answer::No << Dialogs::Answer::Cancel;
    QVERIFY(!m_prova->main->close());
    QCOMPARE(chiesti, (QList<QWidget *>{limiti, specificita}));
    QCOMPARE(area->subWindowList().size(), 1);
    QCOMPARE(area->activeSubWindow(), specificita->parentWidget());
    dialogs.answers.clear();
    dialogs.answers << Dialogs::Answer::No;
    QVERIFY(m_prova->main->close());
    QCOMPARE(chiesti.size(), 3);
    dialogs.whenShown = nullptr;
}

// Windows tiled after the calibration's levels were typed, then a click on a caption of the
// calibration, which takes no keyboard: the window is chosen as by its title, and the keyboard
// is back in the levels. A guard: on a desktop, Qt moves the keyboard of a window that is not
// the active one on to the next field while it lays the window out, which this screen does not.
void TestTastiera::clicSuUnaParteVuota()
{
    FinestraTest *tara = m_prova->mostra(u"Tara"_s);
    QVERIFY(tara);
    auto *livelli = tara->findChild<QLineEdit *>(u"Dimensioni_0"_s);
    entraNelCampo(tara, livelli);
    tastiFinestra(tara, u"6"_s);
    FinestraTest *altra = m_prova->mostra(u"Prec"_s);
    QVERIFY(altra);
    m_prova->main->arrange(2);
    QCoreApplication::processEvents();
    QMdiArea *area = m_prova->main->findChild<QMdiArea *>();
    QCOMPARE(area->activeSubWindow(), altra->parentWidget());
    const QList<QLabel *> etichette = tara->SSTab1->currentWidget()->findChildren<QLabel *>();
    const auto didascalia = std::find_if(etichette.begin(), etichette.end(), [](QLabel *l) {
        return l->isVisible() && !l->text().isEmpty()
               && QApplication::widgetAt(l->mapToGlobal(l->rect().center())) == l;
    });
    QVERIFY(didascalia != etichette.end());

    QTest::mouseClick(m_prova->main->windowHandle(), Qt::LeftButton, {},
                      (*didascalia)->mapTo(m_prova->main.get(), (*didascalia)->rect().center()));
    QCoreApplication::processEvents();
    QCOMPARE(area->activeSubWindow(), tara->parentWidget());
    QVERIFY2(livelli->hasFocus(), qPrintable(fuoco()));
}

QTEST_MAIN(TestTastiera)
#include "tst_tastiera.moc"
