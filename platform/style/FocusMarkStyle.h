#pragma once

#include <QProxyStyle>

// The program's style: the desktop's own, except that the menu bar item the keyboard is on
// (after a tap of Alt, or the arrows along the menu bar with no menu open) is drawn as the item
// of an open menu is, so that the keyboard in the menu bar shows. Some styles (Fusion among
// them) mark a menu bar item only while its menu is open.
class FocusMarkStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
};

// Gives the application FocusMarkStyle over the style it has.
void installFocusMarkStyle();
