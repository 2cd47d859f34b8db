// The size fields of a test window: a valid size applied, a size the field refuses refused
// before anything else takes the keyboard, and the allowed range shown at the field.
#include "validation/common/FinestraTest.h"

#include "frame/EditServices.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/IntervalloAmmesso.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A size field holds two digits: a field whose maximum is this takes any size from its minimum.
constexpr int MassimoCampoDimensione = 99;

// Focus changes that come from another window or a menu are not the user leaving a field.
bool uscitaUtente(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

// True for an event of the tab bar that shows another page: a left press on another tab, or the
// wheel over the tabs.
bool altraPagina(const QTabBar *bar, const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const int index = bar->tabAt(mouse->position().toPoint());
        return mouse->button() == Qt::LeftButton && index >= 0 && index != bar->currentIndex();
    }
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Tab or Shift+Tab, with Ctrl or without.
bool tastoTab(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Hands the events of the objects it watches to a function: true stops an event.
class FiltroEventi : public QObject
{
public:
    FiltroEventi(QObject *parent, std::function<bool(QObject *, QEvent *)> filtro)
        : QObject(parent), m_filtro(std::move(filtro))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return m_filtro(watched, event);
    }

private:
    std::function<bool(QObject *, QEvent *)> m_filtro;
};

} // namespace

int FinestraTest::valoreCampo(const QString &text)
{
    int value = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > 127)
            break;
        if (value > 100000)
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

void FinestraTest::collegaCampoDimensione(const CampoDimensione &size)
{
    QLineEdit *field = size.campo;
    field->setInputMask(u"99;_"_s);
    field->installEventFilter(this);
    CopiaSenzaMaschera(field);
    // A right click opens the window's Edit menu, whose commands copy the size without the
    // mask's blanks, as on a cell.
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(field, &QWidget::customContextMenuRequested, this,
            [this, field](const QPoint &pos) { Modifica->exec(field->mapToGlobal(pos)); });
    m_campiDimensione.append(size);
    connect(field, &QLineEdit::textChanged, this, &FinestraTest::risultatiDaRicalcolare);
    if (size.applicaAlCambio) {
        connect(field, &QLineEdit::textChanged, this, [this, size](const QString &text) {
            const int v = valoreCampo(text);
            if (v >= size.minimo && v <= size.massimo)
                applicaDimensione();
        });
    }
}

const CampoDimensione *FinestraTest::campoDimensione(const QObject *field) const
{
    for (const CampoDimensione &size : m_campiDimensione) {
        if (size.campo == field)
            return &size;
    }
    return nullptr;
}

// ---- A valid size applied

void FinestraTest::applicaDimensione()
{
    if (!prendiValoriDigitati())
        return;
    aggiornaGriglie();
    IsModify = true;
}

bool FinestraTest::applicaInSospeso()
{
    return prendiValoriDigitati() && applicaDimensioniInSospeso();
}

bool FinestraTest::prendiValoriDigitati()
{
    const QList<SpreadGrid *> grids = findChildren<SpreadGrid *>();
    for (SpreadGrid *grid : grids) {
        if (!grid->commitEdit()) {
            // The value is typed again where it was refused, whatever had the focus meanwhile
            // (the menu of the command).
            portaFuoco(MossaFuoco::Rifiuto, grid);
            return false;
        }
    }
    return true;
}

bool FinestraTest::applicaDimensioniInSospeso()
{
    // A key released after a command (the Enter that closed its dialog) was not typed in a field.
    m_campoPremuto = nullptr;
    for (const CampoDimensione &size : std::as_const(m_campiDimensione)) {
        const int v = valoreCampo(size.campo->text());
        if (daRifiutare(size)) {
            rifiutaDimensione(size);
            return false;
        }
        if (v >= size.minimo && v <= size.massimo && size.dimensioneAttuale
            && v != size.dimensioneAttuale()) {
            aggiornaGriglie();
            IsModify = true;
        }
    }
    return true;
}

// ---- A size refused

bool FinestraTest::valoreDelDocumento(const CampoDimensione &size, int value)
{
    return size.dimensioneAttuale && value == size.dimensioneAttuale();
}

bool FinestraTest::daRifiutare(const CampoDimensione &size)
{
    const int v = valoreCampo(size.campo->text());
    return (v < size.minimo || v > size.massimo) && !valoreDelDocumento(size, v);
}

void FinestraTest::rifiutaDimensione(const CampoDimensione &size)
{
    QLineEdit *field = size.campo;
    // The refusal of a window out of sight (a focus-out while another window was being
    // chosen) puts the size back alone: nothing brings the window in front.
    const bool inVista = finestraAttiva() && isVisible();
    if (inVista) {
        portaFuoco(MossaFuoco::Rifiuto, field);
        if (size.avvisoSonoro)
            QApplication::beep();
    }
    // The size the grid is laid out with: the document keeps every value typed into it.
    field->setText(QString::number(size.dimensioneAttuale ? size.dimensioneAttuale()
                                                           : size.minimo));
    aggiornaGriglie();
    if (!inVista || !field->hasFocus()) {
        testoDelProgramma(field);
        return;
    }
    // Back in the field as the keyboard entering it: the size put back is selected, and what is
    // typed next replaces it.
    field->selectAll();
    mostraIntervallo(size);
}

void FinestraTest::mostraIntervallo(const CampoDimensione &size)
{
    IntervalloAmmesso::mostra(size.campo,
                              size.massimo >= MassimoCampoDimensione
                                  ? u"Valore ammesso: almeno %1"_s.arg(size.minimo)
                                  : u"Valore ammesso: da %1 a %2"_s.arg(size.minimo)
                                        .arg(size.massimo));
}

bool FinestraTest::trattieniDimensione()
{
    const CampoDimensione *size = campoDimensione(QApplication::focusWidget());
    if (!size || !daRifiutare(*size))
        return false;
    rifiutaDimensione(*size);
    return true;
}

bool FinestraTest::puoLasciarePagina()
{
    return prendiValoriDigitati() && !trattieniDimensione();
}

// ---- The guard: what would take the keyboard from a size field meets its refusal first

QObject *FinestraTest::guardiaDimensione()
{
    if (!m_guardiaDimensione)
        m_guardiaDimensione = new FiltroEventi(this, [this](QObject *watched, QEvent *event) {
            if (gestoFermato(event))
                return true;
            if (!portaViaDalCampo(watched, event) || !trattieniDimensione())
                return false;
            // Ctrl held for Ctrl+Tab: the rest of its gesture changes nothing.
            m_gestoFermato = event->type() == QEvent::KeyPress
                             && static_cast<const QKeyEvent *>(event)->modifiers().testFlag(
                                 Qt::ControlModifier);
            return true;
        });
    return m_guardiaDimensione;
}

bool FinestraTest::gestoFermato(const QEvent *event)
{
    if (!m_gestoFermato)
        return false;
    if (event->type() == QEvent::KeyRelease
        && static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Control) {
        m_gestoFermato = false;
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    // Further Tab or Shift+Tab presses while Ctrl is held; a key without Ctrl ends the gesture.
    const auto *tasto = static_cast<const QKeyEvent *>(event);
    const bool modificatore = tasto->key() >= Qt::Key_Shift && tasto->key() <= Qt::Key_Alt;
    if (!modificatore && !tasto->modifiers().testFlag(Qt::ControlModifier)) {
        m_gestoFermato = false;
        return false;
    }
    return tastoTab(event);
}

bool FinestraTest::portaViaDalCampo(const QObject *watched, const QEvent *event) const
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Tab out of the field, or Ctrl+Tab to another window.
        return tastoTab(event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The press as the program's window receives it, before a control takes the keyboard.
        return qobject_cast<const QWindow *>(watched)
               && portaViaIlClic(static_cast<const QMouseEvent *>(event)->globalPosition());
    default:
        return false;
    }
}

bool FinestraTest::portaViaIlClic(QPointF globale) const
{
    QWidget *sotto = QApplication::widgetAt(globale.toPoint());
    if (!sotto || sotto == QApplication::focusWidget() || sotto->window() != window())
        return false;
    // Inside the window: a control that takes the keyboard on a click. Another page is the
    // tabs' gate's (dimensioniAllaPorta).
    if (isAncestorOf(sotto))
        return !qobject_cast<const QTabBar *>(sotto) && prendeIlClic(sotto);
    // The window's own frame (its title bar with the buttons that minimise, maximise or close
    // it, maximised too, its borders), or another test window.
    for (QWidget *w = sotto; w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow *>(w))
            return true;
    }
    return false;
}

// ---- The events of the size fields and of the tabs (eventFilter)

bool FinestraTest::dimensioniAllaPorta(QObject *watched, QEvent *event)
{
    // Another page would hide the cell being edited or the size field: the value typed is taken
    // in first, and one that is refused stops the change of page, as it stops every command.
    if (watched == SSTab1->tabBar())
        return altraPagina(SSTab1->tabBar(), event) && !puoLasciarePagina();
    auto *field = qobject_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (field && campoDimensione(field))
            qApp->installEventFilter(guardiaDimensione());
        break;
    case QEvent::FocusOut: {
        // The release of a key pressed before the field lost the focus belongs elsewhere.
        if (m_campoPremuto == watched)
            m_campoPremuto = nullptr;
        if (!field)
            break;
        if (m_guardiaDimensione)
            qApp->removeEventFilter(m_guardiaDimensione);
        m_gestoFermato = false;
        // What took the keyboard without meeting the guard (the program choosing another
        // window): the size is refused once the keyboard has gone, a turn of events later. The
        // focus-out comes in the middle of Qt's giving the keyboard to the other control, and a
        // move made from inside it would be undone by the rest of that one.
        const CampoDimensione *size = campoDimensione(field);
        if (size && uscitaUtente(static_cast<QFocusEvent *>(event)->reason()) && daRifiutare(*size))
            QTimer::singleShot(0, this, [this, field] {
                if (const CampoDimensione *s = campoDimensione(field); s && daRifiutare(*s))
                    rifiutaDimensione(*s);
            });
        break;
    }
    case QEvent::MouseButtonRelease:
        // A click past the digits (on the mask's blank) puts the caret after the last digit,
        // where a digit typed is taken.
        if (field && campoDimensione(field) && !field->hasSelectedText()
            && field->cursorPosition() > field->text().size())
            field->setCursorPosition(int(field->text().size()));
        break;
    case QEvent::KeyPress:
        m_campoPremuto = watched;
        break;
    case QEvent::KeyRelease:
        // Only a key pressed in the field counts: the release of the Enter that chose the
        // window from a menu reaches the newly focused field without its press.
        if (m_campoPremuto != watched)
            break;
        for (const CampoDimensione &size : std::as_const(m_campiDimensione)) {
            if (size.campo != watched || size.applicaAlCambio)
                continue;
            const int v = valoreCampo(size.campo->text());
            if (v >= size.minimo && v <= size.massimo)
                applicaDimensione();
        }
        break;
    default:
        break;
    }
    return false;
}
