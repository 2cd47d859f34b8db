#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/Accu.h"
#include "validation/calibration/Tara.h"
#include "validation/calibration/WConc.h"
#include "validation/precision/Prec.h"
#include "validation/specificity/Spec.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QClipboard>
#include <QToolBar>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// A value still being typed into a cell, when a key the cell's editor leaves alone comes or a
// command ends, replaces or reads the document.

namespace {

const QString Domanda = u"I dati sono stati modificati.\nVuoi salvare le modifiche correnti?"_s;

QMdiSubWindow *cornice(QWidget *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

// The editor of the cell being edited; none when no cell is.
QWidget *editore(SpreadGrid *grid)
{
    return grid->indexWidget(grid->currentIndex());
}

// Starts typing text into the cell, as a user does, without Enter.
QWidget *inizia(SpreadGrid *grid, QPoint cell, const QString &text)
{
    grid->setFocus();
    grid->setActiveCell(cell.x(), cell.y());
    QTest::keyClicks(grid, text);
    return editore(grid);
}

QPoint attiva(const SpreadGrid *grid)
{
    return {grid->ActiveCol(), grid->ActiveRow()};
}

bool rifiuto(const ScriptedDialogs::Shown &m)
{
    return m.text.startsWith(u"Il valore \""_s) && m.text.contains(u"non può essere inserito"_s);
}

} // namespace

class TestCellaInModifica : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tastiLasciatiAllaGriglia_data();
    void tastiLasciatiAllaGriglia();
    void comandoConValoreInSospeso_data();
    void comandoConValoreInSospeso();
    void chiusuraDuranteIlRifiuto_data();
    void chiusuraDuranteIlRifiuto();
    void tastoSuCellaBloccata_data();
    void tastoSuCellaBloccata();
    void rifiutoDopoUnClicInAltraFinestra();
    void clicSuUnaScheda_data();
    void clicSuUnaScheda();
    void barraDegliStrumenti_data();
    void barraDegliStrumenti();
    void menuLasciato_data();
    void menuLasciato();

private:
    // The window shown inside a fresh main window, as a new document.
    FinestraTest *mostra(const QString &name);
    // The grid of a kind: the data grid of a window, a level grid of the accuracy window
    // (three levels), or the concentration headings of the calibration window's dialog.
    SpreadGrid *griglia(const QString &kind);

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_main;
    std::unique_ptr<WConc> m_conc;
};

void TestCellaInModifica::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    // Stampa writes the report's records: into a copy, never into the template.
    newDatabaseAt(m_dir.filePath(u"db.mdb"_s));
    define().BkAutoSave = u"0"_s;
}

void TestCellaInModifica::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_main = std::make_unique<Quorin>();
    m_main->resize(1280, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestCellaInModifica::cleanup()
{
    m_conc.reset();
    // Whatever a row left typed or changed is discarded.
    (*m_dialogs)->answers.clear();
    for (int i = 0; i < 7; ++i)
        (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    m_main.reset();
    m_dialogs.reset();
}

FinestraTest *TestCellaInModifica::mostra(const QString &name)
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

SpreadGrid *TestCellaInModifica::griglia(const QString &kind)
{
    if (kind == u"Accu livello 3") {
        auto *w = qobject_cast<Accu *>(mostra(u"Accu"_s));
        w->Option3->click();
        return w->GridData[2];
    }
    if (kind == u"Tara concentrazioni") {
        auto *w = qobject_cast<Tara *>(mostra(u"Tara"_s));
        m_conc = std::make_unique<WConc>(w, w);
        m_conc->show();
        if (!QTest::qWaitForWindowExposed(m_conc.get()))
            return nullptr;
        return m_conc->GridConc;
    }
    FinestraTest *w = mostra(kind);
    return w ? w->griglieDati().value(0) : nullptr;
}

void TestCellaInModifica::tastiLasciatiAllaGriglia_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("moves");
    const struct {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool moves;
    } keys[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, true},
        {"Up", Qt::Key_Up, Qt::NoModifier, true},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier, true},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier, true},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, true},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, true},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, true},
        {"Alt+Home", Qt::Key_Home, Qt::AltModifier, true},
        {"F1", Qt::Key_F1, Qt::NoModifier, false},
        {"F2", Qt::Key_F2, Qt::NoModifier, false},
        {"F5", Qt::Key_F5, Qt::NoModifier, false},
        {"F10", Qt::Key_F10, Qt::NoModifier, false},
        {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier, false},
        {"F12", Qt::Key_F12, Qt::NoModifier, false},
    };
    for (const QString &kind : {u"Prec"_s, u"Prin"_s, u"Spec"_s, u"Tara"_s, u"Accu livello 3"_s,
                                u"Tara concentrazioni"_s}) {
        for (const auto &k : keys)
            QTest::addRow("%s %s", qPrintable(kind), k.name)
                << kind << k.key << k.modifiers << k.moves;
    }
}

// A key the cell's editor leaves alone, pressed while a value is being typed: a moving key
// takes the value in as Enter does and moves the active cell as it moves it when no cell is
// being edited; any other key leaves the value in the editor. A value that does not fit is
// refused and the cell stays.
void TestCellaInModifica::tastiLasciatiAllaGriglia()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, moves);
    ScriptedDialogs &dialogs = **m_dialogs;
    SpreadGrid *grid = griglia(kind);
    QVERIFY(grid);
    QVERIFY(grid->MaxRows() >= 3);
    const QPoint start(1, 2);
    grid->setCellText(1, 2, QString());

    // Where the key moves the active cell when no cell is being edited.
    grid->setFocus();
    grid->setActiveCell(start.x(), start.y());
    QPoint dove = start;
    if (moves) {
        QTest::keyClick(grid, Qt::Key(key), modifiers);
        dove = attiva(grid);
        grid->clearSelection();
    }

    // The key as the user presses it: to the editor, which has the focus.
    grid->ChangeMade = false;
    QWidget *editor = inizia(grid, start, u"5"_s);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key(key), modifiers);
    QVERIFY(dialogs.messages.isEmpty());
    if (moves) {
        QVERIFY(!editore(grid));
        QCOMPARE(grid->cellValue(1, 2), std::optional<double>(5));
        QVERIFY(grid->ChangeMade);
        QCOMPARE(attiva(grid), dove);
    } else {
        QCOMPARE(editore(grid), editor);
        QCOMPARE(grid->cellText(1, 2), QString());
        QCOMPARE(attiva(grid), start);
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!grid->ChangeMade);
        return;
    }

    // The same key sent to the grid itself while it edits a cell, with a value that does
    // not fit: refused, the cell keeps its value and stays active.
    grid->ChangeMade = false;
    QVERIFY(inizia(grid, start, u"-5"_s));
    QTest::keyClick(grid, Qt::Key(key), modifiers);
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(rifiuto(dialogs.messages.at(0)));
    QVERIFY(!editore(grid));
    QCOMPARE(grid->cellValue(1, 2), std::optional<double>(5));
    QVERIFY(!grid->ChangeMade);
    QCOMPARE(attiva(grid), start);
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages.size(), 1);
}

void TestCellaInModifica::comandoConValoreInSospeso_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("fits");
    // True: the command ends or replaces the document, so a value that fits brings the save
    // question (answered Annulla, which keeps the window as it is).
    QTest::addColumn<bool>("asks");
    // True: a command of Modifica, which works on the text being typed (its first character
    // selected) and leaves the cell in editing.
    QTest::addColumn<bool>("onText");
    const struct {
        const char *name;
        bool asks;
        bool onText;
    } commands[] = {
        {"File > Chiudi", true, false}, {"close box", true, false}, {"Nuovo", true, false},
        {"Nuovo toolbar", true, false}, {"Apri", true, false}, {"Uscita", true, false},
        {"main close box", true, false}, {"Calcola", false, false},
        {"Calcola toolbar", false, false}, {"Salva", false, false},
        {"Salva con nome", false, false}, {"Stampa", false, false},
        {"Stampa grafico", false, false}, {"Formato numeri", false, false},
        {"size", false, false}, {"File > Chiudi by keys", true, false},
        {"Nuovo by keys", true, false}, {"Calcola by keys", false, false},
        {"Salva by keys", false, false}, {"Formato numeri by keys", false, false},
        {"Copia by keys", false, true}, {"Cancella by keys", false, true},
        {"Cancella from the grid's menu by keys", false, true},
    };
    for (const auto &c : commands) {
        QTest::addRow("%s, fits", c.name) << QString::fromLatin1(c.name) << true << c.asks
                                          << c.onText;
        QTest::addRow("%s, does not fit", c.name) << QString::fromLatin1(c.name) << false << c.asks
                                                  << c.onText;
    }
}

// A value typed into cell 3 of the repeatability window and not yet entered when a command
// runs: it is taken in with Enter's check, the active cell staying. One that fits is part of
// the document (modified: the save question comes); one that does not fit is refused and the
// command stops, the window open and the cell active. A command of Modifica works on the text
// being typed instead, as when chosen with the mouse. Chosen by keys, every command leaves the
// keyboard where the user was: the keys typed next go to the cell.
void TestCellaInModifica::comandoConValoreInSospeso()
{
    QFETCH(QString, command);
    QFETCH(bool, fits);
    QFETCH(bool, asks);
    QFETCH(bool, onText);
    ScriptedDialogs &dialogs = **m_dialogs;
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    QVERIFY(w);
    QPointer<QMdiSubWindow> sub = cornice(w);
    QString nome = QString::fromLatin1(QTest::currentDataTag());
    nome.replace(u' ', u'_').remove(u',').remove(u'>');
    const QString file = m_dir.filePath(nome + u".PRE"_s);
    digitaColonna(w->GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
    w->azzeraModifiche();
    const QPoint cella(1, 3);
    const QString digitato = fits ? u"9.9"_s : u"1234.5"_s;
    if (onText) {
        // Modifica was looked through with the arrows before: a menu opened again starts afresh.
        QApplication::clipboard()->clear();
        w->GridData->setFocus();
        tastiFinestra(w, u"Alt+M, Down, Esc, Esc"_s);
    }
    QVERIFY(inizia(w->GridData, cella, digitato));
    if (onText)
        qobject_cast<QLineEdit *>(editore(w->GridData))->setSelection(0, 1);

    dialogs.answers.enqueue(Dialogs::Answer::Cancel);   // the save question, when it comes
    dialogs.fileNames.enqueue(file);                     // Salva of a new document, Salva con nome
    // Stampa, Stampa grafico and the number format open a dialog of their own: it is closed.
    bool dialogo = false;
    QTimer chiudiDialogo;
    chiudiDialogo.setInterval(10);
    connect(&chiudiDialogo, &QTimer::timeout, this, [&dialogo] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogo = true;
            d->reject();
        }
    });
    chiudiDialogo.start();

    const std::map<QString, std::function<void()>> comandi = {
        {u"File > Chiudi"_s, [w] { w->FileChiudi->trigger(); }},
        {u"close box"_s, [sub] { sub->close(); }},
        {u"Nuovo"_s, [w] { w->FileNuovo->trigger(); }},
        {u"Nuovo toolbar"_s, [w] { w->Toolbar1_ButtonClick(u"New"_s); }},
        {u"Apri"_s, [w] { w->FileApri->trigger(); }},
        {u"Uscita"_s, [this] { m_main->findChild<QAction *>(u"MnuFileUscita"_s)->trigger(); }},
        {u"main close box"_s, [this] { m_main->close(); }},
        {u"Calcola"_s, [w] { w->StrumentiCalcola_Click(); }},
        {u"Calcola toolbar"_s, [w] { w->Toolbar1_ButtonClick(u"Sum"_s); }},
        {u"Salva"_s, [w] { w->FileSalva_Click(); }},
        {u"Salva con nome"_s, [w] { w->FileSalvaNome_Click(); }},
        {u"Stampa"_s, [w] { w->FileStampa_Click(); }},
        {u"Stampa grafico"_s, [w] { w->FileStampaGrafico_Click(); }},
        {u"Formato numeri"_s, [w] { w->StrumentiSetup_Click(); }},
        {u"size"_s, [w] { w->nDet->setText(u"8"_s); }},
        // From the keyboard, the menu opened by its mnemonic while the cell is being edited.
        // Alt+F opens File and Finestre by turns (both "&F"): File is reached from Modifica.
        {u"File > Chiudi by keys"_s, [w] { tastiFinestra(w, u"Alt+M, Left, C"_s); }},
        {u"Nuovo by keys"_s, [w] { tastiFinestra(w, u"Alt+M, Left, Return"_s); }},
        {u"Calcola by keys"_s, [w] { tastiFinestra(w, u"Alt+S, C"_s); }},
        {u"Salva by keys"_s, [w] { tastiFinestra(w, u"Alt+M, Left, S, Return"_s); }},
        {u"Formato numeri by keys"_s, [w] { tastiFinestra(w, u"Alt+S, S"_s); }},
        // Modifica opens on Taglia; Incolla, with nothing to paste, is passed over.
        {u"Copia by keys"_s, [w] { tastiFinestra(w, u"Alt+M, C"_s); }},
        {u"Cancella by keys"_s, [w] { tastiFinestra(w, u"Alt+M, Down, Down, Return"_s); }},
        // A right click on the cell opens Modifica over it, with no item chosen yet.
        {u"Cancella from the grid's menu by keys"_s, [w] {
            QTimer::singleShot(0, w, [] {
                QWidget *menu = QApplication::activePopupWidget();
                QVERIFY(menu);
                QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
                for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
                    QTest::keyClick(menu, key);
            });
            QWidget *line = editore(w->GridData);
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    line->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(line, &click);
        }},
    };
    comandi.at(command)();
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!qobject_cast<QMenuBar *>(QApplication::focusWidget()));
    if (onText) {
        auto *line = qobject_cast<QLineEdit *>(editore(w->GridData));
        QVERIFY(line);
        QCOMPARE(QApplication::focusWidget(), line);
        const bool cancella = command.startsWith(u"Cancella"_s);
        QCOMPARE(line->text(), cancella ? digitato.mid(1) : digitato);
        QCOMPARE(QApplication::clipboard()->text(), cancella ? QString() : digitato.left(1));
        QCOMPARE(w->GridData->cellText(1, 3), u"10.300"_s);
        QVERIFY(dialogs.messages.isEmpty());
        tastiFinestra(w, u"7"_s);
        QCOMPARE(line->text(), u'7' + digitato.mid(1));
        return;
    }

    QVERIFY(sub);
    QVERIFY(!sub->isHidden());
    QVERIFY(m_main->isVisible());
    QVERIFY(!editore(w->GridData));
    QCOMPARE(attiva(w->GridData), cella);
    if (!fits) {
        // Refused at once: the only message; nothing else of the command happened.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(rifiuto(dialogs.messages.at(0)));
        QCOMPARE(w->GridData->cellText(1, 3), u"10.300"_s);
        // The size typed into its field is a change of its own; the refused value is none.
        if (command != u"size"_s)
            QVERIFY(!w->modificato());
        QVERIFY(dialogs.fileRequests.isEmpty());
        QVERIFY(!dialogo);
        QCOMPARE(w->GridData->MaxRows(), 6);
        QVERIFY(!QFile::exists(file));
        // The cell is still active and the command goes on once nothing is pending.
        return;
    }
    QCOMPARE(w->GridData->cellText(1, 3), u"9.900"_s);
    for (const auto &m : std::as_const(dialogs.messages))
        QVERIFY2(!rifiuto(m), qPrintable(m.text));
    const bool domanda = std::any_of(dialogs.messages.cbegin(), dialogs.messages.cend(),
                                     [](const auto &m) { return m.text == Domanda; });
    QCOMPARE(domanda, asks);
    if (command.startsWith(u"Salva"_s)) {
        QVERIFY(QFile::exists(file));
        QVERIFY(readAll(file).contains("9.9"));
        QVERIFY(!w->modificato());
    } else {
        QVERIFY(w->modificato());
    }
    if (command == u"size"_s)
        QCOMPARE(w->GridData->MaxRows(), 8);
}

void TestCellaInModifica::chiusuraDuranteIlRifiuto_data()
{
    QTest::addColumn<bool>("tab");
    QTest::newRow("refused by File > Chiudi") << false;
    QTest::newRow("refused on leaving the cell with Tab") << true;
}

// The window's refusal is up (a message answered from inside an event loop, as a modal box
// runs one) when its close box and the main window's Uscita are used: the window is not
// destroyed under its message; once answered, the window is there and closes as usual.
void TestCellaInModifica::chiusuraDuranteIlRifiuto()
{
    QFETCH(bool, tab);
    ScriptedDialogs &dialogs = **m_dialogs;
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    QVERIFY(w);
    QPointer<QMdiSubWindow> sub = cornice(w);
    QPointer<SpreadGrid> grid = w->GridData;
    bool apertaDurante = false;
    dialogs.whenShown = [&](const ScriptedDialogs::Shown &m) {
        if (!rifiuto(m))
            return;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            sub->close();
            m_main->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            apertaDurante = sub && grid && m_main->isVisible();
            loop.quit();
        });
        loop.exec();
    };
    QVERIFY(inizia(w->GridData, {1, 3}, u"1234.5"_s));
    if (tab)
        QTest::keyClick(editore(w->GridData), Qt::Key_Tab);
    else
        w->FileChiudi->trigger();
    QTRY_COMPARE(dialogs.messages.size(), 1);
    QVERIFY(apertaDurante);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(sub && grid);
    QCOMPARE(attiva(grid), QPoint(1, 3));
    QCOMPARE(grid->cellText(1, 3), u"0.000"_s);
    dialogs.whenShown = nullptr;

    // Nothing was taken in: the window closes without a question.
    QVERIFY(sub->close());
    QCOMPARE(dialogs.messages.size(), 1);
}

void TestCellaInModifica::tastoSuCellaBloccata_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QPoint>("cell");   // the grey cell typed on
    QTest::addColumn<QString>("typed");
    QTest::newRow("Spec, A6 grey, A1 begins with 5") << u"Spec A"_s << QPoint(1, 6) << u"57.6"_s;
    QTest::newRow("Spec, B6 grey, B1 begins with 4") << u"Spec B"_s << QPoint(2, 6) << u"47.6"_s;
    QTest::newRow("Accu, one level, %") << u"Accu"_s << QPoint(3, 2) << u"99.5"_s;
    QTest::newRow("Accu, three levels, inferior %") << u"Accu livello 3"_s << QPoint(3, 3)
                                                    << u"99.5"_s;
}

// A value typed on a grey cell whose first character begins another cell of the grid: no
// cell changes, the grey cell stays active and no editor opens; the arrows still move.
void TestCellaInModifica::tastoSuCellaBloccata()
{
    QFETCH(QString, kind);
    QFETCH(QPoint, cell);
    QFETCH(QString, typed);
    ScriptedDialogs &dialogs = **m_dialogs;
    SpreadGrid *grid = nullptr;
    if (kind.startsWith(u"Spec"_s)) {
        auto *w = qobject_cast<Spec *>(mostra(u"Spec"_s));
        QVERIFY(w);
        const bool a = kind == u"Spec A"_s;
        digitaDimensione(a ? w->GruppoB : w->GruppoA, u"6"_s);
        digitaDimensione(a ? w->GruppoA : w->GruppoB, u"5"_s);
        grid = w->GridData;
        QCOMPARE(grid->MaxRows(), 6);
        digitaColonna(grid, cell.x(),
                      a ? QStringList{u"52.1"_s, u"53.2"_s, u"54.3"_s, u"55.4"_s, u"56.5"_s}
                        : QStringList{u"47.1"_s, u"48.2"_s, u"49.3"_s, u"50.4"_s, u"51.5"_s});
    } else {
        grid = kind == u"Accu"_s ? qobject_cast<Accu *>(mostra(u"Accu"_s))->GridData[1]
                                 : griglia(kind);
        QVERIFY(grid);
        digitaColonna(grid, 1, {u"100.1"_s, u"100.2"_s, u"100.3"_s});
        digitaColonna(grid, 2, {u"99.8"_s, u"99.9"_s, u"100"_s});
    }
    QVERIFY(grid->isCellLocked(cell.x(), cell.y()));
    QStringList before;
    for (int r = 1; r <= grid->MaxRows(); ++r)
        for (int c = 1; c <= grid->MaxCols(); ++c)
            before << grid->cellText(c, r);
    grid->ChangeMade = false;

    grid->setFocus();
    grid->setActiveCell(cell.x(), cell.y());
    QTest::keyClicks(grid, typed);
    QVERIFY(!editore(grid));
    QCOMPARE(attiva(grid), cell);
    QTest::keyClick(grid, Qt::Key_Return);
    QStringList after;
    for (int r = 1; r <= grid->MaxRows(); ++r)
        for (int c = 1; c <= grid->MaxCols(); ++c)
            after << grid->cellText(c, r);
    QCOMPARE(after, before);
    QVERIFY(!grid->ChangeMade);
    QVERIFY(dialogs.messages.isEmpty());
    grid->setActiveCell(cell.x(), cell.y());
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(attiva(grid), cell - QPoint(0, 1));
}

// A value that does not fit, left by a click into another window: that click is not carried
// out, the value's window comes back in front with the focus on its grid before the refusal
// is told, and the refused cell stays active.
void TestCellaInModifica::rifiutoDopoUnClicInAltraFinestra()
{
    ScriptedDialogs &dialogs = **m_dialogs;
    auto *prec = qobject_cast<Prec *>(mostra(u"Prec"_s));
    FinestraTest *limi = mostra(u"Limi"_s);
    QVERIFY(prec && limi);
    QMdiSubWindow *subPrec = cornice(prec);
    QMdiArea *area = subPrec->mdiArea();
    area->tileSubWindows();
    area->setActiveSubWindow(subPrec);
    SpreadGrid *altra = limi->griglieDati().value(0);
    altra->setActiveCell(1, 1);
    bool davanti = false;
    dialogs.whenShown = [&](const ScriptedDialogs::Shown &) {
        davanti = area->activeSubWindow() == subPrec && prec->GridData->hasFocus();
    };

    QVERIFY(inizia(prec->GridData, {1, 3}, u"1234.5"_s));
    const QRect cella = altra->visualRect(altra->model()->index(2, 0));
    QTest::mouseClick(altra->viewport(), Qt::LeftButton, {}, cella.center());
    QTRY_COMPARE(dialogs.messages.size(), 1);
    QVERIFY(rifiuto(dialogs.messages.at(0)));
    QVERIFY(davanti);
    QCOMPARE(area->activeSubWindow(), subPrec);
    QVERIFY(prec->GridData->hasFocus());
    QCOMPARE(attiva(prec->GridData), QPoint(1, 3));
    QCOMPARE(prec->GridData->cellText(1, 3), u"0.000"_s);
    QCOMPARE(attiva(altra), QPoint(1, 1));
    QVERIFY(!prec->modificato());
}

void TestCellaInModifica::clicSuUnaScheda_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<bool>("wheel");   // the wheel turned down over the tabs, not a click
    QTest::addColumn<bool>("fits");
    QTest::newRow("Prec, Grafico") << u"Prec"_s << u"Grafico"_s << false << false;
    QTest::newRow("Tara, Grafici") << u"Tara"_s << u"Grafici"_s << false << false;
    QTest::newRow("Tara, Info/Conclusioni") << u"Tara"_s << u"Info/Conclusioni"_s << false << false;
    QTest::newRow("Ripr, Grafici") << u"Ripr"_s << u"Grafici"_s << false << false;
    QTest::newRow("Prec, the wheel") << u"Prec"_s << u"Grafico"_s << true << false;
    QTest::newRow("Tara, Grafici, a value that fits") << u"Tara"_s << u"Grafici"_s << false << true;
}

// A click on another tab of the window (or the wheel over the tabs) while a value is being typed
// into a cell takes the value in with Enter's check first. One that does not fit stops the
// click, as it stops Ctrl+PgDown: the refusal is told over the page of its cell, which stays
// shown, the cell active and its grid with the focus. One that fits goes into the cell and the
// other page is shown.
void TestCellaInModifica::clicSuUnaScheda()
{
    QFETCH(QString, window);
    QFETCH(QString, tab);
    QFETCH(bool, wheel);
    QFETCH(bool, fits);
    ScriptedDialogs &dialogs = **m_dialogs;
    FinestraTest *w = mostra(window);
    QVERIFY(w);
    SpreadGrid *grid = w->griglieDati().value(0);
    QTabWidget *tabs = w->SSTab1;
    int pagina = -1;
    int altra = -1;
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(grid))
            pagina = i;
        if (tabs->tabText(i) == tab)
            altra = i;
    }
    QVERIFY(pagina >= 0 && altra >= 0 && altra != pagina);
    tabs->setCurrentIndex(pagina);
    bool sopraLaCella = false;
    dialogs.whenShown = [&](const ScriptedDialogs::Shown &) {
        sopraLaCella = tabs->currentIndex() == pagina && grid->isVisible() && grid->hasFocus();
    };
    const QPoint cella(1, 2);
    QVERIFY(inizia(grid, cella, fits ? u"9.9"_s : u"123456789"_s));

    QTabBar *bar = tabs->tabBar();
    const QPoint at = bar->tabRect(pagina).center();
    if (wheel) {
        QWheelEvent down(at, bar->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &down);
    } else {
        QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(m_main.get(), bar->tabRect(altra).center()));
    }
    QCoreApplication::processEvents();
    QVERIFY(!editore(grid));
    if (fits) {
        QVERIFY(dialogs.messages.isEmpty());
        QCOMPARE(tabs->currentIndex(), altra);
        QCOMPARE(grid->cellText(1, 2), u"9.900"_s);
        return;
    }
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(rifiuto(dialogs.messages.at(0)));
    QVERIFY(sopraLaCella);
    QCOMPARE(tabs->currentIndex(), pagina);
    QVERIFY(grid->hasFocus());
    QCOMPARE(attiva(grid), cella);
    QVERIFY(!w->modificato());
}

void TestCellaInModifica::barraDegliStrumenti_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("editor");   // the text being typed afterwards; empty: closed
    QTest::addColumn<QString>("cells");    // column 1, rows 3 and 4, afterwards
    QTest::addColumn<QString>("clipboardAfter");
    QTest::newRow("Incolla, one value") << u"Paste"_s << u"3"_s << u"1237"_s << u"10.300|10.400"_s
                                        << u"3"_s;
    QTest::newRow("Incolla, a column") << u"Paste"_s << u"8.1\n8.2\n"_s << QString()
                                       << u"8.100|8.200"_s << u"8.1\n8.2\n"_s;
    QTest::newRow("Taglia") << u"Cut"_s << u"prima"_s << u"1"_s << u"10.300|10.400"_s << u"27"_s;
    // The same from the Modifica menu opened by its mnemonic.
    QTest::newRow("Modifica > Incolla by keys, one value")
        << u"Alt+M, I"_s << u"3"_s << u"1237"_s << u"10.300|10.400"_s << u"3"_s;
    QTest::newRow("Modifica > Incolla by keys, a column")
        << u"Alt+M, I"_s << u"8.1\n8.2\n"_s << QString() << u"8.100|8.200"_s << u"8.1\n8.2\n"_s;
    QTest::newRow("Modifica > Taglia by keys")
        << u"Alt+M, T"_s << u"prima"_s << u"1"_s << u"10.300|10.400"_s << u"27"_s;
}

// The toolbar's Taglia and Incolla clicked, or chosen from the Modifica menu by keys, while
// "127" is being typed ("27" selected, or the caret after "12") work on the text being typed,
// as Ctrl+X and Ctrl+V do in it, from the first click; a block pasted replaces the typed value
// and goes into the grid from that cell.
void TestCellaInModifica::barraDegliStrumenti()
{
    QFETCH(QString, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, editor);
    QFETCH(QString, cells);
    QFETCH(QString, clipboardAfter);
    ScriptedDialogs &dialogs = **m_dialogs;
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    QVERIFY(w);
    digitaColonna(w->GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
    auto *line = qobject_cast<QLineEdit *>(inizia(w->GridData, {1, 3}, u"127"_s));
    QVERIFY(line);
    line->setSelection(1, 2);
    QApplication::clipboard()->setText(clipboard);
    if (key == u"Paste" || key.endsWith(u", I"_s))
        line->setCursorPosition(2);
    if (key.startsWith(u"Alt+"_s)) {
        tastiFinestra(w, key);
    } else {
        QToolBar *toolbar = w->findChild<QToolBar *>(u"Toolbar1"_s);
        QWidget *button =
            toolbar->widgetForAction(toolbar->findChild<QAction *>(u"Toolbar1_"_s + key));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    auto *open = qobject_cast<QLineEdit *>(editore(w->GridData));
    QCOMPARE(open ? open->text() : QString(), editor);
    QCOMPARE(w->GridData->cellText(1, 3) + u'|' + w->GridData->cellText(1, 4), cells);
    QCOMPARE(attiva(w->GridData), QPoint(1, 3));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCellaInModifica::menuLasciato_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("click");     // then a click on cell 5 instead of a command
    QTest::addColumn<bool>("refused");   // the click left the cell
    QTest::newRow("Alt+E, Esc, Esc") << u"Alt+E, Esc, Esc"_s << false << false;
    QTest::newRow("Alt+M, Left (File), Esc, Esc") << u"Alt+M, Left, Esc, Esc"_s << false << false;
    QTest::newRow("Alt, Esc") << u"Alt, Esc"_s << false << false;
    QTest::newRow("Alt, Alt") << u"Alt, Alt"_s << false << false;
    QTest::newRow("Alt, Down, Esc, Esc") << u"Alt, Down, Esc, Esc"_s << false << false;
    // With a menu open the click only closes it, as with a menu opened by the mouse.
    QTest::newRow("Alt+E, a click on another cell") << u"Alt+E"_s << true << false;
    // With the keyboard in the menu bar, the click goes to the cell as when typing.
    QTest::newRow("Alt, a click on another cell") << u"Alt"_s << true << true;
}

// A menu opened from the keyboard while "1234.5", which does not fit, is being typed into
// cell 3, and left without a command: Escape out of the menu bar gives the editor its focus
// back with the text and its selection as they were; nothing was taken in or refused, and
// typing goes on. A click on another cell while the menu bar has the keyboard leaves the cell
// as a click does while typing: the value is refused and the cell stays active.
void TestCellaInModifica::menuLasciato()
{
    QFETCH(QString, keys);
    QFETCH(bool, click);
    QFETCH(bool, refused);
    ScriptedDialogs &dialogs = **m_dialogs;
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    QVERIFY(w);
    digitaColonna(w->GridData, 1, {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
    w->azzeraModifiche();
    const QPoint cella(1, 3);
    QPointer<QLineEdit> line = qobject_cast<QLineEdit *>(inizia(w->GridData, cella, u"1234.5"_s));
    QVERIFY(line);
    line->setSelection(0, 2);
    tastiFinestra(w, keys);
    QVERIFY(line);
    QCOMPARE(editore(w->GridData), line.data());
    QVERIFY(dialogs.messages.isEmpty());
    if (click) {
        const QRect quinta = w->GridData->visualRect(w->GridData->model()->index(4, 0));
        const QPoint at = w->GridData->viewport()->mapTo(m_main.get(), quinta.center());
        QTest::mouseClick(m_main->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    if (refused) {
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QVERIFY(rifiuto(dialogs.messages.at(0)));
        QVERIFY(!editore(w->GridData));
        QCOMPARE(attiva(w->GridData), cella);
        QCOMPARE(w->GridData->cellText(1, 3), u"10.300"_s);
        QVERIFY(!w->modificato());
        return;
    }
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(line);
    QCOMPARE(editore(w->GridData), line.data());
    QCOMPARE(QApplication::focusWidget(), line.data());
    QCOMPARE(line->text(), u"1234.5"_s);
    QCOMPARE(line->selectedText(), u"12"_s);
    QCOMPARE(w->GridData->cellText(1, 3), u"10.300"_s);
    QVERIFY(dialogs.messages.isEmpty());
    // Typing goes on in the cell: "9" over the selection gives "934.5", which fits.
    tastiFinestra(w, u"9, Return"_s);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(w->GridData->cellText(1, 3), u"934.500"_s);
    QCOMPARE(attiva(w->GridData), QPoint(1, 4));
}

QTEST_MAIN(TestCellaInModifica)
#include "tst_cellainmodifica.moc"
