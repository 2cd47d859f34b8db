#include "validation/common/IntervalloAmmesso.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QToolTip>

#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// The room between the field, the range and the controls around them.
constexpr int Margine = 4;
// How far from its field the range may stand, past the controls beside it.
constexpr int DistanzaMassima = 160;

// The window the field belongs to: its child window of the main window, or its own window.
const QWidget *finestraDi(const QWidget *field)
{
    for (const QWidget *w = field->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow *>(w))
            return w;
    }
    return field->window();
}

// rect, a rectangle of w, in global coordinates.
QRect rettangoloGlobale(const QWidget *w, const QRect &rect)
{
    return QRect(w->mapToGlobal(rect.topLeft()), rect.size());
}

// Where a label shows something: the lines of a plain text where its alignment puts them (none
// for an empty one); the whole label for a rich text, a picture or a label with a frame (a
// result's box).
QRect testoEtichetta(const QLabel *label)
{
    const bool richText = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText
                              && Qt::mightBeRichText(label->text()));
    if (richText || !label->pixmap().isNull() || label->frameShape() != QFrame::NoFrame)
        return label->rect();
    const int a_capo = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    return label->fontMetrics().boundingRect(label->contentsRect(),
                                             int(label->alignment()) | a_capo, label->text());
}

// The rectangles of the controls with text in the window of field, other than field: labels'
// texts, fields, buttons, grids, text boxes, tabs, and a frame's caption.
QList<QRect> testiVicini(const QLineEdit *field)
{
    QList<QRect> testi;
    const QWidget *finestra = finestraDi(field);
    for (const QWidget *w : finestra->findChildren<QWidget *>()) {
        if (w == field || !w->isVisible() || w->isWindow())
            continue;
        if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
            // Its caption, at the top left.
            const QFontMetrics fm = box->fontMetrics();
            const QRect titolo(0, 0, fm.horizontalAdvance(box->title()) + 4 * Margine,
                               fm.height() + Margine);
            testi.append(rettangoloGlobale(box, titolo));
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            testi.append(rettangoloGlobale(label, testoEtichetta(label)));
        } else if (qobject_cast<const QLineEdit *>(w)
                   || qobject_cast<const QAbstractButton *>(w)
                   || qobject_cast<const QAbstractItemView *>(w)
                   || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTabBar *>(w)) {
            testi.append(rettangoloGlobale(w, w->rect()));
        }
    }
    return testi;
}

// How much of testi rect covers.
qint64 copertura(const QRect &rect, const QList<QRect> &testi)
{
    qint64 area = 0;
    for (const QRect &t : testi) {
        const QRect comune = t & rect;
        area += qint64(comune.width()) * comune.height();
    }
    return area;
}

// The first of testi that rect covers.
std::optional<QRect> coperto(const QRect &rect, const QList<QRect> &testi)
{
    for (const QRect &t : testi) {
        if (t.intersects(rect))
            return t;
    }
    return std::nullopt;
}

// The part of field's window in sight, in global coordinates: a child window of the main window
// as far as the area shows it.
QRect parteVisibile(const QLineEdit *field)
{
    const QWidget *finestra = finestraDi(field);
    return rettangoloGlobale(finestra, finestra->visibleRegion().boundingRect());
}

} // namespace

void IntervalloAmmesso::mostra(QLineEdit *campo, const QString &testo)
{
    if (auto *mostrato =
            campo->findChild<IntervalloAmmesso *>(QString(), Qt::FindDirectChildrenOnly))
        mostrato->close();
    auto *intervallo = new IntervalloAmmesso(campo, testo);
    intervallo->colloca();
}

IntervalloAmmesso::IntervalloAmmesso(QLineEdit *campo, const QString &testo)
    : QLabel(testo, campo, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), m_campo(campo)
{
    setObjectName(u"IntervalloAmmesso"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    adjustSize();
    qApp->installEventFilter(this);
}

void IntervalloAmmesso::colloca()
{
    if (!m_campo)
        return;
    // Out of sight: its page scrolled away, another page, the window minimised.
    const QRect campo = rettangoloGlobale(m_campo, m_campo->rect());
    const QRect visibile = parteVisibile(m_campo);
    if (!m_campo->isVisible() || m_campo->visibleRegion().isEmpty()
        || !visibile.intersects(campo)) {
        hide();
        return;
    }
    const QList<QRect> testi = testiVicini(m_campo);
    const QSize size = sizeHint();
    // Along a line from r, past each control in the way (rightwards, or leftwards), until the
    // room is clear.
    const QRect vicino = campo.adjusted(-DistanzaMassima - size.width(), -size.height() - Margine,
                                        DistanzaMassima + size.width(), size.height() + Margine);
    const auto libero = [&](QRect r, bool aDestra) -> std::optional<QRect> {
        while (visibile.contains(r) && vicino.contains(r)) {
            const std::optional<QRect> ostacolo = coperto(r, testi);
            if (!ostacolo)
                return r;
            if (aDestra)
                r.moveLeft(ostacolo->right() + 1 + Margine);
            else
                r.moveRight(ostacolo->left() - 1 - Margine);
        }
        return std::nullopt;
    };
    // Beside the field, then below it, then above it, from its left edge rightwards or from its
    // right edge leftwards.
    const int centro = campo.center().y() - size.height() / 2;
    const int sotto = campo.bottom() + 1 + Margine / 2;
    const int sopra = campo.top() - Margine / 2 - size.height();
    const int allineato = campo.right() - size.width() + 1;
    const std::pair<QRect, bool> partenze[] = {
        {QRect({campo.right() + 1 + Margine, centro}, size), true},
        {QRect({campo.left(), sotto}, size), true},
        {QRect({allineato, sotto}, size), false},
        {QRect({campo.left(), sopra}, size), true},
        {QRect({allineato, sopra}, size), false}};
    std::optional<QRect> posto;
    for (const auto &[r, aDestra] : partenze) {
        if (!posto)
            posto = libero(r, aDestra);
    }
    // Nowhere clear: where it starts from that covers least and shows most.
    if (!posto) {
        // What falls out of the window's sight counts as covered, four times over.
        const auto costo = [&](const QRect &r) {
            const QRect dentro = r & visibile;
            return copertura(r, testi)
                   + 4 * (qint64(r.width()) * r.height() - qint64(dentro.width()) * dentro.height());
        };
        for (const auto &[r, aDestra] : partenze) {
            if (!posto || costo(r) < costo(*posto))
                posto = r;
        }
    }
    const QRect scelto = *posto;
    resize(scelto.size());
    move(scelto.topLeft());
    show();
    raise();
}

bool IntervalloAmmesso::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // A dialog over the field's window.
        if (m_campo && watched == m_campo->window())
            close();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The field's window moved, resized or laid out, its page scrolled or turned.
        if (m_campo && watched != this && watched->isWidgetType()
            && (watched == m_campo || static_cast<QWidget *>(watched)->isAncestorOf(m_campo)))
            colloca();
        break;
    case QEvent::KeyPress: {
        // Not a modifier, nor Ctrl+Tab while the field keeps the keyboard (the rest of the
        // gesture that met the refusal).
        const auto *tasto = static_cast<const QKeyEvent *>(event);
        const bool ctrlTab = (tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab)
                             && tasto->modifiers().testFlag(Qt::ControlModifier);
        if ((tasto->key() < Qt::Key_Shift || tasto->key() > Qt::Key_ScrollLock) && !ctrlTab)
            close();
        break;
    }
    case QEvent::FocusOut:
        if (watched == m_campo)
            close();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ApplicationDeactivate:
        close();
        break;
    default:
        break;
    }
    return false;
}
