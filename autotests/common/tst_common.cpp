#include "autotests/TestSupport.h"
#include "app/Startup.h"
#include "frame/ChiediSalvataggio.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentText.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/GraficoMedie.h"
#include "platform/chart/ChartView.h"
#include "validation/common/PanelStatusBar.h"
#include "frame/TestWindowRegistry.h"
#include "validation/common/ToolbarMenus.h"
#include "validation/intermediate/Prin.h"
#include "validation/limits/Limi.h"
#include "validation/precision/Prec.h"
#include "validation/specificity/Spec.h"

#include <QAction>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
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
    EsitoFile scriviDocumento(const QString &) override { return {}; }
    QList<SpreadGrid *> griglieDati() const override { return {grid}; }

    SpreadGrid *grid = nullptr;
    int calcoli = 0;

protected:
    DocumentoBase documentoNuovo() const override { return {3, 3}; }
    void svuotaGriglie() override {}
    void aggiornaGriglie() override {}
    const DescrizioneRisultati &descrizioneRisultati() const override
    {
        static const DescrizioneRisultati nessuna;
        return nessuna;
    }
    EsitoCalcolo calcolaRisultati() override
    {
        ++calcoli;
        return EsitoCalcolo::fermato();
    }
    ReportDefinition definizioneReport() const override { return {}; }
    QList<CampiStaging> righeReport() const override { return {}; }
};

// A test window whose size field sets its grid's rows: 3 to 99, the grid's size restored.
class FintaDimensione : public Finta
{
public:
    explicit FintaDimensione(const ParametriFinestra &p) : Finta(p)
    {
        campo = new QLineEdit(this);
        collegaCampoDimensione({campo, 3, 99, true, [this] { return grid->MaxRows(); }, false});
    }
    QLineEdit *campo = nullptr;

protected:
    void aggiornaGriglie() override { grid->setMaxRows(valoreCampo(campo->text())); }
};

int buttons(QToolBar *toolbar)
{
    int n = 0;
    for (QAction *a : toolbar->actions())
        n += !a->isSeparator();
    return n;
}

// The main window on the screen with the limits window open in it.
Limi *mostraLimi(Quorin &main)
{
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return nullptr;
    return qobject_cast<Limi *>(TestWindowRegistry::show(u"Limi"_s));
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
    void documentSizeBelowMinimumStays();
    void meansChart_data();
    void meansChart();
    void chartAxisNumbers();
    void windowSwitcher();
    void shutdownAsksEachWindow();
    void closeFromInside_data();
    void closeFromInside();
};

void TestCommon::initTestCase()
{
    InizializzaCostanti();
    define().CartellaDoc = QDir::tempPath() + u"/"_s;
    registerTestWindows();
    TestWindowRegistry::add(u"Spec"_s, [] { return new Finta(ParametriSpec()); });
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
    QCOMPARE(ChiediSalvataggio(nullptr, false), RispostaSalvataggio::NonModificato);
    QVERIFY(dialogs->messages.isEmpty());
    dialogs->answers.enqueue(Dialogs::Answer::No);
    QCOMPARE(ChiediSalvataggio(nullptr, true), RispostaSalvataggio::No);
}

// What the windows of the other tests differ in: chart print, Delete as the shortcut of
// "Ca&ncella", a hidden concentration item.
void TestCommon::frameParameters()
{
    Finta prec(ParametriPrec());
    QCOMPARE(prec.objectName(), u"Prec"_s);
    QCOMPARE(prec.windowTitle(), QString());
    QCOMPARE(buttons(prec.Toolbar1), 15);
    QVERIFY(prec.FileStampaGrafico);
    QAction *printGraph = PulsanteToolbar(prec.Toolbar1, u"PrintGraph"_s);
    QVERIFY(printGraph && !printGraph->isEnabled() && !prec.FileStampaGrafico->isEnabled());
    QCOMPARE(prec.ModificaCancella->shortcut(), QKeySequence(Qt::Key_Delete));
    QVERIFY(!prec.StrumentiConcentrazioni);
    QCOMPARE(prec.FileCancella->text(), u"Canc&ella"_s);
    // The series windows keep "C&oncentrazioni..." hidden and disabled.
    Finta prin(ParametriPrin().finestra);
    QVERIFY(prin.StrumentiConcentrazioni);
    QVERIFY(!prin.StrumentiConcentrazioni->isVisible());
    QVERIFY(!prin.StrumentiConcentrazioni->isEnabled());

    // A grid edit enables every document command, the chart print too.
    prec.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prec));
    digitaCella(prec.grid, 1, 1, u"5"_s);
    QVERIFY(printGraph->isEnabled());
    QVERIFY(prec.FileStampaGrafico->isEnabled());
    PulsanteToolbar(prec.Toolbar1, u"Sum"_s)->trigger();
    QCOMPARE(prec.calcoli, 1);

    Limi limi;
    QCOMPARE(buttons(limi.Toolbar1), 14);
    QVERIFY(!limi.StrumentiConcentrazioni);
}

// A document may hold a size below the field's minimum: the commands keep it; only a value
// the user typed and the grid does not have is refused.
void TestCommon::documentSizeBelowMinimumStays()
{
    FintaDimensione w(ParametriPrec());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // What a reader does with a document of two rows.
    w.grid->setMaxRows(2);
    w.campo->setText(u"2"_s);
    w.StrumentiCalcola_Click();
    QCOMPARE(w.calcoli, 1);
    QCOMPARE(w.campo->text(), u"2"_s);
    QCOMPARE(w.grid->MaxRows(), 2);
    // Passing through the field keeps it too.
    w.campo->setFocus();
    w.grid->setFocus(Qt::TabFocusReason);
    QTest::qWait(10);
    QCOMPARE(w.campo->text(), u"2"_s);

    // Typed by the user and out of range: refused, the document's own size put back, and the
    // command does not go on with a size the user did not choose; repeated, it does.
    w.campo->setText(u"1"_s);
    w.StrumentiCalcola_Click();
    QCOMPARE(w.campo->text(), u"2"_s);
    QCOMPARE(w.grid->MaxRows(), 2);
    QCOMPARE(w.calcoli, 1);
    w.StrumentiCalcola_Click();
    QCOMPARE(w.calcoli, 2);
}

void TestCommon::meansChart_data()
{
    QTest::addColumn<QList<BarraMedia>>("barre");
    QTest::newRow("three series")
        << QList<BarraMedia>{{u"1"_s, 9.8, 10.4, 10.1}, {u"2"_s, 10.0, 10.9, 10.45},
                             {u"3"_s, 9.5, 10.1, 9.8}};
    QTest::newRow("a bar of zero height")
        << QList<BarraMedia>{{u"A"_s, 5, 5, 5}, {u"B"_s, 4.2, 6.1, 5.15}};
    QTest::newRow("every bar at zero")
        << QList<BarraMedia>{{u"1"_s, 0, 0, 0}, {u"2"_s, 0, 0, 0}, {u"3"_s, 0, 0, 0}};
    QTest::newRow("large offset")
        << QList<BarraMedia>{{u"A"_s, 1e6 + 0.1, 1e6 + 0.3, 1e6 + 0.2}, {u"B"_s, 1e6, 1e6, 1e6}};
}

// Each bar from its lower to its upper limit with its mean marked, the categories in order
// under them, no legend, every point strictly inside the axes.
void TestCommon::meansChart()
{
    QFETCH(QList<BarraMedia>, barre);
    ChartView chart;
    chart.setLegendVisible(true);
    RiempiGraficoMedie(&chart, barre);
    RiempiGraficoMedie(&chart, barre);   // a second fill replaces the first
    QVERIFY(!chart.legendVisible());

    const auto series = chart.chart()->series();
    QCOMPARE(series.size(), barre.size() + 1);
    auto *medie = qobject_cast<QScatterSeries *>(series.last());
    QVERIFY(medie);
    auto *x = qobject_cast<QCategoryAxis *>(chart.chart()->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QValueAxis *>(chart.chart()->axes(Qt::Vertical).value(0));
    QVERIFY(x && y);
    QStringList etichette;
    for (const BarraMedia &b : barre)
        etichette << b.etichetta;
    QCOMPARE(x->categoriesLabels(), etichette);

    for (qsizetype i = 0; i < barre.size(); ++i) {
        auto *barra = qobject_cast<QLineSeries *>(series.at(i));
        QVERIFY(barra);
        const double pos = double(i + 1);
        QCOMPARE(barra->points(), (QList<QPointF>{{pos, barre[i].inferiore}, {pos, barre[i].superiore}}));
        QCOMPARE(medie->at(int(i)), QPointF(pos, barre[i].media));
        // The category's label sits under its bar.
        QCOMPARE(x->startValue(x->categoriesLabels().at(i)) < pos, true);
        QCOMPARE(x->endValue(x->categoriesLabels().at(i)) > pos, true);
        for (double v : {barre[i].inferiore, barre[i].superiore, barre[i].media})
            QVERIFY2(v > y->min() && v < y->max(), qPrintable(u"%1 outside %2..%3"_s.arg(v).arg(y->min()).arg(y->max())));
        QVERIFY(pos > x->min() && pos < x->max());
    }
}

// A chart's axis numbers read like the sheet's: the system's decimal character, no grouping.
void TestCommon::chartAxisNumbers()
{
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ChartView chart;
    QLocale::setDefault(prima);
    QVERIFY(chart.chart()->localizeNumbers());
    QCOMPARE(chart.chart()->locale().toString(12345.5, 'f', 1), u"12345,5"_s);
}

void TestCommon::windowSwitcher()
{
    ScriptedDialogsGuard dialogs;
    Quorin main;
    Limi *limi = mostraLimi(main);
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
    // The two look different: a two-pixel bevel each way, the inset one with a darker face.
    const QLabel *aperta = specBar->panel(u"Limi"_s);
    const QLabel *nonAperta = specBar->panel(u"Ripr"_s);
    QCOMPARE(aperta->frameShadow(), QFrame::Sunken);
    QCOMPARE(nonAperta->frameShadow(), QFrame::Raised);
    QVERIFY(aperta->frameWidth() >= 2 && nonAperta->frameWidth() >= 2);
    QVERIFY(aperta->autoFillBackground() && nonAperta->autoFillBackground());
    QVERIFY(aperta->palette().color(QPalette::Window).lightness()
            < nonAperta->palette().color(QPalette::Window).lightness());

    // An inset panel only activates the window.
    specBar->clickPanel(specBar->indexOf(u"Limi"_s));
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), limi);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(CMDialog().estensione, u"LIM"_s);

    // Every panel opens its window: the accuracy window is the third.
    bar->clickPanel(bar->indexOf(u"Accu"_s));
    QCOMPARE(main.mdiArea()->subWindowList().size(), 3);
    QWidget *accuratezza = main.findWindow(u"Accu"_s);
    QVERIFY(accuratezza);
    accuratezza->parentWidget()->close();
    QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 2);

    // Closing a window raises its panel at the next activation.
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(specificita->parentWidget()));
    QPointer<QWidget> chiusa = specificita;
    specificita->parentWidget()->close();
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), limi);
    QCOMPARE(bar->bevel(u"Spec"_s), PanelStatusBar::Bevel::Raised);
    QTRY_VERIFY(!main.findWindow(u"Spec"_s));
    // The window left active keeps its menus once the closed one is gone.
    QTRY_VERIFY(!chiusa);
    QVERIFY(limi->menuBar()->isVisible());
    QVERIFY(!main.mainMenuBar()->isVisible());
    QVERIFY(dialogs->messages.isEmpty());
}

// Closing the main window asks each modified test window, brought to the front while it asks;
// Cancel keeps them all.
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
    auto *specificita = static_cast<Finta *>(TestWindowRegistry::show(u"Spec"_s));
    QVERIFY(specificita);
    specificita->IsModify = true;
    QList<QWidget *> davanti;
    dialogs->whenShown = [&](const ScriptedDialogs::Shown &) {
        davanti << main->mdiArea()->activeSubWindow()->widget();
    };

    dialogs->answers.enqueue(Dialogs::Answer::Cancel);
    QVERIFY(!main->close());
    QCOMPARE(dialogs->messages.size(), 1);
    QCOMPARE(davanti, (QList<QWidget *>{limi}));
    QCOMPARE(main->findWindow(u"Limi"_s), limi);
    QCOMPARE(limi->aInputData[0]->text(), u"HPLC"_s);

    dialogs->answers.enqueue(Dialogs::Answer::No);
    dialogs->answers.enqueue(Dialogs::Answer::No);
    QVERIFY(main->close());
    QCOMPARE(dialogs->messages.size(), 3);
    QCOMPARE(davanti, (QList<QWidget *>{limi, limi, specificita}));
    dialogs->whenShown = {};
    delete main;
}

void TestCommon::closeFromInside_data()
{
    QTest::addColumn<bool>("toolbar");
    QTest::newRow("File > Chiudi") << false;
    QTest::newRow("toolbar Exit") << true;
}

// Closing from inside closes the whole child window, frame included, after the save question;
// opening the test again gives one window.
void TestCommon::closeFromInside()
{
    QFETCH(bool, toolbar);
    ScriptedDialogsGuard dialogs;
    Quorin main;
    Limi *limi = mostraLimi(main);
    QVERIFY(limi);
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow *>(limi->parentWidget());
    QVERIFY(frame);
    QTest::keyClicks(limi->aInputData[0], u"HPLC"_s);
    const auto chiudi = [&] {
        if (toolbar)
            limi->Toolbar1_ButtonClick(u"Exit"_s);
        else
            limi->FileChiudi->trigger();
    };

    dialogs->answers.enqueue(Dialogs::Answer::Cancel);
    chiudi();
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(frame && frame->isVisible());
    QCOMPARE(main.findWindow(u"Limi"_s), limi);

    dialogs->answers.enqueue(Dialogs::Answer::No);
    chiudi();
    QCOMPARE(dialogs->messages.size(), 2);
    QTRY_VERIFY(!frame);
    QVERIFY(main.mdiArea()->subWindowList().isEmpty());

    TestWindowRegistry::show(u"Limi"_s);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 1);
}

QTEST_MAIN(TestCommon)
#include "tst_common.moc"
