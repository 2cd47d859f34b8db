#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "app/Startup.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "platform/grid/SpreadGrid.h"
#include "frame/FormNumero.h"
#include "frame/frmAnagraf.h"
#include "frame/frmOpzioni.h"
#include "reports/MyLayoutDialog.h"
#include "reports/MyPrintGrafDlg.h"
#include "reports/MyPrintLanDlg.h"
#include "validation/calibration/Tara.h"
#include "validation/calibration/WConc.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/SchedaScorrevole.h"
#include "validation/precision/Prec.h"
#include "frame/TestWindowRegistry.h"

#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList Finestre = {u"Spec"_s, u"Tara"_s, u"Prec"_s, u"Prin"_s,
                              u"Ripr"_s, u"Accu"_s, u"Limi"_s};

FinestraTest *mostra(const QString &name)
{
    return qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
}

// Shows the main window at size, then the named test windows in turn.
bool mostraPrincipale(Quorin &main, const QSize &size, const QStringList &finestre = {})
{
    main.resize(size);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return false;
    return std::all_of(finestre.begin(), finestre.end(),
                       [](const QString &name) { return mostra(name) != nullptr; });
}

QMdiSubWindow *cornice(QWidget *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

// The size below which the page of tab index is not made: its natural size.
QSize naturale(FinestraTest *w, int index)
{
    auto *area = qobject_cast<SchedaScorrevole *>(w->SSTab1->widget(index));
    return area ? area->pagina()->sizeHint().expandedTo(area->pagina()->minimumSize()) : QSize();
}

// Looks at every tab of the window as the user sees it: the page keeps its natural size and
// scrolls where the tab is smaller; its data grids show their headings, their first five
// rows and columns; its charts are at least 400 × 300; its captions show whole and apart.
// Returns how many pages scroll.
int controllaSchede(FinestraTest *w)
{
    int scorrono = 0;
    for (int tab = 0; tab < w->SSTab1->count(); ++tab) {
        w->SSTab1->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        auto *area = qobject_cast<SchedaScorrevole *>(w->SSTab1->widget(tab));
        if (!area) {
            qWarning("tab %d is not a scrolling page", tab);
            return -1;
        }
        const QString where = w->objectName() + u" tab "_s + w->SSTab1->tabText(tab);
        QWidget *page = area->pagina();
        const QSize natural = naturale(w, tab);
        const QSize seen = area->viewport()->size();
        [&] {
            QVERIFY2(page->width() >= natural.width() && page->height() >= natural.height(),
                     qPrintable(where));
            QCOMPARE(area->horizontalScrollBar()->isVisible(), seen.width() < natural.width());
            QCOMPARE(area->verticalScrollBar()->isVisible(), seen.height() < natural.height());
            // A larger tab: the page stretches over it.
            if (seen.width() >= natural.width())
                QCOMPARE(page->width(), seen.width());
            if (seen.height() >= natural.height())
                QCOMPARE(page->height(), seen.height());
        }();
        if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
            ++scorrono;

        for (SpreadGrid *grid : w->griglieDati()) {
            if (!grid->isVisible() || !page->isAncestorOf(grid))
                continue;
            int righe = 0;
            for (int r = 0; r < std::min(grid->rowCount(), 5); ++r)
                righe += grid->rowHeight(r);
            int colonne = 0;
            for (int c = 0; c < std::min(grid->columnCount(), 5); ++c)
                colonne += grid->columnWidth(c);
            [&] {
                QVERIFY2(grid->horizontalHeader()->isVisible(), qPrintable(where));
                QVERIFY2(grid->viewport()->height() >= righe, qPrintable(where + grid->objectName()));
                QVERIFY2(grid->viewport()->width() >= colonne, qPrintable(where + grid->objectName()));
            }();
        }
        for (ChartView *chart : page->findChildren<ChartView *>()) {
            if (chart->isVisible())
                [&] {
                    QVERIFY2(chart->width() >= 400 && chart->height() >= 300, qPrintable(where));
                }();
        }
        QList<QLabel *> etichette;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                etichette << label;
        }
        for (QLabel *a : etichette) {
            [&] {
                const QString name = where + u" "_s + a->objectName() + u" "_s + a->text();
                if (a->wordWrap())
                    QVERIFY2(a->height() >= a->heightForWidth(a->width()), qPrintable(name));
                else
                    QVERIFY2(a->width() >= a->minimumSizeHint().width(), qPrintable(name));
            }();
        }
    }
    return scorrono;
}

} // namespace

class TestFinestre : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void finestraPiccola_data();
    void finestraPiccola();
    void sovrapponi();
    void affiancaPerTre();
    void affiancaOrizzontale_data();
    void affiancaOrizzontale();
    void attivaInVista_data();
    void attivaInVista();
    void sceltaInVista_data();
    void sceltaInVista();
    void barraDiStatoStretta_data();
    void barraDiStatoStretta();
    void campiDallInizio();
    void dialoghi_data();
    void dialoghi();
    void posizioneDeiDialoghi_data();
    void posizioneDeiDialoghi();
    void sopraLaFinestraTest_data();
    void sopraLaFinestraTest();
    void stampaGraficoUnGrafico();

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_backup;
};

void TestFinestre::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The windows show on the small screen unless a test moves them to the large one.
    QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(800, 600));
    InizializzaCostanti();
    define().CartellaDoc = m_dir.path() + u"/"_s;
    QVERIFY(m_backup.isValid());
    define().CartellaBackup = m_backup.path() + u"/"_s;
    // Not there: the reference document's command says where it belongs.
    define().PathNormativa = m_dir.filePath(u"Ich/Q2.pdf"_s);
    define().SepDecimale = u"."_s;
    registerTestWindows();
    newDatabaseAt(m_dir.filePath(u"db.mdb"_s));
}

void TestFinestre::finestraPiccola_data()
{
    QTest::addColumn<QString>("finestra");
    for (const QString &name : Finestre)
        QTest::newRow(qPrintable(name)) << name;
}

// In a small main window every page keeps its natural size and scrolls; in a large one it
// stretches over the whole tab.
void TestFinestre::finestraPiccola()
{
    QFETCH(QString, finestra);
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, {600, 450}));
    FinestraTest *w = mostra(finestra);
    QVERIFY(w);
    QTRY_VERIFY(cornice(w)->isMaximized());
    const int scorrono = controllaSchede(w);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(scorrono > 0);

    main.resize(1900, 1400);
    QTRY_VERIFY(w->width() > 1700);
    QCOMPARE(controllaSchede(w), 0);
}

// Cascade gives each window its natural size, no larger than the room left to it in the area.
void TestFinestre::sovrapponi()
{
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, {1280, 1024}, Finestre));
    QMdiSubWindow *attiva = cornice(main.findWindow(u"Prin"_s));
    main.mdiArea()->setActiveSubWindow(attiva);
    main.arrange(0);
    // The active window is in front, at the last step; every window in front of another
    // starts lower, so that every title bar shows.
    const QList<QMdiSubWindow *> pila = main.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(main.mdiArea()->activeSubWindow(), attiva);
    QCOMPARE(pila.last(), attiva);
    for (qsizetype i = 1; i < pila.size(); ++i)
        QVERIFY2(pila[i]->y() > pila[i - 1]->y() && pila[i]->x() > pila[i - 1]->x(),
                 qPrintable(pila[i]->widget()->objectName()));
    const QRect area = main.mdiArea()->viewport()->rect();
    int intere = 0;
    for (const QString &name : Finestre) {
        auto *w = qobject_cast<FinestraTest *>(main.findWindow(name));
        QMdiSubWindow *sub = cornice(w);
        QVERIFY2(area.contains(sub->geometry()), qPrintable(name));
        QVERIFY(!sub->isMaximized());
        const QRect room(sub->pos(), area.bottomRight());
        const QSize natural = sub->sizeHint();
        QVERIFY2(sub->width() >= std::min(natural.width(), room.width()), qPrintable(name));
        QVERIFY2(sub->height() >= std::min(natural.height(), room.height()), qPrintable(name));
        // Every page of a window that fits shows whole, without scroll bars.
        if (natural.width() <= room.width() && natural.height() <= room.height()) {
            ++intere;
            QCOMPARE(controllaSchede(w), 0);
        } else {
            controllaSchede(w);
        }
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(intere >= 3);
}

// Three windows side by side scroll their pages instead of squeezing them.
void TestFinestre::affiancaPerTre()
{
    ScriptedDialogsGuard dialogs;
    Quorin main;
    const QStringList tre = {u"Spec"_s, u"Tara"_s, u"Accu"_s};
    QVERIFY(mostraPrincipale(main, {1280, 1000}, tre));
    main.arrange(2);
    for (const QString &name : tre) {
        auto *w = qobject_cast<FinestraTest *>(main.findWindow(name));
        QCOMPARE(cornice(w)->width(), main.mdiArea()->viewport()->width() / 3);
        QVERIFY(controllaSchede(w) > 0);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestFinestre::affiancaOrizzontale_data()
{
    QTest::addColumn<QSize>("principale");
    QTest::addColumn<int>("finestre");
    QTest::newRow("7 in 1600x1000") << QSize(1600, 1000) << 7;
    QTest::newRow("7 in 800x600") << QSize(800, 600) << 7;
    QTest::newRow("2 in 1600x1000") << QSize(1600, 1000) << 2;
}

// Bands one above the other never squeeze a window below its toolbar, tabs, 120 pixels of
// page and status bar: more windows than fit go on below, and the area scrolls to them.
void TestFinestre::affiancaOrizzontale()
{
    QFETCH(QSize, principale);
    QFETCH(int, finestre);
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, principale, Finestre.mid(0, finestre)));
    main.arrange(1);
    QMdiArea *area = main.mdiArea();
    const int quota = area->maximumViewportSize().height() / finestre;
    int minima = 0;
    for (const QString &name : Finestre.mid(0, finestre))
        minima = std::max(minima, cornice(main.findWindow(name))->minimumSizeHint().height());
    const bool scorre = minima > quota;
    QTRY_COMPARE(area->verticalScrollBar()->isVisible(), scorre);
    QCOMPARE(area->horizontalScrollBar()->isVisible(), false);
    for (const QString &name : Finestre.mid(0, finestre)) {
        auto *w = qobject_cast<FinestraTest *>(main.findWindow(name));
        QMdiSubWindow *sub = cornice(w);
        QCOMPARE(sub->height(), std::max(minima, quota));
        QCOMPARE(sub->width(), area->viewport()->width());
        QVERIFY2(w->SSTab1->currentWidget()->height() >= 120, qPrintable(name));
        QVERIFY(w->StatusBar1->geometry().bottom() < w->height());
    }
}

void TestFinestre::attivaInVista_data()
{
    QTest::addColumn<QSize>("principale");
    QTest::addColumn<QStringList>("comandi");
    const QString orizzontale = u"MnuFinestreTile"_s, verticale = u"MnuFinestreVTile"_s,
                  sovrapponi = u"MnuFinestreCascade"_s;
    QTest::newRow("Affianca orizzontalmente in 800x600") << QSize(800, 600) << QStringList{orizzontale};
    QTest::newRow("Affianca orizzontalmente in 1600x1000") << QSize(1600, 1000) << QStringList{orizzontale};
    // After the area scrolled to the active window of the bands.
    QTest::newRow("orizzontalmente, verticalmente") << QSize(800, 600) << QStringList{orizzontale, verticale};
    QTest::newRow("orizzontalmente, sovrapponi") << QSize(800, 600) << QStringList{orizzontale, sovrapponi};
}

// Seven windows arranged from the "Finestre" menu of the last one opened: that window, the
// active one, is in sight whole with its title bar, the area scrolled to it where it must and
// no further than its windows reach.
void TestFinestre::attivaInVista()
{
    QFETCH(QSize, principale);
    QFETCH(QStringList, comandi);
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, principale, Finestre));
    auto *attiva = qobject_cast<FinestraTest *>(main.findWindow(Finestre.last()));
    QMdiArea *area = main.mdiArea();
    QCOMPARE(area->currentSubWindow(), cornice(attiva));
    for (const QString &comando : comandi) {
        QAction *azione = attiva->MnuFinestre->findChild<QAction *>(comando);
        QVERIFY(azione);
        azione->trigger();
        QCoreApplication::processEvents();
    }
    QCOMPARE(area->currentSubWindow(), cornice(attiva));
    const QRect vista = area->viewport()->rect();
    const QRect posto = cornice(attiva)->geometry();
    QVERIFY2(vista.contains(posto), qPrintable(u"%1,%2 %3x%4"_s.arg(posto.x()).arg(posto.y())
                                                   .arg(posto.width()).arg(posto.height())));
    // The windows reach the area's edges where it scrolls, and no further.
    QRect tutte;
    for (QMdiSubWindow *sub : area->subWindowList())
        tutte |= sub->geometry();
    QCOMPARE(tutte.top() < vista.top(), area->verticalScrollBar()->value() > 0);
    QCOMPARE(tutte.left() < vista.left(), area->horizontalScrollBar()->value() > 0);
}

void TestFinestre::sceltaInVista_data()
{
    QTest::addColumn<QString>("via");
    QTest::newRow("Finestre list") << u"lista"_s;
    QTest::newRow("status-bar panel") << u"pannello"_s;
    QTest::newRow("Metodi") << u"metodi"_s;
}

// Seven windows in bands one above the other in an 800 × 600 main window: each window chosen
// from the active one, from the list of "Finestre", a switcher panel of the status bar or
// "Metodi", becomes active and is in sight whole with its title bar.
void TestFinestre::sceltaInVista()
{
    QFETCH(QString, via);
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, QSize(800, 600), Finestre));
    QMdiArea *area = main.mdiArea();
    main.arrange(1);
    QCoreApplication::processEvents();
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    // From the bottom band up to the top one and back down, so that each choice has to scroll.
    QStringList scelte = Finestre;
    std::reverse(scelte.begin(), scelte.end());
    scelte += Finestre.mid(1);
    for (const QString &name : std::as_const(scelte)) {
        auto *da = qobject_cast<FinestraTest *>(area->currentSubWindow()->widget());
        auto *scelta = qobject_cast<FinestraTest *>(main.findWindow(name));
        QVERIFY(da && scelta);
        if (da == scelta)
            continue;
        if (via == u"lista") {
            emit da->MnuFinestre->aboutToShow();
            QAction *voce = nullptr;
            for (QAction *a : da->MnuFinestre->actions()) {
                if (a->text().endsWith(u' ' + cornice(scelta)->windowTitle()))
                    voce = a;
            }
            QVERIFY2(voce, qPrintable(name));
            voce->trigger();
        } else {
            // The switcher panels follow the items of "Metodi", after "DescrBar" and "StatusBar".
            const int pannello = da->StatusBar1->indexOf(name == u"Prec" ? u"Ripe"_s : name);
            QVERIFY2(pannello >= 3, qPrintable(name));
            if (via == u"metodi")
                da->MnuMetod.at(pannello - 3)->trigger();
            else
                da->StatusBar1->clickPanel(pannello);
        }
        QCoreApplication::processEvents();
        QCOMPARE(area->currentSubWindow(), cornice(scelta));
        const QRect posto = cornice(scelta)->geometry();
        QVERIFY2(area->viewport()->rect().contains(posto),
                 qPrintable(u"%1 at %2,%3 %4x%5"_s.arg(name).arg(posto.x()).arg(posto.y())
                                .arg(posto.width()).arg(posto.height())));
    }
}

void TestFinestre::barraDiStatoStretta_data()
{
    QTest::addColumn<QSize>("principale");
    QTest::addColumn<int>("affianca");   // 2 side by side, 1 one above the other
    for (const QSize size : {QSize(1600, 1000), QSize(1024, 768), QSize(800, 600)}) {
        QTest::addRow("7 side by side in %dx%d", size.width(), size.height()) << size << 2;
        QTest::addRow("7 one above the other in %dx%d", size.width(), size.height()) << size << 1;
    }
}

// However narrow the window, the status bar's panels keep their captions whole: the description
// gives up its width, the number format and the window-switcher panels that do not fit are left
// out, never cut. One above the other, every window shows them all.
void TestFinestre::barraDiStatoStretta()
{
    QFETCH(QSize, principale);
    QFETCH(int, affianca);
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, principale, Finestre));
    main.arrange(affianca);
    const int larghezza = affianca == 2 ? principale.width() / 7 : principale.width();
    for (const QString &name : Finestre) {
        auto *w = qobject_cast<FinestraTest *>(main.findWindow(name));
        QTRY_VERIFY(w->StatusBar1->width() < larghezza);
        // The panels shown or left out at that width are laid out.
        QCoreApplication::processEvents();
        int visibili = 0;
        for (int i = 2; i <= w->StatusBar1->count(); ++i) {
            QLabel *panel = w->StatusBar1->panel(w->StatusBar1->key(i));
            if (!panel->isVisible())
                continue;
            ++visibili;
            QVERIFY2(panel->width() >= panel->sizeHint().width(),
                     qPrintable(name + u" "_s + panel->text()));
            QVERIFY2(panel->geometry().right() < w->StatusBar1->width(),
                     qPrintable(name + u" "_s + panel->text()));
        }
        if (affianca == 1)
            QCOMPARE(visibili, 7);
        else
            QVERIFY(visibili < 7);
    }
}

// After a read the header fields show the beginning of their texts, not their ends.
void TestFinestre::campiDallInizio()
{
    ScriptedDialogsGuard dialogs;
    Quorin main;
    QVERIFY(mostraPrincipale(main, {800, 600}));
    FinestraTest *w = mostra(u"Prec"_s);
    QVERIFY(w);
    const QString lungo = u"HPLC-UV, metodo interno 12, "_s.repeated(8);
    w->aInputData[0]->setText(lungo);
    w->aInputData[0]->setCursorPosition(lungo.size());
    const QString file = m_dir.filePath(u"campi.PRE"_s);
    dialogs->fileNames.enqueue(file);
    w->FileSalvaNome_Click();
    QVERIFY(QFile::exists(file));
    w->aInputData[0]->setCursorPosition(lungo.size());
    dialogs->fileNames.enqueue(file);
    QVERIFY(w->FileApri_Click());
    QCOMPARE(w->aInputData[0]->text(), lungo.trimmed());
    for (QLineEdit *field : std::as_const(w->aInputData))
        QCOMPARE(field->cursorPosition(), 0);
}

using CreaDialogo = std::function<QDialog *(QWidget *parent)>;
Q_DECLARE_METATYPE(CreaDialogo)

void TestFinestre::dialoghi_data()
{
    QTest::addColumn<CreaDialogo>("crea");
    QTest::newRow("Concentrazioni") << CreaDialogo([](QWidget *p) -> QDialog * {
        auto *tara = new Tara(p);
        return new WConc(tara, p);
    });
    QTest::newRow("Formato numeri") << CreaDialogo([](QWidget *p) -> QDialog * { return new FormNumero(p); });
    QTest::newRow("Opzioni") << CreaDialogo([](QWidget *p) -> QDialog * { return new frmOpzioni(p); });
    QTest::newRow("Anagrafica") << CreaDialogo([](QWidget *p) -> QDialog * { return new frmAnagraf(p); });
    QTest::newRow("Stampa grafico") << CreaDialogo([](QWidget *p) -> QDialog * { return new MyPrintGrafDlg(p); });
    QTest::newRow("Layout di stampa") << CreaDialogo([](QWidget *p) -> QDialog * { return new MyLayoutDialog(p); });
    QTest::newRow("Lingua del report") << CreaDialogo([](QWidget *p) -> QDialog * { return new MyPrintLanDlg(p); });
}

// The program's dialogs: a close button and no minimise or maximise button, of their contents'
// size, and wide enough for their whole title.
void TestFinestre::dialoghi()
{
    QFETCH(CreaDialogo, crea);
    ScriptedDialogsGuard dialogs;
    QWidget parent;
    parent.setGeometry(40, 30, 700, 500);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QDialog *dialog = crea(&parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // Centred on the window that owns it, not on the screen.
    const QPoint scarto = dialog->geometry().center() - parent.geometry().center();
    QVERIFY2(scarto.manhattanLength() <= 4, qPrintable(u"%1 %2"_s.arg(scarto.x()).arg(scarto.y())));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QFont bold = dialog->font();
    bold.setBold(true);
    QVERIFY(!dialog->windowTitle().isEmpty());
    // Room for the title in the window manager's bold face, its icon and close button.
    const QFontMetrics titolo(bold);
    QVERIFY(dialog->width() >= titolo.horizontalAdvance(dialog->windowTitle()) + 7 * titolo.height());
    dialog->close();
}

// A command of the program, given the main window.
using Comando = std::function<void(Quorin &)>;
Q_DECLARE_METATYPE(Comando)
// What is done in a dialog (by title) the first time it comes up; every other dialog is closed.
using Risposte = QHash<QString, std::function<void(QDialog *)>>;
Q_DECLARE_METATYPE(Risposte)

namespace {

// A repeatability window holding results, to print.
Prec *ripetibilitaCalcolata()
{
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    if (w)
        digitaColonna(w->GridData, 1,
                      {u"10.1"_s, u"10.3"_s, u"10.2"_s, u"10.4"_s, u"10.2"_s, u"10.3"_s});
    return w;
}

Comando azione(const char *nome)
{
    return [nome](Quorin &main) {
        main.findChild<QAction *>(QString::fromLatin1(nome))->trigger();
    };
}

std::function<void(QDialog *)> clicca(const char *bottone)
{
    return [bottone](QDialog *d) {
        d->findChild<QPushButton *>(QString::fromLatin1(bottone))->click();
    };
}

// Where a dialog belongs: centred each way on the window it stands over, within 2 pixels, except
// where centred it would stand out of the screen's free area; there it lies against the edge it
// would cross, its title bar and buttons in sight. Frames all three.
bool alPosto(const QRect &dialogo, const QRect &sotto, const QRect &libero)
{
    const QRect centrato(sotto.center() - QPoint(dialogo.width() / 2, dialogo.height() / 2),
                         dialogo.size());
    const auto asse = [](int inizio, int fine, int inizioCentrato, int fineCentrato, int primo,
                         int ultimo) {
        if (inizioCentrato < primo)
            return inizio == primo;
        if (fineCentrato > ultimo)
            return fine == ultimo;
        return std::abs(inizio - inizioCentrato) <= 2;
    };
    return libero.contains(dialogo)
           && asse(dialogo.left(), dialogo.right(), centrato.left(), centrato.right(),
                   libero.left(), libero.right())
           && asse(dialogo.top(), dialogo.bottom(), centrato.top(), centrato.bottom(), libero.top(),
                   libero.bottom());
}

// The part in sight of the test window that widget lies in, in the desktop's coordinates: the
// window's frame within its area; empty for a widget of no test window (below its own window).
QRect finestraInVista(const QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (auto *sub = qobject_cast<const QMdiSubWindow *>(widget)) {
            const QWidget *area = sub->mdiArea()->viewport();
            return QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size())
                   & QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
        }
    }
    return {};
}

} // namespace

void TestFinestre::posizioneDeiDialoghi_data()
{
    QTest::addColumn<QString>("schermo");      // by name
    QTest::addColumn<QRect>("principale");    // the main window's frame, from the screen's corner
    QTest::addColumn<Comando>("comando");
    QTest::addColumn<Risposte>("risposte");
    QTest::addColumn<QStringList>("titoli");   // of the dialogs it opens, in order

    // In the corner of the small screen, the primary one, the file dialogs, the preview and the
    // laboratory window are larger than the main window; off the centre of the large one, every
    // dialog fits over it.
    struct Posto {
        const char *nome;
        QString schermo;
        QRect principale;
    };
    for (const Posto &posto :
         {Posto{"in the corner of 800x600", u"primo 800x600"_s, QRect(0, 0, 622, 485)},
          Posto{"off the centre of 1600x1200", u"secondo 1600x1200"_s, QRect(60, 60, 1000, 720)}}) {
        const auto riga = [&posto](const char *nome) -> QTestData & {
            return QTest::addRow("%s, %s", nome, posto.nome) << posto.schermo << posto.principale;
        };
        riga("Apri") << Comando([](Quorin &) { mostra(u"Prec"_s)->FileApri->trigger(); })
                     << Risposte() << QStringList{u"Apri"_s};
        riga("Salva con nome")
            << Comando([](Quorin &) { ripetibilitaCalcolata()->FileSalvaNome->trigger(); })
            << Risposte() << QStringList{u"Salva con nome"_s};
        // The file dialog asks before it overwrites a file.
        QVERIFY(scriviFile(define().CartellaDoc + u"esistente.PRE"_s, "x"));
        riga("Salva con nome over a file")
            << Comando([](Quorin &) { ripetibilitaCalcolata()->FileSalvaNome->trigger(); })
            << Risposte{{u"Salva con nome"_s, [](QDialog *d) {
                             auto *nome = d->findChild<QLineEdit *>(u"fileNameEdit"_s);
                             nome->selectAll();
                             QTest::keyClicks(nome, u"esistente.PRE"_s);
                             QTest::keyClick(nome, Qt::Key_Return);
                         }}}
            << QStringList{u"Salva con nome"_s, u"Salva con nome"_s};
        riga("the chart's PDF") << Comando([](Quorin &) {
            StampanteCorrente().setOutputFormat(QPrinter::PdfFormat);
            ripetibilitaCalcolata()->FileStampaGrafico_Click();
        }) << Risposte{{u"Stampa grafico"_s, clicca("Command1")}}
           << QStringList{u"Stampa grafico"_s, u"Stampa grafico su file PDF"_s};
        riga("Formato numeri and its message")
            << Comando([](Quorin &) { mostra(u"Prec"_s)->StrumentiSetup_Click(); })
            << Risposte{{u"Formato numeri"_s, [](QDialog *d) {
                             auto *interi = d->findChild<QLineEdit *>(u"NumForm_0"_s);
                             interi->selectAll();
                             QTest::keyClicks(interi, u"14"_s);
                             d->findChild<QPushButton *>(u"Command1_0"_s)->click();
                         }}}
            << QStringList{u"Formato numeri"_s, u"Quorin 2006"_s};
        riga("Concentrazioni")
            << Comando([](Quorin &) { mostra(u"Tara"_s)->StrumentiConcentrazioni->trigger(); })
            << Risposte() << QStringList{u"Concentrazioni"_s};
        riga("Parametri report and the preview")
            << Comando([](Quorin &) { ripetibilitaCalcolata()->FileStampa_Click(); })
            << Risposte{{u"Parametri report"_s, clicca("Command1")}}
            << QStringList{u"Parametri report"_s, u"Anteprima di stampa"_s};
        riga("Stampa grafico")
            << Comando([](Quorin &) { ripetibilitaCalcolata()->FileStampaGrafico_Click(); })
            << Risposte() << QStringList{u"Stampa grafico"_s};
        riga("Layout di stampa")
            << Comando([](Quorin &) { ripetibilitaCalcolata()->FileStampaGrafico_Click(); })
            << Risposte{{u"Stampa grafico"_s, clicca("Command3")}}
            << QStringList{u"Stampa grafico"_s, u"Layout di stampa"_s};
        riga("Opzioni") << azione("MnuFileOpzioni") << Risposte() << QStringList{u"Opzioni"_s};
        riga("Anagrafica azienda and its message")
            << azione("MnuFileAnagrafica") << Risposte{{u"Anagrafica azienda"_s, clicca("cmdSave")}}
            << QStringList{u"Anagrafica azienda"_s, u"Quorin 2006"_s};
        riga("Informazioni") << azione("InfoQuorin") << Risposte()
                             << QStringList{u"Informazioni su Quorin 2006"_s};
        // The messages shown without an owner window stand over the main window too.
        riga("the missing reference document")
            << azione("Normativa") << Risposte() << QStringList{u"Quorin 2006"_s};
        riga("Informazioni and the consultant's missing document")
            << azione("InfoQuorin")
            << Risposte{{u"Informazioni su Quorin 2006"_s, clicca("cmdZel")}}
            << QStringList{u"Informazioni su Quorin 2006"_s, u"Quorin 2006"_s};
        riga("Backup dati")
            << azione("MnuFileBackup") << Risposte() << QStringList{u"Quorin 2006"_s};
        riga("a message of a test window") << Comando([](Quorin &) {
            FinestraTest *w = mostra(u"Prec"_s);
            digitaCella(w->griglieDati().at(0), 1, 4, u"10.1"_s);
            QTest::keyClick(w->griglieDati().at(0), Qt::Key_Delete);
            w->StrumentiCalcola->trigger();
        }) << Risposte() << QStringList{u"Quorin 2006"_s};
    }
}

// Every dialog a command opens, Qt's own included, shows whole inside the screen's free area,
// centred on the test window it is about (as far as it shows in its area), else on the main
// window, frame on frame, or moved just inside the screen where centred it would stand out of
// it; the main window neither fills the screen nor stands at its centre, so that centred on the
// one is not centred on the other.
void TestFinestre::posizioneDeiDialoghi()
{
    QFETCH(QString, schermo);
    QFETCH(QRect, principale);
    QFETCH(Comando, comando);
    QFETCH(Risposte, risposte);
    QFETCH(QStringList, titoli);
    // Answers whatever the windows ask when they close, after the command.
    ScriptedDialogsGuard dialogs;
    Quorin main;
    // Qt's own dialogs and message boxes, as the program shows them.
    std::unique_ptr<Dialogs::Service> scripted = Dialogs::setService(nullptr);
    const auto restore = qScopeGuard([&] { Dialogs::setService(std::move(scripted)); });
    const QList<QScreen *> schermi = QGuiApplication::screens();
    const auto trovato = std::find_if(schermi.begin(), schermi.end(),
                                      [&](const QScreen *s) { return s->name() == schermo; });
    QVERIFY(trovato != schermi.end());
    const QRect free = (*trovato)->availableGeometry();
    main.resize(principale.size());
    main.move(free.topLeft() + principale.topLeft());
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.screen(), *trovato);
    const QRect telaio = main.frameGeometry();
    QVERIFY(free.contains(telaio) && telaio.size() != free.size());
    QVERIFY((telaio.center() - free.center()).manhattanLength() > 100);

    struct Visto {
        QString titolo;
        QRect cornice;
        QRect sotto;     // the window it stands over
    };
    QList<Visto> visti;
    QList<QPointer<QDialog>> aperti;
    bool occupato = false;
    QTimer guarda;
    guarda.setInterval(10);
    connect(&guarda, &QTimer::timeout, [&] {
        QPointer<QDialog> d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || occupato || !d->isVisible())
            return;
        if (aperti.contains(d)) {
            d->reject();
            return;
        }
        occupato = true;
        aperti << d;
        // A dialog of a test window stands over that window, of the main window over the main
        // window; a box that a dialog opens (the file dialog's question before it overwrites a
        // file), over that dialog.
        const QWidget *proprietario = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        const QWidget *soggetto = Dialogs::messageSubject(d->parentWidget());
        const QRect finestra = finestraInVista(soggetto ? soggetto : d->parentWidget());
        const QRect sotto = !finestra.isEmpty() ? finestra
                            : proprietario && proprietario->isVisible()
                                ? proprietario->frameGeometry() : telaio;
        const auto aPosto = [&] { return alPosto(d->frameGeometry(), sotto, free); };
        // On a desktop the window manager's frame comes with the window on the screen, and is
        // asked for only then.
        const auto esposto = [&] { return d->windowHandle() && d->windowHandle()->isExposed(); };
        if (!QTest::qWaitFor([&] { return !d || (esposto() && aPosto()); }, 1000))
            qWarning("%s is not in place", qPrintable(d->windowTitle()));
        if (d) {
            visti.append({d->windowTitle(), d->frameGeometry(), sotto});
            const auto risposta = risposte.value(d->windowTitle());
            QTimer::singleShot(0, d, [d, risposta, &risposte] {
                risposte.remove(d->windowTitle());
                if (risposta)
                    risposta(d);
                else
                    d->reject();
            });
        }
        occupato = false;
    });
    guarda.start();
    comando(main);
    guarda.stop();

    QStringList visto;
    for (const Visto &v : std::as_const(visti)) {
        visto << v.titolo;
        const QPoint scarto = v.cornice.center() - v.sotto.center();
        const QString dove = u"%1 at %2,%3 %4x%5, off the centre by %6,%7"_s.arg(v.titolo)
                                 .arg(v.cornice.x()).arg(v.cornice.y()).arg(v.cornice.width())
                                 .arg(v.cornice.height()).arg(scarto.x()).arg(scarto.y());
        QVERIFY2(alPosto(v.cornice, v.sotto, free), qPrintable(dove));
    }
    QCOMPARE(visto, titoli);
}

void TestFinestre::sopraLaFinestraTest_data()
{
    QTest::addColumn<bool>("nellaFinestra");   // owned in the right-hand window, else by main
    QTest::addColumn<int>("fuori");            // how far that window stands out of the area
    QTest::newRow("in the right-hand window") << true << 0;
    QTest::newRow("in the right-hand window, half out of the area") << true << 300;
    QTest::newRow("of the main window") << false << 0;
}

// A box about a test window stands over that window, as far as it is in sight in the area, and
// not over the main window; a box of the main window still stands over the main window.
void TestFinestre::sopraLaFinestraTest()
{
    QFETCH(bool, nellaFinestra);
    QFETCH(int, fuori);
    keepDialogsPlaced();
    QScreen *grande = QGuiApplication::screens().value(1);
    QVERIFY(grande);
    QMainWindow main;
    auto *area = new QMdiArea;
    main.setCentralWidget(area);
    QMdiSubWindow *sinistra = area->addSubWindow(new QLineEdit);
    QMdiSubWindow *destra = area->addSubWindow(new QLineEdit);
    main.resize(1200, 800);
    main.move(grande->availableGeometry().topLeft() + QPoint(100, 100));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.screen(), grande);
    area->tileSubWindows();
    QCoreApplication::processEvents();
    if (destra->x() < sinistra->x())
        std::swap(sinistra, destra);
    destra->move(destra->x() + fuori, destra->y());
    const QRect inVista = finestraInVista(destra->widget());
    QCOMPARE(inVista.width(), destra->width() - fuori);
    // Centred on the one is not centred on the other.
    QVERIFY((inVista.center() - main.frameGeometry().center()).manhattanLength() > 200);

    // Shown as the program shows its messages (the grid's refusal, the save question): the box
    // belongs to the main window, and is about a widget inside the test window.
    const QPoint centro = nellaFinestra ? inVista.center() : main.frameGeometry().center();
    QPoint scarto(9999, 9999);
    QElapsedTimer tempo;
    tempo.start();
    QTimer controllo;
    connect(&controllo, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        scarto = box->frameGeometry().center() - centro;
        if (scarto.manhattanLength() <= 4 || tempo.elapsed() > 2000)
            box->accept();
    });
    controllo.start(20);
    Dialogs::message(nellaFinestra ? destra->widget() : &main, Dialogs::Icon::Exclamation,
                     u"Quorin 2006"_s, u"Il valore \"123\" non può essere inserito."_s);
    QVERIFY2(scarto.manhattanLength() <= 4,
             qPrintable(u"off the centre by %1,%2"_s.arg(scarto.x()).arg(scarto.y())));
}

// The chart print dialog of a window with one chart has no room left for the choice of charts.
void TestFinestre::stampaGraficoUnGrafico()
{
    ChartView regressione;
    regressione.setObjectName(u"VtGrafRegr"_s);
    ChartView ripetibilita;
    ripetibilita.setObjectName(u"VtGrafPrec"_s);
    MyPrintGrafDlg due;
    due.oGraf = &regressione;
    due.show();
    QVERIFY(QTest::qWaitForWindowExposed(&due));
    MyPrintGrafDlg uno;
    uno.oGraf = &ripetibilita;
    uno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&uno));
    auto *scelta = due.findChild<QWidget *>(u"Frame2"_s);
    QVERIFY(scelta->isVisible());
    QVERIFY(!uno.findChild<QWidget *>(u"Frame2"_s)->isVisible());
    QTRY_COMPARE(uno.height(), uno.sizeHint().height());
    QVERIFY(uno.height() <= due.height() - scelta->height());
    if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS")) {
        uno.grab().save(u"/tmp/stampagrafico-uno.png"_s);
        due.grab().save(u"/tmp/stampagrafico-due.png"_s);
    }
}

QTEST_MAIN(TestFinestre)
#include "tst_finestre.moc"
