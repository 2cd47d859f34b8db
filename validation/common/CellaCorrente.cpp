#include "validation/common/CellaCorrente.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QPalette>
#include <QTableWidget>

namespace {

const char *NascostaProperty = "cellaCorrenteNascosta";

class Fuoco final : public QObject
{
public:
    Fuoco(const QList<QTableWidget *> &grids, QObject *parent) : QObject(parent), m_grids(grids)
    {
        for (QTableWidget *grid : grids) {
            m_colori.insert(grid, grid->palette());
            grid->installEventFilter(this);
            mostra(grid, grid->hasFocus());
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            for (QTableWidget *grid : std::as_const(m_grids))
                mostra(grid, grid == watched);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
                && reason != Qt::ActiveWindowFocusReason)
                mostra(static_cast<QTableWidget *>(watched), false);
        }
        return false;
    }

private:
    // Hidden, the selection is drawn in the colours of the other cells.
    void mostra(QTableWidget *grid, bool visibile)
    {
        grid->setProperty(NascostaProperty, !visibile);
        const QPalette &originale = m_colori.value(grid);
        QPalette p = grid->palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Highlight,
                       originale.color(group, visibile ? QPalette::Highlight : QPalette::Base));
            p.setColor(group, QPalette::HighlightedText,
                       originale.color(group, visibile ? QPalette::HighlightedText : QPalette::Text));
        }
        grid->setPalette(p);
        grid->viewport()->update();
    }

    QList<QTableWidget *> m_grids;
    QHash<const QTableWidget *, QPalette> m_colori;
};

} // namespace

bool MostraCellaCorrente(const QTableWidget *grid)
{
    return !grid->property(NascostaProperty).toBool();
}

void CellaCorrenteSoloConFuoco(const QList<QTableWidget *> &grids)
{
    if (!grids.isEmpty())
        new Fuoco(grids, grids.first());
}
