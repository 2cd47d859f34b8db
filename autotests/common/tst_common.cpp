#include "frame/Define.h"
#include "frame/Quorin.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentText.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/TestWindowRegistry.h"
#include "validation/common/ToolbarMenus.h"
#include "validation/limits/Limi.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A test window with nothing of its own beyond one data grid.
class Finta : public FinestraTest
{
public:
    explicit Finta(const ParametriFinestra &p) : FinestraTest(p)
    {
        grid = new SpreadGrid(aggiungiScheda(u"Dati"_s));
        grid->setMaxCols(1);
        grid->setMaxRows(3);
        collegaGriglia(grid);
    }
    EsitoFile leggiDocumento(const QString &) override { return {}; }
    void calcola() override { ++calcoli; }
    EsitoFile scriviDocumento(const QString &) override { return {}; }
    QList<SpreadGrid *> griglieDati() const override { return {grid}; }

    SpreadGrid *grid = nullptr;
    int calcoli = 0;

protected:
    void nuovoDocumento() override {}
    void aggiornaGriglie() override {}
    void stampaReport() override {}
};

ParametriFinestra parametriPrec()
{
    ParametriFinestra p;
    p.codice = u"PREC"_s;
    p.metodi = {u"&Specificità..."_s, u"&Taratura..."_s, u"&Accuratezza..."_s,
                u"&Limite ril. e det...."_s, u"&Riproducibilità..."_s,
                u"Precisione &intermedia..."_s};
    p.finestreMetodi = {u"Spec"_s, u"Tara"_s, u"Accu"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s};
    p.tastoCancella = QKeySequence(Qt::Key_Delete);
    p.captionFileCancella = u"Canc&ella"_s;
    p.concentrazioni = ParametriFinestra::Concentrazioni::Nascosta;
    return p;
}

ParametriFinestra parametriSpec()
{
    ParametriFinestra p = parametriPrec();
    p.codice = u"SPEC"_s;
    p.metodi = {u"&Taratura..."_s, u"&Ripetibilità..."_s, u"&Accuratezza..."_s,
                u"&Limite rip. e det...."_s, u"&Riproducibilità..."_s,
                u"Precisione &intermedia..."_s};
    p.finestreMetodi = {u"Tara"_s, u"Prec"_s, u"Accu"_s, u"Limi"_s, u"Ripr"_s, u"Prin"_s};
    return p;
}

int buttons(QToolBar *toolbar)
{
    int n = 0;
    for (QAction *a : toolbar->actions())
        n += !a->isSeparator();
    return n;
}

} // namespace

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void documentNumbers_data();
    void documentNumbers();
    void documentLines();
    void saveQuestionWithoutChanges();
    void frameParameters();
    void windowSwitcher();
    void shutdownAsksEachWindow();
};

void TestCommon::initTestCase()
{
    InizializzaCostanti();
    define().CartellaDoc = QDir::tempPath() + u"/"_s;
    registerTestWindows();
    TestWindowRegistry::add(u"Spec"_s, [] { return new Finta(parametriSpec()); });
}

void TestCommon::documentNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("isInteger");
    QTest::newRow("integer") << u"12"_s << true << 12.0 << true;
    QTest::newRow("blanks around") << u" 10 "_s << true << 10.0 << true;
    QTest::newRow("decimal point") << u"12.345"_s << true << 12.345 << false;
    QTest::newRow("trailing point") << u"7."_s << true << 7.0 << false;
    QTest::newRow("leading point") << u".5"_s << true << 0.5 << false;
    QTest::newRow("comma") << u"12,5"_s << false << 0.0 << false;
    QTest::newRow("sign") << u"-3"_s << false << 0.0 << true;
    QTest::newRow("exponent") << u"1e3"_s << false << 0.0 << false;
    QTest::newRow("infinity") << u"inf"_s << false << 0.0 << false;
    QTest::newRow("letters") << u"abc"_s << false << 0.0 << false;
    QTest::newRow("empty") << QString() << false << 0.0 << false;
    QTest::newRow("two points") << u"1.2.3"_s << false << 0.0 << false;
}

void TestCommon::documentNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, number);
    QFETCH(bool, isInteger);
    const std::optional<double> n = NumeroDocumento(text);
    QCOMPARE(n.has_value(), isNumber);
    if (n)
        QCOMPARE(*n, number);
    QCOMPARE(InteroDocumento(text).has_value(), isInteger);
}

void TestCommon::documentLines()
{
    QCOMPARE(RigheDocumento("a\r\nb\nc"), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(RigheDocumento("a\r\n\r\n"), (QStringList{u"a"_s, QString()}));
    QCOMPARE(RigheDocumento("\xe0\r\n"), QStringList{u"à"_s});
    ScrittoreDocumento w;
    w.riga(u"più\nrighe"_s);
    w.riga(QString());
    QCOMPARE(w.dati(), QByteArray("pi\xf9 righe\r\n\r\n"));
}

void TestCommon::saveQuestionWithoutChanges()
{
    ScriptedDialogsGuard dialogs;
    QCOMPARE(ChiediSalvataggio(false), RispostaSalvataggio::NonModificato);
    QVERIFY(dialogs->messages.isEmpty());
    dialogs->answers.enqueue(Dialogs::Answer::No);
    QCOMPARE(ChiediSalvataggio(true), RispostaSalvataggio::No);
}

// What the windows of the other tests differ in: chart print, Delete as the shortcut of
// "Ca&ncella", a hidden concentration item.
void TestCommon::frameParameters()
{
    Finta prec(parametriPrec());
    QCOMPARE(prec.objectName(), u"Prec"_s);
    QCOMPARE(prec.windowTitle(), QString());
    QCOMPARE(buttons(prec.Toolbar1), 15);
    QVERIFY(prec.FileStampaGrafico);
    QAction *printGraph = PulsanteToolbar(prec.Toolbar1, u"PrintGraph"_s);
    QVERIFY(printGraph && !printGraph->isEnabled() && !prec.FileStampaGrafico->isEnabled());
    QCOMPARE(prec.ModificaCancella->shortcut(), QKeySequence(Qt::Key_Delete));
    QVERIFY(!prec.StrumentiConcentrazioni->isVisible());
    QVERIFY(!prec.StrumentiConcentrazioni->isEnabled());
    QCOMPARE(prec.FileCancella->text(), u"Canc&ella"_s);

    // A grid edit enables every document command, the chart print too.
    prec.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prec));
    prec.grid->setFocus();
    prec.grid->setActiveCell(1, 1);
    QTest::keyClicks(prec.grid, u"5"_s);
    QTest::keyClick(prec.grid, Qt::Key_Return);
    QVERIFY(printGraph->isEnabled());
    QVERIFY(prec.FileStampaGrafico->isEnabled());
    PulsanteToolbar(prec.Toolbar1, u"Sum"_s)->trigger();
    QCOMPARE(prec.calcoli, 1);

    Limi limi;
    QCOMPARE(buttons(limi.Toolbar1), 14);
    QVERIFY(!limi.StrumentiConcentrazioni);
}

void TestCommon::windowSwitcher()
{
    ScriptedDialogsGuard dialogs;
    Quorin main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *limi = qobject_cast<Limi *>(TestWindowRegistry::show(u"Limi"_s));
    QVERIFY(limi);
    QCOMPARE(limi->windowTitle(), u"Limiti - no file"_s);
    QVERIFY(limi->menuBar()->isVisible());
    QVERIFY(!main.mainMenuBar()->isVisible());
    QCOMPARE(CMDialog().filtro, u"Limiti (*.LIM)|*.LIM"_s);
    QCOMPARE(CMDialog().estensione, u"LIM"_s);
    QCOMPARE(CMDialog().cartella, define().CartellaDoc);
    QVERIFY(FormCaricata(u"Limi"_s));
    QVERIFY(!FormCaricata(u"Spec"_s));

    // A single click on "DescrBar" or "StatusBar" opens nothing.
    PanelStatusBar *bar = limi->StatusBar1;
    bar->clickPanel(1);
    bar->clickPanel(2);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);

    // A raised panel: the window is created and shown, the panel is inset.
    QCOMPARE(bar->bevel(u"Spec"_s), PanelStatusBar::Bevel::Raised);
    bar->clickPanel(bar->indexOf(u"Spec"_s));
    QWidget *specificita = main.findWindow(u"Spec"_s);
    QVERIFY(specificita);
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), specificita);
    QCOMPARE(bar->bevel(u"Spec"_s), PanelStatusBar::Bevel::Inset);
    QCOMPARE(CMDialog().estensione, u"SPC"_s);
    // The other window's status bar shows the limits window open.
    auto *specBar = static_cast<Finta *>(specificita)->StatusBar1;
    QCOMPARE(specBar->bevel(u"Limi"_s), PanelStatusBar::Bevel::Inset);
    QCOMPARE(specBar->bevel(u"Ripr"_s), PanelStatusBar::Bevel::Raised);

    // An inset panel only activates the window.
    specBar->clickPanel(specBar->indexOf(u"Limi"_s));
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), limi);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(CMDialog().estensione, u"LIM"_s);

    // A panel of a window the program does not have yet opens nothing.
    bar->clickPanel(bar->indexOf(u"Accu"_s));
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);

    // Closing a window raises its panel at the next activation.
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(specificita->parentWidget()));
    specificita->parentWidget()->close();
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), limi);
    QCOMPARE(bar->bevel(u"Spec"_s), PanelStatusBar::Bevel::Raised);
    QTRY_VERIFY(!main.findWindow(u"Spec"_s));
    QVERIFY(dialogs->messages.isEmpty());
}

// Closing the main window asks each modified test window; Cancel keeps them all.
void TestCommon::shutdownAsksEachWindow()
{
    ScriptedDialogsGuard dialogs;
    auto *main = new Quorin;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto *limi = qobject_cast<Limi *>(TestWindowRegistry::show(u"Limi"_s));
    QVERIFY(limi);
    QTest::keyClicks(limi->aInputData[0], u"HPLC"_s);
    QVERIFY(limi->IsModify);

    dialogs->answers.enqueue(Dialogs::Answer::Cancel);
    QVERIFY(!main->close());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(main->findWindow(u"Limi"_s), limi);
    QCOMPARE(limi->aInputData[0]->text(), u"HPLC"_s);

    dialogs->answers.enqueue(Dialogs::Answer::No);
    QVERIFY(main->close());
    QCOMPARE(dialogs->messages.size(), 2);
    delete main;
}

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
