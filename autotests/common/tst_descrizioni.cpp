/*
 * Qt Test suite for the windows' descriptions and result texts, run as three data-driven tests.
 * schede builds each window from the factory table, puts the pointer over its visible data grid so
 * the "DescrBar" panel shows the grid description, then performs one gesture and checks whether
 * the panel was emptied. testiRisultati builds texts from fixture results and checks them against
 * each description's value names. membriLegati compares each window's result labels, by object
 * name and order, with the names its description binds. The tables are function-local statics,
 * built on first use.
 */
#include "frame/Define.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/accuracy/Accu.h"
#include "validation/calibration/Tara.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/intermediate/Prin.h"
#include "validation/limits/Limi.h"
#include "validation/precision/Prec.h"
#include "validation/reproducibility/Ripr.h"
#include "validation/specificity/Spec.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The gesture schede performs once the grid description is showing; Q_DECLARE_METATYPE below lets
// it be a data column.
enum class Gesto {
    SopraLinguette,     // the pointer moves over a tab of the strip
    SopraPagina,        // over the background of the page that holds the data grid
    AccantoLinguette,   // over the tab control beside its tabs
    DoppioClicLinguette // a double click on a tab
};

using Fabbrica = std::function<FinestraTest *()>;

// One factory per window key; the caller owns the window it returns. QMap iterates keys in sorted
// order, which fixes the order of the data rows.
const QMap<QString, Fabbrica> &fabbriche()
{
    static const QMap<QString, Fabbrica> map{
        {u"Limi"_s, [] { return new Limi; }}, {u"Tara"_s, [] { return new Tara; }},
        {u"Prec"_s, [] { return new Prec; }}, {u"Prin"_s, [] { return new Prin; }},
        {u"Ripr"_s, [] { return new Ripr; }}, {u"Spec"_s, [] { return new Spec; }},
        {u"Accu"_s, [] { return new Accu; }},
    };
    return map;
}

// A point of widget, in the coordinates of its top-level window.
QPoint nellaFinestra(QWidget *widget, QPoint pos)
{
    // QTest mouse functions on a QWindow take window coordinates, so the point goes to global
    // coordinates and back into the top-level window's.
    return widget->window()->windowHandle()->mapFromGlobal(widget->mapToGlobal(pos));
}

void muovi(QWidget *widget, QPoint pos)
{
    // The move is sent to the top-level QWindow, so Qt routes it to whatever widget lies under the
    // point, as a real pointer would.
    QTest::mouseMove(widget->window()->windowHandle(), nellaFinestra(widget, pos));
}

// A point of page not covered by any of its controls.
std::optional<QPoint> sfondo(QWidget *page)
{
    // Samples every third pixel from (2,2), row by row, and returns the first point where childAt
    // finds no child. It yields nullopt when every sampled point is covered or the page is under 3
    // pixels in either direction.
    for (int y = 2; y < page->height(); y += 3) {
        for (int x = 2; x < page->width(); x += 3) {
            if (!page->childAt(QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// The texts of a test's results: a new document's (a default result's) and those of the
// fixture results, by key.
struct TestiDescritti {
    // The description whose value names the texts are checked against.
    const DescrizioneRisultati *descrizione = nullptr;
    TestiRisultati nuovo;
    QList<TestiRisultati> calcolati;
};

template <class R>
TestiDescritti testiDescritti(const DescrizioneRisultati &d, const RigheDescritte<R> &righe,
                              const QList<R> &fixture)
{
    // With this fixed format a zero is written as a run of zeros such as "0.000", which the zero
    // pattern in testiRisultati accepts.
    const QString formato = u"##0.000"_s;
    // A default-constructed R stands for the result of a new document.
    TestiDescritti t{&d, righe.testi(R(), formato), {}};
    for (const R &r : fixture)
        t.calcolati.append(righe.testi(r, formato));
    return t;
}

const QMap<QString, std::function<TestiDescritti()>> &casiTesti()
{
    // Each case fills a fixture so that every described value gets a text. Accu needs three
    // fixtures (one level, three levels, and three levels with senzaMedia) because a value only
    // has to be non-empty in one of them.
    static const QMap<QString, std::function<TestiDescritti()>> map{
        {u"Prec"_s, [] {
             RisultatoPrec r;
             r.n = 6;
             r.gdl = 5;
             r.media = 10.35;
             r.devStandard = 0.187;
             r.cv = 1.8;
             r.t = 2.571;
             r.intervallo = {10.15, 10.55, 0.4, 1.9};
             return testiDescritti(DescrizionePrec(), RighePrec(), {r});
         }},
        {u"Limi"_s, [] {
             RisultatoLimi r;
             r.devStandard = 0.1;
             r.limiteRilevazione = 0.2;
             r.limiteDeterminazione = 1;
             return testiDescritti(DescrizioneLimi(), RigheLimi(), {r});
         }},
        {u"Accu"_s, [] {
             RisultatoAccu uno;
             uno.stato = RisultatoAccu::Stato::Calcolato;
             uno.n = 3;
             uno.livelli[LivelloCentrale] = {100, 1, 1, 2.484, true};
             RisultatoAccu tre = uno;
             tre.treLivelli = true;
             tre.livelli[LivelloSuperiore] = {99, 1, 1, 2.484, true};
             tre.livelli[LivelloInferiore] = {101, 1, 1, 2.484, true};
             tre.anova = {100, 6, 12, 18, 3, 2, 1.5, true};
             tre.Fcrit = 5.14;
             tre.nonSignificativo = true;
             RisultatoAccu diverse = tre;
             diverse.nonSignificativo = false;
             diverse.senzaMedia = true;
             return testiDescritti(DescrizioneAccu(), RigheAccu(), {uno, tre, diverse});
         }},
        {u"Tara"_s, [] {
             RisultatoTara r;
             r.stato = RisultatoTara::Stato::Calcolato;
             r.k = 3;
             r.n = 3;
             r.N = 9;
             r.retta.r = 0.999;
             r.retta.a = 0.1;
             r.retta.b = 2;
             r.retta.sa = 0.05;
             r.retta.sb = 0.01;
             r.U = 0.2;
             r.L = -0.1;
             return testiDescritti(DescrizioneTara(), RigheTara(), {r});
         }},
        {u"Serie"_s, [] {
             RisultatoSerie r;
             r.stato = RisultatoSerie::Stato::Calcolato;
             r.k = 3;
             r.n = 2;
             r.statistiche.resize(3);
             r.sTrat = 0.3;
             r.sErr = 0.2;
             r.sRipr = 0.36;
             r.P = 1.2;
             r.testoF = u"39.000"_s;
             return testiDescritti(DescrizioneSerie(TipoSerie::Ripr), RigheSerie(), {r});
         }},
        {u"Spec"_s, [] {
             RisultatoSpec r;
             r.a = {10, 0.04, 2};
             r.b = {10.2, 0.05, 2.2};
             r.limitiA = {9.8, 10.2, 0.4, 2};
             r.limitiB = {10, 10.4, 0.4, 2};
             r.F = 1.25;
             r.df = 8;
             r.t = 1.5;
             r.pT = 0.17;
             return testiDescritti(DescrizioneSpec(), RigheSpec(), {r});
         }},
    };
    return map;
}

// A designed member with its name as written: MEMBRO(w, Media).
#define MEMBRO(w, m) std::pair<QString, QLabel *>(QStringLiteral(#m), (w).m)

// The designed members of each window's results, in the order of their description.
QList<std::pair<QString, QLabel *>> membriRisultati(FinestraTest *finestra)
{
    // The order of each list must match nomiLegati exactly, since membriLegati compares the two
    // lists. A window matching no cast yields an empty list.
    if (auto *w = qobject_cast<Prec *>(finestra))
        return {MEMBRO(*w, Media), MEMBRO(*w, StDev), MEMBRO(*w, CV), MEMBRO(*w, GdL),
                MEMBRO(*w, T), MEMBRO(*w, P), MEMBRO(*w, InfConf), MEMBRO(*w, SupConf),
                MEMBRO(*w, IntConf)};
    if (auto *w = qobject_cast<Limi *>(finestra))
        return {MEMBRO(*w, StDev), MEMBRO(*w, LimRil), MEMBRO(*w, LimDet)};
    if (auto *w = qobject_cast<Accu *>(finestra))
        return {MEMBRO(*w, AccuOne), MEMBRO(*w, AccuSup), MEMBRO(*w, AccuCen),
                MEMBRO(*w, AccuInf), MEMBRO(*w, AccuMed)};
    if (auto *w = qobject_cast<Tara *>(finestra))
        return {MEMBRO(*w, Regr), MEMBRO(*w, CoeffA), MEMBRO(*w, CoeffB), MEMBRO(*w, Sa),
                MEMBRO(*w, Sb), MEMBRO(*w, ConfLim1), MEMBRO(*w, ConfLim2)};
    if (auto *w = qobject_cast<FinestraSerie *>(finestra))
        return {MEMBRO(*w, STrat), MEMBRO(*w, SErr), MEMBRO(*w, SRipr), MEMBRO(*w, PrecRipr)};
    if (auto *w = qobject_cast<Spec *>(finestra))
        return {MEMBRO(*w, MediaA), MEMBRO(*w, MediaB), MEMBRO(*w, InfConfA),
                MEMBRO(*w, InfConfB), MEMBRO(*w, SupConfA), MEMBRO(*w, SupConfB),
                MEMBRO(*w, Sa), MEMBRO(*w, Sb), MEMBRO(*w, F), MEMBRO(*w, GdL), MEMBRO(*w, T),
                MEMBRO(*w, P)};
    return {};
}

// The names of the results a window binds to labels: for the specificity window the two
// groups' cells too (its sheet is made of labels).
QStringList nomiLegati(const QString &finestra)
{
    // Spec's labels cover all of its description's value names, not only its rows.
    if (finestra == u"Spec")
        return DescrizioneSpec().nomiValori();
    const QMap<QString, const DescrizioneRisultati *> descrizioni{
        {u"Prec"_s, &DescrizionePrec()}, {u"Limi"_s, &DescrizioneLimi()},
        {u"Accu"_s, &DescrizioneAccu()}, {u"Tara"_s, &DescrizioneTara()},
        {u"Prin"_s, &DescrizioneSerie(TipoSerie::Prin)},
        {u"Ripr"_s, &DescrizioneSerie(TipoSerie::Ripr)}};
    // value() gives null for a key missing from the map. Every factory key is either here or
    // "Spec", so membriLegati only passes keys that resolve.
    return NomiRighe(descrizioni.value(finestra)->righe);
}

} // namespace

// Needed for addColumn and QFETCH to carry Gesto.
Q_DECLARE_METATYPE(Gesto)

// The descriptions of a window. Panel "DescrBar" over the tab control, window by window: where the pointer moving over it
// empties the description, only a double click of the strip does, or nothing does.
class TestDescrizioni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schede_data();
    void schede();
    void testiRisultati_data();
    void testiRisultati();
    void membriLegati_data();
    void membriLegati();
};

void TestDescrizioni::initTestCase()
{
    // Runs once before any row, so the constants that windows and define() read are set up first.
    InizializzaCostanti();
}

void TestDescrizioni::schede_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<Gesto>("gesto");
    QTest::addColumn<bool>("svuota");
    const QList<std::pair<Gesto, const char *>> gesti{
        {Gesto::SopraLinguette, "pointer over a tab"},
        {Gesto::SopraPagina, "pointer over the page"},
        {Gesto::AccantoLinguette, "pointer beside the tabs"},
        {Gesto::DoppioClicLinguette, "double click on a tab"},
    };
    // This gives 7 windows × 4 gestures = 28 rows. For example, "Prec, pointer over a tab" expects
    // false and "Prec, double click on a tab" expects true. Every Accu row expects false, and
    // every other window expects true.
    for (const QString &finestra : fabbriche().keys()) {
        for (const auto &[gesto, nome] : gesti) {
            bool svuota = true;
            if (finestra == u"Prec")
                svuota = gesto == Gesto::DoppioClicLinguette;
            else if (finestra == u"Accu")
                svuota = false;
            QTest::addRow("%s, %s", qPrintable(finestra), nome) << finestra << gesto << svuota;
        }
    }
}

void TestDescrizioni::schede()
{
    QFETCH(QString, finestra);
    QFETCH(Gesto, gesto);
    QFETCH(bool, svuota);
    std::unique_ptr<FinestraTest> w(fabbriche().value(finestra)());
    // The size gives the strip room to its right and the page some uncovered background; the
    // gesture cases verify both.
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTabWidget *schede = w->SSTab1;
    QTabBar *linguette = schede->tabBar();

    // The user opens the data tab and moves over a grid (one level of three shows in a new
    // accuracy document).
    const QList<SpreadGrid *> griglie = w->griglieDati();
    // This assumes griglieDati is not empty. If no grid is visible, the first one is used.
    SpreadGrid *griglia = griglie.first();
    for (SpreadGrid *g : griglie) {
        if (!g->isHidden()) {
            griglia = g;
            break;
        }
    }
    int indice = 0;
    // isAncestorOf walks up the parents, so it finds the tab whose page holds the grid even inside
    // a scroll area.
    while (indice < schede->count() && !schede->widget(indice)->isAncestorOf(griglia))
        ++indice;
    QVERIFY(indice < schede->count());
    // The click goes through the tab bar's own mouse handling, as a user's would.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      nellaFinestra(linguette, linguette->tabRect(indice).center()));
    QCOMPARE(schede->currentIndex(), indice);
    muovi(griglia->viewport(), QPoint(5, 5));
    // The panel must show the grid description first, or the checks that follow could not tell an
    // emptied panel from one never set.
    QCOMPARE(w->StatusBar1->text(u"DescrBar"_s), define().DescrGriglia);

    const QPoint linguetta = linguette->tabRect(indice).center();
    switch (gesto) {
    case Gesto::SopraLinguette:
        muovi(linguette, linguetta);
        break;
    case Gesto::SopraPagina: {
        // The page the window filled, inside the tab's scroll area.
        QWidget *pagina = schede->widget(indice);
        // A tab page may be a QScrollArea; the background is searched on the widget it scrolls.
        if (auto *scorrimento = qobject_cast<QScrollArea *>(pagina))
            pagina = scorrimento->widget();
        const std::optional<QPoint> punto = sfondo(pagina);
        QVERIFY(punto);
        muovi(pagina, *punto);
        break;
    }
    case Gesto::AccantoLinguette: {
        const QRect striscia = linguette->geometry();
        // 20 pixels right of the strip, at its mid-height. The two checks make sure this point is
        // inside the tab control and on none of its children.
        const QPoint accanto(striscia.right() + 20, striscia.center().y());
        QVERIFY(accanto.x() < schede->width());
        QVERIFY(!schede->childAt(accanto));
        muovi(schede, accanto);
        break;
    }
    case Gesto::DoppioClicLinguette:
        QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {},
                           nellaFinestra(linguette, linguetta));
        break;
    }
    // The expected value is either an empty text or the grid description still in place.
    QCOMPARE(w->StatusBar1->text(u"DescrBar"_s), svuota ? QString() : define().DescrGriglia);
    // No gesture, double click included, may switch the tab.
    QCOMPARE(schede->currentIndex(), indice);
}

// Creates the application object and runs each private slot, with initTestCase first and each
// _data slot feeding its test.
QTEST_MAIN(TestDescrizioni)
// Every value of every description has its text: a new document's, a zero, and a calculated
// result's; and no text for a key the description does not have.
void TestDescrizioni::testiRisultati_data()
{
    QTest::addColumn<QString>("test");
    for (const QString &test : casiTesti().keys())
        QTest::newRow(qPrintable(test)) << test;
}

void TestDescrizioni::testiRisultati()
{
    QFETCH(QString, test);
    // Calls the case's lambda to build its fixture and texts.
    const TestiDescritti t = casiTesti().value(test)();
    const QStringList nomi = t.descrizione->nomiValori();
    for (const QString &nome : nomi) {
        const QString nuovo = t.nuovo.value(nome);
        // Accepts "0" or a zero with either '.' or ',' as the decimal separator, e.g. "0.000" or
        // "0,00". The static regex is compiled only once.
        static const QRegularExpression zero(u"^0([.,]0+)?$"_s);
        QVERIFY2(zero.match(nuovo).hasMatch(), qPrintable(nome + u": \""_s + nuovo + u'"'));
        // Each value must be non-empty in at least one fixture.
        const bool calcolato = std::any_of(t.calcolati.begin(), t.calcolati.end(),
                                           [&nome](const TestiRisultati &c) {
                                               return !c.value(nome).isEmpty();
                                           });
        QVERIFY2(calcolato, qPrintable(nome));
    }
    // Every key of every text map, including the new document's, must be a name the description
    // has.
    for (const TestiRisultati &testi : t.calcolati + QList{t.nuovo}) {
        for (auto it = testi.begin(); it != testi.end(); ++it)
            QVERIFY2(nomi.contains(it.key()), qPrintable(it.key()));
    }
}

// Each designed member of the results is bound to the label of its own name, and every
// result has its member.
void TestDescrizioni::membriLegati_data()
{
    QTest::addColumn<QString>("finestra");
    for (const QString &finestra : fabbriche().keys())
        QTest::newRow(qPrintable(finestra)) << finestra;
}

void TestDescrizioni::membriLegati()
{
    QFETCH(QString, finestra);
    // The window is never shown; only its member pointers and object names are read.
    std::unique_ptr<FinestraTest> w(fabbriche().value(finestra)());
    QStringList nomi;
    for (const auto &[nome, label] : membriRisultati(w.get())) {
        // A null member fails the check and reports its name.
        QVERIFY2(label, qPrintable(nome));
        // The member's name as written in code must equal its label's object name.
        QCOMPARE(label->objectName(), nome);
        nomi.append(nome);
    }
    // The names must match both in content and in order.
    QCOMPARE(nomi, nomiLegati(finestra));
}

#include "tst_descrizioni.moc"
