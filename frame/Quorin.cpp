#include "frame/Quorin.h"

#include "frame/Backup.h"
#include "frame/Define.h"
#include "frame/Help.h"
#include "frame/frmAbout.h"
#include "frame/frmAnagraf.h"
#include "frame/frmOpzioni.h"
#include "frame/TitleArtwork.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grid/SpreadGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The client area: light grey with the title artwork at its top-left corner, unscaled. The
// artwork is drawn when the area is first painted, not before the window is shown. Ctrl+Tab
// and Ctrl+Shift+Tab go round the windows as Qt's area does; switched is called once the
// window they chose is the active one, when Ctrl is released.
class MdiArea final : public QMdiArea
{
public:
    MdiArea(QWidget *parent, std::function<void()> switched)
        : QMdiArea(parent), m_switched(std::move(switched))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_picture.isNull())
            m_picture = TitleArtwork();
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(224, 224, 224));
        painter.drawPixmap(0, 0, m_picture);
    }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        const bool eaten = QMdiArea::eventFilter(object, event);
        // The keys reach the area's windows through their controls.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        if (!key || !object->isWidgetType() || !isAncestorOf(static_cast<QWidget *>(object)))
            return eaten;
        const int pressed = static_cast<const QKeyEvent *>(event)->key();
        const bool tab = pressed == Qt::Key_Tab || pressed == Qt::Key_Backtab;
        if (event->type() == QEvent::KeyPress && tab && eaten)
            m_switching = true;
        else if (event->type() == QEvent::KeyRelease && pressed == Qt::Key_Control
                 && std::exchange(m_switching, false))
            m_switched();
        return eaten;
    }

private:
    QPixmap m_picture;
    std::function<void()> m_switched;
    // Between a Ctrl+Tab the area took and the release of Ctrl.
    bool m_switching = false;
};

QAction *addItem(QMenu *menu, const QString &objectName, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    return action;
}

// "1" or any other non-zero number is true; "0", empty or anything else false.
bool isTrue(const QString &value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok && n != 0;
}

} // namespace

Quorin::Quorin(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(u"Quorin"_s);
    setWindowTitle(define().TitoloMsg);
    setWindowIcon(IconaProgramma());
    // A window reached by Ctrl+Tab comes into view, as one chosen by a command.
    m_mdiArea = new MdiArea(this, [this] {
        if (QMdiSubWindow *current = m_mdiArea->currentSubWindow())
            activate(current->widget());
    });
    m_mdiArea->setObjectName(u"MdiArea"_s);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);

    m_menuStack = new QStackedWidget(this);
    m_menuBar = new QMenuBar(m_menuStack);
    m_menuBar->setObjectName(u"MenuBar"_s);
    m_menuStack->addWidget(m_menuBar);
    setMenuWidget(m_menuStack);
    createMenus();

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
        showMenuBarOf(sub ? sub->widget() : nullptr);
    });
    TestWindowRegistry::setHost(this);
    // The dialogs without an owner stand over this window and give the activation back to it.
    setMainWindow(this);
    // A grid's refusal is told over its own window, brought into view.
    SpreadGrid::setWindowActivator([main = QPointer<Quorin>(this)](QWidget *window) {
        auto *sub = window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
        if (!main || !sub || sub->mdiArea() != main->mdiArea())
            return false;
        main->activate(window);
        return true;
    });
    resize(1024, 768);
}

Quorin::~Quorin()
{
    // The child windows go first, while the menu bars they leave behind can still be dropped.
    delete std::exchange(m_mdiArea, nullptr);
    if (TestWindowRegistry::host() == this)
        TestWindowRegistry::setHost(nullptr);
}

void Quorin::createMenus()
{
    QMenu *file = m_menuBar->addMenu(u"&File"_s);
    file->setObjectName(u"MnuFile"_s);
    connect(addItem(file, u"MnuFileAnagrafica"_s, u"&Anagrafica Azienda"_s), &QAction::triggered,
            this, [this] { MostraAnagrafica(this); });
    connect(addItem(file, u"MnuFileOpzioni"_s, u"Opzioni"_s), &QAction::triggered, this,
            [this] { MostraOpzioni(this); });
    file->addSeparator()->setObjectName(u"MnuFileLine2"_s);
    connect(addItem(file, u"MnuFileBackup"_s, u"Backup dati"_s), &QAction::triggered, this,
            [] { BackupDati(false); });
    file->addSeparator()->setObjectName(u"MnuFileLine3"_s);
    connect(addItem(file, u"MnuFileUscita"_s, u"&Uscita"_s), &QAction::triggered, this,
            &QWidget::close);

    QMenu *metodi = m_menuBar->addMenu(u"&Metodi"_s);
    metodi->setObjectName(u"MnuMetodi"_s);
    const auto dett = [this, metodi](int index, const QString &caption) {
        QAction *a = addItem(metodi, u"MnuMetodiDett_%1"_s.arg(index), caption);
        connect(a, &QAction::triggered, this, [this, index] { MnuMetodiDett_Click(index); });
    };
    dett(0, u"&Specificità"_s);
    dett(1, u"&Taratura"_s);
    QMenu *prec = metodi->addMenu(u"&Precisione"_s);
    prec->setObjectName(u"MnuMetodiPrecMenu"_s);
    prec->menuAction()->setObjectName(u"MnuMetodiDett_2"_s);
    const QStringList precCaptions = {u"&Ripetibilità"_s, u"Precisione &intermedia"_s,
                                      u"&Riproducibilità"_s};
    for (int i = 0; i < precCaptions.size(); ++i) {
        QAction *a = addItem(prec, u"MnuMetodiPrec_%1"_s.arg(i), precCaptions[i]);
        connect(a, &QAction::triggered, this, [this, i] { MnuMetodiPrec_Click(i); });
    }
    dett(3, u"&Accuratezza"_s);
    dett(4, u"&Limite rilevazione e determinazione "_s);

    QMenu *help = m_menuBar->addMenu(u"&?"_s);
    help->setObjectName(u"Help"_s);
    connect(addItem(help, u"MnuHelpGuida"_s, u"&Guida in linea"_s), &QAction::triggered, this,
            [this] { MostraGuida(this); });
    connect(addItem(help, u"Normativa"_s, u"&Normativa di riferimento ICH"_s), &QAction::triggered,
            this, [] { ApriDocumento(define().PathNormativa, define().MsgAcrobat, 3); });
    connect(addItem(help, u"ZelBook"_s, u"&Testo di riferimento K.Quendri"_s),
            &QAction::triggered, this,
            [] { ApriDocumento(define().PathLibro, define().MsgAcrobat, 3); });
    help->addSeparator()->setObjectName(u"MnuHelpLine"_s);
    connect(addItem(help, u"InfoQuorin"_s, u"Informazioni su Quorin 2006"_s), &QAction::triggered,
            this, [this] { MostraInformazioni(this); });
}

void Quorin::MnuMetodiDett_Click(int index)
{
    static const QStringList windows = {u"Spec"_s, u"Tara"_s, QString(), u"Accu"_s, u"Limi"_s};
    if (index >= 0 && index < windows.size() && !windows[index].isEmpty()
        && mayLeaveCurrent(windows[index]))
        showWindow(windows[index]);
}

void Quorin::MnuMetodiPrec_Click(int index)
{
    static const QStringList windows = {u"Prec"_s, u"Prin"_s, u"Ripr"_s};
    if (index >= 0 && index < windows.size() && mayLeaveCurrent(windows[index]))
        showWindow(windows[index]);
}

bool Quorin::mayLeaveCurrent(const QString &name)
{
    QMdiSubWindow *current = m_mdiArea->currentSubWindow();
    QWidget *window = current ? current->widget() : nullptr;
    return !window || window->objectName() == name || TestWindowRegistry::mayLeave(window);
}

QWidget *Quorin::findWindow(const QString &name) const
{
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub->widget();
    }
    return nullptr;
}

QWidget *Quorin::showWindow(const QString &name)
{
    if (QWidget *open = findWindow(name)) {
        activate(open);
        return open;
    }
    QWidget *window = TestWindowRegistry::create(name);
    if (!window)
        return nullptr;
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(IconaProgramma());
    // A window minimised takes no keys: the most recent window left in view takes over.
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this, sub](Qt::WindowStates prima, Qt::WindowStates ora) {
                if (!prima.testFlag(Qt::WindowMinimized) && ora.testFlag(Qt::WindowMinimized)
                    && m_mdiArea->activeSubWindow() == sub)
                    activateAfterMinimised(sub);
            });
    sub->show();
    activate(window);
    return window;
}

void Quorin::activateAfterMinimised(QMdiSubWindow *minimised)
{
    const QList<QMdiSubWindow *> history = m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        if (*it != minimised && !(*it)->isMinimized() && (*it)->isVisible()) {
            activate((*it)->widget());
            return;
        }
    }
}

void Quorin::activate(QWidget *window)
{
    auto *sub = window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
    if (!sub || sub->mdiArea() != m_mdiArea)
        return;
    if (sub->isMinimized())
        sub->showNormal();
    m_mdiArea->setActiveSubWindow(sub);
    showActiveWindow();
}

void Quorin::setMenuBarFor(QWidget *window, QMenuBar *bar)
{
    m_menuStack->addWidget(bar);
    m_windowMenuBars.insert(window, bar);
    connect(window, &QObject::destroyed, this, [this, window] {
        if (QPointer<QMenuBar> b = m_windowMenuBars.take(window)) {
            m_menuStack->removeWidget(b);
            b->deleteLater();
        }
        // The window that took over when this one closed keeps its own menus.
        QMdiSubWindow *active = m_mdiArea ? m_mdiArea->activeSubWindow() : nullptr;
        QWidget *next = active ? active->widget() : nullptr;
        showMenuBarOf(next == window ? nullptr : next);
    });
    if (m_mdiArea->activeSubWindow() && m_mdiArea->activeSubWindow()->widget() == window)
        showMenuBarOf(window);
}

void Quorin::showMenuBarOf(QWidget *window)
{
    QMenuBar *bar = window ? m_windowMenuBars.value(window).data() : nullptr;
    m_menuStack->setCurrentWidget(bar ? bar : m_menuBar);
}

void Quorin::arrange(int how)
{
    // The windows are placed from the area's top left corner, wherever it was scrolled to.
    m_mdiArea->horizontalScrollBar()->setValue(0);
    m_mdiArea->verticalScrollBar()->setValue(0);
    switch (how) {
    case 0: cascade(); break;
    case 1: tileHorizontally(); break;
    case 2: tileVertically(); break;
    case 3: arrangeIcons(); break;
    default: break;
    }
    showActiveWindow();
}

namespace {

QList<QMdiSubWindow *> visibleWindows(QMdiArea *area, bool minimized)
{
    QList<QMdiSubWindow *> list;
    for (QMdiSubWindow *sub : area->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isVisible() && sub->isMinimized() == minimized)
            list << sub;
    }
    return list;
}

// Room above the row of minimised windows.
int usableHeight(QMdiArea *area)
{
    const QList<QMdiSubWindow *> icons = visibleWindows(area, true);
    return area->viewport()->height() - (icons.isEmpty() ? 0 : icons.first()->height());
}

} // namespace

// Qt's cascade, each window at its contents' natural size but no larger than the room left
// to it in the area: a window that does not fit scrolls its pages. The active window takes
// the last step and stays in front; each lower step is in front of the one above it, so that
// every title bar stays in sight.
void Quorin::cascade()
{
    QMdiSubWindow *active = m_mdiArea->activeSubWindow();
    m_mdiArea->cascadeSubWindows();
    QList<QMdiSubWindow *> steps = visibleWindows(m_mdiArea, false);
    std::stable_sort(steps.begin(), steps.end(), [](const QMdiSubWindow *a, const QMdiSubWindow *b) {
        return a->y() < b->y();
    });
    if (active && steps.removeOne(active)) {
        QList<QPoint> places;
        for (const QMdiSubWindow *sub : std::as_const(steps))
            places << sub->pos();
        places << active->pos();
        std::sort(places.begin(), places.end(), [](const QPoint &a, const QPoint &b) {
            return a.y() < b.y();
        });
        steps << active;
        for (qsizetype i = 0; i < steps.size(); ++i)
            steps[i]->move(places[i]);
    }
    const QRect area = m_mdiArea->viewport()->rect();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (QMdiSubWindow *sub : std::as_const(steps)) {
        QSize natural = sub->sizeHint().expandedTo(sub->minimumSizeHint());
        const QSize room = QRect(sub->pos(), area.bottomRight()).size();
        // A page cut in one direction takes a scroll bar's room in the other.
        if (natural.width() > room.width())
            natural.rheight() += scrollBar;
        if (natural.height() > room.height())
            natural.rwidth() += scrollBar;
        sub->resize(natural.boundedTo(room).expandedTo(sub->minimumSize()));
        sub->raise();
    }
    if (active)
        m_mdiArea->setActiveSubWindow(active);
}

// Horizontal bands, one window above the other, each as wide as the area. A band is never
// lower than its window's least height: more windows than fit go on below, and the area
// scrolls to them, its scroll bar taking its room from the bands' width.
void Quorin::tileHorizontally()
{
    const QList<QMdiSubWindow *> windows = visibleWindows(m_mdiArea, false);
    if (windows.isEmpty())
        return;
    const QSize full = m_mdiArea->maximumViewportSize();
    const int usable = usableHeight(m_mdiArea) + full.height() - m_mdiArea->viewport()->height();
    int least = 0;
    for (const QMdiSubWindow *sub : windows)
        least = std::max(least, sub->minimumSizeHint().height());
    const int count = int(windows.size());
    const int height = std::max(least, usable / count);
    int width = full.width();
    if (height * count > usable)
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < count; ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(0, i * height, width, height);
    }
}

// Vertical columns, side by side, each as high as the area.
void Quorin::tileVertically()
{
    const QList<QMdiSubWindow *> windows = visibleWindows(m_mdiArea, false);
    if (windows.isEmpty())
        return;
    const QSize full = m_mdiArea->maximumViewportSize();
    const int width = full.width() / int(windows.size());
    const int height = usableHeight(m_mdiArea) + full.height() - m_mdiArea->viewport()->height();
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(i * width, 0, width, height);
    }
}

// The active window in sight with its title bar: the area, where it scrolls, scrolls just
// enough to show the whole window, or its top left corner when the window is larger than the
// area.
void Quorin::showActiveWindow()
{
    QMdiSubWindow *active = m_mdiArea->currentSubWindow();
    if (!active || !active->isVisible())
        return;
    const QRect view = m_mdiArea->viewport()->rect();
    const QRect place = active->geometry();
    // By as much as the window's far edge lies beyond the view, but not past its near edge.
    const auto scroll = [](QScrollBar *bar, int nearEdge, int farEdge, int viewStart, int viewEnd) {
        const int by = std::min(std::max(0, farEdge - viewEnd), nearEdge - viewStart);
        bar->setValue(bar->value() + by);
    };
    scroll(m_mdiArea->horizontalScrollBar(), place.left(), place.right(), view.left(), view.right());
    scroll(m_mdiArea->verticalScrollBar(), place.top(), place.bottom(), view.top(), view.bottom());
}

// Lines the minimised windows up along the bottom edge, left to right.
void Quorin::arrangeIcons()
{
    int x = 0;
    const int bottom = m_mdiArea->viewport()->height();
    for (QMdiSubWindow *sub : visibleWindows(m_mdiArea, true)) {
        sub->move(x, bottom - sub->height());
        x += sub->width();
    }
}

void Quorin::closeEvent(QCloseEvent *event)
{
    // Nothing closes under an open message: its window would be gone when it is answered.
    if (Dialogs::messageOpenFor(this)) {
        event->ignore();
        return;
    }
    // The value or size still being typed into the active window is taken in first; a refusal
    // stops the shutdown, the keyboard in what was refused.
    if (QMdiSubWindow *active = m_mdiArea->activeSubWindow();
        active && !TestWindowRegistry::mayLeave(active->widget())) {
        event->ignore();
        return;
    }
    if (isTrue(define().BkAutoSave))
        BackupDati(true);
    // Each test window asks about its unsaved changes, in front and in view so that the
    // question shows which document it is about; a Cancel stops the whole shutdown, the window
    // that asked staying active and in view.
    for (QMdiSubWindow *sub : m_mdiArea->subWindowList()) {
        activate(sub->widget());
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
