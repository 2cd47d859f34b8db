/*
 * Draws menu bar items through the wrapped style, adding the sunken state to a selected item whose
 * menu bar has keyboard focus; the option is copied so the caller's stays unchanged.
 */
#include "platform/style/FocusMarkStyle.h"

#include <QApplication>
#include <QStyleOptionMenuItem>

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget
        && widget->hasFocus()) {
        QStyleOptionMenuItem marked = *item;
        marked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &marked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void installFocusMarkStyle()
{
    // Installed only when the current style is not already one, so repeated calls do not stack it.
    if (!dynamic_cast<FocusMarkStyle *>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle);
}
