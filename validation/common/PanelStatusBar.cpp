#include "validation/common/PanelStatusBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const char *KeyProperty = "panelKey";
const char *StretchProperty = "panelStretch";

} // namespace

PanelStatusBar::PanelStatusBar(QWidget *parent) : QWidget(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    // The bar is as narrow as its window wants it: fitPanels decides what shows.
    m_layout->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize PanelStatusBar::minimumSizeHint() const
{
    return {0, QWidget::minimumSizeHint().height()};
}

void PanelStatusBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitPanels();
}

// In a narrow bar the first stretching panel (the description) gives up its width first;
// every other panel shows whole or not at all: the other stretching panels (the number format)
// when their captions fit beside the description, then the panels sized to their captions as
// many as fit whole, in order, and the rest are left out.
void PanelStatusBar::fitPanels()
{
    const QMargins margins = m_layout->contentsMargins();
    int used = margins.left() + margins.right();
    const auto show = [this, &used](QLabel *label, bool fits) {
        if (fits)
            used += label->sizeHint().width() + m_layout->spacing();
        if (label->isHidden() == fits)
            label->setVisible(fits);
    };
    const auto fitsWhole = [this, &used](const QLabel *label) {
        return used + label->sizeHint().width() <= width();
    };
    bool first = true;
    for (QLabel *label : std::as_const(m_panels)) {
        if (!label->property(StretchProperty).toBool())
            continue;
        if (first)
            used += label->minimumWidth() + m_layout->spacing();
        else
            show(label, fitsWhole(label));
        first = false;
    }
    bool fits = true;
    for (QLabel *label : std::as_const(m_panels)) {
        if (label->property(StretchProperty).toBool())
            continue;
        fits = fits && fitsWhole(label);
        show(label, fits);
    }
}

void PanelStatusBar::addPanel(const QString &key, const QString &text, bool stretch, bool centred)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(u"Panel_"_s + key);
    label->setProperty(KeyProperty, key);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(1);
    label->setMargin(1);
    label->setProperty(StretchProperty, stretch);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    if (stretch) {
        // The first stretching panel may lose its whole width; the others keep their caption.
        const bool first = std::none_of(m_panels.cbegin(), m_panels.cend(), [](const QLabel *l) {
            return l->property(StretchProperty).toBool();
        });
        label->setSizePolicy(first ? QSizePolicy::Ignored : QSizePolicy::Minimum,
                             QSizePolicy::Preferred);
        // The caption's own width is the least the layout may give the others.
        if (!first)
            label->setMinimumWidth(0);
    } else {
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        label->setContentsMargins(6, 0, 6, 0);
    }
    label->installEventFilter(this);
    m_layout->addWidget(label, stretch ? 1 : 0);
    m_panels.append(label);
    fitPanels();
}

int PanelStatusBar::count() const
{
    return int(m_panels.size());
}

QString PanelStatusBar::key(int index) const
{
    if (index < 1 || index > count())
        return QString();
    return m_panels.at(index - 1)->property(KeyProperty).toString();
}

int PanelStatusBar::indexOf(const QString &key) const
{
    for (int i = 0; i < m_panels.size(); ++i) {
        if (m_panels.at(i)->property(KeyProperty).toString() == key)
            return i + 1;
    }
    return 0;
}

QLabel *PanelStatusBar::panel(const QString &key) const
{
    const int index = indexOf(key);
    return index > 0 ? m_panels.at(index - 1) : nullptr;
}

QString PanelStatusBar::text(const QString &key) const
{
    const QLabel *label = panel(key);
    return label ? label->text() : QString();
}

void PanelStatusBar::setText(const QString &key, const QString &text)
{
    if (QLabel *label = panel(key)) {
        label->setText(text);
        fitPanels();
    }
}

PanelStatusBar::Bevel PanelStatusBar::bevel(const QString &key) const
{
    const QLabel *label = panel(key);
    return label && label->frameShadow() == QFrame::Raised ? Bevel::Raised : Bevel::Inset;
}

// A raised panel stands out with a light top-left and a dark bottom-right edge, two pixels
// wide; an inset one has them the other way round and a darker face, as a button pressed in.
void PanelStatusBar::setBevel(const QString &key, Bevel bevel)
{
    QLabel *label = panel(key);
    if (!label)
        return;
    const bool raised = bevel == Bevel::Raised;
    label->setFrameShape(QFrame::WinPanel);
    label->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    const QColor face = palette().color(QPalette::Button);
    p.setColor(QPalette::Window, raised ? face : face.darker(118));
    label->setPalette(p);
    // The bevel's frame is wider than the plain panel's.
    fitPanels();
}

bool PanelStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const int index = int(m_panels.indexOf(static_cast<QLabel *>(watched))) + 1;
        if (index > 0 && mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonRelease)
                emit PanelClick(index);
            else
                emit PanelDblClick(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
