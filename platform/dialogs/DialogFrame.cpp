#include "platform/dialogs/DialogFrame.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>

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

} // namespace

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
}
