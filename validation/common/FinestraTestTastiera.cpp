// The keyboard in a test window: the pages turned by Ctrl+PgDown and Ctrl+PgUp, the control
// that has the keyboard when a page is shown, when the window opens or is chosen again, and a
// header or size field's text when the keyboard enters it or comes back to it.
#include "validation/common/FinestraTest.h"

#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/SchedaScorrevole.h"
#include "validation/common/ToolbarMenus.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace {

// A control that takes typing or a choice: where the keyboard lands on a page's first visit.
bool prendeDatiOScelte(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const SpreadGrid *>(w)
           || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSpinBox *>(w);
}

// The control the user works with: a grid rather than the editor of its cell.
QWidget *controlloDi(QWidget *fuoco)
{
    for (QWidget *w = fuoco; w; w = w->parentWidget()) {
        if (auto *grid = qobject_cast<SpreadGrid *>(w))
            return grid;
    }
    return fuoco;
}

} // namespace

// ---- Pages

void FinestraTest::collegaPagine()
{
    // Shortcuts of this window and its controls: with several test windows open only the one
    // that holds the keyboard answers.
    for (const bool avanti : {true, false}) {
        auto *tasto = new QShortcut(avanti ? QKeySequence(Qt::CTRL | Qt::Key_PageDown)
                                           : QKeySequence(Qt::CTRL | Qt::Key_PageUp),
                                    this);
        tasto->setContext(Qt::WidgetWithChildrenShortcut);
        connect(tasto, &QShortcut::activated, this, [this, avanti] { giraPagina(avanti); });
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, &FinestraTest::fuocoSullaPagina);
}

void FinestraTest::giraPagina(bool avanti)
{
    const int pagine = SSTab1->count();
    if (pagine < 2 || !puoLasciarePagina())
        return;
    const QScopedValueRollback giro(m_giroDaTasti, true);
    SSTab1->setCurrentIndex((SSTab1->currentIndex() + (avanti ? 1 : pagine - 1)) % pagine);
}

void FinestraTest::fuocoSullaPagina(int pagina)
{
    QWidget *fuoco = QApplication::focusWidget();
    // The tabs' own arrow keys keep the keyboard on the tabs, to go on turning the pages; the
    // page keys and a click on a tab take it into the page, from the tabs too.
    const bool clic = QGuiApplication::mouseButtons() != Qt::NoButton;
    if ((fuoco == SSTab1->tabBar() && !m_schedeSenzaControlli && !m_giroDaTasti && !clic)
        || (fuoco != this && !isAncestorOf(fuoco)))
        return;
    QWidget *ultimo = m_fuocoPagine.value(pagina);
    if (ultimo && SSTab1->widget(pagina)->isAncestorOf(ultimo) && ultimo->isVisible()
        && ultimo->isEnabled())
        portaFuoco(MossaFuoco::Comando, ultimo, false);
    else
        portaFuoco(MossaFuoco::Comando, primoControllo());
}

QWidget *FinestraTest::primoControllo() const
{
    QWidget *pagina = SSTab1->currentWidget();
    for (QWidget *w = pagina ? pagina->nextInFocusChain() : nullptr; w && w != pagina;
         w = w->nextInFocusChain()) {
        if (pagina->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && !w->focusProxy() && w->isVisibleTo(pagina) && w->isEnabled()
            && prendeDatiOScelte(w))
            return w;
    }
    return SSTab1->tabBar();
}

// ---- The window chosen

void FinestraTest::attivazioneNellArea(QMdiSubWindow *attiva)
{
    // The area lets its active window go when the program goes behind another program (or the
    // main window is minimised), and reports it active again when the program comes back: the
    // window is then as it was left, keyboard and all, and its activation step does not run.
    // It runs when the window becomes the active one after another.
    if (!attiva)
        return;
    auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget());
    // The active window's frame takes no keyboard of a click: a click on a part of the window
    // that takes none (the toolbar, a label, a frame, a scroll bar) leaves the keyboard, the
    // field's selection and the page as they are. Another window's frame takes it, so that a
    // click anywhere on it chooses that window.
    if (cornice)
        cornice->setFocusPolicy(attiva == cornice ? Qt::NoFocus : Qt::StrongFocus);
    if (attiva != cornice)
        m_attivaNellArea = false;
    else if (!std::exchange(m_attivaNellArea, true))
        Form_Activate();
}

void FinestraTest::Form_Activate()
{
    if (std::exchange(m_primaAttivazione, false))
        connect(qApp, &QApplication::focusChanged, this, &FinestraTest::seguiFuoco);
    ImpostaDialogoFile(CMDialog(), codice());
    AggiornaStatusBar(StatusBar1);
    finestraAttivata();
    // A click on one of the window's controls gives that control the keyboard. Chosen any other
    // way (the list of windows, a panel, Metodi, Ctrl+Tab, a click on its frame or title, a new
    // window), the window's designed move applies, or the keyboard goes back to the control
    // last used.
    if (!clicSuUnControllo())
        portaFuoco(MossaFuoco::Progettata);
}

bool FinestraTest::clicSuUnControllo() const
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return false;
    const QWidget *sotto = QApplication::widgetAt(QCursor::pos());
    return sotto && isAncestorOf(sotto) && prendeIlClic(sotto);
}

bool FinestraTest::prendeIlClic(const QWidget *sotto) const
{
    for (const QWidget *w = sotto; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<const QTabBar *>(w)
            || (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            return true;
    }
    return false;
}

// ---- Where the keyboard goes next

// The one door of the keyboard (FinestraTest.h, MossaFuoco). A size field refused on a
// focus-out that met no guard (dimensioniAllaPorta) comes here a turn of events after the
// focus-out, once Qt has done moving the keyboard elsewhere.
void FinestraTest::portaFuoco(MossaFuoco mossa, QWidget *control, bool entra)
{
    if (m_mossa && m_mossa->tipo > mossa)
        return;
    if (!m_mossa)
        QMetaObject::invokeMethod(this, &FinestraTest::eseguiMossa, Qt::QueuedConnection);
    m_mossa = Mossa{mossa, control, entra};
    if (mossa >= MossaFuoco::Comando && control)
        spostaFuoco(*m_mossa, control);
}

void FinestraTest::eseguiMossa()
{
    const std::optional<Mossa> mossa = std::exchange(m_mossa, std::nullopt);
    if (!mossa || !finestraAttiva())
        return;
    switch (mossa->tipo) {
    case MossaFuoco::Rifiuto:
    case MossaFuoco::Comando:
        // Moved already, when it was asked for.
        return;
    case MossaFuoco::Progettata:
        // No key goes to a page out of sight.
        if (QWidget *progettato = controlloUsabile(fuocoAllAttivazione())) {
            spostaFuoco(*mossa, progettato);
            return;
        }
        break;
    case MossaFuoco::UltimoUsato:
        break;
    }
    QWidget *usato = controlloUsabile(mossa->controllo);
    if (!usato)
        usato = controlloUsato();
    if (!usato)
        spostaFuoco({mossa->tipo, nullptr, true}, primoControllo());
    else if (QApplication::focusWidget() != usato)
        spostaFuoco({MossaFuoco::UltimoUsato, nullptr, false}, usato);
}

QWidget *FinestraTest::controlloUsabile(QWidget *control) const
{
    return control && control != this && isAncestorOf(control) && control->isVisible()
                   && control->isEnabled()
               ? control
               : nullptr;
}

QWidget *FinestraTest::controlloUsato() const
{
    // As noted, or as the window itself remembers it when it was given the keyboard while the
    // program was not active (the tabs take it by themselves on a show).
    QWidget *fuoco = controlloUsabile(m_ultimoFuoco);
    if (!fuoco && focusWidget() != SSTab1->tabBar())
        fuoco = controlloUsabile(focusWidget());
    if (!fuoco)
        fuoco = controlloUsabile(m_fuocoPagine.value(SSTab1->currentIndex()));
    return fuoco;
}

void FinestraTest::spostaFuoco(const Mossa &mossa, QWidget *control)
{
    // Every move lands here: no key goes to a window minimised or being laid out.
    if (!isVisible())
        return;
    if (mossa.entra) {
        entraIn(control);
    } else if (QApplication::focusWidget() != control) {
        const SchedaScorrevole::Ritorno ritorno;
        control->setFocus(Qt::OtherFocusReason);
    }
    // The keyboard coming back to where it was leaves the page as it was scrolled; every other
    // move brings its control into view.
    if (mossa.tipo != MossaFuoco::UltimoUsato || mossa.entra) {
        if (SchedaScorrevole *area = SchedaScorrevole::di(control))
            area->mostra(control);
    }
    QWidget *fuoco = QApplication::focusWidget();
    if (fuoco == control || control->isAncestorOf(fuoco))
        annotaControllo(control);
}

void FinestraTest::entraIn(QWidget *control)
{
    m_campoInIngresso = control;
    if (QApplication::focusWidget() == control) {
        // Already there (Qt moved the keyboard into a page turned to before the page's move):
        // entered afresh all the same, unless its arrival just did, from the text's start.
        auto *field = qobject_cast<QLineEdit *>(control);
        if (field && field->selectedText().size() != field->displayText().size())
            field->selectAll();
    } else {
        control->setFocus(Qt::OtherFocusReason);
    }
    m_campoInIngresso = nullptr;
    // The tabs of a page without controls: the next page turned takes the keyboard back.
    m_schedeSenzaControlli = control == SSTab1->tabBar();
}

void FinestraTest::eventoCornice(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Hide:
    case QEvent::Show:
        corniceNascostaOMostrata(event->type() == QEvent::Show);
        break;
    case QEvent::WindowStateChange: {
        // Seen before the child window acts on it: the move waits until it is shown again.
        const auto *cambio = static_cast<QWindowStateChangeEvent *>(event);
        if (cambio->oldState().testFlag(Qt::WindowMinimized)
            && !parentWidget()->windowState().testFlag(Qt::WindowMinimized) && finestraAttiva())
            portaFuoco(MossaFuoco::Progettata);
        break;
    }
    default:
        break;
    }
}

void FinestraTest::corniceNascostaOMostrata(bool mostrata)
{
    // The child window is hidden while it is laid out again (restored from maximised, tiled,
    // cascaded), and the keyboard moves on to the next control as it is: it is put back where
    // it was once the window shows again.
    if (!mostrata) {
        QWidget *fuoco = QApplication::focusWidget();
        m_fuocoPrimaDelRiordino = fuoco && isAncestorOf(fuoco) ? fuoco : nullptr;
        return;
    }
    QPointer<QWidget> fuoco = std::exchange(m_fuocoPrimaDelRiordino, nullptr);
    if (fuoco && fuoco != QApplication::focusWidget())
        portaFuoco(MossaFuoco::UltimoUsato, fuoco, false);
}

void FinestraTest::seguiFuoco(QWidget *, QWidget *ora)
{
    if (!ora || ora == this || !isAncestorOf(ora))
        return;
    // A control of the window took the keyboard from the tabs (a menu or a dialog in between
    // gives it back to them as they were).
    if (ora != SSTab1->tabBar())
        m_schedeSenzaControlli = false;
    // Where the keyboard settles, once the window has made its moves.
    QMetaObject::invokeMethod(this, &FinestraTest::annotaFuoco, Qt::QueuedConnection);
}

bool FinestraTest::finestraAttiva() const
{
    auto *cornice = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!cornice)
        return isActiveWindow();
    return cornice->mdiArea() && cornice->mdiArea()->activeSubWindow() == cornice;
}

void FinestraTest::annotaFuoco()
{
    QWidget *fuoco = QApplication::focusWidget();
    // A move under way notes its own control when it lands (spostaFuoco).
    if (!finestraAttiva() || m_mossa || !fuoco || fuoco == this || !isAncestorOf(fuoco)
        || !fuoco->isVisible())
        return;
    annotaControllo(fuoco);
}

void FinestraTest::annotaControllo(QWidget *fuoco)
{
    m_ultimoFuoco = fuoco;
    const int pagina = SSTab1->currentIndex();
    if (pagina >= 0 && SSTab1->currentWidget()->isAncestorOf(fuoco))
        m_fuocoPagine.insert(pagina, controlloDi(fuoco));
}

// ---- Header and size fields

namespace {

// How a header or size field receives the keyboard, in this order of precedence:
enum class Arrivo {
    // 1. the program set its text since the field last had the keyboard (a document read, New,
    //    a size restored): the field is entered afresh, its whole text selected with the caret
    //    at the start, so that a long description shows its beginning;
    TestoNuovo,
    // 2. entered by keys (Tab, Shift+Tab, a page's first visit, the window's designed move, a
    //    refusal putting the keyboard back: entraIn): the whole text selected;
    DaiTasti,
    // 3. a click: the caret where the click falls, a drag selecting what it passes over, a
    //    double click a word (the press that follows does it);
    Clic,
    // 4. the keyboard coming back to the field it left (a menu or the menu bar, a page round
    //    trip, a dialog or message, another window or program): the field as it was left,
    //    selection and caret included.
    Ritorno,
};

Arrivo arrivoNelCampo(bool testoNuovo, Qt::FocusReason reason, bool entraIn)
{
    if (testoNuovo)
        return Arrivo::TestoNuovo;
    if (entraIn || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason)
        return Arrivo::DaiTasti;
    if (reason == Qt::MouseFocusReason)
        return Arrivo::Clic;
    return Arrivo::Ritorno;
}

} // namespace

void FinestraTest::selezionaDallInizio(QLineEdit *field)
{
    const int lunghezza = int(field->displayText().size());
    field->setSelection(lunghezza, -lunghezza);
}

void FinestraTest::campoFocusIn(QLineEdit *field, QFocusEvent *event)
{
    const bool entra = m_campoInIngresso == field;
    m_campoInIngresso = nullptr;
    CampoLasciato &lasciato = m_campiLasciati[field];
    const Arrivo arrivo = arrivoNelCampo(lasciato.testoNuovo, event->reason(), entra);
    lasciato.testoNuovo = false;
    // The field's own focus-in first: entered by keys, it moves the caret of a masked field.
    static_cast<QObject *>(field)->event(event);
    switch (arrivo) {
    case Arrivo::TestoNuovo:
        selezionaDallInizio(field);
        break;
    case Arrivo::DaiTasti:
        field->selectAll();
        break;
    case Arrivo::Clic:
        break;
    case Arrivo::Ritorno:
        if (!lasciato.lasciato)
            break;
        if (lasciato.inizio < 0)
            field->setCursorPosition(lasciato.cursore);
        else if (lasciato.cursore == lasciato.inizio)
            field->setSelection(lasciato.inizio + lasciato.lunghezza, -lasciato.lunghezza);
        else
            field->setSelection(lasciato.inizio, lasciato.lunghezza);
        break;
    }
}

bool FinestraTest::campoFocusOut(QLineEdit *field, QFocusEvent *event)
{
    // Noted before the field's own focus-out drops the selection.
    CampoLasciato &lasciato = m_campiLasciati[field];
    lasciato.inizio = field->selectionStart();
    lasciato.lunghezza = field->selectionLength();
    lasciato.cursore = field->cursorPosition();
    lasciato.lasciato = true;
    lasciato.testoNuovo = false;
    // The menu bar takes the keyboard for a command that may work on the selected text: the
    // field keeps its selection, as it does for a menu that pops up.
    if (event->reason() != Qt::MenuBarFocusReason)
        return false;
    QFocusEvent comeMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    static_cast<QObject *>(field)->event(&comeMenu);
    return true;
}

void FinestraTest::testoDelProgramma(QLineEdit *field)
{
    m_campiLasciati[field].testoNuovo = true;
}

void FinestraTest::testiDelProgramma()
{
    for (QLineEdit *field : std::as_const(aInputData))
        testoDelProgramma(field);
    for (const CampoDimensione &size : std::as_const(m_campiDimensione))
        testoDelProgramma(size.campo);
}
