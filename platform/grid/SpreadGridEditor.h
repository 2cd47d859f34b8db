#pragma once

// The cell editor of SpreadGrid. This header declares SpreadGridDelegate, the delegate that
// edits a cell through a line field. SpreadGridEditor.cpp defines it, the guard that holds
// back clicks while a refusal waits to be told, and the SpreadGrid members of editing: the
// typed value taken in or refused (takeTyped, commitEdit), the refusal after the focus leaves
// the cell (refusalAfterFocusLoss, showRefusal, showOwnWindow), the paste into the text being
// typed (pasteIntoEditor) and the keys of the cell being edited (keyToEditor, editorLeftKey,
// tabMove).

#include <QMetaObject>
#include <QStyledItemDelegate>

class SpreadGrid;

// Edits a decimal cell through a line field; the typed text goes back to the grid as a user
// edit when it is a number of the format, and is refused with a message otherwise.
class SpreadGridDelegate : public QStyledItemDelegate
{
public:
    explicit SpreadGridDelegate(SpreadGrid *grid);

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override;

protected:
    // Enter takes the value in at once, refusal and all, and the grid moves on when it fits.
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // A click on a part of the grid's window that takes no focus of its own (its toolbar, tab
    // bar, status bar or frame) hands the focus to the window's frame: the cell stays in
    // editing, with the focus, so that the toolbar's Taglia and Incolla act on its text.
    static bool keepsEditing(QWidget *editor);

    // The menu bar took the keyboard (Alt, F10 or a menu's Alt+letter), or a menu did (one gone
    // through with the arrows, the grid's own of a right click among them): a command is being
    // chosen, as from a menu opened by the mouse. The cell stays in editing with its text and
    // selection, the editor drawn as under a popup, so that the command chosen takes the value
    // in with Enter's check and the Edit commands act on the text; Escape out of the menus gives
    // the editor its focus back. Should the focus go from the menus anywhere else, the cell is
    // left then, as on a click elsewhere.
    void toMenu(QWidget *editor);

    SpreadGrid *m_grid;
    QMetaObject::Connection m_menuWatch;
};
