#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/ToolbarMenus.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

// How a header or size field receives the keyboard decides its selection and caret: a text the
// program replaced is entered afresh, keys select the whole text, a click puts the caret where
// it falls and a drag selects what it passes over, and the keyboard coming back finds the field
// as it was left. A click on what takes no keyboard (the toolbar, a label, a frame, the page's
// scroll bar) leaves the keyboard, the selection and the page where they were.

namespace {

// The field's text or selection as it reads, without the blanks of a size field's mask.
QString senzaSegnaposto(QString text)
{
    return text.remove(u'_').trimmed();
}

// A point of the field, halfway up, where a click puts the caret at position pos.
QPoint puntoDelCursore(QLineEdit *field, int pos)
{
    int primo = -1;
    int ultimo = -1;
    const int y = field->height() / 2;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, y)) == pos) {
            if (primo < 0)
                primo = x;
            ultimo = x;
        }
    }
    return {(primo + ultimo) / 2, y};
}

// A point of area in sight over nothing but area itself: an empty part of it.
std::optional<QPoint> puntoVuoto(QWidget *area)
{
    const QRegion visibile = area->visibleRegion();
    const QRect bordi = visibile.boundingRect();
    for (int y = bordi.top() + 2; y < bordi.bottom() - 1; y += 3) {
        for (int x = bordi.right() - 2; x > bordi.left() + 1; x -= 3) {
            const QPoint p(x, y);
            if (!area->childAt(p) && visibile.contains(p))
                return p;
        }
    }
    return std::nullopt;
}

// The active cell of the grid is where its page shows it.
bool cellaInVista(const SpreadGrid *grid, const QScrollArea *area)
{
    const QRect cell = grid->visualRect(grid->currentIndex());
    if (cell.isEmpty() || !grid->viewport()->rect().contains(cell))
        return false;
    const QRect dove(grid->viewport()->mapTo(area->viewport(), cell.topLeft()), cell.size());
    return area->viewport()->rect().contains(dove);
}

// The scrolled page that holds widget.
QScrollArea *schedaDi(const QWidget *widget)
{
    for (QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w))
            return area;
    }
    return nullptr;
}

// What a click that takes no keyboard leaves as it was: the control with the keyboard, the
// text, selection and caret of a field, the active cell of a grid, the page's scrolling and the
// clipboard.
struct Stato {
    QWidget *fuoco = nullptr;
    QString testo;
    QString selezione;
    int cursore = -1;
    QPoint cella;
    QPoint scorrimento;
    QString appunti;

    static Stato di(const FinestraTest *w)
    {
        Stato s;
        s.fuoco = QApplication::focusWidget();
        if (auto *field = qobject_cast<QLineEdit *>(s.fuoco)) {
            s.testo = field->text();
            s.selezione = field->selectedText();
            s.cursore = field->cursorPosition();
        }
        if (auto *grid = qobject_cast<SpreadGrid *>(s.fuoco))
            s.cella = {grid->ActiveCol(), grid->ActiveRow()};
        if (const auto *area = qobject_cast<const QScrollArea *>(w->SSTab1->currentWidget()))
            s.scorrimento = {area->horizontalScrollBar()->value(),
                             area->verticalScrollBar()->value()};
        s.appunti = QApplication::clipboard()->text();
        return s;
    }

    bool operator==(const Stato &) const = default;

    QString descrizione() const
    {
        return u"%1, \"%2\" selected \"%3\" caret %4, cell %5,%6, scrolled %7,%8, "
               "clipboard \"%9\""_s
            .arg(fuoco ? fuoco->objectName() : u"nothing"_s, testo, selezione)
            .arg(cursore)
            .arg(cella.x())
            .arg(cella.y())
            .arg(scorrimento.x())
            .arg(scorrimento.y())
            .arg(appunti);
    }
};

} // namespace

class TestArrivo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrivo_data();
    void arrivo();
    void clicSenzaTastiera_data();
    void clicSenzaTastiera();
    void tastiDopoUnClic();

private:
    // The keyboard arrives at the field of the window, as come says: keys ("Tab, Shift+Tab"),
    // "click 3" or "drag 2 6" at caret positions from the next field, a way of leaving it and
    // coming back ("page round trip", "menu", "another window", "message"), or a page round
    // trip with a document of autotests/data read meanwhile ("accuracy/tre_livelli.ACC").
    void arriva(FinestraTest *w, QLineEdit *campo, const QString &come);

    QTemporaryDir m_dir;
    std::unique_ptr<ProgrammaProva> m_prova;
};

void TestArrivo::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestArrivo::init()
{
    m_prova = std::make_unique<ProgrammaProva>();
    QVERIFY(m_prova->main);
}

void TestArrivo::cleanup()
{
    m_prova.reset();
}

void TestArrivo::arriva(FinestraTest *w, QLineEdit *campo, const QString &come)
{
    const QStringList parole = come.split(u' ');
    if (come.startsWith(u"Tab")) {
        tastiFinestra(w, come);
    } else if (parole.constFirst() == u"click" || parole.constFirst() == u"drag") {
        // From the next field, the pointer at the caret positions named.
        tastiFinestra(w, u"Tab"_s);
        QCoreApplication::processEvents();
        QVERIFY(!campo->hasFocus());
        const auto punto = [campo, &parole](int i) {
            return puntoDelCursore(campo, parole.at(i).toInt());
        };
        if (parole.constFirst() == u"click") {
            clicNellaFinestra(campo, punto(1));
        } else {
            // Pressed on one character, moved over the next ones, released on another.
            QWindow *handle = m_prova->main->windowHandle();
            const QPoint da = campo->mapTo(m_prova->main.get(), punto(1));
            const QPoint a = campo->mapTo(m_prova->main.get(), punto(2));
            QTest::mousePress(handle, Qt::LeftButton, {}, da);
            for (int x = da.x(); x < a.x(); x += 3)
                QTest::mouseMove(handle, QPoint(x, da.y()));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, a);
        }
    } else if (come == u"page round trip") {
        tastiFinestra(w, u"Ctrl+PgDown, Ctrl+PgUp"_s);
    } else if (come == u"menu") {
        tastiFinestra(w, u"Alt+S, Esc, Esc"_s);
    } else if (come == u"another window") {
        FinestraTest *altra = m_prova->mostra(u"Limi"_s);
        QVERIFY(altra);
        const QString chiave = w->objectName() == u"Prec" ? u"Ripe"_s : w->objectName();
        altra->StatusBar1->clickPanel(altra->StatusBar1->indexOf(chiave));
    } else if (come == u"message") {
        QMessageBox box(QMessageBox::Information, u"Quorin 2006"_s, u"x"_s, QMessageBox::Ok,
                        m_prova->main.get());
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
        QApplication::setActiveWindow(m_prova->main.get());
    } else {
        // Another page, the document read there by Apri (what was typed not saved), and back.
        ScriptedDialogs &dialogs = **m_prova->dialogs;
        tastiFinestra(w, u"Ctrl+PgDown"_s);
        QCoreApplication::processEvents();
        QVERIFY(!campo->isVisible());
        dialogs.answers.enqueue(Dialogs::Answer::No);
        dialogs.fileNames.enqueue(dataPath(come));
        QVERIFY(w->FileApri_Click());
        QCoreApplication::processEvents();
        tastiFinestra(w, u"Ctrl+PgUp"_s);
    }
    QCoreApplication::processEvents();
}

void TestArrivo::arrivo_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");       // object name
    QTest::addColumn<QString>("typed");       // into the field entered by Tab
    QTest::addColumn<QString>("keys");        // then, before it is left: its caret or selection
    QTest::addColumn<QString>("how");         // it is left and arrived at again (arriva)
    QTest::addColumn<QString>("selected");    // on arrival
    QTest::addColumn<int>("caret");           // on arrival; -1: wherever the selection puts it
    QTest::addColumn<QString>("key");         // typed then
    QTest::addColumn<QString>("text");        // afterwards

    const QString campione = u"aInputData_2"_s;
    const QString metodo = u"aInputData_0"_s;
    const QString serie = u"Dimensioni_0"_s;   // N. serie, 3 in a new document
    // "ffei" of "Caffeina" selected from its end back to its start, or from its start on.
    const QString indietro = u"Left, Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left"_s;
    const QString avanti =
        u"Home, Right, Right, Shift+Right, Shift+Right, Shift+Right, Shift+Right"_s;

    // Entered by keys: the whole text, whatever the field was left with; what is typed replaces
    // it. A guard of the order of the rule: a field's memory of how it was left gives way to keys.
    QTest::newRow("Campione, Shift+Tab")
        << u"Prin"_s << campione << u"Caffeina"_s << indietro << u"Tab, Shift+Tab"_s
        << u"Caffeina"_s << -1 << u"X"_s << u"X"_s;
    QTest::newRow("N. serie, Shift+Tab")
        << u"Prin"_s << serie << QString() << QString() << u"Tab, Shift+Tab"_s
        << u"3"_s << -1 << u"6"_s << u"6"_s;
    // A click: the caret where it falls, nothing selected; a drag: what it passed over.
    QTest::newRow("Campione, click")
        << u"Prin"_s << campione << u"Caffeina"_s << QString() << u"click 3"_s
        << QString() << 3 << u"X"_s << u"CafXfeina"_s;
    QTest::newRow("Campione, drag")
        << u"Prin"_s << campione << u"Caffeina"_s << QString() << u"drag 2 6"_s
        << u"ffei"_s << 6 << u"X"_s << u"CaXna"_s;
    // Coming back: the field as it was left, selection, its direction and the caret included.
    QTest::newRow("Campione, page round trip")
        << u"Prin"_s << campione << u"Caffeina"_s << indietro << u"page round trip"_s
        << u"ffei"_s << 2 << u"X"_s << u"CaXna"_s;
    QTest::newRow("Campione, another window")
        << u"Prin"_s << campione << u"Caffeina"_s << indietro << u"another window"_s
        << u"ffei"_s << 2 << u"X"_s << u"CaXna"_s;
    QTest::newRow("N. serie, page round trip")
        << u"Prin"_s << serie << QString() << QString() << u"page round trip"_s
        << u"3"_s << -1 << u"6"_s << u"6"_s;
    QTest::newRow("N. serie, another window")
        << u"Prin"_s << serie << QString() << QString() << u"another window"_s
        << u"3"_s << -1 << u"6"_s << u"6"_s;
    QTest::newRow("levels, page round trip")
        << u"Tara"_s << serie << QString() << QString() << u"page round trip"_s
        << u"5"_s << -1 << u"7"_s << u"7"_s;
    QTest::newRow("group A, page round trip")
        << u"Spec"_s << u"GruppoA"_s << QString() << QString() << u"page round trip"_s
        << u"5"_s << -1 << u"7"_s << u"7"_s;
    // Guards: the menu bar and a message leave the selection to Qt, which keeps it; a caret
    // alone comes back where it was, nothing selected.
    QTest::newRow("Campione, menu")
        << u"Prin"_s << campione << u"Caffeina"_s << avanti << u"menu"_s
        << u"ffei"_s << 6 << u"X"_s << u"CaXna"_s;
    QTest::newRow("Campione, message")
        << u"Prin"_s << campione << u"Caffeina"_s << avanti << u"message"_s
        << u"ffei"_s << 6 << u"X"_s << u"CaXna"_s;
    QTest::newRow("Campione, caret, page round trip")
        << u"Prin"_s << campione << u"Caffeina"_s << u"Left, Left, Left"_s << u"page round trip"_s
        << QString() << 5 << u"X"_s << u"CaffeXina"_s;
    // A document read meanwhile: its text entered afresh from its start, whatever caret the
    // field was left with.
    QTest::newRow("Metodo analitico, accuracy document")
        << u"Accu"_s << metodo << u"abc"_s << QString() << u"accuracy/tre_livelli.ACC"_s
        << u"HPLC"_s << 0 << u"Q"_s << u"Q"_s;
    QTest::newRow("Metodo analitico, specificity document")
        << u"Spec"_s << metodo << u"abc"_s << QString() << u"specificity/esempio.SPC"_s
        << u"HPLC-UV"_s << 0 << u"Q"_s << u"Q"_s;
}

// The field entered by Tab, typed into and left with its caret or a selection; the keyboard
// arrives at it again, and the next key typed goes where the selection and caret say.
void TestArrivo::arrivo()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QString, how);
    QFETCH(QString, selected);
    QFETCH(int, caret);
    QFETCH(QString, key);
    QFETCH(QString, text);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    auto *campo = w->findChild<QLineEdit *>(field);
    QVERIFY(campo);
    entraNelCampo(w, campo);
    QTest::keyClicks(campo, typed);
    if (!keys.isEmpty())
        tastiFinestra(w, keys);
    QCoreApplication::processEvents();

    arriva(w, campo, how);
    QVERIFY2(campo->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(senzaSegnaposto(campo->selectedText()), selected);
    if (caret >= 0)
        QCOMPARE(campo->cursorPosition(), caret);
    QTest::keyClicks(QApplication::focusWidget(), key);
    QCOMPARE(senzaSegnaposto(campo->text()), text);
}

void TestArrivo::clicSenzaTastiera_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("where");       // what is clicked
    QTest::addColumn<QString>("text");        // Campione's afterwards
    QTest::addColumn<QString>("selected");    // in Campione afterwards
    QTest::addColumn<int>("caret");           // in Campione afterwards
    QTest::addColumn<QString>("clipboard");   // afterwards
    // Campione holds "Caffeina", "ffei" selected from its end to its start; the clipboard "TT".
    QTest::newRow("Campione, Copy button")
        << u"Prin"_s << u"Copy"_s << u"Caffeina"_s << u"ffei"_s << 2 << u"ffei"_s;
    QTest::newRow("Campione, Paste button")
        << u"Prin"_s << u"Paste"_s << u"CaTTna"_s << QString() << 4 << u"TT"_s;
    QTest::newRow("Campione, empty toolbar")
        << u"Prin"_s << u"toolbar"_s << u"Caffeina"_s << u"ffei"_s << 2 << u"TT"_s;
    QTest::newRow("Campione, group box")
        << u"Prin"_s << u"group box"_s << u"Caffeina"_s << u"ffei"_s << 2 << u"TT"_s;
    QTest::newRow("Campione, label")
        << u"Prin"_s << u"label"_s << u"Caffeina"_s << u"ffei"_s << 2 << u"TT"_s;
    // The calibration's grid page, wider than a main window of 800 x 600, scrolled by its bar
    // away from the active cell in the last column.
    QTest::newRow("Tara, scrolled page, empty toolbar")
        << u"Tara"_s << u"toolbar"_s << QString() << QString() << -1 << u"TT"_s;
    QTest::newRow("Tara, scrolled page, empty part of the page")
        << u"Tara"_s << u"page"_s << QString() << QString() << -1 << u"TT"_s;
}

// A click on what takes no keyboard: the keyboard, the field's selection, the active cell and
// the page's scrolling stay as they were; the toolbar's Copia and Incolla work on the selection
// as Modifica's do.
void TestArrivo::clicSenzaTastiera()
{
    QFETCH(QString, window);
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(int, caret);
    QFETCH(QString, clipboard);
    const bool scorrimento = window == u"Tara";
    if (scorrimento) {
        m_prova->main->resize(800, 600);
        QCoreApplication::processEvents();
    }
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    QApplication::clipboard()->setText(u"TT"_s);
    QScrollArea *area = nullptr;
    if (scorrimento) {
        auto *livelli = w->findChild<QLineEdit *>(u"Dimensioni_0"_s);
        QVERIFY(livelli);
        entraNelCampo(w, livelli);
        tastiFinestra(w, u"1, 2, Tab"_s);
        SpreadGrid *grid = w->griglieDati().constFirst();
        QCOMPARE(grid->MaxCols(), 12);
        grid->setFocus(Qt::TabFocusReason);
        grid->setActiveCell(grid->MaxCols(), 1);
        QCoreApplication::processEvents();
        area = schedaDi(grid);
        QVERIFY(area);
        QScrollBar *bar = area->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QVERIFY(cellaInVista(grid, area));
        // Clicks on the bar's groove, left of its handle, until the cell is out of sight.
        for (int i = 0; i < 5 && cellaInVista(grid, area); ++i) {
            const int prima = bar->value();
            clicNellaFinestra(bar, QPoint(bar->width() / 4, bar->height() / 2));
            QVERIFY2(bar->value() < prima, qPrintable(u"%1 -> %2"_s.arg(prima).arg(bar->value())));
        }
        QVERIFY(!cellaInVista(grid, area));
        QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    } else {
        QLineEdit *campione = w->findChild<QLineEdit *>(u"aInputData_2"_s);
        entraNelCampo(w, campione);
        QTest::keyClicks(campione, u"Caffeina"_s);
        tastiFinestra(w, u"Left, Left, Shift+Left, Shift+Left, Shift+Left, Shift+Left"_s);
        QCoreApplication::processEvents();
        QCOMPARE(campione->selectedText(), u"ffei"_s);
    }
    QWidget *dove = nullptr;
    if (where == u"Copy" || where == u"Paste")
        dove = w->Toolbar1->widgetForAction(PulsanteToolbar(w->Toolbar1, where));
    else if (where == u"toolbar")
        dove = w->Toolbar1;
    else if (where == u"group box")
        dove = w->findChild<QGroupBox *>(u"Frame6"_s);
    else if (where == u"label")
        dove = w->findChild<QLabel *>(u"LblData_2"_s);
    else if (area)
        dove = area->widget();
    QVERIFY(dove);
    // A button or a label in its middle; the toolbar, a frame or the page where nothing is on it.
    const bool vuoto = where == u"toolbar" || where == u"group box" || where == u"page";
    const std::optional<QPoint> punto = vuoto ? puntoVuoto(dove) : dove->rect().center();
    QVERIFY(punto);
    const Stato prima = Stato::di(w);

    clicNellaFinestra(dove, *punto);

    Stato atteso = prima;
    if (!scorrimento) {
        atteso.testo = text;
        atteso.selezione = selected;
        atteso.cursore = caret;
    }
    atteso.appunti = clipboard;
    const Stato dopo = Stato::di(w);
    QVERIFY2(dopo == atteso,
             qPrintable(dopo.descrizione() + u"\nexpected "_s + atteso.descrizione()));
}

// A cell clicked, then the arrows: the page follows the active cell the keys move out of sight,
// though the click that gave the grid the keyboard scrolled nothing.
void TestArrivo::tastiDopoUnClic()
{
    m_prova->main->resize(800, 600);
    QCoreApplication::processEvents();
    FinestraTest *w = m_prova->mostra(u"Tara"_s);
    QVERIFY(w);
    auto *livelli = w->findChild<QLineEdit *>(u"Dimensioni_0"_s);
    entraNelCampo(w, livelli);
    tastiFinestra(w, u"1, 2"_s);
    SpreadGrid *grid = w->griglieDati().constFirst();
    QCOMPARE(grid->MaxCols(), 12);
    QScrollArea *area = schedaDi(grid);
    QVERIFY(area && area->horizontalScrollBar()->maximum() > 0);
    clicNellaFinestra(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(grid->ActiveCol(), 1);

    for (int col = 2; col <= grid->MaxCols(); ++col)
        tastiFinestra(w, u"Right"_s);
    QCOMPARE(grid->ActiveCol(), grid->MaxCols());
    QVERIFY(cellaInVista(grid, area));
}

QTEST_MAIN(TestArrivo)
#include "tst_arrivo.moc"
