#include "autotests/OnModal.h"
#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/FormNumero.h"
#include "app/Startup.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/FinestraTest.h"
#include "frame/TestWindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixture document whose data values get more decimals: each number field of a data line
// ("1,10.100,10.200") is moved by a different amount in its last decimal places, and with
// formatDecimals >= 0 the document's own format gets that many decimals.
QByteArray moreDecimals(const QByteArray &document, int formatDecimals)
{
    QStringList lines = QString::fromLatin1(document).split(u"\r\n"_s);
    static const QRegularExpression dataLine(u"^ ?\\d+,"_s);
    static const QRegularExpression number(u"^(\\d+)\\.(\\d+)$"_s);
    int k = 0;
    for (QString &line : lines) {
        if (!dataLine.match(line).hasMatch())
            continue;
        QStringList fields = line.split(u',');
        for (qsizetype f = 1; f < fields.size(); ++f) {
            const QRegularExpressionMatch m = number.match(fields[f].trimmed());
            if (!m.hasMatch())
                continue;
            const int places = int(m.captured(2).size());
            const qint64 units = (m.captured(1) + m.captured(2)).toLongLong() + (++k * 37) % 97 + 1;
            QString digits = QString::number(units).rightJustified(places + 1, u'0');
            fields[f] = digits.left(digits.size() - places) + u'.' + digits.right(places);
        }
        line = fields.join(u',');
    }
    if (formatDecimals >= 0)
        lines[2] = QString::number(formatDecimals);
    return lines.join(u"\r\n"_s).toLatin1();
}

// Everything the window shows of its data and results: labels, conclusions, grids.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (!label->objectName().isEmpty())
            texts << label->objectName() + u'=' + label->text();
    for (const QPlainTextEdit *edit : window.findChildren<QPlainTextEdit *>())
        texts << edit->objectName() + u'=' + edit->toPlainText();
    for (const QTextEdit *edit : window.findChildren<QTextEdit *>())
        texts << edit->objectName() + u'=' + edit->toPlainText();
    for (const SpreadGrid *grid : window.findChildren<SpreadGrid *>()) {
        for (int r = 1; r <= grid->MaxRows(); ++r)
            for (int c = 1; c <= grid->MaxCols(); ++c)
                texts << u"%1(%2,%3)=%4"_s.arg(grid->objectName()).arg(c).arg(r).arg(grid->cellText(c, r));
    }
    return texts;
}

std::unique_ptr<FinestraTest> openWindow(const QString &name)
{
    std::unique_ptr<FinestraTest> w(qobject_cast<FinestraTest *>(TestWindowRegistry::create(name)));
    if (w) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            w.reset();
    }
    return w;
}

} // namespace

// A cell holds what it shows: the calculation, the document and the window after a reopen
// all work on that one value.
class TestValoriMostrati : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void windows_data();
    void formatChangeSurvivesSaveAs_data() { windows_data(); }
    void formatChangeSurvivesSaveAs();
    void moreDecimalsThanTheFormat_data() { windows_data(); }
    void moreDecimalsThanTheFormat();

private:
    // The fixture with more decimals (formatDecimals as in moreDecimals), opened in a new
    // window of its type.
    std::unique_ptr<FinestraTest> openFixture(const QString &window, const QString &fixture,
                                              int formatDecimals);
    // Opens document in a new window, calculates, saves it as another file, opens that in a
    // second window and calculates again: both windows show the same.
    void compareAfterSaveAs(FinestraTest &w, const QString &extension);

    QTemporaryDir m_dir;
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestValoriMostrati::initTestCase()
{
    InizializzaCostanti();
    QVERIFY(m_dir.isValid());
    define().CartellaDoc = m_dir.path() + u"/"_s;
    InstallaServiziGriglia();
    registerTestWindows();
}

void TestValoriMostrati::init()
{
    define().SepDecimale = u"."_s;
}

void TestValoriMostrati::windows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("decimals");   // the fewer decimals the test turns to
    QTest::newRow("repeatability") << u"Prec"_s << u"precision/caso1.PRE"_s << 1;
    QTest::newRow("specificity") << u"Spec"_s << u"specificity/esempio.SPC"_s << 1;
    QTest::newRow("intermediate precision") << u"Prin"_s << u"intermediate/prin_caso2.PRI"_s << 1;
    QTest::newRow("reproducibility") << u"Ripr"_s << u"intermediate/ripr_caso1.RIP"_s << 1;
    QTest::newRow("limits") << u"Limi"_s << u"limits/original.LIM"_s << 3;
    QTest::newRow("accuracy") << u"Accu"_s << u"accuracy/tre_livelli.ACC"_s << 1;
    QTest::newRow("calibration") << u"Tara"_s << u"tara_esatta.TAR"_s << 1;
}

std::unique_ptr<FinestraTest> TestValoriMostrati::openFixture(const QString &window,
                                                              const QString &fixture,
                                                              int formatDecimals)
{
    const QString path = m_dir.filePath(u"aperto."_s + QFileInfo(fixture).suffix());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    f.write(moreDecimals(readAll(dataPath(fixture)), formatDecimals));
    f.close();
    std::unique_ptr<FinestraTest> w = openWindow(window);
    m_dialogs->fileNames.enqueue(path);
    if (w && !w->FileApri_Click())
        w.reset();
    return w;
}

void TestValoriMostrati::compareAfterSaveAs(FinestraTest &w, const QString &extension)
{
    w.StrumentiCalcola->trigger();
    const QStringList before = shownTexts(w);
    const QString saved = m_dir.filePath(u"salvato."_s + extension);
    QFile::remove(saved);
    m_dialogs->fileNames.enqueue(saved);
    w.FileSalvaNome_Click();
    QVERIFY(QFile::exists(saved));

    std::unique_ptr<FinestraTest> again = openWindow(w.objectName());
    QVERIFY(again);
    m_dialogs->fileNames.enqueue(saved);
    QVERIFY(again->FileApri_Click());
    again->StrumentiCalcola->trigger();
    const QStringList after = shownTexts(*again);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
}

// The document's values at its own decimals; the format dialog takes fewer, the window
// calculates; saved as and reopened, it shows the same results.
void TestValoriMostrati::formatChangeSurvivesSaveAs()
{
    QFETCH(QString, window);
    QFETCH(QString, fixture);
    QFETCH(int, decimals);
    ScriptedDialogsGuard dialogs;
    m_dialogs = &*dialogs;
    std::unique_ptr<FinestraTest> w = openFixture(window, fixture, -1);
    QVERIFY(w);

    onModal<FormNumero>([decimals](FormNumero *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(u"NumForm_1"_s);
        field->clear();
        QTest::keyClicks(field, QString::number(decimals));
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"Command1_0"_s), Qt::LeftButton);
    });
    w->StrumentiSetup->trigger();
    compareAfterSaveAs(*w, QFileInfo(fixture).suffix());
    QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->messages.value(0).text));
}

// A document written elsewhere, whose values carry more decimals than its own format: it opens
// showing them rounded and calculates the same before and after Save As.
void TestValoriMostrati::moreDecimalsThanTheFormat()
{
    QFETCH(QString, window);
    QFETCH(QString, fixture);
    QFETCH(int, decimals);
    ScriptedDialogsGuard dialogs;
    m_dialogs = &*dialogs;
    std::unique_ptr<FinestraTest> w = openFixture(window, fixture, decimals);
    QVERIFY(w);
    compareAfterSaveAs(*w, QFileInfo(fixture).suffix());
    QVERIFY2(dialogs->messages.isEmpty(), qPrintable(dialogs->messages.value(0).text));
}

QTEST_MAIN(TestValoriMostrati)
#include "tst_valorimostrati.moc"
