#include "platform/dialogs/DialogFrame.h"

#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// Keeps a dialog at its layout's size, widened for its title, whenever its contents change.
class FixedFrame final : public QObject
{
public:
    FixedFrame(QDialog *dialog, int titleWidth) : QObject(dialog), m_dialog(dialog), m_title(titleWidth)
    {
        dialog->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    void fit()
    {
        const QSize size = m_dialog->sizeHint().expandedTo(QSize(m_title, 0));
        if (size.isValid() && (m_dialog->minimumSize() != size || m_dialog->maximumSize() != size))
            m_dialog->setFixedSize(size);
    }

    QDialog *m_dialog;
    int m_title;
};

// The frame the window manager draws around a window, as far as it is known: while the window
// manager wraps a window in its frame, the frame can be reported smaller than the window, and
// before that it is none.
QMargins knownFrame(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    if (!outer.contains(inner))
        return {};
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Only a window on the screen has a frame: asking for it before, the frame would be taken as none
// until the window moves.
bool exposed(const QWidget *window)
{
    return window->windowHandle() && window->windowHandle()->isExposed();
}

QPointer<QWidget> &mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// The owner's window when it is in sight, else the main window when it is.
QWidget *ownerInSight(const QWidget *window)
{
    QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return owner;
    QWidget *main = mainWindow();
    return main && main != window && main->isVisible() ? main : nullptr;
}

// The part in sight of the sub-window of an MDI area that the widget lies in, in the desktop's
// coordinates: the sub-window's frame within its area's viewport. Empty outside a sub-window,
// for one hidden or minimised, and for one scrolled wholly out of its area. The search stops at
// the widget's own window: a box opened by a dialog stands over that dialog.
QRect subWindowInSight(const QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        const auto *sub = qobject_cast<const QMdiSubWindow *>(widget);
        if (!sub)
            continue;
        if (!sub->isVisible() || sub->isMinimized())
            return {};
        QRect inSight(sub->mapToGlobal(QPoint(0, 0)), sub->size());
        if (const QMdiArea *area = sub->mdiArea()) {
            const QWidget *viewport = area->viewport();
            inSight &= QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
        }
        return inSight;
    }
    return {};
}

// A dialog that closes while it, or no window, is active makes the window beneath it active: the
// modal dialog still open, else its owner. The window manager is not to be left to do it: when a
// box closes together with its own dialog (the question asked as a dialog closes), it hands the
// activation to that dialog as the dialog goes, and no window is active afterwards.
void handOver(const QDialog *dialog)
{
    const QWidget *active = QApplication::activeWindow();
    if (active && active != dialog && active->isVisible())
        return;
    QWidget *next = QApplication::activeModalWidget();
    if (!next || next == dialog || !next->isVisible())
        next = ownerInSight(dialog);
    if (next)
        next->activateWindow();
}

// The window's frame, before the window manager has drawn it, is taken to be its owner's, as
// the same window manager draws both; with neither known, the inside of the window is centred
// on the inside of its owner, which comes to the same for frames alike.
QMargins expectedFrame(const QWidget *window)
{
    const QMargins own = exposed(window) ? knownFrame(window) : QMargins();
    const QWidget *owner = ownerInSight(window);
    return own.isNull() && owner ? knownFrame(owner) : own;
}

// The inside of the window placed over its owner at size, with frame around it.
QRect placement(const QWidget *window, const QSize &size, const QMargins &frame)
{
    const QWidget *owner = ownerInSight(window);
    QScreen *screen = owner ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return window->geometry();
    const QRect free = screen->availableGeometry();
    const QSize inner =
        size.boundedTo(free.size().shrunkBy(frame)).expandedTo(window->minimumSize());
    const QSize outer = inner.grownBy(frame);
    // Over the sub-window the dialog is about, as far as it shows in its area, else over the
    // owner's window, frame included.
    // A message is about a widget inside its owner's window: the sub-window that holds it.
    const QWidget *about = Dialogs::messageSubject(window->parentWidget());
    QRect area = subWindowInSight(about ? about : window->parentWidget());
    if (area.isEmpty())
        area = owner ? owner->geometry().marginsAdded(knownFrame(owner)) : screen->geometry();
    QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                  area.y() + (area.height() - outer.height()) / 2);
    // A window larger than the free area keeps its title bar in sight.
    corner.setX(std::max(free.left(), std::min(corner.x(), free.right() + 1 - outer.width())));
    corner.setY(std::max(free.top(), std::min(corner.y(), free.bottom() + 1 - outer.height())));
    return QRect(corner + QPoint(frame.left(), frame.top()), inner);
}

// Places the window at the size it shows with, its layout settled first; the frame it was
// placed with.
QMargins place(QWidget *window)
{
    window->ensurePolished();
    if (QLayout *layout = window->layout())
        layout->activate();
    QCoreApplication::sendPostedEvents(window, QEvent::LayoutRequest);
    const QMargins frame = expectedFrame(window);
    window->setGeometry(placement(window, window->size(), frame));
    return frame;
}

// Places every dialog at each showing: before the dialog's own show, so that it is left where
// it is put, and after it, as a message box takes its size only as it shows. Once on the
// screen, where the window manager's frame is other than the one expected, the dialog is placed
// again for that frame, at the size it was given (the window system may still be reporting an
// earlier one). A dialog that closes hands the activation over (handOver).
class Placement final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::ShowToParent:
            if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow())
                placed(dialog);
            break;
        case QEvent::Hide:
            if (auto *dialog = qobject_cast<QDialog *>(watched);
                dialog && dialog->isWindow() && !event->spontaneous())
                handOver(dialog);
            break;
        case QEvent::Expose:
            if (auto *window = qobject_cast<QWindow *>(watched))
                onScreen(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Placed {
        QPointer<QDialog> dialog;
        QMargins frame;   // the frame it was placed with
        QSize size;       // the size it was placed at
    };

    void placed(QDialog *dialog)
    {
        forget(dialog);
        m_awaitingScreen.append({dialog, place(dialog), dialog->size()});
    }

    void onScreen(QWindow *window)
    {
        for (const Placed &p : std::as_const(m_awaitingScreen)) {
            if (!p.dialog || p.dialog->windowHandle() != window || !exposed(p.dialog))
                continue;
            const QPointer<QDialog> dialog = p.dialog;
            const QMargins frame = knownFrame(dialog);
            const QSize size = p.size;
            const QMargins expected = p.frame;
            forget(dialog);
            if (!frame.isNull() && frame != expected)
                dialog->setGeometry(placement(dialog, size, frame));
            return;
        }
    }

    // Drops the dialog, and every dialog gone, from those awaiting the screen.
    void forget(const QDialog *dialog)
    {
        m_awaitingScreen.removeIf(
            [dialog](const Placed &p) { return !p.dialog || p.dialog == dialog; });
    }

    QList<Placed> m_awaitingScreen;
};

} // namespace

void placeOverOwner(QWidget *window)
{
    place(window);
}

void keepDialogsPlaced()
{
    static QPointer<Placement> placement;
    QCoreApplication *application = QCoreApplication::instance();
    if (!placement && application) {
        placement = new Placement;
        placement->setParent(application);
        application->installEventFilter(placement);
    }
}

void setMainWindow(QWidget *window)
{
    mainWindow() = window;
    keepDialogsPlaced();
}

void setDialogFrame(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window manager draws the title in a bold face, beside the icon and the close button.
    QFont bold = dialog->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int title = metrics.horizontalAdvance(dialog->windowTitle()) + 8 * metrics.height();
    // Of a fixed size, its contents' own: window managers that keep a maximise button for any
    // resizable window (openbox ignores the hints above) leave it out, and a part hidden later
    // leaves no empty band.
    if (dialog->layout())
        new FixedFrame(dialog, title);
    else
        dialog->setMinimumWidth(std::max(dialog->minimumWidth(), title));
    keepDialogsPlaced();
}
