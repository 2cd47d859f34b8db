#include "validation/common/FinestraTest.h"

#include "frame/ServiziGriglia.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/FormNumero.h"
#include "frame/NumberFormat.h"
#include "frame/Help.h"
#include "frame/TestWindowRegistry.h"
#include "frame/WindowUtils.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/StampanteCorrente.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentTypes.h"
#include "validation/common/LarghezzaColonne.h"
#include "validation/common/PanelStatusBar.h"
#include "validation/common/SchedaScorrevole.h"
#include "validation/common/ToolbarMenus.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QColor ColoreSchede(244, 238, 177);

QAction *voce(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction *separatore(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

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

} // namespace

FinestraTest::FinestraTest(const ParametriFinestra &parametri, QWidget *parent)
    : QWidget(parent), m_parametri(parametri)
{
    InstallaServiziGriglia();
    if (const TipiDocumento::TipoDocumento *t = TipiDocumento::tipo(m_parametri.codice))
        setObjectName(t->finestra);
    setAttribute(Qt::WA_StyledBackground, false);

    m_menuBar = new QMenuBar;
    m_menuBar->setObjectName(u"MenuBar_"_s + objectName());
    creaMenu();

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(4);

    // The load step of every window: toolbar, document commands disabled, status bar.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(u"Toolbar1"_s);
    MakeFlat(Toolbar1);
    CreaToolbar(Toolbar1, m_parametri.conGrafici);
    AbilitaToolbar(Toolbar1, codice(), false);
    AbilitaMenu(*this, codice(), false);
    connect(Toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction *a) { Toolbar1_ButtonClick(a->data().toString()); });
    m_layout->addWidget(Toolbar1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(u"SSTab1"_s);
    SSTab1->setDocumentMode(false);
    // Each tab page scrolls on its own (aggiungiScheda), so the tabs stay in sight.
    auto *tabArea = new QHBoxLayout;
    tabArea->setContentsMargins(8, 4, 8, 4);
    tabArea->addWidget(SSTab1);
    m_layout->addLayout(tabArea, 1);
    SSTab1->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);
    if (m_parametri.descrizioneSchede == ParametriFinestra::DescrizioneSchede::AlPassaggio) {
        impostaDescrizione(SSTab1, QString());
        impostaDescrizione(SSTab1->tabBar(), QString());
    }

    StatusBar1 = new PanelStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->addPanel(u"DescrBar"_s, QString(), true);
    StatusBar1->addPanel(u"StatusBar"_s, QString(), true);
    CreaStatusBar(StatusBar1, *this);
    connect(StatusBar1, &PanelStatusBar::PanelClick, this, &FinestraTest::StatusBar1_PanelClick);
    connect(StatusBar1, &PanelStatusBar::PanelDblClick, this,
            &FinestraTest::StatusBar1_PanelDblClick);
    m_layout->addWidget(StatusBar1);

    if (TestWindowRegistry::Host *host = TestWindowRegistry::host()) {
        host->setMenuBarFor(this, m_menuBar);
    } else {
        // A window of its own (no main window): its menu bar and shortcuts are its own.
        m_layout->setMenuBar(m_menuBar);
        m_menuBar->setParent(this);
    }
    resize(1000, 700);
}

FinestraTest::~FinestraTest() = default;

void FinestraTest::creaMenu()
{
    const ParametriFinestra &p = m_parametri;

    File = m_menuBar->addMenu(u"&File"_s);
    File->setObjectName(u"File"_s);
    FileNuovo = voce(File, u"FileNuovo"_s, u"&Nuovo"_s);
    FileApri = voce(File, u"FileApri"_s, u"&Apri..."_s);
    FileSalva = voce(File, u"FileSalva"_s, u"&Salva"_s);
    FileSalvaNome = voce(File, u"FileSalvaNome"_s, u"Salva con &nome..."_s);
    separatore(File, u"FileLinea1"_s);
    FileStampa = voce(File, u"FileStampa"_s, u"&Stampa..."_s);
    if (p.conGrafici)
        FileStampaGrafico = voce(File, u"FileStampaGrafico"_s, u"Stampa &grafico..."_s);
    FileImpostaStampante = voce(File, u"FileImpostaStampante"_s, u"&Imposta stampante..."_s);
    separatore(File, u"FileLinea2"_s)->setVisible(p.fileLinea2Visibile);
    FileCancella = voce(File, u"FileCancella"_s,
                        p.captionFileCancella.isEmpty() ? u"Canc&ella..."_s : p.captionFileCancella);
    FileCancella->setVisible(false);
    separatore(File, u"FileLinea3"_s)->setVisible(p.fileLinea3Visibile);
    FileChiudi = voce(File, u"FileChiudi"_s, u"&Chiudi"_s);

    connect(FileNuovo, &QAction::triggered, this, &FinestraTest::FileNuovo_Click);
    connect(FileApri, &QAction::triggered, this, &FinestraTest::FileApri_Click);
    connect(FileSalva, &QAction::triggered, this, &FinestraTest::FileSalva_Click);
    connect(FileSalvaNome, &QAction::triggered, this, &FinestraTest::FileSalvaNome_Click);
    connect(FileStampa, &QAction::triggered, this, &FinestraTest::FileStampa_Click);
    if (FileStampaGrafico)
        connect(FileStampaGrafico, &QAction::triggered, this,
                &FinestraTest::FileStampaGrafico_Click);
    connect(FileImpostaStampante, &QAction::triggered, this,
            &FinestraTest::FileImpostaStampante_Click);
    connect(FileChiudi, &QAction::triggered, this, &FinestraTest::FileChiudi_Click);

    Modifica = m_menuBar->addMenu(u"&Modifica"_s);
    Modifica->setObjectName(u"Modifica"_s);
    ModificaTaglia = voce(Modifica, u"ModificaTaglia"_s, u"&Taglia"_s);
    ModificaTaglia->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    ModificaCopia = voce(Modifica, u"ModificaCopia"_s, u"&Copia"_s);
    ModificaCopia->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    CopiaColonna = voce(Modifica, u"CopiaColonna"_s, u"Copia co&lonna"_s);
    CopiaColonna->setVisible(false);
    ModificaIncolla = voce(Modifica, u"ModificaIncolla"_s, u"&Incolla"_s);
    ModificaIncolla->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    IncollaColonna = voce(Modifica, u"IncollaColonna"_s, u"Incoll&a colonna"_s);
    IncollaColonna->setVisible(false);
    ModificaCancella = voce(Modifica, u"ModificaCancella"_s, u"Ca&ncella"_s);
    ModificaCancella->setShortcut(p.tastoCancella);
    connect(Modifica, &QMenu::aboutToShow, this, &FinestraTest::Modifica_Click);
    connect(ModificaTaglia, &QAction::triggered, this, [this] { Taglia(this); });
    connect(ModificaCopia, &QAction::triggered, this, [this] { Copia(this); });
    connect(ModificaIncolla, &QAction::triggered, this, [this] { Incolla(this); });
    connect(ModificaCancella, &QAction::triggered, this, [this] { Cancella(this); });

    Strumenti = m_menuBar->addMenu(u"&Strumenti"_s);
    Strumenti->setObjectName(u"Strumenti"_s);
    StrumentiCalcola = voce(Strumenti, u"StrumentiCalcola"_s, u"&Calcola"_s);
    if (p.concentrazioni != ParametriFinestra::Concentrazioni::Assente) {
        StrumentiConcentrazioni =
            voce(Strumenti, u"StrumentiConcentrazioni"_s, u"C&oncentrazioni..."_s);
        if (p.concentrazioni == ParametriFinestra::Concentrazioni::Nascosta) {
            StrumentiConcentrazioni->setVisible(false);
            StrumentiConcentrazioni->setEnabled(false);
        }
        connect(StrumentiConcentrazioni, &QAction::triggered, this,
                [this] { mostraConcentrazioni(); });
    }
    separatore(Strumenti, u"StrumentiLinea1"_s);
    StrumentiSetup = voce(Strumenti, u"StrumentiSetup"_s, u"&Setup formato numeri..."_s);
    connect(StrumentiCalcola, &QAction::triggered, this, &FinestraTest::StrumentiCalcola_Click);
    connect(StrumentiSetup, &QAction::triggered, this, &FinestraTest::StrumentiSetup_Click);

    MnuMetodi = m_menuBar->addMenu(u"M&etodi"_s);
    MnuMetodi->setObjectName(u"MnuMetodi"_s);
    for (int i = 0; i < p.metodi.size(); ++i) {
        QAction *a = voce(MnuMetodi, u"MnuMetod_%1"_s.arg(i), p.metodi.at(i));
        connect(a, &QAction::triggered, this, [this, i] { MnuMetod_Click(i); });
        MnuMetod.append(a);
    }

    creaFinestre();

    Help = m_menuBar->addMenu(u"&?"_s);
    Help->setObjectName(u"Help"_s);
    const TipiDocumento::TipoDocumento *tipo = TipiDocumento::tipo(codice());
    const QString titolo = tipo ? tipo->titolo : QString();
    connect(voce(Help, u"HelpGuida"_s, u"&Guida in linea"_s), &QAction::triggered, this,
            [this] { MostraGuida(this); });
    connect(voce(Help, u"HelpMetodo"_s, u"&Metodo"_s), &QAction::triggered, this,
            [this, titolo] { MostraDescrizioneMetodo(codice(), titolo, this); });
    connect(voce(Help, u"HelpStat"_s, u"&Parametri fondamentali di statistica"_s),
            &QAction::triggered, this, [this] { MostraElementiStatistica(this); });
    separatore(Help, u"MnuHelpSep"_s);
    connect(voce(Help, u"Normativa"_s, u"&Normativa di riferimento ICH"_s), &QAction::triggered,
            this, [] { ApriDocumento(define().PathNormativa, define().MsgAcrobat, 3); });
    connect(voce(Help, u"ZelBook"_s, u"&Testo di riferimento K.Quendri"_s), &QAction::triggered,
            this, [] { ApriDocumento(define().PathLibro, define().MsgAcrobat, 3); });
}

void FinestraTest::creaFinestre()
{
    MnuFinestre = m_menuBar->addMenu(u"&Finestre"_s);
    MnuFinestre->setObjectName(u"MnuFinestre"_s);
    const auto arrange = [](int how) {
        if (TestWindowRegistry::Host *host = TestWindowRegistry::host())
            host->arrange(how);
    };
    connect(voce(MnuFinestre, u"MnuFinestreTile"_s, u"Affianca &orizzontalmente"_s),
            &QAction::triggered, this, [arrange] { arrange(1); });
    connect(voce(MnuFinestre, u"MnuFinestreVTile"_s, u"Affianca &verticalmente"_s),
            &QAction::triggered, this, [arrange] { arrange(2); });
    connect(voce(MnuFinestre, u"MnuFinestreCascade"_s, u"&Sovrapponi"_s), &QAction::triggered,
            this, [arrange] { arrange(0); });
    connect(voce(MnuFinestre, u"MnuFinestreDisponiIcone"_s, u"&Disponi icone"_s),
            &QAction::triggered, this, [arrange] { arrange(3); });
    connect(MnuFinestre, &QMenu::aboutToShow, this, &FinestraTest::riempiMenuFinestre);
}

// Below the four arrangements: the main window's child windows, the active one marked.
void FinestraTest::riempiMenuFinestre()
{
    qDeleteAll(m_finestreAperte);
    m_finestreAperte.clear();
    TestWindowRegistry::Host *host = TestWindowRegistry::host();
    QMdiArea *area = host ? host->mdiArea() : nullptr;
    if (!area || area->subWindowList().isEmpty())
        return;
    QAction *sep = MnuFinestre->addSeparator();
    m_finestreAperte.append(sep);
    int n = 0;
    for (QMdiSubWindow *sub : area->subWindowList()) {
        QAction *a = MnuFinestre->addAction(u"&%1 %2"_s.arg(++n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        connect(a, &QAction::triggered, area, [area, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                area->setActiveSubWindow(sub);
        });
        m_finestreAperte.append(a);
    }
}

bool FinestraTest::modificato() const
{
    if (!m_documentoSalvato.vuoto())
        return !(documentoAttuale() == m_documentoSalvato);
    if (IsModify)
        return true;
    for (const SpreadGrid *grid : griglieDati()) {
        if (grid && grid->ChangeMade)
            return true;
    }
    return false;
}

void FinestraTest::azzeraModifiche()
{
    for (SpreadGrid *grid : griglieDati()) {
        if (grid)
            grid->ChangeMade = false;
    }
    IsModify = false;
    m_documentoSalvato = documentoAttuale();
}

void FinestraTest::impostaNomeDocumento(const QString &fileName)
{
    m_nomeDocumento = fileName;
    if (const TipiDocumento::TipoDocumento *t = TipiDocumento::tipo(codice()))
        setWindowTitle(t->caption(fileName));
}

QString NomeStampa(const QWidget *window)
{
    const auto *finestra = qobject_cast<const FinestraTest *>(window);
    if (!finestra)
        return {};
    if (finestra->nomeDocumento().isEmpty())
        return finestra->windowTitle();
    return QFileInfo(finestra->nomeDocumento()).completeBaseName();
}

// ---- Commands

bool FinestraTest::domandaSalvataggio()
{
    IsModify = modificato();
    switch (ChiediSalvataggio(IsModify)) {
    case RispostaSalvataggio::Si:
        FileSalva_Click();
        return !modificato();
    case RispostaSalvataggio::Annulla:
        return false;
    case RispostaSalvataggio::No:
    case RispostaSalvataggio::NonModificato:
        break;
    }
    return true;
}

void FinestraTest::FileNuovo_Click()
{
    if (!applicaInSospeso() || !domandaSalvataggio())
        return;
    nuovoDocumento();
    // A new document has nothing to save, whatever the grids held before.
    azzeraModifiche();
    risultatiDaRicalcolare();
    AbilitaToolbar(Toolbar1, codice(), false);
    AbilitaMenu(*this, codice(), false);
    mostraInizioCampi();
}

bool FinestraTest::FileApri_Click()
{
    if (!applicaInSospeso())
        return false;
    const bool aperto = ApriFile(*this, codice());
    mostraInizioCampi();
    if (!aperto)
        return false;
    AbilitaToolbar(Toolbar1, codice(), true);
    AbilitaMenu(*this, codice(), true);
    return true;
}

void FinestraTest::mostraInizioCampi()
{
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        if (!field->hasFocus())
            field->setCursorPosition(0);
    }
}

void FinestraTest::FileSalva_Click()
{
    if (applicaInSospeso())
        SalvaFile(*this, codice());
}

void FinestraTest::FileSalvaNome_Click()
{
    if (applicaInSospeso())
        SalvaFileConNome(*this, codice());
}

void FinestraTest::FileStampa_Click()
{
    if (applicaInSospeso() && risultatiPerStampa())
        stampaReport();
}

void FinestraTest::FileStampaGrafico_Click()
{
    if (applicaInSospeso() && risultatiPerStampa())
        m_grafici.stampa();
}

bool FinestraTest::ricalcola()
{
    m_risultatiAttuali = false;
    calcola();
    return m_risultatiAttuali;
}

bool FinestraTest::risultatiPerStampa()
{
    if (m_risultatiAttuali)
        return true;
    const int messaggi = Dialogs::messagesShown();
    if (ricalcola())
        return true;
    // A calculation that stopped without a word (all values zero, say) still tells the user
    // why nothing is printed.
    if (Dialogs::messagesShown() == messaggi)
        Dialogs::message(this, Dialogs::Icon::Exclamation, define().TitoloMsg,
                         u"Con i dati inseriti non si possono calcolare i risultati: "
                         u"non c'è nulla da stampare."_s);
    return false;
}

// Inside the main window the whole child window closes, frame and all, exactly as its close
// box does; its close runs the save question first.
bool FinestraTest::FileChiudi_Click()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub->close();
    return close();
}

void FinestraTest::FileImpostaStampante_Click()
{
    Dialogs::service().printerSetup(this, &StampanteCorrente());
}

void FinestraTest::StrumentiCalcola_Click()
{
    if (applicaInSospeso())
        ricalcola();
}

void FinestraTest::StrumentiSetup_Click()
{
    if (!applicaInSospeso())
        return;
    QList<SpreadGrid *> grids = griglieDati();
    if (grids.isEmpty() || !grids.first())
        return;
    FormNumero dialog(this);
    dialog.oGrid = grids.first();
    dialog.InteriRichiesti = [grids](int decimali) {
        int richiesti = 1;
        for (const SpreadGrid *grid : grids)
            richiesti = qMax(richiesti, grid->integerDigitsNeeded(decimali));
        return richiesti;
    };
    dialog.exec();
    if (dialog.NumberFormat.isEmpty())
        return;
    const int i = dialog.NumInteger;
    const int d = dialog.NumDecimal;
    FormatoNumeri = CreaFormatoNumeri(i, d);
    for (SpreadGrid *grid : grids)
        applicaFormatoNumeri(grid, i, d);
    formatoNumeriCambiato(i, d);
    mostraInizioCampi();
    risultatiDaRicalcolare();
    QAction *sum = PulsanteToolbar(Toolbar1, u"Sum"_s);
    if (sum && sum->isEnabled())
        ricalcola();
}

void FinestraTest::formatoNumeriCambiato(int, int) {}

void FinestraTest::campoIntestazioneCambiato(int) {}

void FinestraTest::Toolbar1_ButtonClick(const QString &key)
{
    if (key == u"New") {
        FileNuovo_Click();
    } else if (key == u"Open") {
        FileApri_Click();
    } else if (key == u"Save") {
        FileSalva_Click();
    } else if (key == u"Cut") {
        ModificaTaglia->trigger();
    } else if (key == u"Copy") {
        ModificaCopia->trigger();
    } else if (key == u"Paste") {
        ModificaIncolla->trigger();
    } else if (key == u"Print") {
        FileStampa_Click();
    } else if (key == u"PrintGraph" && FileStampaGrafico) {
        FileStampaGrafico_Click();
    } else if (key == u"Sum") {
        StrumentiCalcola_Click();
    } else if (key == u"Plan") {
        const TipiDocumento::TipoDocumento *t = TipiDocumento::tipo(codice());
        MostraDescrizioneMetodo(t ? t->finestra : codice(), t ? t->titolo : QString(), this);
    } else if (key == u"Help") {
        MostraGuida(this);
    } else if (key == u"StatPar") {
        MostraElementiStatistica(this);
    } else if (key == u"ICH") {
        ApriDocumento(define().PathNormativa, define().MsgAcrobat, 3);
    } else if (key == u"Libro") {
        ApriDocumento(define().PathLibro, define().MsgAcrobat, 3);
    } else if (key == u"Exit") {
        FileChiudi_Click();
    }
}

void FinestraTest::MnuMetod_Click(int index)
{
    if (index < 0 || index >= m_parametri.finestreMetodi.size())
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
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        host->mdiArea()->setActiveSubWindow(sub);
    window->setFocus();
}

void FinestraTest::StatusBar1_PanelClick(int index)
{
    const QString key = StatusBar1->key(index);
    if (key.isEmpty())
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

void FinestraTest::Modifica_Click()
{
    ModificaIncolla->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void FinestraTest::Form_Activate()
{
    ImpostaDialogoFile(CMDialog(), codice());
    AggiornaStatusBar(StatusBar1);
    finestraAttivata();
}

// ---- Size fields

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

void FinestraTest::rifiutaDimensione(const CampoDimensione &size)
{
    QLineEdit *field = size.campo;
    field->setFocus(Qt::OtherFocusReason);
    if (!size.valoreRipristino.isEmpty()) {
        field->setText(size.valoreRipristino);
        if (!size.applicaAlCambio)
            aggiornaGriglie();
        return;
    }
    field->selectAll();
    QApplication::beep();
    field->setText(QString::number(size.dimensioneAttuale ? size.dimensioneAttuale() : size.minimo));
    aggiornaGriglie();
}

bool FinestraTest::applicaInSospeso()
{
    if (!prendiValoriDigitati())
        return false;
    applicaDimensioniInSospeso();
    return true;
}

bool FinestraTest::prendiValoriDigitati()
{
    const QList<SpreadGrid *> grids = findChildren<SpreadGrid *>();
    for (SpreadGrid *grid : grids) {
        if (!grid->commitEdit())
            return false;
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

void FinestraTest::applicaDimensioniInSospeso()
{
    // A key released after a command (the Enter that closed its dialog) was not typed in a field.
    m_campoPremuto = nullptr;
    for (const CampoDimensione &size : std::as_const(m_campiDimensione)) {
        const int v = valoreCampo(size.campo->text());
        if (v < size.minimo || v > size.massimo) {
            if (!valoreDelDocumento(size, v))
                rifiutaDimensione(size);
        } else if (size.dimensioneAttuale && v != size.dimensioneAttuale()) {
            aggiornaGriglie();
            IsModify = true;
        }
    }
}

// ---- Header fields, grids and hover descriptions

void FinestraTest::collegaCampoIntestazione(QLineEdit *field, int index)
{
    // A description line of any document the readers take fits whole, and is written back whole.
    field->setMaxLength(int(MaxDimensioneDocumento));
    field->installEventFilter(this);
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

QWidget *FinestraTest::aggiungiScheda(const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(u"SSTab1_%1"_s.arg(SSTab1->count()));
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, ColoreSchede);
    page->setPalette(pal);
    SSTab1->addTab(new SchedaScorrevole(page), caption);
    return page;
}

bool FinestraTest::eventFilter(QObject *watched, QEvent *event)
{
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
        // Entering a header or size field selects its whole text.
        if (auto *field = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut: {
        // The release of a key pressed before the field lost the focus belongs elsewhere.
        if (m_campoPremuto == watched)
            m_campoPremuto = nullptr;
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (!uscitaUtente(reason))
            break;
        for (const CampoDimensione &size : std::as_const(m_campiDimensione)) {
            if (size.campo != watched)
                continue;
            const int v = valoreCampo(size.campo->text());
            if ((v < size.minimo || v > size.massimo) && !valoreDelDocumento(size, v))
                QTimer::singleShot(0, this, [this, size] {
                    const int now = valoreCampo(size.campo->text());
                    if ((now < size.minimo || now > size.massimo) && !valoreDelDocumento(size, now))
                        rifiutaDimensione(size);
                });
        }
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

// ---- Window life

bool FinestraTest::event(QEvent *event)
{
    // A window of its own (no main window) is activated as a top-level window.
    if (event->type() == QEvent::WindowActivate && !qobject_cast<QMdiSubWindow *>(parentWidget()))
        Form_Activate();
    return QWidget::event(event);
}

void FinestraTest::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_primoShow)
        return;
    m_primoShow = false;
    ImponiMinimoGrafici(this);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        if (QMdiArea *area = sub->mdiArea()) {
            connect(area, &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow *active) {
                if (active == sub)
                    Form_Activate();
            });
            if (area->activeSubWindow() == sub)
                Form_Activate();
        }
        sub->showMaximized();
    }
}

QSize FinestraTest::minimumSizeHint() const
{
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int pagina = SSTab1->tabBar()->sizeHint().height() + 120 + frame + 8;
    const int altezza = Toolbar1->sizeHint().height() + pagina + StatusBar1->sizeHint().height()
                        + 2 * m_layout->spacing();
    const QSize layout = QWidget::minimumSizeHint();
    return {layout.width(), std::max(layout.height(), altezza)};
}

void FinestraTest::paintEvent(QPaintEvent *)
{
    DisegnaSfondo(this);
}

void FinestraTest::closeEvent(QCloseEvent *event)
{
    // A window is not destroyed under a message of its own, which would be left without it.
    if (Dialogs::messageOpenFor(this) || !applicaInSospeso() || !domandaSalvataggio()) {
        event->ignore();
        return;
    }
    event->accept();
}

void FinestraTest::applicaFormatoNumeri(SpreadGrid *grid, int interi, int decimali)
{
    ImpostaFormatoNumeri(grid, interi, decimali,
                         [this](const QString &text) { StatusBar1->setText(u"StatusBar"_s, text); });
}

Intestazione FinestraTest::intestazione() const
{
    const auto testo = [this](int i) {
        return i < aInputData.size() ? aInputData.at(i)->text() : QString();
    };
    return {testo(0), testo(1), testo(2), testo(3)};
}

void FinestraTest::impostaIntestazione(const Intestazione &intestazione)
{
    const QString testi[] = {intestazione.metodo, intestazione.analita, intestazione.campione,
                             intestazione.unita};
    for (int i = 0; i < aInputData.size() && i < 4; ++i)
        aInputData.at(i)->setText(testi[i]);
}
