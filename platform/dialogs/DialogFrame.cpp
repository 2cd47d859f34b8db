#include "platform/dialogs/DialogFrame.h"

#include <QDialog>
#include <QFontMetrics>
#include <QLayout>

#include <algorithm>

void setDialogFrame(QDialog *dialog)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The window manager draws the title in a bold face, beside the icon and the close button.
    QFont bold = dialog->font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle());
    const int decorations = 6 * QFontMetrics(bold).height();
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), title + decorations));
    // As large as its contents, always: window managers that keep a maximise button for any
    // resizable window (openbox ignores the hints above) leave it out, and a part hidden
    // later leaves no empty band.
    if (QLayout *layout = dialog->layout()) {
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->activate();
    }
}
