// The keyboard in a test window: the pages turned by Ctrl+PgDown and Ctrl+PgUp, the control
// that has the keyboard when a page is shown, when the window opens or is chosen again, and a
// header or size field's text when the keyboard enters it or comes back to it.
#include "validation/common/FinestraTest.h"

#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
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
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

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
    SSTab1->setCurrentIndex((SSTab1->currentIndex() + (avanti ? 1 : pagine - 1)) % pagine);
}

bool FinestraTest::puoLasciarePagina()
{
    return prendiValoriDigitati() && !trattieniDimensione();
}

void FinestraTest::fuocoSullaPagina(int pagina)
{
    QWidget *fuoco = QApplication::focusWidget();
    // The tabs keep the keyboard the user gave them: their arrow keys go on turning the pages.
    if ((fuoco == SSTab1->tabBar() && !m_schedeSenzaControlli)
        || (fuoco != this && !isAncestorOf(fuoco)))
        return;
    QWidget *ultimo = m_fuocoPagine.value(pagina);
    if (ultimo && SSTab1->widget(pagina)->isAncestorOf(ultimo) && ultimo->isVisible()
        && ultimo->isEnabled()) {
        ultimo->setFocus(Qt::OtherFocusReason);
        return;
    }
    entraIn(primoControllo());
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
    if (attiva != parentWidget())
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
    // last used. That is done once the child windows are done being maximised and restored,
    // which moves the keyboard about.
    m_fuocoInAttesa = !clicSuUnControllo();
    if (m_fuocoInAttesa)
        QMetaObject::invokeMethod(this, &FinestraTest::riprendiFuoco, Qt::QueuedConnection);
}

bool FinestraTest::clicSuUnControllo() const
{
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        return false;
    const QWidget *sotto = QApplication::widgetAt(QCursor::pos());
    return sotto && isAncestorOf(sotto);
}

void FinestraTest::riprendiFuoco()
{
    // A command gave the keyboard to a control meanwhile (daiFuoco), or another window came in
    // front.
    if (!std::exchange(m_fuocoInAttesa, false) || !finestraAttiva())
        return;
    // The designed control, when it is on the page shown: no key goes to a page out of sight.
    if (QWidget *progettato = fuocoAllAttivazione(); progettato && progettato->isVisible()
                                                      && progettato->isEnabled()) {
        entraIn(progettato);
        return;
    }
    // The control last used: as noted, or as the window itself remembers it when it was given
    // the keyboard while the program was not active (the tabs take it by themselves on a show).
    const auto usabile = [this](QWidget *w) {
        return w && w != this && isAncestorOf(w) && w->isVisible() && w->isEnabled() ? w : nullptr;
    };
    QWidget *fuoco = usabile(m_ultimoFuoco);
    if (!fuoco && focusWidget() != SSTab1->tabBar())
        fuoco = usabile(focusWidget());
    if (!fuoco)
        fuoco = usabile(m_fuocoPagine.value(SSTab1->currentIndex()));
    if (!fuoco)
        entraIn(primoControllo());
    else if (QApplication::focusWidget() != fuoco)
        fuoco->setFocus(Qt::OtherFocusReason);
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
    QPointer<QWidget> spostato = QApplication::focusWidget();
    if (!fuoco || fuoco == spostato)
        return;
    // Unless something else took the keyboard meanwhile.
    QMetaObject::invokeMethod(this, [this, fuoco, spostato] {
        if (fuoco && fuoco->isVisible() && finestraAttiva()
            && QApplication::focusWidget() == spostato)
            fuoco->setFocus(Qt::OtherFocusReason);
    }, Qt::QueuedConnection);
}

void FinestraTest::daiFuoco(QWidget *control)
{
    m_fuocoInAttesa = false;
    control->setFocus(Qt::OtherFocusReason);
}

void FinestraTest::entraIn(QWidget *control)
{
    m_fuocoInAttesa = false;
    m_campoInIngresso = control;
    control->setFocus(Qt::OtherFocusReason);
    m_campoInIngresso = nullptr;
    // The tabs of a page without controls: the next page turned takes the keyboard back.
    m_schedeSenzaControlli = control == SSTab1->tabBar();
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
    if (!finestraAttiva() || m_fuocoInAttesa || !fuoco || fuoco == this || !isAncestorOf(fuoco)
        || !fuoco->isVisible())
        return;
    m_ultimoFuoco = fuoco;
    const int pagina = SSTab1->currentIndex();
    if (pagina >= 0 && SSTab1->currentWidget()->isAncestorOf(fuoco))
        m_fuocoPagine.insert(pagina, controlloDi(fuoco));
}

// ---- Header and size fields

void FinestraTest::campoFocusIn(QLineEdit *field, const QFocusEvent *event)
{
    // The keyboard enters the field from another control: its whole text is selected. Coming
    // back to it (after a menu, a dialog, another page or window) it finds the text and the
    // caret as they were.
    const Qt::FocusReason reason = event->reason();
    const bool entra = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                       || reason == Qt::MouseFocusReason || m_campoInIngresso == field;
    m_campoInIngresso = nullptr;
    if (!entra)
        return;
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus())
            field->selectAll();
    });
}

bool FinestraTest::campoFocusOut(QLineEdit *field, const QFocusEvent *event)
{
    // The menu bar takes the keyboard for a command that may work on the selected text: the
    // field keeps its selection, as it does for a menu that pops up.
    if (event->reason() != Qt::MenuBarFocusReason)
        return false;
    QFocusEvent comeMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    static_cast<QObject *>(field)->event(&comeMenu);
    return true;
}
