#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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

// Nothing typed lands where the chemist cannot see it, and nothing refused shrinks the document:
// a refused size puts back the size the document has; the keyboard comes back to the control a
// page's first visit put it on; a minimised window takes no keys; a document's text is entered
// from its start; the rest of a Ctrl+Tab gesture past a refusal changes nothing; Ctrl+F4 closes
// a window as File > Chiudi does; a click leaves the page where it was, the first key typed
// bringing its control into view.

namespace {

QMdiSubWindow *cornice(const FinestraTest *w)
{
    return qobject_cast<QMdiSubWindow *>(w->parentWidget());
}

// Ctrl held, Tab (Shift+Tab when indietro) pressed volte times, Ctrl released, as the window
// system delivers them: Ctrl goes down once and up once (QTest's clicks with a modifier press
// and release it around each key).
void ctrlTab(QWindow *handle, int volte, bool indietro = false)
{
    const Qt::KeyboardModifiers tenuti =
        indietro ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    const int tab = indietro ? Qt::Key_Backtab : Qt::Key_Tab;
    qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    if (indietro)
        qt_handleKeyEvent(handle, QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    for (int i = 0; i < volte; ++i) {
        qt_handleKeyEvent(handle, QEvent::KeyPress, tab, tenuti);
        qt_handleKeyEvent(handle, QEvent::KeyRelease, tab, tenuti);
        QCoreApplication::processEvents();
    }
    if (indietro)
        qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Shift, tenuti);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

// The scroll position of the page shown.
QPoint scorrimento(const FinestraTest *w)
{
    const auto *area = qobject_cast<const QScrollArea *>(w->SSTab1->currentWidget());
    return area ? QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())
                : QPoint();
}

// control shows whole in its page's view.
bool inVista(const QWidget *control)
{
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            const QRect dove(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
            return area->viewport()->rect().contains(dove);
        }
    }
    return true;
}

} // namespace

class TestPorta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rifiutoSenzaPerdite_data();
    void rifiutoSenzaPerdite();
    void primaVisitaPoiAltraFinestra_data();
    void primaVisitaPoiAltraFinestra();
    void finestraRidotta_data();
    void finestraRidotta();
    void documentoDallInizio_data();
    void documentoDallInizio();
    void cifraDopoLaLettura_data();
    void cifraDopoLaLettura();
    void ctrlTenutoDopoIlRifiuto_data();
    void ctrlTenutoDopoIlRifiuto();
    void ctrlF4_data();
    void ctrlF4();
    void clicSullaBarraVuota();
    void clicInUnCampoMezzoNascosto();
    void clicSuUnAltraFinestra();
    void clicDopoLeCifre();
    void grigliaSenzaTastiera_data();
    void grigliaSenzaTastiera();
    void clicSuUnaSchedaDalleSchede();

private:
    // The page of the header fields turned to, by a click on its tab or by Ctrl+PgUp.
    void paginaIntestazione(FinestraTest *w, bool perClic);
    // The size field emptied, the keyboard in it.
    void svuota(FinestraTest *w, QLineEdit *size);

    QTemporaryDir m_dir;
    std::unique_ptr<ProgrammaProva> m_prova;
};

void TestPorta::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    define().BkAutoSave = u"0"_s;
}

void TestPorta::init()
{
    m_prova = std::make_unique<ProgrammaProva>();
    QVERIFY(m_prova->main);
}

void TestPorta::cleanup()
{
    m_prova.reset();
}

void TestPorta::paginaIntestazione(FinestraTest *w, bool perClic)
{
    const int pagina = paginaDi(w, w->aInputData.constFirst());
    if (perClic) {
        QTabBar *schede = w->SSTab1->tabBar();
        clicNellaFinestra(schede, schede->tabRect(pagina).center());
    } else {
        for (int i = 0; i < w->SSTab1->count() && w->SSTab1->currentIndex() != pagina; ++i)
            tastiFinestra(w, u"Ctrl+PgUp"_s);
    }
    QCoreApplication::processEvents();
    QCOMPARE(w->SSTab1->currentIndex(), pagina);
}

void TestPorta::svuota(FinestraTest *w, QLineEdit *size)
{
    entraNelCampo(w, size);
    tastiFinestra(w, u"Backspace, Backspace, Delete, Delete"_s);
    QVERIFY(size->text().remove(u'_').trimmed().isEmpty());
}

void TestPorta::rifiutoSenzaPerdite_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("size");   // typed before the values, when the default is not it
    QTest::addColumn<int>("values");     // typed down the first column
    QTest::newRow("Prec, 10 determinations") << u"Prec"_s << u"nDet"_s << u"10"_s << 10;
    QTest::newRow("Spec, group A of 6") << u"Spec"_s << u"GruppoA"_s << u"6"_s << 6;
    QTest::newRow("Limi, 12 measures") << u"Limi"_s << u"nDet"_s << u"12"_s << 12;
    QTest::newRow("Accu, 4 determinations") << u"Accu"_s << u"nDet"_s << u"4"_s << 4;
}

// More values than the size the window has by default, the size emptied, Salva con nome
// refused, then Salva con nome again: the size shows what it was and the file holds every value.
void TestPorta::rifiutoSenzaPerdite()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, size);
    QFETCH(int, values);
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    auto *campo = w->findChild<QLineEdit *>(field);
    QVERIFY(campo);
    SpreadGrid *grid = w->griglieDati().constFirst();
    entraNelCampo(w, campo);
    tastiFinestra(w, size.size() == 1 ? size : u"%1, %2"_s.arg(size.at(0)).arg(size.at(1)));
    tastiFinestra(w, u"Tab"_s);
    QCOMPARE(grid->MaxRows(), values);
    QStringList colonna;
    for (int i = 1; i <= values; ++i)
        colonna << u"%1.5"_s.arg(900 + i);
    digitaColonna(grid, 1, colonna);

    svuota(w, campo);
    const QString file = m_dir.filePath(window + u"_tutti.doc"_s);
    dialogs.fileNames.enqueue(file);
    w->FileSalvaNome_Click();
    QCoreApplication::processEvents();
    QVERIFY(dialogs.fileRequests.isEmpty());
    QCOMPARE(campo->text(), size);
    QCOMPARE(grid->MaxRows(), values);
    QVERIFY(intervallo(campo).startsWith(u"Valore ammesso: "_s));

    w->FileSalvaNome_Click();
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.fileRequests.size(), 1);
    const QByteArray scritto = readAll(file);
    QVERIFY(!scritto.isEmpty());
    for (const QString &valore : std::as_const(colonna))
        QVERIFY2(scritto.contains(valore.toLatin1()), qPrintable(valore));
}

void TestPorta::primaVisitaPoiAltraFinestra_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("perClic");   // the header page turned to by a click on its tab
    for (const char *name : {"Tara", "Prin", "Spec", "Accu"}) {
        QTest::addRow("%s, Ctrl+PgUp", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, tab click", name) << QString::fromLatin1(name) << true;
    }
}

// The header fields' page visited for the first time, another window chosen by Ctrl+Tab and
// this one again: what is typed goes into the field the first visit put the keyboard in.
void TestPorta::primaVisitaPoiAltraFinestra()
{
    QFETCH(QString, window);
    QFETCH(bool, perClic);
    QVERIFY(m_prova->mostra(u"Limi"_s));
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    QLineEdit *metodo = w->aInputData.constFirst();
    const int pagina = paginaDi(w, metodo);
    QVERIFY(w->SSTab1->currentIndex() != pagina);
    paginaIntestazione(w, perClic);
    QVERIFY2(metodo->hasFocus(), qPrintable(fuoco()));

    QWindow *handle = m_prova->main->windowHandle();
    ctrlTab(handle, 1);
    QVERIFY(!w->isAncestorOf(QApplication::focusWidget()));
    ctrlTab(handle, 1);
    QCOMPARE(m_prova->main->findChild<QMdiArea *>()->activeSubWindow(), cornice(w));
    QTRY_VERIFY2(metodo->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, u"H, P, L, C"_s);
    QCOMPARE(metodo->text(), u"hplc"_s);
}

void TestPorta::finestraRidotta_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("altra");   // another window open, which takes over
    for (const bool altra : {false, true}) {
        QTest::addRow("Spec%s", altra ? ", another window" : "") << u"Spec"_s << altra;
        QTest::addRow("Tara%s", altra ? ", another window" : "") << u"Tara"_s << altra;
    }
}

// A cell given the keyboard, the window minimised, "9.9" Enter typed: nothing of the minimised
// window changes (another window, when there is one, takes over). Restored, the keyboard is
// where the window's activation puts it: specificity's group A, calibration's cell.
void TestPorta::finestraRidotta()
{
    QFETCH(QString, window);
    QFETCH(bool, altra);
    FinestraTest *dopo = altra ? m_prova->mostra(u"Limi"_s) : nullptr;
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().constFirst();
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    QCoreApplication::processEvents();
    clicNellaFinestra(grid->viewport(), grid->visualRect(grid->model()->index(2, 0)).center());
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    const QPoint cella(grid->ActiveCol(), grid->ActiveRow());
    const int righe = grid->MaxRows();
    const int colonne = grid->MaxCols();
    const QString valore = grid->cellText(cella.x(), cella.y());
    QStringList dimensioni;
    for (const QLineEdit *f : w->findChildren<QLineEdit *>())
        dimensioni << f->text();

    cornice(w)->showMinimized();
    QCoreApplication::processEvents();
    QVERIFY(!w->isAncestorOf(QApplication::focusWidget()));
    if (dopo)
        QCOMPARE(m_prova->main->findChild<QMdiArea *>()->activeSubWindow(), cornice(dopo));
    tastiFinestra(m_prova->main.get(), u"9, ., 9, Return"_s);
    QCoreApplication::processEvents();
    QStringList dopoITasti;
    for (const QLineEdit *f : w->findChildren<QLineEdit *>())
        dopoITasti << f->text();
    QCOMPARE(dopoITasti, dimensioni);
    QCOMPARE(grid->MaxRows(), righe);
    QCOMPARE(grid->MaxCols(), colonne);
    QCOMPARE(grid->cellText(cella.x(), cella.y()), valore);

    if (dopo)
        m_prova->mostra(window);
    else
        cornice(w)->showNormal();
    QCoreApplication::processEvents();
    QWidget *atteso = window == u"Spec" ? w->findChild<QLineEdit *>(u"GruppoA"_s)
                                        : static_cast<QWidget *>(grid);
    QTRY_VERIFY2(atteso->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(QPoint(grid->ActiveCol(), grid->ActiveRow()), cella);
}

void TestPorta::documentoDallInizio_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("perClic");
    const QList<std::pair<QString, QString>> documenti = {
        {u"Accu"_s, u"accuracy/tre_livelli.ACC"_s},
        {u"Spec"_s, u"specificity/esempio.SPC"_s},
        {u"Prin"_s, u"intermediate/prin_caso2.PRI"_s}};
    for (const auto &[window, document] : documenti) {
        QTest::addRow("%s, Ctrl+PgUp", qPrintable(window)) << window << document << false;
        QTest::addRow("%s, tab click", qPrintable(window)) << window << document << true;
    }
}

// A document opened, then the header page turned to: the first field's whole text selected,
// the caret at its start, so that a long description shows its beginning.
void TestPorta::documentoDallInizio()
{
    QFETCH(QString, window);
    QFETCH(QString, document);
    QFETCH(bool, perClic);
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    QLineEdit *metodo = w->aInputData.constFirst();
    const int pagina = paginaDi(w, metodo);
    QVERIFY(w->SSTab1->currentIndex() != pagina);
    dialogs.fileNames.enqueue(dataPath(document));
    QVERIFY(w->FileApri_Click());
    QCoreApplication::processEvents();
    QVERIFY(!metodo->text().isEmpty());
    paginaIntestazione(w, perClic);
    QVERIFY2(metodo->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(metodo->selectedText(), metodo->text());
    QCOMPARE(metodo->cursorPosition(), 0);
}

void TestPorta::cifraDopoLaLettura_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("digit");
    QTest::newRow("Spec, group A of 5") << u"Spec"_s << u"GruppoA"_s << u"6"_s;
    QTest::newRow("Prin, 3 series") << u"Prin"_s << u"Dimensioni_0"_s << u"4"_s;
    QTest::newRow("Tara, 5 levels") << u"Tara"_s << u"Dimensioni_0"_s << u"6"_s;
}

// A document of the size a new window has, opened into a new window whose size field has the
// keyboard: the digit typed next is the size, though the read left the field's text as it was.
void TestPorta::cifraDopoLaLettura()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, digit);
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().constFirst();
    digitaCella(grid, 1, 1, u"12.5"_s);
    const QString file = m_dir.filePath(window + u"_nuovo.doc"_s);
    dialogs.fileNames.enqueue(file);
    w->FileSalvaNome_Click();
    QVERIFY(QFile::exists(file));
    QVERIFY(w->FileChiudi_Click());
    QCoreApplication::processEvents();

    w = m_prova->mostra(window);
    QVERIFY(w);
    auto *size = w->findChild<QLineEdit *>(field);
    const QString prima = size->text();
    entraNelCampo(w, size);
    size->setCursorPosition(size->text().size());
    dialogs.fileNames.enqueue(file);
    QVERIFY(w->FileApri_Click());
    QCoreApplication::processEvents();
    QCOMPARE(size->text(), prima);
    QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, digit);
    QCOMPARE(size->text().remove(u'_').trimmed(), digit);
}

void TestPorta::ctrlTenutoDopoIlRifiuto_data()
{
    QTest::addColumn<int>("volte");
    QTest::addColumn<bool>("indietro");
    QTest::newRow("Ctrl, Tab twice") << 2 << false;
    QTest::newRow("Ctrl, Tab three times") << 3 << false;
    QTest::newRow("Ctrl+Shift, Tab twice") << 2 << true;
}

// Limits, specificity and accuracy open, limits' size emptied: Ctrl held with Tab pressed more
// than once meets the refusal at the first press; the rest of the gesture changes nothing, and
// what is typed next goes into the size field. A new Ctrl+Tab then switches as usual.
void TestPorta::ctrlTenutoDopoIlRifiuto()
{
    QFETCH(int, volte);
    QFETCH(bool, indietro);
    QVERIFY(m_prova->mostra(u"Spec"_s));
    QVERIFY(m_prova->mostra(u"Accu"_s));
    FinestraTest *w = m_prova->mostra(u"Limi"_s);
    QVERIFY(w);
    auto *size = w->findChild<QLineEdit *>(u"nDet"_s);
    svuota(w, size);
    QWindow *handle = m_prova->main->windowHandle();
    ctrlTab(handle, volte, indietro);
    QMdiArea *area = m_prova->main->findChild<QMdiArea *>();
    QCOMPARE(area->activeSubWindow(), cornice(w));
    QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(size->text(), u"10"_s);
    QVERIFY(intervallo(size).startsWith(u"Valore ammesso: "_s));
    tastiFinestra(w, u"7"_s);
    QCOMPARE(size->text().remove(u'_').trimmed(), u"7"_s);

    ctrlTab(handle, 1);
    QVERIFY(area->activeSubWindow() != cornice(w));
}

void TestPorta::ctrlF4_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("state");   // "unmodified", "modified", "size emptied"
    for (const char *key : {"Ctrl+F4", "Ctrl+W"}) {
        for (const char *state : {"unmodified", "modified", "size emptied"})
            QTest::addRow("%s, %s", key, state) << QString::fromLatin1(key)
                                                << QString::fromLatin1(state);
    }
}

// Ctrl+F4 (and Ctrl+W) closes the test window as File > Chiudi does: at once when nothing
// changed, after the save question when something did, and not past a refused size. A guard
// here: on the offscreen screen the child window's own Close keys hold Ctrl+F4 too, which on
// the desktop hold only Ctrl+W.
void TestPorta::ctrlF4()
{
    QFETCH(QString, key);
    QFETCH(QString, state);
    ScriptedDialogs &dialogs = **m_prova->dialogs;
    QVERIFY(m_prova->mostra(u"Limi"_s));
    QPointer<FinestraTest> w = m_prova->mostra(u"Prec"_s);
    QVERIFY(w);
    auto *size = w->findChild<QLineEdit *>(u"nDet"_s);
    SpreadGrid *grid = w->griglieDati().constFirst();
    if (state == u"modified") {
        digitaCella(grid, 1, 1, u"4.5"_s);
        dialogs.answers.enqueue(Dialogs::Answer::Cancel);
    } else if (state == u"size emptied") {
        svuota(w, size);
    } else {
        grid->setFocus(Qt::TabFocusReason);
    }
    tastiFinestra(w, key);
    QCoreApplication::processEvents();
    if (state == u"unmodified") {
        QTRY_VERIFY(!w);
        QVERIFY(dialogs.messages.isEmpty());
        return;
    }
    QVERIFY(w);
    if (state == u"modified") {
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.constFirst().buttons, Dialogs::Buttons::YesNoCancel);
    } else {
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
        QCOMPARE(size->text(), u"6"_s);
        QVERIFY(intervallo(size).startsWith(u"Valore ammesso: "_s));
    }
}

// The active window's frame takes no keyboard of a click: a click on an empty part of the
// toolbar, with a size emptied, changes no focus and refuses nothing.
void TestPorta::clicSullaBarraVuota()
{
    FinestraTest *w = m_prova->mostra(u"Spec"_s);
    QVERIFY(w);
    m_prova->main->arrange(2);
    QCoreApplication::processEvents();
    auto *size = w->findChild<QLineEdit *>(u"GruppoA"_s);
    svuota(w, size);
    int cambi = 0;
    const QMetaObject::Connection conta =
        connect(qApp, &QApplication::focusChanged, this, [&cambi] { ++cambi; });
    QToolBar *barra = w->Toolbar1;
    QAction *ultima = barra->actions().constLast();
    const QRect bottone = barra->actionGeometry(ultima);
    const QPoint vuoto(std::min(bottone.right() + 20, barra->width() - 3), barra->height() / 2);
    QVERIFY(!barra->childAt(vuoto));
    clicNellaFinestra(barra, vuoto);
    disconnect(conta);
    QCOMPARE(cambi, 0);
    QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
    QVERIFY(size->text().remove(u'_').trimmed().isEmpty());
    QCOMPARE(intervallo(size), QString());
}

// A narrow window tiled beside others: a click into a field only partly in sight gives it the
// keyboard and leaves the page where it was; the first key typed there brings it into view.
void TestPorta::clicInUnCampoMezzoNascosto()
{
    for (const char *name : {"Spec", "Prec", "Limi"})
        QVERIFY(m_prova->mostra(QString::fromLatin1(name)));
    FinestraTest *w = m_prova->mostra(u"Tara"_s);
    QVERIFY(w);
    m_prova->main->arrange(2);
    QCoreApplication::processEvents();
    m_prova->main->activate(w);
    QCoreApplication::processEvents();
    QLineEdit *campo = w->aInputData.constFirst();
    w->SSTab1->setCurrentIndex(paginaDi(w, campo));
    QCoreApplication::processEvents();
    // The page scrolled back to its left edge, as a user does.
    auto *area = qobject_cast<QScrollArea *>(w->SSTab1->currentWidget());
    QVERIFY(area);
    area->horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    // The field whose right part is out of sight.
    QLineEdit *mezzo = nullptr;
    for (QLineEdit *f : w->SSTab1->currentWidget()->findChildren<QLineEdit *>()) {
        const QRegion visibile = f->visibleRegion();
        if (!f->hasFocus() && !visibile.isEmpty()
            && visibile.boundingRect().width() < f->width()) {
            mezzo = f;
            break;
        }
    }
    QVERIFY(mezzo);
    const QPoint prima = scorrimento(w);
    clicNellaFinestra(mezzo, QPoint(4, mezzo->height() / 2));
    QVERIFY2(mezzo->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(scorrimento(w), prima);
    tastiFinestra(w, u"X"_s);
    QVERIFY(mezzo->text().contains(u'x'));
    QVERIFY(inVista(mezzo));
}

// Four windows tiled; in calibration the cell last used out of view, the page scrolled back,
// another window chosen; a click on calibration's caption (a part that takes no keyboard)
// chooses it with the keyboard back on its grid, the page where it was; the first digit typed
// lands in that cell and brings it into view.
void TestPorta::clicSuUnAltraFinestra()
{
    for (const char *name : {"Spec", "Prec", "Limi"})
        QVERIFY(m_prova->mostra(QString::fromLatin1(name)));
    FinestraTest *w = m_prova->mostra(u"Tara"_s);
    QVERIFY(w);
    m_prova->main->resize(800, 600);
    m_prova->main->arrange(2);
    QCoreApplication::processEvents();
    m_prova->main->activate(w);
    QCoreApplication::processEvents();
    SpreadGrid *grid = w->griglieDati().constFirst();
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    grid->setFocus(Qt::TabFocusReason);
    grid->setActiveCell(grid->MaxCols(), 2);
    QCoreApplication::processEvents();
    auto *area = qobject_cast<QScrollArea *>(w->SSTab1->currentWidget());
    QVERIFY(area);
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();

    // Another window chosen while Qt's own record of the window's keyboard is another control
    // in sight (the levels field), as the area's activation may leave it: choosing the window
    // again, Qt gives that control the keyboard before the window takes it back to its grid.
    auto *altra = qobject_cast<FinestraTest *>(m_prova->main->findChild<QWidget *>(u"Limi"_s));
    QVERIFY(altra);
    auto *livelli = w->findChild<QLineEdit *>(u"Dimensioni_0"_s);
    livelli->setFocus(Qt::OtherFocusReason);
    m_prova->main->activate(altra);
    QCoreApplication::processEvents();
    QVERIFY(!w->isAncestorOf(QApplication::focusWidget()));

    // A caption of the page in sight.
    QLabel *didascalia = nullptr;
    for (QLabel *l : w->SSTab1->currentWidget()->findChildren<QLabel *>()) {
        if (!l->visibleRegion().isEmpty() && !l->text().isEmpty()) {
            didascalia = l;
            break;
        }
    }
    QVERIFY(didascalia);
    const QPoint prima = scorrimento(w);
    clicNellaFinestra(didascalia, didascalia->visibleRegion().boundingRect().center());
    QCOMPARE(m_prova->main->findChild<QMdiArea *>()->activeSubWindow(), cornice(w));
    QTRY_VERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(scorrimento(w), prima);
    tastiFinestra(w, u"7"_s);
    QCoreApplication::processEvents();
    const QRect cella = grid->visualRect(grid->currentIndex());
    QVERIFY(grid->viewport()->rect().contains(cella));
    QVERIFY(area->viewport()->rect().contains(
        QRect(grid->viewport()->mapTo(area->viewport(), cella.topLeft()), cella.size())));
    tastiFinestra(w, u"Return"_s);
    QCOMPARE(grid->cellText(grid->MaxCols(), 2).left(1), u"7"_s);
}

// A click past a size field's digit, on the mask's blank: the caret after the digit, and the
// digit typed next is taken.
void TestPorta::clicDopoLeCifre()
{
    FinestraTest *w = m_prova->mostra(u"Tara"_s);
    QVERIFY(w);
    auto *size = w->findChild<QLineEdit *>(u"Dimensioni_0"_s);
    w->SSTab1->setCurrentIndex(paginaDi(w, size));
    QCoreApplication::processEvents();
    QCOMPARE(size->text(), u"5"_s);
    clicNellaFinestra(size, QPoint(size->width() - 4, size->height() / 2));
    QVERIFY2(size->hasFocus(), qPrintable(fuoco()));
    QCOMPARE(size->cursorPosition(), 1);
    tastiFinestra(w, u"1"_s);
    QCOMPARE(size->text(), u"51"_s);
}

void TestPorta::grigliaSenzaTastiera_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name : {"Ripr", "Prec", "Tara", "Spec", "Limi"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A data grid without the keyboard paints its current cell as the others: the keyboard in a
// field shows as the only place typing goes. With the keyboard, the cell shows again.
void TestPorta::grigliaSenzaTastiera()
{
    QFETCH(QString, window);
    FinestraTest *w = m_prova->mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().constFirst();
    w->SSTab1->setCurrentIndex(paginaDi(w, grid));
    QCoreApplication::processEvents();
    const auto evidenziata = [grid] {
        const QPalette p = grid->palette();
        return p.color(QPalette::Active, QPalette::Highlight)
               != p.color(QPalette::Active, QPalette::Base);
    };
    if (grid->hasFocus())
        tastiFinestra(w, u"Shift+Tab"_s);
    QVERIFY2(!grid->hasFocus(), qPrintable(fuoco()));
    QVERIFY(!evidenziata());
    clicNellaFinestra(grid->viewport(), grid->visualRect(grid->model()->index(0, 0)).center());
    QVERIFY2(grid->hasFocus(), qPrintable(fuoco()));
    QVERIFY(evidenziata());
}

// The tabs have the keyboard (Tab out of the last control): a click on another tab takes it
// into the page shown, where what is typed lands (the tabs' own arrow keys keep it on the tabs:
// TestTastiera::tastiDellePagineDalleSchede).
void TestPorta::clicSuUnaSchedaDalleSchede()
{
    FinestraTest *w = m_prova->mostra(u"Tara"_s);
    QVERIFY(w);
    QTabBar *schede = w->SSTab1->tabBar();
    schede->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const int pagina = paginaDi(w, w->aInputData.constFirst());
    QVERIFY(w->SSTab1->currentIndex() != pagina);
    clicNellaFinestra(schede, schede->tabRect(pagina).center());
    QCOMPARE(w->SSTab1->currentIndex(), pagina);
    QVERIFY2(fuocoSuUnControllo(w) && !schede->hasFocus(), qPrintable(fuoco()));
    tastiFinestra(w, u"Z"_s);
    QCOMPARE(w->aInputData.constFirst()->text(), u"z"_s);

}

QTEST_MAIN(TestPorta)
#include "tst_porta.moc"
