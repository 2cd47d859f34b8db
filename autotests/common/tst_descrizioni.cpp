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

#include <QTabBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Gesto {
    SopraLinguette,     // the pointer moves over a tab of the strip
    SopraPagina,        // over the background of the page that holds the data grid
    AccantoLinguette,   // over the tab control beside its tabs
    DoppioClicLinguette // a double click on a tab
};

using Fabbrica = std::function<FinestraTest *()>;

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
    return widget->window()->windowHandle()->mapFromGlobal(widget->mapToGlobal(pos));
}

void muovi(QWidget *widget, QPoint pos)
{
    QTest::mouseMove(widget->window()->windowHandle(), nellaFinestra(widget, pos));
}

// A point of page not covered by any of its controls.
std::optional<QPoint> sfondo(QWidget *page)
{
    for (int y = 2; y < page->height(); y += 3) {
        for (int x = 2; x < page->width(); x += 3) {
            if (!page->childAt(QPoint(x, y)))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace

Q_DECLARE_METATYPE(Gesto)

// Panel "DescrBar" over the tab control, window by window: where the pointer moving over it
// empties the description, only a double click of the strip does, or nothing does.
class TestDescrizioni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schede_data();
    void schede();
};

void TestDescrizioni::initTestCase()
{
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
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTabWidget *schede = w->SSTab1;
    QTabBar *linguette = schede->tabBar();

    // The user opens the data tab and moves over a grid (one level of three shows in a new
    // accuracy document).
    const QList<SpreadGrid *> griglie = w->griglieDati();
    SpreadGrid *griglia = griglie.first();
    for (SpreadGrid *g : griglie) {
        if (!g->isHidden()) {
            griglia = g;
            break;
        }
    }
    int indice = 0;
    while (indice < schede->count() && !schede->widget(indice)->isAncestorOf(griglia))
        ++indice;
    QVERIFY(indice < schede->count());
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                      nellaFinestra(linguette, linguette->tabRect(indice).center()));
    QCOMPARE(schede->currentIndex(), indice);
    muovi(griglia->viewport(), QPoint(5, 5));
    QCOMPARE(w->StatusBar1->text(u"DescrBar"_s), define().DescrGriglia);

    const QPoint linguetta = linguette->tabRect(indice).center();
    switch (gesto) {
    case Gesto::SopraLinguette:
        muovi(linguette, linguetta);
        break;
    case Gesto::SopraPagina: {
        // The page the window filled, inside the tab's scroll area.
        QWidget *pagina = schede->widget(indice);
        if (auto *scorrimento = qobject_cast<QScrollArea *>(pagina))
            pagina = scorrimento->widget();
        const std::optional<QPoint> punto = sfondo(pagina);
        QVERIFY(punto);
        muovi(pagina, *punto);
        break;
    }
    case Gesto::AccantoLinguette: {
        const QRect striscia = linguette->geometry();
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
    QCOMPARE(w->StatusBar1->text(u"DescrBar"_s), svuota ? QString() : define().DescrGriglia);
    QCOMPARE(schede->currentIndex(), indice);
}

QTEST_MAIN(TestDescrizioni)
#include "tst_descrizioni.moc"
