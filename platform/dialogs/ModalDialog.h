#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

namespace Dialogs {

// Runs dialog with exec(). While it runs, the widget it is for (its parent) counts as having a
// message open (messageOpenFor): neither that widget's window nor the main window closes under
// it. The dialog shows placed over its owner (keepDialogsPlaced, DialogFrame.h). Rejected when
// the dialog was destroyed while it ran.
int runModal(QDialog *dialog);

} // namespace Dialogs

// A dialog run modal: made on the heap and held by a QPointer, never a stack child of a window
// that could destroy it inside its own loop; deleted with the holder unless already gone.
// After exec() a null holder says the dialog is gone and nothing of it may be read.
template <typename D>
class ModalDialog
{
public:
    template <typename... Args>
    explicit ModalDialog(Args &&...args) : m_dialog(new D(std::forward<Args>(args)...))
    {
    }
    ~ModalDialog() { delete m_dialog.data(); }
    ModalDialog(const ModalDialog &) = delete;
    ModalDialog &operator=(const ModalDialog &) = delete;

    D *operator->() const { return m_dialog.data(); }
    D *get() const { return m_dialog.data(); }
    explicit operator bool() const { return !m_dialog.isNull(); }

    int exec() { return m_dialog ? Dialogs::runModal(m_dialog.data()) : int(QDialog::Rejected); }

private:
    QPointer<D> m_dialog;
};
