// The window's menus and toolbar: the menu bar with its items and their commands, the
// "&Finestre" menu and its list of open windows, and the toolbar keys.
#include "validation/common/FinestraTest.h"

#include "frame/Define.h"
#include "frame/EditServices.h"
#include "frame/Help.h"
#include "frame/TestWindowRegistry.h"
#include "validation/common/DocumentTypes.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds a menu item and gives it an object name as well as its caption.
QAction *voce(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

// Same as voce for separators, so a separator can be named and hidden later.
QAction *separatore(QMenu *menu, const QString &name)
{
    QAction *a = menu->addSeparator();
    a->setObjectName(name);
    return a;
}

} // namespace

// Builds the menus in bar order: File, Modifica, Strumenti, Metodi, Finestre, "?". Which items
// exist or show follows m_parametri. FileStampaGrafico is created only when p.conGrafici is set,
// so both its connect here and the PrintGraph key in Toolbar1_ButtonClick check it before use.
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
    // An empty captionFileCancella falls back to the default caption "Canc&ella...".
    FileCancella = voce(File, u"FileCancella"_s,
                        p.captionFileCancella.isEmpty() ? u"Canc&ella..."_s : p.captionFileCancella);
    // The item is always hidden here and no command is connected to it in this code.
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
    // Ctrl+F4 closes the window as "&Chiudi" does, as child windows close on the desktop the
    // program comes from; Ctrl+W is how this desktop closes a document. Only the window that
    // holds the keyboard answers.
    for (const QKeySequence &tasto :
         {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The shortcut is a child of the window, so it is destroyed with it.
        auto *chiudi = new QShortcut(tasto, this);
        chiudi->setContext(Qt::WidgetWithChildrenShortcut);
        connect(chiudi, &QShortcut::activated, this, &FinestraTest::FileChiudi_Click);
    }

    Modifica = m_menuBar->addMenu(u"&Modifica"_s);
    Modifica->setObjectName(u"Modifica"_s);
    ModificaTaglia = voce(Modifica, u"ModificaTaglia"_s, u"&Taglia"_s);
    // Cut, copy and paste get the Shift+Del, Ctrl+Ins and Shift+Ins keys.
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
    // Modifica_Click runs each time the menu opens, so "&Incolla" is enabled only while the
    // clipboard holds text. The grids' context menu also runs Modifica through exec, which emits
    // aboutToShow as well.
    connect(Modifica, &QMenu::aboutToShow, this, &FinestraTest::Modifica_Click);
    // The edit commands act on this window, whichever control in it has the keyboard.
    connect(ModificaTaglia, &QAction::triggered, this, [this] { Taglia(this); });
    connect(ModificaCopia, &QAction::triggered, this, [this] { Copia(this); });
    connect(ModificaIncolla, &QAction::triggered, this, [this] { Incolla(this); });
    connect(ModificaCancella, &QAction::triggered, this, [this] { Cancella(this); });

    Strumenti = m_menuBar->addMenu(u"&Strumenti"_s);
    Strumenti->setObjectName(u"Strumenti"_s);
    StrumentiCalcola = voce(Strumenti, u"StrumentiCalcola"_s, u"&Calcola"_s);
    // With Assente no item is created and StrumentiConcentrazioni is left as it was. With Nascosta
    // the item exists but is hidden and disabled.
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
    // One item per caption in p.metodi. The index i is passed to MnuMetod_Click, which looks it up
    // in finestreMetodi, so the two lists are paired by position; an index beyond finestreMetodi
    // does nothing there.
    for (int i = 0; i < p.metodi.size(); ++i) {
        QAction *a = voce(MnuMetodi, u"MnuMetod_%1"_s.arg(i), p.metodi.at(i));
        connect(a, &QAction::triggered, this, [this, i] { MnuMetod_Click(i); });
        MnuMetod.append(a);
    }

    // Built here so that "&Finestre" sits between "M&etodi" and "&?".
    creaFinestre();

    Help = m_menuBar->addMenu(u"&?"_s);
    Help->setObjectName(u"Help"_s);
    // The title is looked up once, while the menu is built, and captured by the "&Metodo" item. It
    // is empty when codice() has no document type.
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

// Builds the "&Finestre" menu. Each of the four arrangement items passes its own code to
// host->arrange and does nothing when there is no host. The list of open windows below them is
// rebuilt on every opening by riempiMenuFinestre.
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
    // m_finestreAperte holds only the items added on the previous opening, so deleting them leaves
    // the four arrangement items in place.
    qDeleteAll(m_finestreAperte);
    m_finestreAperte.clear();
    TestWindowRegistry::Host *host = TestWindowRegistry::host();
    QMdiArea *area = host ? host->mdiArea() : nullptr;
    // With no host or no child windows, not even the separator is added.
    if (!area || area->subWindowList().isEmpty())
        return;
    QAction *sep = MnuFinestre->addSeparator();
    m_finestreAperte.append(sep);
    int n = 0;
    for (QMdiSubWindow *sub : area->subWindowList()) {
        // The number becomes the accelerator: the third window reads "&3 " followed by its title.
        QAction *a = MnuFinestre->addAction(u"&%1 %2"_s.arg(++n).arg(sub->windowTitle()));
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        // The QPointer makes the item do nothing if its window closes while the item is still in
        // the menu. Choosing this window itself skips applicaInSospeso and only activates it.
        connect(a, &QAction::triggered, this, [this, host, sub = QPointer<QMdiSubWindow>(sub)] {
            // Another window: what is being typed here is taken in first.
            if (sub && sub->widget() != this && !applicaInSospeso())
                return;
            if (sub)
                host->activate(sub->widget());
        });
        m_finestreAperte.append(a);
    }
}

// Maps a toolbar key to the same handler its menu item uses; an unknown key does nothing. Cut,
// Copy and Paste trigger the actions, so they run the lambdas connected in creaMenu. PrintGraph is
// ignored in a window without charts.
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
        // Unlike the "&Metodo" menu item, this passes the type's finestra, and falls back to
        // codice() when there is no type.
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

void FinestraTest::Modifica_Click()
{
    // Runs on aboutToShow, so the state is correct each time the menu opens.
    ModificaIncolla->setEnabled(!QApplication::clipboard()->text().isEmpty());
}
