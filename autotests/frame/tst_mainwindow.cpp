/*
 * Drives the Quorin main window through its menus, with scripted dialogs in place of real message
 * boxes. Each test gets a fresh window and a fresh set of scripted dialogs. Only "Tara" and "Limi"
 * are registered, both as fake windows that ask a save question on closing; this lets the tests
 * check window bookkeeping, shutdown at Cancel and the automatic backup. The comando helper
 * triggers a menu item and plays scripted steps into each modal dialog that comes up. The
 * activation and Alt tests use it to check that the main window gets keyboard focus back.
 */
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "app/Startup.h"
#include "frame/TitleArtwork.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/style/FocusMarkStyle.h"
#include "frame/TestWindowRegistry.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stand-in test window that asks its save question on closing.
class FakeTestWindow : public QWidget
{
public:
    // When false the window closes silently; when true closing asks Yes/No/Cancel through the
    // dialog service, so a queued answer decides it.
    bool modified = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (!modified)
            return event->accept();
        const Dialogs::Answer a =
            Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg,
                             u"I dati sono stati modificati.\r\nVuoi salvare le modifiche correnti?"_s,
                             Dialogs::Buttons::YesNoCancel);
        // Only Cancel keeps the window open; Yes and No both let it close, and nothing is saved
        // here.
        a == Dialogs::Answer::Cancel ? event->ignore() : event->accept();
    }
};

QAction *findAction(QWidget *root, const QString &name)
{
    return root->findChild<QAction *>(name);
}

// What the user does in a dialog: typing, clicking, a key.
using Passo = std::function<void(QWidget *dialog)>;

// campo is kept as a raw pointer, so it must outlive the step, as the string literals passed to it
// do.
Passo digita(const char *campo, const QString &testo)
{
    return [campo, testo](QWidget *d) {
        QTest::keyClicks(d->findChild<QLineEdit *>(QString::fromLatin1(campo)), testo);
    };
}

Passo clicca(const char *bottone)
{
    return [bottone](QWidget *d) {
        QTest::mouseClick(d->findChild<QPushButton *>(QString::fromLatin1(bottone)), Qt::LeftButton);
    };
}

Passo tasto(Qt::Key key)
{
    // The key goes to the dialog's focused widget, or to the dialog itself when nothing in it has
    // focus.
    return [key](QWidget *d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, key); };
}

Passo rispondi(QMessageBox::StandardButton button)
{
    return [button](QWidget *d) {
        // Meant for message boxes: it clicks the box's button for the given standard answer.
        QTest::mouseClick(qobject_cast<QMessageBox *>(d)->button(button), Qt::LeftButton);
    };
}

// Plays several steps in one dialog, such as typing a letter and then closing, where comando would
// give each step its own dialog.
Passo inSequenza(const QList<Passo> &passi)
{
    return [passi](QWidget *d) {
        for (const Passo &passo : passi)
            passo(d);
    };
}

// Triggers the menu item and plays the steps in turn, each in the next dialog or message box
// that comes up, as soon as it is on the screen; false when fewer came up.
bool comando(QWidget *main, const QString &voce, const QList<Passo> &passi)
{
    // Dialogs already given a step. Held as QPointer, so a dialog deleted after closing turns to
    // null instead of dangling.
    QList<QPointer<QWidget>> visti;
    QTimer guarda;
    guarda.setInterval(10);
    // Modal dialogs run their own event loops inside trigger(). This timer fires within those
    // loops, so it can find each dialog before trigger() returns.
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        QWidget *d = QApplication::activeModalWidget();
        // Waits until the dialog is new, a step is left for it, and it is shown and exposed, so
        // that input is not sent to a window not yet on screen.
        if (!d || visti.contains(d) || visti.size() == passi.size() || !d->isVisible()
            || !d->windowHandle() || !d->windowHandle()->isExposed())
            return;
        visti << d;
        // The step is queued, with the dialog as context, so it runs outside this timer slot and
        // is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, d, [d, passo = passi[visti.size() - 1]] { passo(d); });
    });
    guarda.start();
    findAction(main, voce)->trigger();
    // trigger() returns only after every dialog has closed. The count then says whether each step
    // found its dialog, and the timer stops as it goes out of scope.
    return visti.size() == passi.size();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menus();
    void metodiShowsOneWindowEach();
    void unregisteredWindowsOpenNothing();
    void shutdownStopsAtCancel();
    void closingWithoutAutoBackup();
    void arrangements();
    void activeAfterDialogs_data();
    void activeAfterDialogs();
    void altMarksTheMenuBar();

private:
    QTemporaryDir m_home;
    // The guard is made anew in each init, so queued answers and recorded messages never carry
    // over; cleanup destroys the window before the guard.
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_window;
};

void TestMainWindow::initTestCase()
{
    // HOME is set before start-up loads its settings, so it points at the temporary folder.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    define().CartellaProgramma = QStringLiteral(QUORIN_PROGRAM_DIR);
    InizializzaCostanti();
    QVERIFY(CaricaImpostazioni());
    // Not there: the reference document's command says where it belongs.
    define().PathNormativa = m_home.filePath(u"Ich/Q2.pdf"_s);
    // Only these two names are registered here; the other method items must open nothing.
    TestWindowRegistry::add(u"Tara"_s, [] { return new FakeTestWindow; });
    TestWindowRegistry::add(u"Limi"_s, [] { return new FakeTestWindow; });
}

void TestMainWindow::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_window = std::make_unique<Quorin>();
    // The base-class show is called explicitly.
    m_window->QWidget::show();
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    m_dialogs.reset();
}

void TestMainWindow::menus()
{
    QCOMPARE(m_window->windowTitle(), u"Quorin 2006"_s);
    QStringList titles;
    for (QAction *a : m_window->mainMenuBar()->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({u"&File"_s, u"&Metodi"_s, u"&?"_s}));

    // Object names paired with their captions, including the & mnemonics; the trailing space of
    // the detection-limits caption is part of the expected text.
    const QList<QPair<QString, QString>> items = {
        {u"MnuFileAnagrafica"_s, u"&Anagrafica Azienda"_s},
        {u"MnuFileOpzioni"_s, u"Opzioni"_s},
        {u"MnuFileBackup"_s, u"Backup dati"_s},
        {u"MnuFileUscita"_s, u"&Uscita"_s},
        {u"MnuMetodiDett_0"_s, u"&Specificità"_s},
        {u"MnuMetodiDett_1"_s, u"&Taratura"_s},
        {u"MnuMetodiDett_2"_s, u"&Precisione"_s},
        {u"MnuMetodiPrec_0"_s, u"&Ripetibilità"_s},
        {u"MnuMetodiPrec_1"_s, u"Precisione &intermedia"_s},
        {u"MnuMetodiPrec_2"_s, u"&Riproducibilità"_s},
        {u"MnuMetodiDett_3"_s, u"&Accuratezza"_s},
        {u"MnuMetodiDett_4"_s, u"&Limite rilevazione e determinazione "_s},
        {u"MnuHelpGuida"_s, u"&Guida in linea"_s},
        {u"Normativa"_s, u"&Normativa di riferimento ICH"_s},
        {u"ZelBook"_s, u"&Testo di riferimento K.Quendri"_s},
        {u"InfoQuorin"_s, u"Informazioni su Quorin 2006"_s},
    };
    for (const auto &[name, caption] : items) {
        QAction *a = findAction(m_window.get(), name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
    }

    // QUORIN_SHOTS=<folder> saves pictures of the window and its menus, to look at.
    const QString shots = qEnvironmentVariable("QUORIN_SHOTS");
    if (!shots.isEmpty()) {
        m_window->grab().save(shots + u"/main.png"_s);
        for (QMenu *menu : m_window->mainMenuBar()->findChildren<QMenu *>()) {
            menu->popup(QPoint(0, 0));
            menu->grab().save(shots + u"/menu-"_s + menu->objectName() + u".png"_s);
            menu->hide();
        }
    }
}

void TestMainWindow::metodiShowsOneWindowEach()
{
    // Taratura is triggered twice. Two windows, with Tara active, mean the second trigger brings
    // back the existing window instead of opening another.
    findAction(m_window.get(), u"MnuMetodiDett_1"_s)->trigger();
    findAction(m_window.get(), u"MnuMetodiDett_4"_s)->trigger();
    findAction(m_window.get(), u"MnuMetodiDett_1"_s)->trigger();
    QMdiArea *area = m_window->mdiArea();
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(area->activeSubWindow()->widget()->objectName(), u"Tara"_s);
    // Every frame carries the program's icon, as the main window does, not the toolkit's.
    const QImage icona = IconaProgramma().pixmap(16, 16).toImage();
    QCOMPARE(m_window->windowIcon().pixmap(16, 16).toImage(), icona);
    for (QMdiSubWindow *sub : area->subWindowList())
        QCOMPARE(sub->windowIcon().pixmap(16, 16).toImage(), icona);
}

void TestMainWindow::unregisteredWindowsOpenNothing()
{
    for (const QString &name : {u"MnuMetodiDett_0"_s, u"MnuMetodiDett_2"_s, u"MnuMetodiDett_3"_s,
                                u"MnuMetodiPrec_0"_s, u"MnuMetodiPrec_1"_s, u"MnuMetodiPrec_2"_s})
        findAction(m_window.get(), name)->trigger();
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 0);
}

void TestMainWindow::shutdownStopsAtCancel()
{
    // Prova.LIM is removed from the backup folder, so finding it there later proves the automatic
    // backup ran during close.
    define().BkAutoSave = u"1"_s;
    QFile doc(define().CartellaDoc + u"prova.LIM"_s);
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write("x");
    doc.close();
    QFile::remove(define().CartellaBackup + u"prova.LIM"_s);

    auto *tara = static_cast<FakeTestWindow *>(m_window->showWindow(u"Tara"_s));
    auto *limi = static_cast<FakeTestWindow *>(m_window->showWindow(u"Limi"_s));
    tara->modified = false;
    limi->modified = true;
    (*m_dialogs)->answers.enqueue(Dialogs::Answer::Cancel);
    QVERIFY(!m_window->close());
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->mdiArea()->subWindowList().size(), 1);
    QCOMPARE(m_window->mdiArea()->subWindowList().first()->widget()->objectName(), u"Limi"_s);
    // The silent backup ran before the question, and showed nothing.
    QVERIFY(QFile::exists(define().CartellaBackup + u"prova.LIM"_s));
    QCOMPARE((*m_dialogs)->messages.size(), 1);

    (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    QVERIFY(m_window->close());
    define().BkAutoSave = u"0"_s;
}

void TestMainWindow::closingWithoutAutoBackup()
{
    define().BkAutoSave = u"0"_s;
    QFile doc(define().CartellaDoc + u"altro.LIM"_s);
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.close();
    QVERIFY(m_window->close());
    // With automatic backup off, closing copies nothing to the backup folder.
    QVERIFY(!QFile::exists(define().CartellaBackup + u"altro.LIM"_s));
}

void TestMainWindow::arrangements()
{
    m_window->resize(800, 600);
    m_window->showWindow(u"Tara"_s);
    m_window->showWindow(u"Limi"_s);
    const QList<QMdiSubWindow *> subs = m_window->mdiArea()->subWindowList();
    const int width = m_window->mdiArea()->viewport()->width();
    const int height = m_window->mdiArea()->viewport()->height();

    m_window->arrange(1); // horizontal bands
    for (QMdiSubWindow *sub : subs)
        QCOMPARE(sub->width(), width);
    // With two windows, each band is half the viewport height, using integer division.
    QCOMPARE(subs[0]->height(), height / 2);
    QVERIFY(subs[0]->y() != subs[1]->y());

    m_window->arrange(2); // side by side
    for (QMdiSubWindow *sub : subs)
        QCOMPARE(sub->height(), height);
    QCOMPARE(subs[0]->width(), width / 2);
    QVERIFY(subs[0]->x() != subs[1]->x());

    // Both windows are minimized, so arrange(3) lines their icons along the bottom edge, side by
    // side.
    subs[0]->showMinimized();
    subs[1]->showMinimized();
    m_window->arrange(3);
    QCOMPARE(subs[0]->y() + subs[0]->height(), height);
    QVERIFY(subs[0]->x() != subs[1]->x());
}

void TestMainWindow::activeAfterDialogs_data()
{
    QTest::addColumn<QString>("voce");
    QTest::addColumn<QList<Passo>>("passi");
    // Typing one letter makes the form changed, so closing it asks a question that the following
    // step answers; the unchanged case has only one step.
    const Passo lettera = digita("txtFields_0", u"x"_s);
    const auto no = rispondi(QMessageBox::No);
    QTest::newRow("Anagrafica, Enter, No")
        << u"MnuFileAnagrafica"_s << QList<Passo>{inSequenza({lettera, tasto(Qt::Key_Return)}), no};
    QTest::newRow("Anagrafica, Chiudi, No")
        << u"MnuFileAnagrafica"_s << QList<Passo>{inSequenza({lettera, clicca("cmdClose")}), no};
    QTest::newRow("Anagrafica, Enter, Sì, OK")
        << u"MnuFileAnagrafica"_s
        << QList<Passo>{inSequenza({lettera, tasto(Qt::Key_Return)}), rispondi(QMessageBox::Yes),
                        rispondi(QMessageBox::Ok)};
    QTest::newRow("Anagrafica, Esc, No")
        << u"MnuFileAnagrafica"_s << QList<Passo>{inSequenza({lettera, tasto(Qt::Key_Escape)}), no};
    QTest::newRow("Anagrafica, close box, No")
        << u"MnuFileAnagrafica"_s
        << QList<Passo>{inSequenza({lettera, [](QWidget *d) { d->close(); }}), no};
    QTest::newRow("Anagrafica unchanged, Enter")
        << u"MnuFileAnagrafica"_s << QList<Passo>{tasto(Qt::Key_Return)};
    QTest::newRow("Opzioni, Annulla") << u"MnuFileOpzioni"_s << QList<Passo>{clicca("cmdCancel")};
    QTest::newRow("Informazioni, OK") << u"InfoQuorin"_s << QList<Passo>{clicca("cmdOK")};
    // Messages shown without an owner window.
    const auto ok = rispondi(QMessageBox::Ok);
    // PathNormativa points at a file that does not exist, so this item shows a message box instead
    // of opening the document.
    QTest::newRow("the missing reference document, OK") << u"Normativa"_s << QList<Passo>{ok};
    QTest::newRow("Backup dati, OK") << u"MnuFileBackup"_s << QList<Passo>{ok};
}

// With no test window open, the main window is active again after each dialog of its menus,
// whatever way the dialog was closed and whatever was answered to its questions: its menus
// answer the keyboard at once. (The window manager of a desktop is not there to give the
// activation back: the program itself does.)
void TestMainWindow::activeAfterDialogs()
{
    QFETCH(QString, voce);
    QFETCH(QList<Passo>, passi);
    // Qt's own message boxes, as windows of their own.
    std::unique_ptr<Dialogs::Service> scripted = Dialogs::setService(nullptr);
    const auto restore = qScopeGuard([&] { Dialogs::setService(std::move(scripted)); });
    m_window->activateWindow();
    // Activation arrives asynchronously, hence the retrying comparison.
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
    QVERIFY(comando(m_window.get(), voce, passi));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), m_window.get());
}

// A tap of Alt gives the keyboard to the menu bar: its first item is marked, as when its menu
// is open, so that the keys typed next are seen to go there.
void TestMainWindow::altMarksTheMenuBar()
{
    installFocusMarkStyle();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto *bar = m_window->findChild<QMenuBar *>(u"MenuBar"_s);
    QVERIFY(bar);
    const QRect first = bar->actionGeometry(bar->actions().constFirst());
    // A first item counts as marked when any pixel in its area has exactly the palette's highlight
    // colour.
    const auto marked = [bar, first] {
        const QImage image = bar->grab(first).toImage();
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == highlight)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!marked());
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Alt);
    QTRY_VERIFY(bar->hasFocus());
    QVERIFY(marked());
    // Escape takes the keyboard back from the menu bar.
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Escape);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
