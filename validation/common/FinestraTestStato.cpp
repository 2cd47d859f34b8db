// The window's status bar and what it shows: the hover descriptions of panel "DescrBar", the
// number format of panel "StatusBar", the switcher panels of the other test windows; the
// wiring of the controls to the frame, the size fields with their rules among them (a size the
// field refuses is refused before anything else takes the keyboard).
#include "validation/common/FinestraTest.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/TestWindowRegistry.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentTypes.h"
#include "validation/common/LarghezzaColonne.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/SchedaScorrevole.h"
#include "validation/common/ToolbarMenus.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A size field holds two digits: a field whose maximum is this takes any size from its minimum.
constexpr int MassimoCampoDimensione = 99;
// How long a refused size's range stays beside its field, unless a key or a click comes first.
constexpr int DurataIntervallo = 30000;

// Focus changes that come from another window or a menu are not the user leaving a field.
bool uscitaUtente(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

// A plain container of controls: a tab page, a scrolled page, a group of fields without a
// frame. The pointer over it counts as over the area that holds it.
bool contenitore(const QWidget *widget)
{
    const QMetaObject *tipo = widget->metaObject();
    return tipo == &QWidget::staticMetaObject || tipo == &QStackedWidget::staticMetaObject
           || qobject_cast<const QScrollArea *>(widget);
}

// True when the pointer at pos is over area itself or over the plain containers inside it,
// not over one of its controls; a viewport counts whole.
bool sopraArea(QWidget *area, QPoint pos)
{
    QWidget *parent = area->parentWidget();
    if (qobject_cast<QAbstractScrollArea *>(parent) && !contenitore(parent))
        return true;
    for (QWidget *w = area->childAt(pos); w && w != area; w = w->parentWidget()) {
        if (!contenitore(w))
            return false;
    }
    return true;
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

// The allowed range of a refused size field, beside it as a tooltip until the next key press,
// click or wheel turn, a dialog over it, or until the program goes behind another one. Qt's own
// tooltip would go at once with the release of the key or click that met the refusal.
class IntervalloAmmesso final : public QLabel
{
public:
    IntervalloAmmesso(QLineEdit *campo, const QString &testo)
        : QLabel(testo, campo, Qt::ToolTip | Qt::BypassGraphicsProxyWidget)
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
        move(campo->mapToGlobal(QPoint(0, campo->height() + 2)));
        qApp->installEventFilter(this);
        QTimer::singleShot(DurataIntervallo, this, &QWidget::close);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // A dialog over the field's window, or the field out of sight.
            if (watched == parentWidget()->window() || watched == parentWidget())
                close();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<const QKeyEvent *>(event)->key();
            if (key < Qt::Key_Shift || key > Qt::Key_ScrollLock)
                close();
            break;
        }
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
};

} // namespace

void FinestraTest::MnuMetod_Click(int index)
{
    if (index < 0 || index >= m_parametri.finestreMetodi.size() || !applicaInSospeso())
        return;
    TestWindowRegistry::show(m_parametri.finestreMetodi.at(index));
}

void FinestraTest::AttivaMetodo(int index)
{
    if (index < 0 || index >= m_parametri.finestreMetodi.size())
        return;
    TestWindowRegistry::Host *host = TestWindowRegistry::host();
    QWidget *window = host ? host->findWindow(m_parametri.finestreMetodi.at(index)) : nullptr;
    if (!window)
        return;
    // The window takes back the keyboard where it left it.
    host->activate(window);
}

void FinestraTest::StatusBar1_PanelClick(int index)
{
    const QString key = StatusBar1->key(index);
    // A switcher panel leaves this window: what is being typed here is taken in first.
    if (key.isEmpty() || (index > 2 && !applicaInSospeso()))
        return;
    if (StatusBar1->bevel(key) == PanelStatusBar::Bevel::Raised && index > 2) {
        StatusBar1->setBevel(key, PanelStatusBar::Bevel::Inset);
        MnuMetod_Click(index - 3);
    }
    if (StatusBar1->bevel(key) == PanelStatusBar::Bevel::Inset)
        AttivaMetodo(index - 3);
}

void FinestraTest::StatusBar1_PanelDblClick(int index)
{
    if (StatusBar1->key(index) == u"StatusBar")
        StrumentiSetup_Click();
}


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
    connect(field, &QLineEdit::textChanged, this, [this, field] { testoDelProgramma(field); });
    connect(field, &QLineEdit::textChanged, this, &FinestraTest::risultatiDaRicalcolare);
    if (size.applicaAlCambio) {
        connect(field, &QLineEdit::textChanged, this, [this, size](const QString &text) {
            const int v = valoreCampo(text);
            if (v >= size.minimo && v <= size.massimo)
                applicaDimensione();
        });
    }
}

void FinestraTest::rifiutaDimensione(const CampoDimensione &size)
{
    QLineEdit *field = size.campo;
    // The refusal of a window out of sight (a focus-out while another window was being
    // chosen) restores the size alone: nothing brings the window back in front.
    const bool inVista = finestraAttiva();
    if (inVista)
        portaFuoco(MossaFuoco::Rifiuto, field);
    if (!size.valoreRipristino.isEmpty()) {
        field->setText(size.valoreRipristino);
        if (!size.applicaAlCambio)
            aggiornaGriglie();
    } else {
        if (inVista)
            QApplication::beep();
        field->setText(QString::number(size.dimensioneAttuale ? size.dimensioneAttuale()
                                                               : size.minimo));
        aggiornaGriglie();
    }
    if (!inVista)
        return;
    // Back in the field as the keyboard entering it: the size restored is selected, and what is
    // typed next replaces it.
    field->selectAll();
    mostraIntervallo(size);
}

void FinestraTest::mostraIntervallo(const CampoDimensione &size)
{
    const QString testo = size.massimo >= MassimoCampoDimensione
                              ? u"Valore ammesso: almeno %1"_s.arg(size.minimo)
                              : u"Valore ammesso: da %1 a %2"_s.arg(size.minimo).arg(size.massimo);
    if (auto *mostrato = size.campo->findChild<IntervalloAmmesso *>(QString(),
                                                                    Qt::FindDirectChildrenOnly))
        mostrato->close();
    (new IntervalloAmmesso(size.campo, testo))->show();
}

bool FinestraTest::daRifiutare(const CampoDimensione &size)
{
    const int v = valoreCampo(size.campo->text());
    return (v < size.minimo || v > size.massimo) && !valoreDelDocumento(size, v);
}

const CampoDimensione *FinestraTest::campoDimensione(const QObject *field) const
{
    for (const CampoDimensione &size : m_campiDimensione) {
        if (size.campo == field)
            return &size;
    }
    return nullptr;
}

QObject *FinestraTest::guardiaDimensione()
{
    if (!m_guardiaDimensione)
        m_guardiaDimensione = new FiltroEventi(this, [this](QObject *watched, QEvent *event) {
            return portaViaDalCampo(watched, event) && trattieniDimensione();
        });
    return m_guardiaDimensione;
}

bool FinestraTest::trattieniDimensione()
{
    const CampoDimensione *size = campoDimensione(QApplication::focusWidget());
    if (!size || !daRifiutare(*size))
        return false;
    rifiutaDimensione(*size);
    return true;
}

bool FinestraTest::portaViaDalCampo(const QObject *watched, const QEvent *event) const
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Tab out of the field, or Ctrl+Tab to another window.
        const int key = static_cast<const QKeyEvent *>(event)->key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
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
    // Inside the window: another page, or a control that takes the keyboard on a click.
    if (isAncestorOf(sotto))
        return prendeIlClic(sotto);
    // Outside it: another test window.
    for (QWidget *w = sotto; w; w = w->parentWidget()) {
        if (qobject_cast<QMdiSubWindow *>(w))
            return w != parentWidget();
    }
    return false;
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

void FinestraTest::applicaDimensione()
{
    if (!prendiValoriDigitati())
        return;
    aggiornaGriglie();
    IsModify = true;
}

bool FinestraTest::valoreDelDocumento(const CampoDimensione &size, int value)
{
    return size.dimensioneAttuale && value == size.dimensioneAttuale();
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

void FinestraTest::collegaCampoIntestazione(QLineEdit *field, int index)
{
    // A description line of any document the readers take fits whole, and is written back whole.
    field->setMaxLength(int(MaxDimensioneDocumento));
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, [this, field] { testoDelProgramma(field); });
    connect(field, &QLineEdit::textChanged, this, [this, index] {
        IsModify = true;
        risultatiDaRicalcolare();
        campoIntestazioneCambiato(index);
    });
}

void FinestraTest::collegaOpzione(QAbstractButton *option)
{
    connect(option, &QAbstractButton::toggled, this, &FinestraTest::risultatiDaRicalcolare);
}

void FinestraTest::collegaGriglia(SpreadGrid *grid)
{
    connect(grid, &SpreadGrid::Change, this, [this] {
        risultatiDaRicalcolare();
        AbilitaToolbar(Toolbar1, codice(), true);
        AbilitaMenu(*this, codice(), true);
    });
    // The row headings are wide enough for the corner's "Dati".
    grid->verticalHeader()->setMinimumWidth(grid->fontMetrics().horizontalAdvance(u"Dati "_s) + 8);
    // A refusal told over its cell keeps the keyboard there, whatever the activation of the
    // window it brought in front was about to do.
    connect(grid, &SpreadGrid::refusalShown, this,
            [this, grid] { portaFuoco(MossaFuoco::Rifiuto, grid); });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint &pos) { Modifica->exec(grid->mapToGlobal(pos)); });
    grid->viewport()->setMouseTracking(true);
    grid->viewport()->installEventFilter(this);
    m_descrizioni.insert(grid->viewport(), define().DescrGriglia);
    AllargaColonneAlContenuto(grid);
    MantieniMinimoGriglia(grid);
}

void FinestraTest::impostaDescrizione(QWidget *area, const QString &text)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    m_descrizioni.insert(area, text);
}

void FinestraTest::seguiContenitori(QWidget *parent)
{
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // A grid, a text box or a chart keeps its viewport to itself.
        if (child->isWindow()
            || (qobject_cast<QAbstractScrollArea *>(child) && !contenitore(child)))
            continue;
        if (contenitore(child) && !child->hasMouseTracking()) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
        seguiContenitori(child);
    }
}

bool FinestraTest::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()
        && (event->type() == QEvent::Hide || event->type() == QEvent::Show))
        corniceNascostaOMostrata(event->type() == QEvent::Show);
    // Another page would hide the cell being edited: its value is taken in first, and one that
    // is refused stops the change of page, as it stops every command.
    if (watched == SSTab1->tabBar() && altraPagina(SSTab1->tabBar(), event)
        && !puoLasciarePagina())
        return true;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto *widget = qobject_cast<QWidget *>(watched);
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (!widget || !sopraArea(widget, pos))
            break;
        // The area under the pointer: the widget, or the first one above the plain containers
        // that hold it.
        QWidget *area = widget;
        while (!m_descrizioni.contains(area) && contenitore(area) && area->parentWidget())
            area = area->parentWidget();
        if (const auto it = m_descrizioni.constFind(area); it != m_descrizioni.cend())
            StatusBar1->setText(u"DescrBar"_s, *it);
        break;
    }
    case QEvent::Show:
        if (watched == SSTab1)
            seguiContenitori(SSTab1);
        break;
    case QEvent::MouseButtonDblClick: {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const bool striscia = watched == SSTab1->tabBar()
                              || (watched == SSTab1 && sopraArea(SSTab1, pos));
        if (striscia
            && m_parametri.descrizioneSchede == ParametriFinestra::DescrizioneSchede::AlDoppioClic)
            StatusBar1->setText(u"DescrBar"_s, QString());
        break;
    }
    case QEvent::FocusIn:
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            if (campoDimensione(field))
                qApp->installEventFilter(guardiaDimensione());
            // The field's own focus-in is run by campoFocusIn, before its rule.
            campoFocusIn(field, static_cast<QFocusEvent *>(event));
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // The release of a key pressed before the field lost the focus belongs elsewhere.
        if (m_campoPremuto == watched)
            m_campoPremuto = nullptr;
        auto *field = qobject_cast<QLineEdit *>(watched);
        if (!field)
            break;
        if (m_guardiaDimensione)
            qApp->removeEventFilter(m_guardiaDimensione);
        if (campoFocusOut(field, static_cast<QFocusEvent *>(event)))
            return true;
        // What took the keyboard without being seen first (the program choosing another
        // window): the size is refused once it has.
        const CampoDimensione *size = campoDimensione(field);
        if (size && uscitaUtente(static_cast<QFocusEvent *>(event)->reason()) && daRifiutare(*size))
            QTimer::singleShot(0, this, [this, field] {
                if (const CampoDimensione *s = campoDimensione(field); s && daRifiutare(*s))
                    rifiutaDimensione(*s);
            });
        break;
    }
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
    return QWidget::eventFilter(watched, event);
}

void FinestraTest::applicaFormatoNumeri(SpreadGrid *grid, int interi, int decimali)
{
    ImpostaFormatoNumeri(grid, interi, decimali,
                         [this](const QString &text) { StatusBar1->setText(u"StatusBar"_s, text); });
}
