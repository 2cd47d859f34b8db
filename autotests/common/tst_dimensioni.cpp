#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "app/Startup.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"
#include "frame/TestWindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// What a size field sets: the grid's rows, its columns, or the rows of one column (a group).
enum class Lungo { Righe, Colonne, Colonna1, Colonna2 };

struct Cella {
    int griglia;
    int col;
    int row;
    auto operator<=>(const Cella &) const = default;
};
using Contenuto = std::map<Cella, QString>;

std::unique_ptr<FinestraTest> apri(const QString &nome)
{
    std::unique_ptr<FinestraTest> w(qobject_cast<FinestraTest *>(TestWindowRegistry::create(nome)));
    if (!w)
        return w;
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return {};
    // The accuracy window shows its three level grids.
    if (auto *tre = w->findChild<QRadioButton *>(u"Option3"_s)) {
        QTest::mouseClick(tre, Qt::LeftButton);
        w->azzeraModifiche();
    }
    return w;
}

QLineEdit *campo(const FinestraTest &w, const QString &nome)
{
    return w.findChild<QLineEdit *>(nome);
}

// The size the grids have along what the field sets.
int dimensione(const FinestraTest &w, Lungo lungo)
{
    const SpreadGrid *grid = w.griglieDati().constFirst();
    switch (lungo) {
    case Lungo::Righe: return grid->MaxRows();
    case Lungo::Colonne: return grid->MaxCols();
    case Lungo::Colonna1:
    case Lungo::Colonna2: {
        const int col = lungo == Lungo::Colonna1 ? 1 : 2;
        int n = 0;
        while (n < grid->MaxRows() && !grid->isCellLocked(col, n + 1))
            ++n;
        return n;
    }
    }
    return 0;
}

// Every cell of every data grid, as shown.
Contenuto contenuto(const FinestraTest &w)
{
    Contenuto celle;
    const QList<SpreadGrid *> grids = w.griglieDati();
    for (int g = 0; g < grids.size(); ++g) {
        for (int c = 1; c <= grids.at(g)->MaxCols(); ++c)
            for (int r = 1; r <= grids.at(g)->MaxRows(); ++r)
                celle[{g, c, r}] = grids.at(g)->cellText(c, r);
    }
    return celle;
}

// Types a different value into every cell the user may write, as a user does.
void riempi(FinestraTest &w)
{
    const QList<SpreadGrid *> grids = w.griglieDati();
    for (int g = 0; g < grids.size(); ++g) {
        SpreadGrid *grid = grids.at(g);
        for (int c = 1; c <= grid->MaxCols(); ++c) {
            for (int r = 1; r <= grid->MaxRows(); ++r) {
                if (grid->isCellLocked(c, r))
                    continue;
                digitaCella(grid, c, r, QString::number(10 + 3 * c + r * r + 5 * g));
            }
        }
    }
}

// Types one value into the first cell, which switches the document commands on.
void digitaValore(FinestraTest &w)
{
    digitaCella(w.griglieDati().constFirst(), 1, 1, u"12"_s);
}

// What the window shows beside its data: labels, conclusions, sheets and means.
QStringList risultati(const FinestraTest &w)
{
    QStringList testi;
    for (const QLabel *l : w.findChildren<QLabel *>())
        testi << l->objectName() + u'=' + l->text();
    for (const QPlainTextEdit *e : w.findChildren<QPlainTextEdit *>())
        testi << e->objectName() + u'=' + e->toPlainText();
    const QList<SpreadGrid *> dati = w.griglieDati();
    for (const QTableWidget *t : w.findChildren<QTableWidget *>()) {
        if (dati.contains(qobject_cast<const SpreadGrid *>(t)))
            continue;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                testi << t->objectName() + u' ' + (t->item(r, c) ? t->item(r, c)->text() : QString());
    }
    return testi;
}

} // namespace

// The size fields of every test window, as a user types into them.
class TestDimensioni : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
        copiaDatabaseProva(m_dir.filePath(u"db.mdb"_s));
    }

    void valoriTenuti_data();
    void valoriTenuti();
    void soloDentroDimensione_data() { valoriTenuti_data(); }
    void nuovoNonModificato_data() { invioDopoSalvaConNome_data(); }
    void nuovoNonModificato();
    void soloDentroDimensione();
    void invioDopoSalvaConNome_data();
    void invioDopoSalvaConNome();
    void opzioneModifica();
};

void TestDimensioni::valoriTenuti_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("nomeCampo");
    QTest::addColumn<Lungo>("lungo");
    QTest::addColumn<QString>("piena");     // the size the grid is filled at
    QTest::addColumn<QString>("minore");    // typed over it: a smaller size
    QTest::addColumn<QString>("maggiore");  // then a larger one than the filled size

    QTest::newRow("repeatability") << u"Prec"_s << u"nDet"_s << Lungo::Righe << u"10"_s << u"4"_s << u"35"_s;
    QTest::newRow("limits") << u"Limi"_s << u"nDet"_s << Lungo::Righe << u"10"_s << u"6"_s << u"12"_s;
    QTest::newRow("linearity levels") << u"Tara"_s << u"Dimensioni_0"_s << Lungo::Colonne << u"5"_s << u"3"_s << u"7"_s;
    QTest::newRow("linearity replicates") << u"Tara"_s << u"Dimensioni_1"_s << Lungo::Righe << u"5"_s << u"3"_s << u"30"_s;
    QTest::newRow("intermediate series") << u"Prin"_s << u"Dimensioni_0"_s << Lungo::Colonne << u"5"_s << u"3"_s << u"8"_s;
    QTest::newRow("intermediate values") << u"Prin"_s << u"Dimensioni_1"_s << Lungo::Righe << u"5"_s << u"2"_s << u"25"_s;
    QTest::newRow("reproducibility series") << u"Ripr"_s << u"Dimensioni_0"_s << Lungo::Colonne << u"5"_s << u"3"_s << u"8"_s;
    QTest::newRow("reproducibility values") << u"Ripr"_s << u"Dimensioni_1"_s << Lungo::Righe << u"5"_s << u"2"_s << u"25"_s;
    QTest::newRow("specificity A") << u"Spec"_s << u"GruppoA"_s << Lungo::Colonna1 << u"8"_s << u"5"_s << u"12"_s;
    QTest::newRow("specificity B") << u"Spec"_s << u"GruppoB"_s << Lungo::Colonna2 << u"8"_s << u"5"_s << u"12"_s;
    QTest::newRow("accuracy levels") << u"Accu"_s << u"nDet"_s << Lungo::Righe << u"6"_s << u"3"_s << u"35"_s;
}

// Values beyond a smaller size come back when the size grows again; rows never filled show 0.
void TestDimensioni::valoriTenuti()
{
    QFETCH(QString, finestra);
    QFETCH(QString, nomeCampo);
    QFETCH(Lungo, lungo);
    QFETCH(QString, piena);
    QFETCH(QString, minore);
    QFETCH(QString, maggiore);
    ScriptedDialogsGuard dialogs;
    const auto w = apri(finestra);
    QVERIFY(w);
    QLineEdit *field = campo(*w, nomeCampo);
    QVERIFY(field);

    digitaDimensione(field, piena);
    QCOMPARE(dimensione(*w, lungo), piena.toInt());
    riempi(*w);
    const Contenuto pieno = contenuto(*w);

    digitaDimensione(field, minore);
    QCOMPARE(dimensione(*w, lungo), minore.toInt());

    // A larger size: what was typed is back, what was never filled shows 0.
    digitaDimensione(field, maggiore);
    QCOMPARE(dimensione(*w, lungo), maggiore.toInt());
    const Contenuto grande = contenuto(*w);
    const QList<SpreadGrid *> grids = w->griglieDati();
    for (const auto &[cella, testo] : grande) {
        const auto prima = pieno.find(cella);
        if (prima != pieno.end()) {
            QVERIFY2(testo == prima->second,
                     qPrintable(u"cell %1,%2 of grid %3: %4 instead of %5"_s.arg(cella.col).arg(cella.row)
                                    .arg(cella.griglia).arg(testo, prima->second)));
        } else if (!grids.at(cella.griglia)->isCellLocked(cella.col, cella.row)) {
            QCOMPARE(grids.at(cella.griglia)->cellValue(cella.col, cella.row), 0.0);
        }
    }

    // Back to the filled size: exactly what was typed.
    digitaDimensione(field, piena);
    QCOMPARE(dimensione(*w, lungo), piena.toInt());
    QCOMPARE(contenuto(*w), pieno);
    QVERIFY(dialogs->messages.isEmpty());
}

// After a smaller size, "Calcola" and the document see only the values within it, exactly as in
// a window that never had the others; the window still holds them after Save As.
void TestDimensioni::soloDentroDimensione()
{
    QFETCH(QString, finestra);
    QFETCH(QString, nomeCampo);
    QFETCH(QString, piena);
    QFETCH(QString, minore);
    ScriptedDialogsGuard dialogs;
    const auto ridotta = apri(finestra);
    QVERIFY(ridotta);
    digitaDimensione(campo(*ridotta, nomeCampo), piena);
    riempi(*ridotta);
    const Contenuto pieno = contenuto(*ridotta);
    digitaDimensione(campo(*ridotta, nomeCampo), minore);

    const auto sola = apri(finestra);
    QVERIFY(sola);
    digitaDimensione(campo(*sola, nomeCampo), minore);
    riempi(*sola);
    QCOMPARE(contenuto(*ridotta), contenuto(*sola));

    const QStringList nuovi = risultati(*sola);
    ridotta->StrumentiCalcola->trigger();
    sola->StrumentiCalcola->trigger();
    QVERIFY(risultati(*sola) != nuovi);
    QVERIFY(dialogs->messages.isEmpty());
    QCOMPARE(risultati(*ridotta), risultati(*sola));

    const QString fileRidotta = m_dir.filePath(finestra + nomeCampo + u"_ridotta"_s);
    const QString fileSola = m_dir.filePath(finestra + nomeCampo + u"_sola"_s);
    dialogs->fileNames << fileRidotta << fileSola;
    ridotta->FileSalvaNome->trigger();
    sola->FileSalvaNome->trigger();
    QVERIFY(!readAll(fileRidotta).isEmpty());
    QCOMPARE(readAll(fileRidotta), readAll(fileSola));
    QVERIFY(!ridotta->modificato());

    // The window that saved still holds the values beyond the size.
    digitaDimensione(campo(*ridotta, nomeCampo), piena);
    QCOMPARE(contenuto(*ridotta), pieno);

    // The document read again has only the values within the size.
    const auto riletta = apri(finestra);
    QVERIFY(riletta);
    dialogs->fileNames << fileRidotta;
    riletta->FileApri->trigger();
    QCOMPARE(riletta->nomeDocumento(), fileRidotta);
    QCOMPARE(contenuto(*riletta), contenuto(*sola));
    QVERIFY(dialogs->messages.isEmpty());
}

void TestDimensioni::invioDopoSalvaConNome_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("nomeCampo");
    QTest::addColumn<QString>("dimensione");
    QTest::newRow("repeatability") << u"Prec"_s << u"nDet"_s << u"8"_s;
    QTest::newRow("limits") << u"Limi"_s << u"nDet"_s << u"8"_s;
    QTest::newRow("linearity") << u"Tara"_s << u"Dimensioni_1"_s << u"4"_s;
    QTest::newRow("intermediate precision") << u"Prin"_s << u"Dimensioni_1"_s << u"4"_s;
    QTest::newRow("reproducibility") << u"Ripr"_s << u"Dimensioni_0"_s << u"4"_s;
    QTest::newRow("specificity") << u"Spec"_s << u"GruppoB"_s << u"7"_s;
    QTest::newRow("accuracy") << u"Accu"_s << u"nDet"_s << u"4"_s;
}

// The Enter that closes the file dialog of "Salva con nome" is released in the size field the
// user typed into before: the saved document stays saved and closing asks nothing.
void TestDimensioni::invioDopoSalvaConNome()
{
    QFETCH(QString, finestra);
    QFETCH(QString, nomeCampo);
    QFETCH(QString, dimensione);
    ScriptedDialogsGuard dialogs;
    const auto w = apri(finestra);
    QVERIFY(w);
    digitaValore(*w);
    QLineEdit *field = campo(*w, nomeCampo);
    digitaDimensione(field, dimensione);
    QVERIFY(w->modificato());

    dialogs->fileNames << m_dir.filePath(finestra + u"_invio"_s);
    w->FileSalvaNome->trigger();
    QVERIFY(!w->modificato());
    QTest::keyRelease(field, Qt::Key_Return);
    QVERIFY(!w->modificato());

    QVERIFY(w->close());
    QVERIFY(dialogs->messages.isEmpty());
}

// New after typed data and a typed size, the save question answered No: the new document is
// untouched, so New again and Close ask nothing.
void TestDimensioni::nuovoNonModificato()
{
    QFETCH(QString, finestra);
    QFETCH(QString, nomeCampo);
    QFETCH(QString, dimensione);
    ScriptedDialogsGuard dialogs;
    const auto w = apri(finestra);
    QVERIFY(w);
    digitaValore(*w);
    digitaDimensione(campo(*w, nomeCampo), dimensione);
    dialogs->answers << Dialogs::Answer::No;
    w->FileNuovo->trigger();
    QCOMPARE(dialogs->messages.size(), 1);
    QVERIFY(!w->modificato());

    w->FileNuovo->trigger();
    QVERIFY(w->close());
    QCOMPARE(dialogs->messages.size(), 1);
}

// Choosing another source of the series is a change of the document: closing asks to save it,
// and the saved document keeps it. Clicking the option already chosen changes nothing.
void TestDimensioni::opzioneModifica()
{
    ScriptedDialogsGuard dialogs;
    const auto w = apri(u"Prin"_s);
    QVERIFY(w);
    auto *analisti = w->findChild<QRadioButton *>(u"OptionTrat_0"_s);
    auto *serie = w->findChild<QRadioButton *>(u"OptionTrat_2"_s);
    QVERIFY(analisti && serie && analisti->isChecked());
    // The user first opens the tab the options are on and scrolls them into sight.
    for (int i = 0; i < w->SSTab1->count(); ++i) {
        if (!w->SSTab1->widget(i)->isAncestorOf(serie))
            continue;
        w->SSTab1->setCurrentIndex(i);
        if (auto *scorrimento = qobject_cast<QScrollArea *>(w->SSTab1->widget(i)))
            scorrimento->ensureWidgetVisible(serie);
    }
    QVERIFY(serie->isVisible());
    // A click on the round button itself: the option's row is wider than its caption.
    const QPoint tondo(8, serie->height() / 2);
    QTest::mouseClick(analisti, Qt::LeftButton, {}, tondo);
    QVERIFY(!w->modificato());

    QTest::mouseClick(serie, Qt::LeftButton, {}, tondo);
    QVERIFY(serie->isChecked());
    QVERIFY(w->modificato());
    dialogs->answers << Dialogs::Answer::Cancel;
    QVERIFY(!w->close());
    QCOMPARE(dialogs->messages.size(), 1);

    digitaValore(*w);
    const QString file = m_dir.filePath(u"opzione.PIN"_s);
    dialogs->fileNames << file;
    w->FileSalvaNome->trigger();
    QVERIFY(!w->modificato());
    const auto riletta = apri(u"Prin"_s);
    QVERIFY(riletta);
    dialogs->fileNames << file;
    riletta->FileApri->trigger();
    QVERIFY(riletta->findChild<QRadioButton *>(u"OptionTrat_2"_s)->isChecked());
    QVERIFY(!riletta->modificato());
    QCOMPARE(dialogs->messages.size(), 1);
}

QTEST_MAIN(TestDimensioni)
#include "tst_dimensioni.moc"
