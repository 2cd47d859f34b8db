/*
 * Drives the program's windows as a user does, through QTest key and mouse events, and reads back
 * where focus, the tab page and the range labels stand. avviaFinestreProva must run first, since
 * it fills the constants, services and registry that finestraProva and ProgrammaProva::mostra
 * create windows from. Both of those wait until the window is exposed and give null otherwise.
 * ProgrammaProva owns the scripted dialogs and the main window, and tears them down in an order
 * that keeps the closing questions scripted.
 */
#include "autotests/TestSupport.h"

#include "autotests/ReportTestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/ServiziStatistici.h"
#include "app/Startup.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

void digitaCella(SpreadGrid *grid, int col, int row, const QString &text)
{
    grid->setFocus();
    grid->setActiveCell(col, row);
    QTest::keyClicks(grid, text);
    QTest::keyClick(grid, Qt::Key_Return);
}

void digitaTesto(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        // ASCII characters go through keyClick as key codes; any other character, such as "è", is
        // sent as text with Qt::Key_unknown.
        if (c.unicode() < 128)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

std::unique_ptr<FinestraTest> finestraProva(const QString &nome)
{
    std::unique_ptr<FinestraTest> w(qobject_cast<FinestraTest *>(TestWindowRegistry::create(nome)));
    if (w) {
        w->resize(1200, 800);
        w->show();
        // A window that never gets exposed is dropped, so the caller receives an empty pointer.
        if (!QTest::qWaitForWindowExposed(w.get()))
            w.reset();
    }
    return w;
}

void digitaColonna(SpreadGrid *grid, int col, const QStringList &values)
{
    grid->setFocus();
    grid->setActiveCell(col, 1);
    for (const QString &v : values) {
        QTest::keyClicks(grid, v);
        QTest::keyClick(grid, Qt::Key_Return);
    }
}

void digitaDimensione(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // Selecting everything first makes the typed size replace the old text rather than append to
    // it.
    field->selectAll();
    QTest::keyClicks(field, text);
}

void tastiFinestra(QWidget *window, const QString &keys)
{
    QWindow *handle = window->window()->windowHandle();
    QVERIFY(handle);
    // Pieces separated by ", " are sent one at a time, so "Alt+E, L" becomes E with Alt, then L on
    // its own.
    for (const QString &key : keys.split(u", "_s)) {
        if (key == u"Alt") {
            QTest::keyClick(handle, Qt::Key_Alt);
            continue;
        }
        const QKeySequence sequence(key);
        // Each piece must be a single key chord; otherwise the test fails and reports that piece.
        QVERIFY2(sequence.count() == 1, qPrintable(key));
        QTest::keyClick(handle, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

bool fuocoSuUnControllo(const FinestraTest *w)
{
    const QWidget *f = QApplication::focusWidget();
    if (!f || !f->isVisible() || !w->isAncestorOf(f))
        return false;
    // The tab bar counts on any page, because it lies outside the pages.
    if (f == w->SSTab1->tabBar())
        return true;
    const bool controllo = qobject_cast<const QLineEdit *>(f) || qobject_cast<const SpreadGrid *>(f)
                           || qobject_cast<const QAbstractButton *>(f) || f == w->cConcl;
    // Any other control counts only when it is on the page currently shown.
    return controllo && w->SSTab1->currentWidget()->isAncestorOf(f);
}

void avviaFinestreProva(const QTemporaryDir &dir, const QString &separatore)
{
    InizializzaCostanti();
    define().SepDecimale = separatore;
    define().CartellaDoc = dir.path() + u'/';
    define().PathDB = templateDb();
    InstallaServiziStatistici();
    registerTestWindows();
}

int paginaDi(const FinestraTest *w, const QWidget *widget)
{
    for (int i = 0; i < w->SSTab1->count(); ++i) {
        if (w->SSTab1->widget(i)->isAncestorOf(widget))
            return i;
    }
    return -1;
}

QString fuoco()
{
    const QWidget *f = QApplication::focusWidget();
    return f ? QString::fromLatin1(f->metaObject()->className()) + u' ' + f->objectName()
             : QStringLiteral("nothing");
}

void entraNelCampo(FinestraTest *w, QLineEdit *field)
{
    w->SSTab1->setCurrentIndex(paginaDi(w, field));
    // When the field already has focus, focus moves to the tab bar first, so that the Tab entry
    // below is a real change of focus.
    if (field->hasFocus())
        w->SSTab1->tabBar()->setFocus(Qt::BacktabFocusReason);
    field->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

void clicNellaFinestra(const QWidget *widget, QPoint pos)
{
    QWidget *finestra = widget->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, widget->mapTo(finestra, pos));
    QCoreApplication::processEvents();
}

QString intervallo(const QLineEdit *size)
{
    const auto *label = size->findChild<QLabel *>(u"IntervalloAmmesso"_s);
    return label && label->isVisible() ? label->text() : QString();
}

ProgrammaProva::ProgrammaProva() : dialogs(std::make_unique<ScriptedDialogsGuard>())
{
    auto finestra = std::make_unique<Quorin>();
    finestra->resize(1280, 900);
    finestra->show();
    // When the window is never exposed, main stays null.
    if (!QTest::qWaitForWindowExposed(finestra.get()))
        return;
    QApplication::setActiveWindow(finestra.get());
    main = std::move(finestra);
}

ProgrammaProva::~ProgrammaProva()
{
    (*dialogs)->answers.clear();
    // Leftover scripted answers are cleared, then seven No answers are queued for the save
    // questions that closing the windows may ask.
    for (int i = 0; i < 7; ++i)
        (*dialogs)->answers.enqueue(Dialogs::Answer::No);
    // The main window goes before the dialog guard, so that its closing questions are still
    // answered by the script.
    main.reset();
    dialogs.reset();
}

FinestraTest *ProgrammaProva::mostra(const QString &name) const
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    // Null both when the registry's window is not a FinestraTest and when it is never exposed.
    if (!w || !QTest::qWaitForWindowExposed(w))
        return nullptr;
    QCoreApplication::processEvents();
    return w;
}
