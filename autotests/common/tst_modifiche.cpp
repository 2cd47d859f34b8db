#include "autotests/OnModal.h"
#include "autotests/TestSupport.h"
#include "frame/FormNumero.h"
#include "frame/TestWindowRegistry.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Domanda = u"I dati sono stati modificati.\nVuoi salvare le modifiche correnti?"_s;

// The window of each document extension.
const QMap<QString, QString> FinestraDiEstensione = {
    {u"LIM"_s, u"Limi"_s}, {u"TAR"_s, u"Tara"_s}, {u"PRE"_s, u"Prec"_s}, {u"PRI"_s, u"Prin"_s},
    {u"RIP"_s, u"Ripr"_s}, {u"SPC"_s, u"Spec"_s}, {u"ACC"_s, u"Accu"_s},
};

// A fixture document of each window and the name of one of its size fields.
struct Finestra {
    QString nome;
    QString fixture;
    QString dimensione;
};
const QList<Finestra> Finestre = {
    {u"Limi"_s, u"limits/original.LIM"_s, u"nDet"_s},
    {u"Tara"_s, u"tara_esatta.TAR"_s, u"Dimensioni_1"_s},
    {u"Prec"_s, u"precision/caso1.PRE"_s, u"nDet"_s},
    {u"Prin"_s, u"intermediate/prin_caso2.PRI"_s, u"Dimensioni_1"_s},
    {u"Ripr"_s, u"intermediate/ripr_caso1.RIP"_s, u"Dimensioni_0"_s},
    {u"Spec"_s, u"specificity/esempio.SPC"_s, u"GruppoB"_s},
    {u"Accu"_s, u"accuracy/tre_livelli.ACC"_s, u"nDet"_s},
};

// Chooses a number format in the dialog of "Setup formato numeri...".
void scegliFormato(FinestraTest &w, int interi, int decimali)
{
    onModal<FormNumero>([interi, decimali](FormNumero *dialog) {
        dialog->findChild<QLineEdit *>(u"NumForm_0"_s)->setText(QString::number(interi));
        dialog->findChild<QLineEdit *>(u"NumForm_1"_s)->setText(QString::number(decimali));
        dialog->findChild<QPushButton *>(u"Command1_0"_s)->click();
    });
    w.StrumentiSetup_Click();
}

} // namespace

// What counts as a change of a document: whatever the document would store differently, and
// nothing else; and what the window shows when a calculation does not complete.
class TestModifiche : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    std::unique_ptr<FinestraTest> finestra(const QString &nome) { return finestraProva(nome); }

    // The window nome with the fixture open, its messages answered by dialogs and forgotten.
    std::unique_ptr<FinestraTest> aperta(const QString &nome, const QString &fixture,
                                         ScriptedDialogs &dialogs)
    {
        std::unique_ptr<FinestraTest> w = finestra(nome);
        if (!w)
            return w;
        dialogs.fileNames.enqueue(dataPath(fixture));
        if (!w->FileApri_Click())
            return {};
        dialogs.messages.clear();
        return w;
    }

    // File > Chiudi, answered Annulla: true when it asked the save question (and so stayed open).
    static bool chiudeConDomanda(FinestraTest &w, ScriptedDialogs &dialogs)
    {
        dialogs.messages.clear();
        dialogs.answers.enqueue(Dialogs::Answer::Cancel);
        const bool chiusa = w.FileChiudi_Click();
        const bool domanda = dialogs.messages.size() == 1 && dialogs.messages.at(0).text == Domanda;
        if (!domanda)
            dialogs.answers.clear();
        return domanda && !chiusa;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
    }

    void nonToccato_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fixture");
        const QDir data(dataPath(QString()));
        QDirIterator it(data.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString nome = FinestraDiEstensione.value(QFileInfo(path).suffix().toUpper());
            if (!nome.isEmpty())
                QTest::newRow(qPrintable(data.relativeFilePath(path))) << nome << data.relativeFilePath(path);
        }
    }

    // Every fixture document, opened and closed untouched, closes without a question.
    void nonToccato()
    {
        QFETCH(QString, nome);
        QFETCH(QString, fixture);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = aperta(nome, fixture, *dialogs);
        QVERIFY(w);
        QVERIFY(!w->modificato());
        QVERIFY(w->FileChiudi_Click());
        QVERIFY(dialogs->messages.isEmpty());
    }

    void controlli_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("controllo");
        for (const Finestra &f : Finestre) {
            const QStringList controlli = {u"intestazione"_s, u"dimensione"_s, u"cella"_s,
                                           u"formato"_s};
            for (const QString &c : controlli)
                QTest::newRow(qPrintable(f.nome + u' ' + c)) << f.nome << f.fixture << c;
        }
        QTest::newRow("Limi option") << u"Limi"_s << u"limits/original.LIM"_s << u"opzione"_s;
        QTest::newRow("Accu levels") << u"Accu"_s << u"accuracy/tre_livelli.ACC"_s << u"opzione"_s;
        QTest::newRow("Prin option") << u"Prin"_s << u"intermediate/prin_caso2.PRI"_s << u"opzione"_s;
    }

    // Each control a document stores, changed on an opened document, brings the save question
    // on closing; changed back to what was read, it does not.
    void controlli()
    {
        QFETCH(QString, nome);
        QFETCH(QString, fixture);
        QFETCH(QString, controllo);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = aperta(nome, fixture, *dialogs);
        QVERIFY(w);
        const Finestra f = *std::find_if(Finestre.begin(), Finestre.end(),
                                         [&nome](const Finestra &x) { return x.nome == nome; });
        SpreadGrid *grid = w->griglieDati().constFirst();

        std::function<void()> cambia, ripristina;
        if (controllo == u"intestazione") {
            QLineEdit *field = w->aInputData.at(1);
            cambia = [field] {
                field->setFocus();
                QTest::keyClick(field, Qt::Key_End);
                QTest::keyClick(field, Qt::Key_X);
            };
            ripristina = [field] { QTest::keyClick(field, Qt::Key_Backspace); };
        } else if (controllo == u"dimensione") {
            QLineEdit *field = w->findChild<QLineEdit *>(f.dimensione);
            QVERIFY(field);
            const int n = QString(field->text()).remove(u'_').trimmed().toInt();
            const QString letto = QString::number(n);
            const QString altro = QString::number(n + 1);
            cambia = [field, altro] { digitaDimensione(field, altro); };
            ripristina = [field, letto] { digitaDimensione(field, letto); };
        } else if (controllo == u"cella") {
            const int col = std::min(2, grid->MaxCols());
            const QString letto = grid->cellText(col, 1);
            QVERIFY(!letto.isEmpty());
            cambia = [grid, col] { digitaCella(grid, col, 1, u"7"_s); };
            ripristina = [grid, col, letto] { digitaCella(grid, col, 1, letto); };
        } else if (controllo == u"formato") {
            const int interi = grid->integerDigits();
            const int decimali = grid->decimals();
            FinestraTest *window = w.get();
            cambia = [window, interi, decimali] { scegliFormato(*window, interi + 1, decimali); };
            ripristina = [window, interi, decimali] { scegliFormato(*window, interi, decimali); };
        } else {
            QRadioButton *scelta = nullptr;
            QRadioButton *altra = nullptr;
            for (QRadioButton *b : w->findChildren<QRadioButton *>()) {
                if (b->isChecked())
                    scelta = b;
                else if (!altra && b->isVisible() && b->isEnabled())
                    altra = b;
            }
            QVERIFY(scelta && altra);
            // On the button's circle: a wide button takes a click only on its circle and caption.
            const auto clic = [](QRadioButton *b) {
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            };
            cambia = [altra, clic] { clic(altra); };
            ripristina = [scelta, clic] { clic(scelta); };
        }

        cambia();
        QVERIFY(w->modificato());
        QVERIFY(chiudeConDomanda(*w, *dialogs));
        ripristina();
        QVERIFY(!w->modificato());
        dialogs->messages.clear();
        QVERIFY(w->FileChiudi_Click());
        QVERIFY(dialogs->messages.isEmpty());
    }

    void calcoloRifiutato_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("fixture");
        for (const Finestra &f : Finestre)
            QTest::newRow(qPrintable(f.nome)) << f.nome << f.fixture;
    }

    // A calculation refused on an emptied cell leaves the results, the sheets and the
    // conclusions as a new document shows them: no figure of the earlier data stays.
    void calcoloRifiutato()
    {
        QFETCH(QString, nome);
        QFETCH(QString, fixture);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = aperta(nome, fixture, *dialogs);
        QVERIFY(w);
        QVERIFY(!w->cConcl->toPlainText().isEmpty());
        SpreadGrid *grid = w->griglieDati().constFirst();
        grid->setFocus();
        grid->setActiveCell(1, 1);
        QTest::keyClick(grid, Qt::Key_Delete);
        w->StrumentiCalcola->trigger();
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages.at(0).text.endsWith(u"Inserire il valore e ripetere il calcolo."_s),
                 qPrintable(dialogs->messages.at(0).text));
        QCOMPARE(grid->ActiveCol(), 1);
        QCOMPARE(grid->ActiveRow(), 1);
        QCOMPARE(w->cConcl->toPlainText(), QString());

        // A new window with the same number format, its empty data calculated in vain.
        const std::unique_ptr<FinestraTest> nuova = finestra(nome);
        QVERIFY(nuova);
        scegliFormato(*nuova, grid->integerDigits(), grid->decimals());
        nuova->StrumentiCalcola_Click();
        const TestiRisultati &vuoti = nuova->testiRisultati();
        QVERIFY(!vuoti.isEmpty());
        for (auto it = vuoti.cbegin(); it != vuoti.cend(); ++it) {
            if (w->testiRisultati().contains(it.key()))
                QCOMPARE(w->testiRisultati().value(it.key()), it.value());
        }
        w->azzeraModifiche();
    }

    // After a save that wrote "?" for what the document cannot hold, the fields show what the
    // file holds, and the window is not modified by it.
    void salvataggioConPerdita()
    {
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = finestra(u"Prec"_s);
        QVERIFY(w);
        QLineEdit *field = w->aInputData.at(1);
        field->setFocus();
        digitaTesto(field, u"α ≥ 5 \u03BCg"_s);
        dialogs->fileNames.enqueue(m_dir.filePath(u"perdita.PRE"_s));
        dialogs->answers.enqueue(Dialogs::Answer::Yes);
        w->FileSalvaNome_Click();
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(field->text(), u"? ? 5 µg"_s);
        QVERIFY(!w->modificato());
        QVERIFY(readAll(m_dir.filePath(u"perdita.PRE"_s)).contains("\r\n? ? 5 \xB5g\r\n"));
    }

    void formatoProbabilita_data()
    {
        QTest::addColumn<int>("decimali");
        QTest::addColumn<QString>("p");
        QTest::newRow("no decimals") << 0 << u"0.050"_s;
        QTest::newRow("one decimal") << 1 << u"0.050"_s;
        QTest::newRow("three decimals") << 3 << u"0.050"_s;
        QTest::newRow("five decimals") << 5 << u"0.05000"_s;
    }

    // The repeatability probability reads with at least three decimals whatever the format.
    void formatoProbabilita()
    {
        QFETCH(int, decimali);
        QFETCH(QString, p);
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = aperta(u"Prec"_s, u"precision/caso1.PRE"_s, *dialogs);
        QVERIFY(w);
        scegliFormato(*w, 3, decimali);
        QCOMPARE(w->findChild<QLabel *>(u"P"_s)->text(), p);
        QCOMPARE(w->testiRisultati().value(u"P"_s), p);
        w->azzeraModifiche();
    }

    // A change saved is the new unmodified document: closing asks nothing, a further change asks.
    void salvatoNonModificato()
    {
        ScriptedDialogsGuard dialogs;
        const std::unique_ptr<FinestraTest> w = aperta(u"Limi"_s, u"limits/original.LIM"_s, *dialogs);
        QVERIFY(w);
        auto *determinazione = w->findChild<QRadioButton *>(u"OptionRilDet_1"_s);
        auto *rilevazione = w->findChild<QRadioButton *>(u"OptionRilDet_0"_s);
        QRadioButton *altra = determinazione->isChecked() ? rilevazione : determinazione;
        QTest::mouseClick(altra, Qt::LeftButton);
        QVERIFY(w->modificato());
        dialogs->fileNames.enqueue(m_dir.filePath(u"limiti.LIM"_s));
        w->FileSalvaNome_Click();
        QVERIFY(!w->modificato());
        QVERIFY(chiudeConDomanda(*w, *dialogs) == false);
        w->show();
        w->FileNuovo_Click();
        QVERIFY(!w->modificato());
    }
};

QTEST_MAIN(TestModifiche)
#include "tst_modifiche.moc"
