#include "autotests/ReportTestSupport.h"
#include "autotests/OnModal.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/FormNumero.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "reports/MyLayoutDialog.h"
#include "validation/calibration/Tara.h"
#include "validation/calibration/WConc.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/precision/Prec.h"

#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// The dialogs of the program as modal loops: OK takes what is still being typed in with its
// check, and no window is destroyed while one of its dialogs or messages runs.

namespace {

const QString Domanda = u"I dati sono stati modificati.\nVuoi salvare le modifiche correnti?"_s;

QMdiSubWindow *cornice(QWidget *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget());
}

// Runs action on each modal dialog that comes up, from the event loop, until stopped.
class OgniDialogo
{
public:
    explicit OgniDialogo(std::function<void(QDialog *)> action)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [action] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                action(d);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Replaces a field's text key by key, as a user does.
void digitaCampo(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

class TestDialoghiModali : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okConValoreDigitato_data();
    void okConValoreDigitato();
    void chiusuraDuranteIlDialogo_data();
    void chiusuraDuranteIlDialogo();
    void chiusuraDuranteLaDomanda_data();
    void chiusuraDuranteLaDomanda();

private:
    FinestraTest *mostra(const QString &name);
    // Tries to close the window, its frame and the main window, and to destroy what a close
    // left to be destroyed: true when all of them are still there.
    bool chiusureRifiutate(FinestraTest *w);

    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedDialogsGuard> m_dialogs;
    std::unique_ptr<Quorin> m_main;
};

void TestDialoghiModali::initTestCase()
{
    QVERIFY(m_dir.isValid());
    avviaFinestreProva(m_dir);
    newDatabaseAt(m_dir.filePath(u"db.mdb"_s));
    define().BkAutoSave = u"0"_s;
}

void TestDialoghiModali::init()
{
    m_dialogs = std::make_unique<ScriptedDialogsGuard>();
    m_main = std::make_unique<Quorin>();
    m_main->resize(1280, 900);
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
}

void TestDialoghiModali::cleanup()
{
    (*m_dialogs)->whenShown = nullptr;
    (*m_dialogs)->answers.clear();
    for (int i = 0; i < 7; ++i)
        (*m_dialogs)->answers.enqueue(Dialogs::Answer::No);
    m_main.reset();
    m_dialogs.reset();
}

FinestraTest *TestDialoghiModali::mostra(const QString &name)
{
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(name));
    return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
}

bool TestDialoghiModali::chiusureRifiutate(FinestraTest *w)
{
    QPointer<FinestraTest> window = w;
    QPointer<QMdiSubWindow> sub = cornice(w);
    const bool chiusa = window->close() || sub->close() || m_main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !chiusa && window && sub && m_main->isVisible();
}

void TestDialoghiModali::okConValoreDigitato_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<bool>("fits");
    for (const char *dialogo : {"Concentrazioni", "Formato numeri", "Layout di stampa"}) {
        QTest::addRow("%s, fits", dialogo) << QString::fromLatin1(dialogo) << true;
        QTest::addRow("%s, does not fit", dialogo) << QString::fromLatin1(dialogo) << false;
    }
}

// A value typed and not entered when OK is clicked: one that fits is taken and the dialog
// closes; one that does not is refused, and the dialog stays open on its cell or field with
// nothing applied.
void TestDialoghiModali::okConValoreDigitato()
{
    QFETCH(QString, dialogo);
    QFETCH(bool, fits);
    ScriptedDialogs &dialogs = **m_dialogs;
    bool apertoDopoOk = false;
    bool inSospeso = false;
    QPoint cellaAttiva;
    // The field or grid typed into has the focus after OK.
    bool campoAttivo = true;

    if (dialogo == u"Concentrazioni") {
        auto *w = qobject_cast<Tara *>(mostra(u"Tara"_s));
        QVERIFY(w);
        const QString prima = w->GridData->columnHeader(2);
        onModal<WConc>([&](WConc *d) {
            SpreadGrid *grid = d->GridConc;
            grid->setFocus();
            grid->setActiveCell(1, 2);
            QTest::keyClicks(grid, fits ? u"2.5"_s : u"12345678"_s);
            inSospeso = grid->indexWidget(grid->currentIndex()) != nullptr;
            QTest::mouseClick(d->PushOk, Qt::LeftButton);
            // The press gives OK the keyboard when the dialog is already the active window:
            // the cell's refusal is then told once the click is over.
            QCoreApplication::processEvents();
            apertoDopoOk = d->isVisible();
            cellaAttiva = {grid->ActiveCol(), grid->ActiveRow()};
            campoAttivo = d->focusWidget() == grid || grid->isAncestorOf(d->focusWidget());
            if (apertoDopoOk)
                d->PushAnnulla->click();
        });
        w->StrumentiConcentrazioni->trigger();
        QVERIFY(inSospeso);
        if (fits) {
            QCOMPARE(w->GridData->columnHeader(2), u"2.500"_s);
            QVERIFY(w->modificato());
        } else {
            QCOMPARE(cellaAttiva, QPoint(1, 2));
            QCOMPARE(w->GridData->columnHeader(2), prima);
            QVERIFY(!w->modificato());
        }
    } else if (dialogo == u"Formato numeri") {
        auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
        QVERIFY(w);
        const QString prima = w->StatusBar1->text(u"StatusBar"_s);
        onModal<FormNumero>([&](FormNumero *d) {
            auto *interi = d->findChild<QLineEdit *>(u"NumForm_0"_s);
            digitaCampo(interi, fits ? u"5"_s : u"14"_s);
            QTest::mouseClick(d->findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);
            apertoDopoOk = d->isVisible();
            campoAttivo = d->focusWidget() == interi;
            if (apertoDopoOk)
                d->reject();
        });
        w->StrumentiSetup_Click();
        QCOMPARE(w->StatusBar1->text(u"StatusBar"_s),
                 fits ? u"Formato numeri: Interi 5  Decimali 3"_s : prima);
    } else {
        ChartView chart;
        chart.printSettings.left = 1;
        auto *layout = new MyLayoutDialog;
        layout->setGraf(&chart);
        onModal<MyLayoutDialog>([&](MyLayoutDialog *d) {
            auto *sinistro = d->findChild<QLineEdit *>(u"TxtSin"_s);
            digitaCampo(sinistro, fits ? u"2.5"_s : u"2.5.1"_s);
            QTest::mouseClick(d->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
            apertoDopoOk = d->isVisible();
            campoAttivo = d->focusWidget() == sinistro;
            if (apertoDopoOk)
                d->reject();
        });
        layout->exec();
        delete layout;
        QCOMPARE(chart.printSettings.left, fits ? 2.5f : 1.0f);
    }
    QCOMPARE(apertoDopoOk, !fits);
    QCOMPARE(dialogs.messages.size(), fits ? 0 : 1);
    if (!fits)
        QVERIFY(campoAttivo);
}

void TestDialoghiModali::chiusuraDuranteIlDialogo_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("dialogo");
    QTest::newRow("Formato numeri") << u"Prec"_s << u"FormNumero"_s;
    QTest::newRow("Concentrazioni") << u"Tara"_s << u"WConc"_s;
    QTest::newRow("Parametri report") << u"Prec"_s << u"MyPrintLanDlg"_s;
    QTest::newRow("Anteprima di stampa") << u"Prec"_s << u"frmRepView"_s;
    QTest::newRow("Stampa grafico") << u"Prec"_s << u"MyPrintGrafDlg"_s;
}

// A close of the window, of its frame and of the main window while a dialog of the window runs
// its loop: each is refused, nothing is destroyed under the dialog, and once the dialog has
// gone the window closes as usual.
void TestDialoghiModali::chiusuraDuranteIlDialogo()
{
    QFETCH(QString, finestra);
    QFETCH(QString, dialogo);
    FinestraTest *w = mostra(finestra);
    QVERIFY(w);
    QPointer<QMdiSubWindow> sub = cornice(w);
    if (auto *prec = qobject_cast<Prec *>(w)) {
        digitaColonna(prec->GridData, 1,
                      {u"10.1"_s, u"10.2"_s, u"10.3"_s, u"10.4"_s, u"10.5"_s, u"10.6"_s});
        prec->azzeraModifiche();
    }
    int tentativi = 0;
    bool rifiutate = false;
    OgniDialogo chiudi([&](QDialog *d) {
        if (QString::fromLatin1(d->metaObject()->className()) == dialogo && tentativi++ == 0)
            rifiutate = chiusureRifiutate(w);
        d->reject();
    });
    if (dialogo == u"FormNumero")
        w->StrumentiSetup_Click();
    else if (dialogo == u"WConc")
        w->StrumentiConcentrazioni->trigger();
    else if (dialogo == u"MyPrintGrafDlg")
        w->FileStampaGrafico_Click();
    else
        w->FileStampa_Click();
    QCOMPARE(tentativi, 1);
    QVERIFY(rifiutate);
    QVERIFY(sub);
    QVERIFY(sub->close());
}

void TestDialoghiModali::chiusuraDuranteLaDomanda_data()
{
    QTest::addColumn<QString>("comando");
    QTest::newRow("Nuovo") << u"Nuovo"_s;
    QTest::newRow("Apri") << u"Apri"_s;
}

// The save question of a command belongs to its window: a close of the window, its frame or the
// main window while it is open is refused (and asks nothing), and the command goes on as
// answered.
void TestDialoghiModali::chiusuraDuranteLaDomanda()
{
    QFETCH(QString, comando);
    ScriptedDialogs &dialogs = **m_dialogs;
    auto *w = qobject_cast<Prec *>(mostra(u"Prec"_s));
    QVERIFY(w);
    digitaCella(w->GridData, 1, 1, u"10.1"_s);
    QVERIFY(w->modificato());
    int domande = 0;
    bool rifiutate = false;
    dialogs.whenShown = [&](const ScriptedDialogs::Shown &m) {
        if (m.text != Domanda || domande++ > 0)
            return;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            rifiutate = chiusureRifiutate(w);
            loop.quit();
        });
        loop.exec();
    };
    // Every question is answered No: a close that were let through would discard the document.
    for (int i = 0; i < 4; ++i)
        dialogs.answers.enqueue(Dialogs::Answer::No);
    if (comando == u"Nuovo")
        w->FileNuovo->trigger();
    else
        w->FileApri->trigger();
    QVERIFY(rifiutate);
    QCOMPARE(domande, 1);
    if (comando == u"Nuovo")
        QCOMPARE(w->GridData->cellText(1, 1), u"0.000"_s);
    QVERIFY(!w->modificato() || comando == u"Apri"_s);
}

QTEST_MAIN(TestDialoghiModali)
#include "tst_dialoghimodali.moc"
