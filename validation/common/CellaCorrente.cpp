/*
 * Hides the current cell and selection of every grid in a group except the one with the keyboard
 * focus, by swapping palette colours rather than clearing the selection. One Fuoco object,
 * parented to the first grid, keeps each grid's original palette, filters the focus events of all
 * of them and recolours them. Focus in shows only the focused grid; focus out hides the grid that
 * lost it, unless a popup, the menu bar or another window took the focus.
 */
#include "validation/common/CellaCorrente.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QPalette>
#include <QTableWidget>

namespace {

class Fuoco final : public QObject
{
public:
    Fuoco(const QList<QTableWidget *> &grids, QObject *parent) : QObject(parent)
    {
        for (QTableWidget *grid : grids) {
            m_colori.insert(grid, grid->palette());
            grid->installEventFilter(this);
            mostra(grid, grid->hasFocus());
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every grid is repainted on FocusIn, so the grid that had the focus is hidden even when
        // its FocusOut was passed over.
        if (event->type() == QEvent::FocusIn) {
            for (QTableWidget *grid : m_colori.keys())
                mostra(grid, grid == watched);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
                && reason != Qt::ActiveWindowFocusReason)
                mostra(static_cast<QTableWidget *>(watched), false);
        }
        // Returns false: the grids still receive every event.
        return false;
    }

private:
    // Hidden, the selection is drawn in the colours of the other cells.
    void mostra(QTableWidget *grid, bool visibile)
    {
        // Colours come from the saved palette, so hiding and showing again gives back the original
        // highlight exactly.
        const QPalette &originale = m_colori.value(grid);
        QPalette p = grid->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // Hidden, Highlight takes the Base colour and HighlightedText the Text colour, in both
            // the active and inactive groups.
            p.setColor(group, QPalette::Highlight,
                       originale.color(group, visibile ? QPalette::Highlight : QPalette::Base));
            p.setColor(group, QPalette::HighlightedText,
                       originale.color(group, visibile ? QPalette::HighlightedText : QPalette::Text));
        }
        grid->setPalette(p);
        grid->viewport()->update();
    }

    // Each grid's own colours, for the current cell shown again.
    QHash<QTableWidget *, QPalette> m_colori;
};

} // namespace

void CellaCorrenteSoloConFuoco(const QList<QTableWidget *> &grids)
{
    // Owned by the first grid, so the filter is deleted with it; an empty list installs nothing.
    if (!grids.isEmpty())
        new Fuoco(grids, grids.first());
}
