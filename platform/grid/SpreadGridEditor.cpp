#include "platform/grid/SpreadGridEditor.h"

#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopedValueRollback>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// While a value refused on the focus leaving its cell waits to be told, the click that took
// the focus away is not carried out: no other cell becomes active, no button of this or
// another window acts on it.
class ClickGuard : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The window system's event goes on, so that Qt's own tracking of the button stays
            // whole; the widgets do not get it.
            return watched->isWidgetType();
        default:
            return false;
        }
    }
};

SpreadGrid::WindowActivator &windowActivator()
{
    static SpreadGrid::WindowActivator activator;
    return activator;
}

} // namespace

SpreadGridDelegate::SpreadGridDelegate(SpreadGrid *grid)
    : QStyledItemDelegate(grid), m_grid(grid)
{
}

void SpreadGridDelegate::initStyleOption(QStyleOptionViewItem *option,
                                         const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_grid->m_lockColor.isValid() && m_grid->isCellLocked(index.column() + 1, index.row() + 1))
        option->backgroundBrush = m_grid->m_lockColor;
}

QWidget *SpreadGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A right click opens the window's Edit menu, as anywhere on the grid: its commands act on
    // the text being typed, and a block is pasted as a block.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    return editor;
}

void SpreadGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(m_grid->cellText(index.column() + 1, index.row() + 1));
}

void SpreadGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                      const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || m_grid->m_readOnly)
        return;
    // The editor is still open here (a click elsewhere, the focus gone): a refusal is told once
    // it has closed.
    if (!m_grid->takeTyped(index.column() + 1, index.row() + 1, line->text()))
        m_grid->refusalAfterFocusLoss();
}

bool SpreadGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // The grid's own message over the cell being edited: the editor loses the focus to it as
        // any text field does, and has it back, text and all, once the message is answered.
        if (m_grid->m_editorUnderMessage)
            return false;
        auto *editor = static_cast<QWidget *>(object);
        if (keepsEditing(editor))
            return true;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QWidget *now = QApplication::focusWidget();
        if ((reason == Qt::MenuBarFocusReason && qobject_cast<QMenuBar *>(now))
            || (reason == Qt::PopupFocusReason && qobject_cast<QMenu *>(now))) {
            toMenu(editor);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            // As on a cell not being edited: Enter down, Shift+Enter up.
            const bool forward = !(keyEvent->modifiers() & Qt::ShiftModifier);
            QPointer<SpreadGrid> grid = m_grid;
            if (grid->commitEdit() && grid)
                grid->enterMove(forward);
            return true;
        }
        // Paste into the text being typed: one value goes in at the caret, a block replaces
        // the typed value and is pasted with its first value in this cell; a block refused
        // leaves the typed value as it is.
        if (keyEvent->matches(QKeySequence::Paste)) {
            m_grid->pasteBlock();
            return true;
        }
        // Tab too: a refused value keeps its cell active; a value that fits is taken in and Tab
        // moves on as it does from a cell not being edited.
        if (const std::optional<bool> forward = SpreadGrid::tabDirection(keyEvent)) {
            QPointer<SpreadGrid> grid = m_grid;
            if (grid->commitEdit() && grid)
                grid->tabMove(*forward);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool SpreadGridDelegate::keepsEditing(QWidget *editor)
{
    QWidget *now = QApplication::focusWidget();
    if (!qobject_cast<QMdiSubWindow *>(now) || !now->isAncestorOf(editor) || !editor->isVisible())
        return false;
    editor->setFocus(Qt::OtherFocusReason);
    return QApplication::focusWidget() == editor;
}

void SpreadGridDelegate::toMenu(QWidget *editor)
{
    QFocusEvent asPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    static_cast<QObject *>(editor)->event(&asPopup);
    QObject::disconnect(m_menuWatch);
    m_menuWatch = connect(qApp, &QApplication::focusChanged, this,
                             [this, editor = QPointer<QWidget>(editor)](QWidget *, QWidget *now) {
        // From the menu bar into one of its menus and back: still choosing a command.
        if (qobject_cast<QMenuBar *>(now) || qobject_cast<QMenu *>(now))
            return;
        QObject::disconnect(m_menuWatch);
        if (!editor || now == editor || m_grid->indexWidget(m_grid->currentIndex()) != editor)
            return;
        QFocusEvent out(QEvent::FocusOut, now ? Qt::OtherFocusReason : Qt::ActiveWindowFocusReason);
        eventFilter(editor, &out);
    });
}

bool SpreadGrid::takeTyped(int col, int row, const QString &text)
{
    // An edit that leaves the shown text as it was changes nothing.
    if (m_readOnly || text == cellText(col, row))
        return true;
    if (const std::optional<Content> c = entry(text)) {
        userStore(col, row, *c);
        return true;
    }
    if (!m_refusal)
        m_refusal = Refusal{col, row, text};
    return false;
}

void SpreadGrid::refusalAfterFocusLoss()
{
    if (!m_clickGuard) {
        m_clickGuard = new ClickGuard(this);
        qApp->installEventFilter(m_clickGuard);
    }
    QMetaObject::invokeMethod(this, [this] { showRefusal(); }, Qt::QueuedConnection);
}

void SpreadGrid::setWindowActivator(WindowActivator activator)
{
    windowActivator() = std::move(activator);
}

void SpreadGrid::showOwnWindow()
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        auto *sub = qobject_cast<QMdiSubWindow *>(w);
        if (!sub)
            continue;
        if (windowActivator() && windowActivator()(sub->widget()))
            break;
        if (sub->isMinimized())
            sub->showNormal();
        if (QMdiArea *area = sub->mdiArea(); area && area->activeSubWindow() != sub)
            area->setActiveSubWindow(sub);
        break;
    }
    // Another window of the program in front of the grid's own: the grid's comes back. One
    // of another program is left where it is.
    if (QWidget *active = QApplication::activeWindow(); active && active != window()
        && !active->isModal()) {
        window()->raise();
        window()->activateWindow();
    }
    if (isVisible() && isEnabled())
        setFocus(Qt::OtherFocusReason);
    emit refusalShown();
}

bool SpreadGrid::showRefusal()
{
    delete std::exchange(m_clickGuard, nullptr);
    if (!m_refusal)
        return false;
    const Refusal refusal = *std::exchange(m_refusal, std::nullopt);
    const QPointer<SpreadGrid> self = this;
    // Told over the window of the value, in front again when a click went into another one.
    showOwnWindow();
    Dialogs::message(this, Dialogs::Icon::Exclamation, m_messageTitle,
                     refusalText(refusal.text, u"inserito"_s,
                                 u"La cella conserva il valore precedente."_s));
    if (self)
        setActiveCell(refusal.col, refusal.row);
    return true;
}

bool SpreadGrid::commitEdit()
{
    if (showRefusal())
        return false;
    QLineEdit *editor = cellEditor();
    if (!editor)
        return true;
    const int col = ActiveCol();
    const int row = ActiveRow();
    const QString text = editor->text();
    // The editor closes without committing; the value is then taken in here, once.
    QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (takeTyped(col, row, text))
        return true;
    showRefusal();
    return false;
}

QLineEdit *SpreadGrid::cellEditor() const
{
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    return qobject_cast<QLineEdit *>(indexWidget(currentIndex()));
}

bool SpreadGrid::pasteIntoEditor()
{
    QLineEdit *editor = cellEditor();
    if (!editor)
        return false;
    // A copied cell ends with a line break: without it, it is one value.
    const QStringList lines = clipboardLines();
    if (lines.size() != 1 || lines.first().contains(u'\t'))
        return false;
    editor->insert(lines.first());
    return true;
}

void SpreadGrid::refusePaste(const QString &text)
{
    const QPointer<SpreadGrid> self = this;
    m_editorUnderMessage = cellEditor() != nullptr;
    Dialogs::message(this, Dialogs::Icon::Exclamation, m_messageTitle,
                     refusalText(text, u"incollato"_s, u"Nessun dato è stato incollato."_s));
    if (self)
        m_editorUnderMessage = false;
}

bool SpreadGrid::keyToEditor(QKeyEvent *event)
{
    // Keys sent to the grid itself while a cell is being edited are offered to the cell's
    // editor first. A key the editor leaves alone comes back up to the grid (Qt passes an
    // ignored key to the parent): it is noted here and handled once, below.
    if (state() != QAbstractItemView::EditingState)
        return false;
    if (m_offeringKey) {
        m_keyLeftByEditor = true;
        event->accept();
        return true;
    }
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return false;
    m_keyLeftByEditor = false;
    {
        const QScopedValueRollback offering(m_offeringKey, true);
        QCoreApplication::sendEvent(editor, event);
    }
    if (m_keyLeftByEditor)
        editorLeftKey(event);
    return true;
}

void SpreadGrid::tabMove(bool forward)
{
    // As the key on the grid: the next cell, or past the last stop the window's next control.
    focusNextPrevChild(forward);
}

void SpreadGrid::editorLeftKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // As Enter takes the value in, then the key moves the active cell; a refused value
        // keeps the cell where it is.
        const QPointer<SpreadGrid> self = this;
        if (commitEdit() && self)
            QTableWidget::keyPressEvent(event);
        event->accept();
        return;
    }
    default:
        // A function key and the like: not the grid's, the value stays in the editor.
        event->ignore();
        return;
    }
}
