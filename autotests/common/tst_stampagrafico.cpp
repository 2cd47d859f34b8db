#include "autotests/ReportTestSupport.h"
#include "autotests/TestSupport.h"
#include "frame/Quorin.h"
#include "frame/TestWindowRegistry.h"
#include "platform/chart/ChartView.h"
#include "platform/dialogs/ScriptedDialogs.h"
#include "reports/MyPrintGrafDlg.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/SchedaScorrevole.h"

#include <QAction>
#include <QAbstractSeries>
#include <QApplication>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <limits>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar Ellipsis(0x2026);

// How the window stands when its chart is printed the first time.
enum class Modo {
    Principale,   // maximised in the main window, as the program opens it
    Ridotta,      // minimised in the main window
    Finestra,     // a window of its own
    Nascosta,     // a window of its own, shown and then hidden
    Ridimensionata, // a window of its own, made smaller after its chart's tab was looked at
};

// The print layouts of "Layout di stampa": size ("Attuale" 0, "Pagina intera" 1), layout
// ("Schermo" false, "Stampante" true) and orientation (portrait 0, landscape 1).
struct Layout {
    int size;
    bool perStampante;
    int orientamento = 1;
};
const QList<Layout> Layouts = {{0, false}, {0, true}, {1, false}};

// Every layout the dialog offers.
QList<Layout> ogniLayout()
{
    QList<Layout> layouts;
    for (int orientamento : {0, 1}) {
        for (int size : {0, 1}) {
            for (bool perStampante : {false, true})
                layouts.append({size, perStampante, orientamento});
        }
    }
    return layouts;
}

// A method long enough to wrap on the page, of numbered words each found once.
QString metodoLungo()
{
    QString text;
    for (int i = 1; text.size() < 240; ++i)
        text += u"fase%1 "_s.arg(i, 3, 10, QChar(u'0'));
    return text.trimmed();
}

// While it lives, answers "Stampa grafico" with OK, as the user does.
class OkStampaGrafico
{
public:
    OkStampaGrafico()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<MyPrintGrafDlg *>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->findChild<QPushButton *>(u"Command1"_s)->click();
            }
        });
        m_timer.start();
    }
    int shown = 0;

private:
    QTimer m_timer;
};

// The words of the PDF with their places ("pdftotext -bbox"), without the document's dates;
// empty when pdftotext is not there.
QString paroleConPosto(const QString &pdf)
{
    QProcess text;
    text.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!text.waitForFinished(10000) || text.exitCode() != 0)
        return {};
    QStringList righe = QString::fromUtf8(text.readAllStandardOutput()).split(u'\n');
    righe.removeIf([](const QString &riga) { return riga.trimmed().startsWith(u"<meta"_s); });
    return righe.join(u'\n');
}

// The first line where two prints differ, with the line of each; empty when they are the same.
QString primaDifferenza(const QString &prima, const QString &dopo)
{
    const QStringList a = prima.split(u'\n');
    const QStringList b = dopo.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        if (x != y)
            return u"line %1:\n  before: %2\n  after:  %3"_s.arg(i + 1).arg(x.trimmed(), y.trimmed());
    }
    return {};
}

// The narrowest share of its page's width that the words of a page span.
double estensioneMinima(const QString &bbox)
{
    static const QRegularExpression pagina(u"<page width=\"([0-9.]+)\""_s);
    static const QRegularExpression parola(u"<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" "
                                           u"xMax=\"([0-9.]+)\""_s);
    double minima = 1;
    const QStringList pagine = bbox.split(u"<page "_s).mid(1);
    for (const QString &p : pagine) {
        const double larghezza = pagina.match(u"<page "_s + p).captured(1).toDouble();
        double sinistra = larghezza, destra = 0;
        for (auto it = parola.globalMatch(p); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            sinistra = std::min(sinistra, m.captured(1).toDouble());
            destra = std::max(destra, m.captured(2).toDouble());
        }
        minima = std::min(minima, larghezza > 0 ? (destra - sinistra) / larghezza : 0.0);
    }
    return pagine.isEmpty() ? 0 : minima;
}

// The least height of a word box of a printed chart, in points: 6 pt type of the program's
// font (DejaVu Sans, 1.164 em from top to bottom) and a little more.
constexpr double ParolaMinima = 7.0;

// The lowest word box of the words of a PDF ("pdftotext -bbox"), in points, and its word.
std::pair<double, QString> parolaPiuBassa(const QString &bbox)
{
    static const QRegularExpression parola(u"<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" "
                                           u"xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)<"_s);
    std::pair<double, QString> bassa{std::numeric_limits<double>::max(), QString()};
    for (auto it = parola.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double altezza = m.captured(2).toDouble() - m.captured(1).toDouble();
        if (altezza < bassa.first)
            bassa = {altezza, m.captured(3)};
    }
    return bassa;
}

// True when the text was cut short: Qt Charts ends a cut text with "...", the footnote with "…".
bool tagliato(const QString &testo)
{
    return testo.contains(Ellipsis) || testo.contains(u"..."_s);
}

// The texts of the chart cut short on the screen, as shown now.
QStringList testiTagliati(const ChartView *chart)
{
    QStringList tagliati;
    for (const QGraphicsItem *item : chart->scene()->items()) {
        if (!item->isVisible())
            continue;
        QString testo;
        if (const auto *ricco = dynamic_cast<const QGraphicsTextItem *>(item))
            testo = ricco->toPlainText();
        else if (const auto *semplice = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
            testo = semplice->text();
        if (tagliato(testo))
            tagliati << testo;
    }
    return tagliati;
}

// The index of the tab that holds chart.
int schedaDel(const FinestraTest &w, const ChartView *chart)
{
    for (int i = 0; i < w.SSTab1->count(); ++i) {
        if (w.SSTab1->widget(i)->isAncestorOf(chart))
            return i;
    }
    return -1;
}

// The window named finestra, maximised in principale, which takes size and is shown; null
// when either does not come up.
FinestraTest *mostraMassimizzata(Quorin &principale, const QSize &size, const QString &finestra)
{
    principale.resize(size);
    principale.show();
    if (!QTest::qWaitForWindowExposed(&principale))
        return nullptr;
    auto *w = qobject_cast<FinestraTest *>(TestWindowRegistry::show(finestra));
    const auto massimizzata = [w] {
        return qobject_cast<QMdiSubWindow *>(w->parentWidget())->isMaximized();
    };
    return w && QTest::qWaitFor(massimizzata) ? w : nullptr;
}

// Opens documento in w through its Open command and brings its chart's tab to the front with
// the mouse; the chart, null where a step fails.
ChartView *apriConGrafico(FinestraTest &w, ScriptedDialogs &dialogs, const QString &documento)
{
    dialogs.fileNames.enqueue(dataPath(documento));
    if (!w.FileApri_Click())
        return nullptr;
    auto *chart = w.findChild<ChartView *>();
    if (!chart)
        return nullptr;
    QTabBar *tabs = w.SSTab1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(schedaDel(w, chart)).center());
    return QTest::qWaitFor([chart] { return chart->isVisible(); }) ? chart : nullptr;
}

} // namespace

// A chart prints the same whether or not its tab was ever shown: laid out at the size of its
// tab page, in every print layout, whether the window is minimised or not on the screen.
class TestStampaGrafico : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_stampe = 0;

    // Prints the window's chart (both charts of the calibration window) through its command
    // in every layout; the words of each PDF with their places.
    QStringList stampa(FinestraTest *w, ScriptedDialogs &dialogs,
                       const QList<Layout> &layouts = Layouts)
    {
        QStringList stampe;
        for (const Layout &layout : layouts) {
            for (ChartView *chart : w->findChildren<ChartView *>()) {
                chart->printSettings.orientation = layout.orientamento;
                chart->printSettings.size = layout.size;
                chart->printSettings.layoutForPrinter = layout.perStampante;
            }
            const QString pdf = m_dir.filePath(u"grafico%1.pdf"_s.arg(++m_stampe));
            dialogs.fileNames.enqueue(pdf);
            OkStampaGrafico ok;
            w->FileStampaGrafico->trigger();
            if (ok.shown != 1 || !QFileInfo::exists(pdf))
                return {};
            if (qEnvironmentVariableIsSet("QUORIN_SCREENSHOTS")) {
                QFile::copy(pdf, u"/tmp/grafico-%1-%2.pdf"_s.arg(
                                     QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'))
                                     .arg(m_stampe));
            }
            stampe << paroleConPosto(pdf);
        }
        return stampe;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        avviaFinestreProva(m_dir);
        copiaDatabaseProva(m_dir.filePath(u"db.mdb"_s));
        // The prints are read back with pdftotext (poppler-utils, which ./test.sh installs).
        QProcess probe;
        probe.start(u"pdftotext"_s, {u"-v"_s});
        QVERIFY2(probe.waitForFinished(10000), "pdftotext is not available");
    }

    void primaStampa_data();
    void primaStampa();
    void interoDaFinestraPiccola_data();
    void interoDaFinestraPiccola();
    void leggibileDaFinestraGrande_data();
    void leggibileDaFinestraGrande();
};

void TestStampaGrafico::primaStampa_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<Modo>("modo");
    const QList<std::pair<QString, QString>> finestre = {
        {u"Prec"_s, u"precision/caso1.PRE"_s},         {u"Prin"_s, u"intermediate/prin_caso2.PRI"_s},
        {u"Ripr"_s, u"intermediate/ripr_caso1.RIP"_s}, {u"Spec"_s, u"specificity/esempio.SPC"_s},
        {u"Accu"_s, u"accuracy/tre_livelli.ACC"_s},    {u"Tara"_s, u"tara_esatta.TAR"_s},
    };
    for (const auto &[nome, documento] : finestre)
        QTest::newRow(qPrintable(nome)) << nome << documento << Modo::Principale;
    QTest::newRow("Spec minimised") << u"Spec"_s << u"specificity/esempio.SPC"_s << Modo::Ridotta;
    QTest::newRow("Tara minimised") << u"Tara"_s << u"tara_esatta.TAR"_s << Modo::Ridotta;
    QTest::newRow("Prec own window") << u"Prec"_s << u"precision/caso1.PRE"_s << Modo::Finestra;
    QTest::newRow("Spec resized") << u"Spec"_s << u"specificity/esempio.SPC"_s << Modo::Ridimensionata;
    QTest::newRow("Accu hidden") << u"Accu"_s << u"accuracy/tre_livelli.ACC"_s << Modo::Nascosta;
}

// A document opened, its chart printed at once; the chart's tab looked at, the same print
// again: the same words in the same places, the whole title, axis titles and note. The same
// when the window is minimised or hidden at the first print, or was made smaller while the
// chart's tab was not in front.
void TestStampaGrafico::primaStampa()
{
    QFETCH(QString, finestra);
    QFETCH(QString, documento);
    QFETCH(Modo, modo);
    ScriptedDialogsGuard dialogs;
    std::unique_ptr<Quorin> principale;
    std::unique_ptr<FinestraTest> propria;
    FinestraTest *w = nullptr;
    if (modo == Modo::Principale || modo == Modo::Ridotta) {
        principale = std::make_unique<Quorin>();
        w = mostraMassimizzata(*principale, {1280, 900}, finestra);
        QVERIFY(w);
    } else {
        propria.reset(qobject_cast<FinestraTest *>(TestWindowRegistry::create(finestra)));
        w = propria.get();
        QVERIFY(w);
        w->resize(1200, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    dialogs->fileNames.enqueue(dataPath(documento));
    QVERIFY(w->FileApri_Click());
    const QString metodo = metodoLungo();
    w->aInputData.at(0)->selectAll();
    QTest::keyClicks(w->aInputData.at(0), metodo);
    QCOMPARE(w->aInputData.at(0)->text(), metodo);
    const auto *chart = w->findChild<ChartView *>();
    QVERIFY(chart);
    const int scheda = schedaDel(*w, chart);
    QVERIFY(scheda > 0);
    QVERIFY(w->SSTab1->currentIndex() != scheda);
    // A look at the chart's tab, then back to the data, with the mouse.
    QTabBar *tabs = w->SSTab1->tabBar();
    const auto guarda = [&] {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(scheda).center());
        QTRY_VERIFY(chart->isVisible());
        QTest::qWait(20);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTRY_VERIFY(!chart->isVisible());
    };

    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    if (modo == Modo::Ridimensionata) {
        guarda();
        const int larghezza = w->SSTab1->width();
        w->resize(1000, 680);
        QTRY_VERIFY(w->SSTab1->width() < larghezza);
    } else if (modo == Modo::Ridotta) {
        sub->showMinimized();
        QTRY_VERIFY(sub->isMinimized());
    } else if (modo == Modo::Nascosta) {
        w->hide();
    }

    const QStringList prima = stampa(w, *dialogs);
    QCOMPARE(prima.size(), Layouts.size());
    QVERIFY(dialogs->messages.isEmpty());

    // The chart's tab looked at, then the data again.
    if (modo == Modo::Ridotta) {
        sub->showMaximized();
        QTRY_VERIFY(sub->isMaximized());
    } else if (modo == Modo::Nascosta) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    guarda();
    if (QTest::currentTestFailed())
        return;

    const QStringList dopo = stampa(w, *dialogs);
    QCOMPARE(dopo.size(), Layouts.size());
    for (qsizetype i = 0; i < prima.size(); ++i) {
        QCOMPARE(primaDifferenza(prima.at(i), dopo.at(i)), QString());
        QVERIFY2(!tagliato(prima.at(i)), qPrintable(prima.at(i)));
        // Every word of the method is in the note, on every page.
        for (const QString &word : metodo.split(u' '))
            QVERIFY2(prima.at(i).contains(u'>' + word + u'<'), qPrintable(word));
        // The chart is not a strip: it spans a good part of the page's width in every layout
        // (half the page for each chart of the calibration window, side by side on its tab).
        QVERIFY2(estensioneMinima(prima.at(i)) > 0.35, qPrintable(QString::number(estensioneMinima(prima.at(i)))));
    }
    QVERIFY(dialogs->messages.isEmpty());
}

void TestStampaGrafico::interoDaFinestraPiccola_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QStringList>("estremiX");
    // 10000000.2, then 10000000.1 and 10000000.3 by turns, 21 values in the format 8/3: an
    // axis of numbers of 7 and 8 digits before the point.
    QTest::newRow("Prec 8 digits") << u"Prec"_s << u"precision/otto_cifre.PRE"_s
                                   << QStringList{u"9999999.80"_s, u"10000000.60"_s};
    // Twenty series of means with 8 digits before the point: a label under every bar.
    QTest::newRow("Ripr 20 series") << u"Ripr"_s << u"intermediate/venti_serie.RIP"_s
                                    << QStringList{u"1"_s, u"20"_s};
    QTest::newRow("Accu total curve") << u"Accu"_s << u"accuracy/tre_livelli.ACC"_s
                                      << QStringList{u"0"_s, u"200"_s};
    QTest::newRow("Accu three curves") << u"Accu"_s << u"accuracy/livelli_diversi.ACC"_s
                                       << QStringList{u"0"_s, u"200"_s};
}

// A window of 360 × 260 in the main window: its chart shows every axis number and legend text
// whole, and prints them whole in every layout, the axis's end numbers among them.
void TestStampaGrafico::interoDaFinestraPiccola()
{
    QFETCH(QString, finestra);
    QFETCH(QString, documento);
    QFETCH(QStringList, estremiX);
    ScriptedDialogsGuard dialogs;
    Quorin principale;
    auto *w = mostraMassimizzata(principale, {1024, 768}, finestra);
    QVERIFY(w);
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    sub->showNormal();
    sub->resize(360, 260);
    QTRY_COMPARE(sub->size(), QSize(360, 260));
    auto *chart = apriConGrafico(*w, *dialogs, documento);
    QVERIFY(chart);
    QTRY_COMPARE(testiTagliati(chart), QStringList());

    const QList<Layout> layouts = ogniLayout();
    const QStringList stampe = stampa(w, *dialogs, layouts);
    QCOMPARE(stampe.size(), layouts.size());
    // The names of the curves, in the language of the print.
    QStringList legenda;
    for (const QAbstractSeries *s : chart->chart()->series())
        legenda << s->name().split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < stampe.size(); ++i) {
        const QString &stampa = stampe.at(i);
        const QString dove = u"orientation %1, size %2, layout %3"_s.arg(layouts.at(i).orientamento)
                                 .arg(layouts.at(i).size).arg(layouts.at(i).perStampante);
        QVERIFY2(!tagliato(stampa), qPrintable(dove + u'\n' + stampa));
        for (const QString &numero : estremiX)
            QVERIFY2(stampa.contains(u'>' + numero + u'<'), qPrintable(dove + u": "_s + numero));
        for (const QString &parola : legenda)
            QVERIFY2(stampa.count(u'>' + parola + u'<') >= legenda.count(parola),
                     qPrintable(dove + u": "_s + parola));
    }
}

void TestStampaGrafico::leggibileDaFinestraGrande_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("documento");
    // A legend under the plot; an axis title.
    QTest::newRow("Accu") << u"Accu"_s << u"accuracy/tre_livelli.ACC"_s;
    QTest::newRow("Prec") << u"Prec"_s << u"precision/caso1.PRE"_s;
}

// A window maximised in a main window of 1600 × 1000: its chart, some 1570 × 860 pixels,
// laid out as on the screen, prints no text smaller than 6 pt (word boxes of 7.0 pt) on a
// portrait page, at its actual size or on the whole page, nor on a landscape page; every
// text whole and in the print.
void TestStampaGrafico::leggibileDaFinestraGrande()
{
    QFETCH(QString, finestra);
    QFETCH(QString, documento);
    ScriptedDialogsGuard dialogs;
    Quorin principale;
    auto *w = mostraMassimizzata(principale, {1600, 1000}, finestra);
    QVERIFY(w);
    auto *chart = apriConGrafico(*w, *dialogs, documento);
    QVERIFY(chart);
    QVERIFY2(chart->width() > 1400 && chart->height() > 700,
             qPrintable(u"%1 × %2"_s.arg(chart->width()).arg(chart->height())));

    const QList<Layout> layouts = {{0, false, 0}, {1, false, 0}, {0, false, 1}};
    const QStringList stampe = stampa(w, *dialogs, layouts);
    QCOMPARE(stampe.size(), layouts.size());
    // The title, the axis title and the names of the curves, each word of them.
    QStringList parole = chart->title().split(u' ', Qt::SkipEmptyParts);
    parole << chart->axisTitle(Qt::Horizontal).split(u' ', Qt::SkipEmptyParts);
    for (const QAbstractSeries *s : chart->chart()->series())
        parole << s->name().split(u' ', Qt::SkipEmptyParts);
    QVERIFY(parole.size() > 1);
    for (qsizetype i = 0; i < stampe.size(); ++i) {
        const QString &stampa = stampe.at(i);
        const QString dove = u"orientation %1, size %2"_s.arg(layouts.at(i).orientamento)
                                 .arg(layouts.at(i).size);
        QVERIFY2(!tagliato(stampa), qPrintable(dove + u'\n' + stampa));
        for (const QString &parola : std::as_const(parole))
            QVERIFY2(stampa.contains(u'>' + parola + u'<'), qPrintable(dove + u": "_s + parola));
        const auto [altezza, parola] = parolaPiuBassa(stampa);
        QVERIFY2(altezza >= ParolaMinima, qPrintable(u"%1: \"%2\" %3 pt high"_s.arg(dove, parola)
                                                .arg(altezza, 0, 'f', 2)));
    }
}

QTEST_MAIN(TestStampaGrafico)
#include "tst_stampagrafico.moc"
