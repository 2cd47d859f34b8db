// The window's status bar and what it shows: the hover descriptions of panel "DescrBar", the
// number format of panel "StatusBar", the switcher panels of the other test windows; the
// wiring of the controls to the frame (the size fields' own rules are FinestraTestDimensioni's).
#include "validation/common/FinestraTest.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/TestWindowRegistry.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentTypes.h"
#include "validation/common/LarghezzaColonne.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/SchedaScorrevole.h"
#include "validation/common/ToolbarMenus.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// A plain container of controls: a tab page, a scrolled page, a group of fields without a
// frame. The pointer over it counts as over the area that holds it.
bool contenitore(const QWidget *widget)
{
    const QMetaObject *tipo = widget->metaObject();
    return tipo == &QWidget::staticMetaObject || tipo == &QStackedWidget::staticMetaObject
           || qobject_cast<const QScrollArea *>(widget);
}

// True when the pointer at pos is over area itself or over the plain containers inside it,
// not over one of its controls; a viewport counts whole.
bool sopraArea(QWidget *area, QPoint pos)
{
    QWidget *parent = area->parentWidget();
    if (qobject_cast<QAbstractScrollArea *>(parent) && !contenitore(parent))
        return true;
    for (QWidget *w = area->childAt(pos); w && w != area; w = w->parentWidget()) {
        if (!contenitore(w))
            return false;
    }
    return true;
}

} // namespace

void FinestraTest::MnuMetod_Click(int index)
{
    if (index < 0 || index >= m_parametri.finestreMetodi.size() || !applicaInSospeso())
        return;
    TestWindowRegistry::show(m_parametri.finestreMetodi.at(index));
}

void FinestraTest::AttivaMetodo(int index)
{
    if (index < 0 || index >= m_parametri.finestreMetodi.size())
        return;
    TestWindowRegistry::Host *host = TestWindowRegistry::host();
    QWidget *window = host ? host->findWindow(m_parametri.finestreMetodi.at(index)) : nullptr;
    if (!window)
        return;
    // The window takes back the keyboard where it left it.
    host->activate(window);
}

void FinestraTest::StatusBar1_PanelClick(int index)
{
    const QString key = StatusBar1->key(index);
    // A switcher panel leaves this window: what is being typed here is taken in first.
    if (key.isEmpty() || (index > 2 && !applicaInSospeso()))
        return;
    if (StatusBar1->bevel(key) == PanelStatusBar::Bevel::Raised && index > 2) {
        StatusBar1->setBevel(key, PanelStatusBar::Bevel::Inset);
        MnuMetod_Click(index - 3);
    }
    if (StatusBar1->bevel(key) == PanelStatusBar::Bevel::Inset)
        AttivaMetodo(index - 3);
}

void FinestraTest::StatusBar1_PanelDblClick(int index)
{
    if (StatusBar1->key(index) == u"StatusBar")
        StrumentiSetup_Click();
}


void FinestraTest::collegaCampoIntestazione(QLineEdit *field, int index)
{
    // A description line of any document the readers take fits whole, and is written back whole.
    field->setMaxLength(int(MaxDimensioneDocumento));
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [this, index] {
        IsModify = true;
        risultatiDaRicalcolare();
        campoIntestazioneCambiato(index);
    });
}

void FinestraTest::collegaOpzione(QAbstractButton *option)
{
    connect(option, &QAbstractButton::toggled, this, &FinestraTest::risultatiDaRicalcolare);
}

void FinestraTest::collegaGriglia(SpreadGrid *grid)
{
    connect(grid, &SpreadGrid::Change, this, [this] {
        risultatiDaRicalcolare();
        AbilitaToolbar(Toolbar1, codice(), true);
        AbilitaMenu(*this, codice(), true);
    });
    // The row headings are wide enough for the corner's "Dati".
    grid->verticalHeader()->setMinimumWidth(grid->fontMetrics().horizontalAdvance(u"Dati "_s) + 8);
    // A refusal told over its cell keeps the keyboard there, whatever the activation of the
    // window it brought in front was about to do.
    connect(grid, &SpreadGrid::refusalShown, this,
            [this, grid] { portaFuoco(MossaFuoco::Rifiuto, grid); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint &pos) { Modifica->exec(grid->mapToGlobal(pos)); });
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(this);
    m_descrizioni.insert(grid->viewport(), define().DescrGriglia);
    AllargaColonneAlContenuto(grid);
    MantieniMinimoGriglia(grid);
}

void FinestraTest::impostaDescrizione(QWidget *area, const QString &text)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    m_descrizioni.insert(area, text);
}

void FinestraTest::seguiContenitori(QWidget *parent)
{
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A grid, a text box or a chart keeps its viewport to itself.
        if (child->isWindow()
            || (qobject_cast<QAbstractScrollArea *>(child) && !contenitore(child)))
            continue;
        if (contenitore(child) && !child->hasMouseTracking()) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
        seguiContenitori(child);
    }
}

bool FinestraTest::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget())
        eventoCornice(event);
    if (dimensioniAllaPorta(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *widget = qobject_cast<QWidget *>(watched);
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (!widget || !sopraArea(widget, pos))
            break;
        // The area under the pointer: the widget, or the first one above the plain containers
        // that hold it.
        QWidget *area = widget;
        while (!m_descrizioni.contains(area) && contenitore(area) && area->parentWidget())
            area = area->parentWidget();
        if (const auto it = m_descrizioni.constFind(area); it != m_descrizioni.cend())
            StatusBar1->setText(u"DescrBar"_s, *it);
        break;
    }
    case QEvent::Show:
        if (watched == SSTab1)
            seguiContenitori(SSTab1);
        break;
    case QEvent::MouseButtonDblClick: {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const bool striscia = watched == SSTab1->tabBar()
                              || (watched == SSTab1 && sopraArea(SSTab1, pos));
        if (striscia
            && m_parametri.descrizioneSchede == ParametriFinestra::DescrizioneSchede::AlDoppioClic)
            StatusBar1->setText(u"DescrBar"_s, QString());
        break;
    }
    case QEvent::FocusIn:
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            // The field's own focus-in is run by campoFocusIn, before its rule.
            campoFocusIn(field, static_cast<QFocusEvent *>(event));
            return true;
        }
        break;
    case QEvent::FocusOut:
        if (auto *field = qobject_cast<QLineEdit *>(watched);
            field && campoFocusOut(field, static_cast<QFocusEvent *>(event)))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void FinestraTest::applicaFormatoNumeri(SpreadGrid *grid, int interi, int decimali)
{
    ImpostaFormatoNumeri(grid, interi, decimali,
                         [this](const QString &text) { StatusBar1->setText(u"StatusBar"_s, text); });
}
