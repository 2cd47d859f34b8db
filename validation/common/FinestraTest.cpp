// The window itself: its frame put together (menu bar, toolbar, tab control, status bar) and its
// life (activation, first show, size, background, close). Its work is done in the parts:
// FinestraTestMenu.cpp, FinestraTestStato.cpp, FinestraTestDimensioni.cpp,
// FinestraTestTastiera.cpp, FinestraTestDocumento.cpp, FinestraTestRisultati.cpp and
// FinestraTestKit.cpp.
#include "validation/common/FinestraTest.h"

#include "frame/ServiziGriglia.h"
#include "frame/TestWindowRegistry.h"
#include "frame/WindowUtils.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/CellaCorrente.h"
#include "validation/common/DocumentTypes.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/SchedaScorrevole.h"
#include "validation/common/ToolbarMenus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

FinestraTest::FinestraTest(const ParametriFinestra &parametri, QWidget *parent)
    : QWidget(parent), m_parametri(parametri)
{
    InstallaServiziGriglia();
    if (const TipiDocumento::TipoDocumento *t = TipiDocumento::tipo(m_parametri.codice))
        setObjectName(t->finestra);
    setAttribute(Qt::WA_StyledBackground, false);

    m_menuBar = new QMenuBar;
    m_menuBar->setObjectName(u"MenuBar_"_s + objectName());
    creaMenu();

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);

    // The load step of every window: toolbar, document commands disabled, status bar.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    MakeFlat(Toolbar1);
    CreaToolbar(Toolbar1, m_parametri.conGrafici);
    AbilitaToolbar(Toolbar1, codice(), false);
    AbilitaMenu(*this, codice(), false);
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction *a) { Toolbar1_ButtonClick(a->data().toString()); });
    m_layout->addWidget(Toolbar1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(u"SSTab1"_s);
    SSTab1->setDocumentMode(false);
    // Each tab page scrolls on its own (aggiungiScheda), so the tabs stay in sight.
    auto *tabArea = new QHBoxLayout;
    tabArea->setContentsMargins(8, 4, 8, 4);
    tabArea->addWidget(SSTab1);
    m_layout->addLayout(tabArea, 1);
    SSTab1->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);
    collegaPagine();
    if (m_parametri.descrizioneSchede == ParametriFinestra::DescrizioneSchede::AlPassaggio) {
        impostaDescrizione(SSTab1, QString());
        impostaDescrizione(SSTab1->tabBar(), QString());
    }

    StatusBar1 = new PanelStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->addPanel(u"DescrBar"_s, QString(), true);
    StatusBar1->addPanel(u"StatusBar"_s, QString(), true);
    CreaStatusBar(StatusBar1, *this);
    connect(StatusBar1, &PanelStatusBar::PanelClick, this, &FinestraTest::StatusBar1_PanelClick);
    connect(StatusBar1, &PanelStatusBar::PanelDblClick, this,
            &FinestraTest::StatusBar1_PanelDblClick);
    m_layout->addWidget(StatusBar1);

    if (TestWindowRegistry::Host *host = TestWindowRegistry::host()) {
        host->setMenuBarFor(this, m_menuBar);
    } else {
        // A window of its own (no main window): its menu bar and shortcuts are its own.
        m_layout->setMenuBar(m_menuBar);
        m_menuBar->setParent(this);
    }
    resize(1000, 700);
}

FinestraTest::~FinestraTest()
{
    // The controls still go after this, changing the keyboard and the page as they do: nothing
    // of this class follows them any more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    disconnect(SSTab1, nullptr, this, nullptr);
    delete std::exchange(m_guardiaDimensione, nullptr);
}

bool FinestraTest::event(QEvent *event)
{
    // A window of its own (no main window) is activated as a top-level window.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow *>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}

void FinestraTest::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_primoShow)
        return;
    m_primoShow = false;
    ImponiMinimoGrafici(this);
    // A data grid shows its current cell only while it has the keyboard: where typing goes is
    // never in doubt.
    QList<QTableWidget *> griglie;
    for (SpreadGrid *grid : griglieDati()) {
        if (grid)
            griglie.append(grid);
    }
    CellaCorrenteSoloConFuoco(griglie);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        sub->installEventFilter(this);
        // The child window's own Close keys would answer beside the window's Ctrl+F4 and
        // Ctrl+W, and a key two commands claim does nothing: the window's close is the one.
        if (QMenu *sistema = sub->systemMenu()) {
            for (QAction *voce : sistema->actions()) {
                if (voce->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))
                    || voce->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                    voce->setShortcuts({});
            }
        }
        if (QMdiArea *area = sub->mdiArea()) {
            connect(area, &QMdiArea::subWindowActivated, this,
                    &FinestraTest::attivazioneNellArea);
        }
        sub->showMaximized();
        if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)
            attivazioneNellArea(sub);
    }
}

QSize FinestraTest::minimumSizeHint() const
{
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int pagina = SSTab1->tabBar()->sizeHint().height() + 120 + frame + 8;
    const int altezza = Toolbar1->sizeHint().height() + pagina + StatusBar1->sizeHint().height()
                        + 2 * m_layout->spacing();
    const QSize layout = QWidget::minimumSizeHint();
    return {layout.width(), std::max(layout.height(), altezza)};
}

void FinestraTest::paintEvent(QPaintEvent *)
{
    DisegnaSfondo(this);
}

void FinestraTest::closeEvent(QCloseEvent *event)
{
    // A window is not destroyed under a message of its own, which would be left without it.
    if (Dialogs::messageOpenFor(this) || !applicaInSospeso() || !domandaSalvataggio()) {
        event->ignore();
        return;
    }
    event->accept();
}
