#pragma once

// How a test window is made. A window (Prec, Limi, Accu, ...) is six parts, each in its own
// file of the window's folder, on the kit below:
//   1. its parameters: the window itself (Xxx.h/.cpp): ParametriFinestra, its grids, size
//      fields and controls, the members its design names, and its grids emptied for a new
//      document (documentoNuovo, svuotaGriglie), filled from a document (the riempi of
//      leggiNellaFinestra) and put into one (documentoFinestra and the window's own items);
//   2. its result description: the rows, sheets and staged fields of its results, with the
//      texts they show (XxxCalc.h/.cpp, descrizioneRisultati);
//   3. its calculation: from the data to the result struct (XxxCalc.h/.cpp, calcolaRisultati)
//      and its conclusions (XxxConclusions.h/.cpp);
//   4. its document format: the body of its document after the shared opening of
//      DocumentoBase (XxxDocument.h/.cpp, leggiDocumento, scriviDocumento, documentoAttuale);
//   5. its report texts: the report definition and its particular fields
//      (CRXxx.h/.cpp, definizioneReport, campiReport, righeReport);
//   6. its chart: the chart tab, its language and its filling (XxxGrafico.h/.cpp).
// The kit is FinestraTest, the widget with every designed public name, whose work is done in
// three parts, one job each, in validation/common/:
//   - the frame: FinestraTestMenu (menus and toolbar), FinestraTestStato (status bar and its
//     hover descriptions, the window switcher, the wiring of grids, header fields and options),
//     FinestraTestDimensioni (the size fields and their rules) and FinestraTestTastiera (the
//     keyboard's way through the pages and back into the window);
//     FinestraTestKit.cpp builds the tab pages and the Info frame;
//   - the document: FinestraTestDocumento (name, caption, the modified rule, the save question,
//     the document commands, New, the readers' and writers' glue: the number format and the
//     header of every document are the kit's);
//   - the results: FinestraTestRisultati.cpp (calculate, show, keep, stage, print).

#include "platform/report/ReportDefinition.h"
#include "reports/ReportStaging.h"
#include "validation/common/DescrizioneRisultati.h"
#include "validation/common/DocumentoBase.h"
#include "validation/common/DocumentoFinestra.h"
#include "validation/common/DocumentText.h"
#include "validation/common/GraficoTest.h"
#include "reports/Intestazione.h"
#include "validation/common/FinestraTestDocumento.h"
#include "validation/common/FinestraTestMenu.h"
#include "validation/common/FinestraTestDimensioni.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class PanelStatusBar;
class QAbstractButton;
class QAction;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMdiSubWindow;
class QMenuBar;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class SpreadGrid;

// The tab "Info/Conclusioni" of a test window: the frame of the header fields on top and the
// frame "Conclusioni" with the conclusions box below; the captions of the header fields.
struct SchedaConclusioni {
    QGroupBox *intestazione = nullptr;
    QGroupBox *conclusioni = nullptr;
    QList<QLabel *> didascalie;
};

// Every test window: a child window of the main window with its menu bar, toolbar, status bar
// with hover descriptions and window switcher, the document commands and the save question,
// its results and their report. Each window overrides the contract below with the members its
// design names (its reader, calculation and writer, its data grids, its reset and print).
class FinestraTest : public QWidget
{
    Q_OBJECT
    friend class GraficiTest;   // a chart's tab (aggiungiScheda)

public:
    explicit FinestraTest(const ParametriFinestra &parametri, QWidget *parent = nullptr);
    ~FinestraTest() override;

    // ---- The contract the document commands call back.
    // The reader: resets the window, then fills it from the file; on failure the window is
    // left as a new, empty document and the reason is returned. It neither calculates nor
    // clears the modified flags.
    virtual EsitoFile leggiDocumento(const QString &fileName) = 0;
    // The calculation on the data the window holds, and what follows it: with the hourglass
    // the window calculates (calcolaRisultati); new results fill the labels and sheets of the
    // description, the conclusions box and the tooltips, the charts are drawn and the window
    // shows its particulars (risultatiMostrati).
    // Every window's calculation keeps this contract: one that does not complete (nothing to
    // calculate, data refused, a break on an error) leaves no results at all: the labels,
    // sheets, conclusions and charts show what a new document shows (svuotaRisultati), so that
    // no figure on screen or in print belongs to other data, and the next print calculates
    // again. The data are left as they are. A refusal is told; when it names a cell, that
    // cell's grid gets the focus on its tab page with the cell active.
    void calcola();
    // The writer: writes the document and, when it succeeded, names the window after the file
    // and clears the modified flags; on failure nothing changes and the reason is returned.
    virtual EsitoFile scriviDocumento(const QString &fileName) = 0;
    // GridData: the data grids (one; three in the accuracy window).
    virtual QList<SpreadGrid *> griglieDati() const = 0;

    // The document the writer would write now, as the window holds it; empty for a window
    // without one, whose modified state is then its flags alone.
    virtual DocumentoFinestra documentoAttuale() const { return {}; }

    // Set by the controls as the user changes them; what counts is modificato().
    bool IsModify = false;

    // The conclusions of the last calculation: Italian (0) and English (1). New keeps them.
    std::array<QString, 2> TestoConclusioni;
    // The conclusions box: it shows the Italian conclusions.
    QPlainTextEdit *cConcl = nullptr;

    // The texts of the last results, by row and sheet cell, as the window shows them.
    const TestiRisultati &testiRisultati() const { return m_testi; }
    // The report's records for the language (0 Italian, 1 English): the results record from
    // the description and the texts as shown, the data rows from the grids.
    ReportStaging stagingReport(int lingua) const;

    // The header fields: method, analyte, sample and, in most tests, the unit.
    QList<QLineEdit *> aInputData;
    // The description the header fields hold, and setting them from one.
    Intestazione intestazione() const;
    void impostaIntestazione(const Intestazione &intestazione);

    const QString &codice() const { return m_parametri.codice; }
    // The full modified state: the document the window would write now differs from the one it
    // would have written when the flags were last cleared (after an open and its calculation,
    // a save, New). A change typed back is no change; every control the document stores counts.
    bool modificato() const;
    // Clears IsModify and every data grid's ChangeMade and takes the document as it is now as
    // the unmodified one.
    void azzeraModifiche();

    // The document file name: empty for a new document. Setting it sets the caption.
    const QString &nomeDocumento() const { return m_nomeDocumento; }
    void impostaNomeDocumento(const QString &fileName);

    // The menu bar: given to the main window, or shown in the window when it has none.
    QMenuBar *menuBar() const { return m_menuBar; }

    // Menus and their items, named as their controls.
    QMenu *File = nullptr;
    QAction *FileNuovo = nullptr;
    QAction *FileApri = nullptr;
    QAction *FileSalva = nullptr;
    QAction *FileSalvaNome = nullptr;
    QAction *FileStampa = nullptr;
    QAction *FileStampaGrafico = nullptr;   // only in a window with charts
    QAction *FileImpostaStampante = nullptr;
    QAction *FileCancella = nullptr;
    QAction *FileChiudi = nullptr;
    QMenu *Modifica = nullptr;
    QAction *ModificaTaglia = nullptr;
    QAction *ModificaCopia = nullptr;
    QAction *CopiaColonna = nullptr;
    QAction *ModificaIncolla = nullptr;
    QAction *IncollaColonna = nullptr;
    QAction *ModificaCancella = nullptr;
    QMenu *Strumenti = nullptr;
    QAction *StrumentiCalcola = nullptr;
    QAction *StrumentiConcentrazioni = nullptr;  // calibration and series windows only
    QAction *StrumentiSetup = nullptr;
    QMenu *MnuMetodi = nullptr;
    QList<QAction *> MnuMetod;                   // MnuMetod(0) to MnuMetod(5)
    QMenu *MnuFinestre = nullptr;
    QMenu *Help = nullptr;
    QToolBar *Toolbar1 = nullptr;
    PanelStatusBar *StatusBar1 = nullptr;
    QTabWidget *SSTab1 = nullptr;

    // ---- The window's commands, as its menus, toolbar and panels run them.
    void FileNuovo_Click();
    bool FileApri_Click();
    void FileSalva_Click();
    void FileSalvaNome_Click();
    void FileStampa_Click();
    void FileStampaGrafico_Click();
    void FileImpostaStampante_Click();
    // Close: true when the window closed.
    bool FileChiudi_Click();
    void StrumentiCalcola_Click();
    void StrumentiSetup_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void StatusBar1_PanelClick(int index);
    void StatusBar1_PanelDblClick(int index);
    void MnuMetod_Click(int index);
    void AttivaMetodo(int index);

    // What every command that ends, replaces or reads the document, or leaves the window for
    // another (Metodi, the switcher panels, the list of "&Finestre", the program's close), runs
    // first: the value being typed into a cell of any of the window's grids is taken in with
    // Enter's check, the active cell staying, then the size fields (applicaDimensioniInSospeso).
    // False when either was refused: the cell's message has been shown and its cell is active,
    // or the size restored is selected in its field, with the allowed range beside it; the
    // command stops, and the chemist repeats it.
    bool applicaInSospeso();
    // Applies or refuses what was typed into a size field and not yet applied; every command
    // runs it first, so the grid, the document and the calculation always agree. A value out
    // of range that is the grid's own size (a document read with it) stays. False when a size
    // was refused.
    bool applicaDimensioniInSospeso();

    // The activation step, each time the window becomes the active one among the test windows:
    // the common file dialog and the window-switcher panels, and the keyboard (portaFuoco).
    void Form_Activate();

    // The texts of the window's charts in Italian (0) or English (1); other values change nothing.
    void SetLanGraf(qint16 &nLan) { m_grafici.impostaLingua(nLan); }

    // The results no longer belong to what the window holds: the next print calculates first.
    void risultatiDaRicalcolare() { m_risultatiAttuali = false; }

protected:
    // ---- What each window adds to the frame.
    // New, the one reset to an empty document that the load step, "&Nuovo" and every reader run:
    // no file name, the header and number format of documentoNuovo, an empty conclusions box,
    // the window's grids and controls emptied (svuotaGriglie), the number format on the data
    // grids, the results of a new document (svuotaRisultati: texts and charts), to be
    // calculated again before a print, nothing modified, the grids laid out again (aggiornaGriglie).
    void nuovoDocumento();
    // The number format and header of the window's new document.
    virtual DocumentoBase documentoNuovo() const = 0;
    // Empties the window's grids and its own controls (sizes, options) as a new document has
    // them; the number format is the kit's.
    virtual void svuotaGriglie() = 0;
    // Lays the grids out from the size fields.
    virtual void aggiornaGriglie() = 0;
    // ---- The results, described once (names, captions, staged fields).
    virtual const DescrizioneRisultati &descrizioneRisultati() const = 0;
    // The window's calculation on its data.
    virtual EsitoCalcolo calcolaRisultati() = 0;
    // New results are shown, the charts drawn: the window's particulars.
    virtual void risultatiMostrati() {}
    // The results as a new document shows them: labels, sheets and the window's particulars
    // (the conclusions box and the charts are the kit's).
    virtual void risultatiVuoti() {}
    // No results: the conclusions and risultatiVuoti, as in a new document, the tooltips saying
    // what the labels then show; what a calculation that does not complete leaves (calcola).
    void svuotaRisultati();
    // The conclusions box after a calculation: the Italian conclusions.
    virtual void mostraConclusioni();
    // Shows the texts: every label of a row and every cell of a sheet that has one.
    void mostraTesti(const TestiRisultati &testi);

    // ---- The report of "&Stampa..." and of the toolbar key "Print": the language dialog, then
    // the records of stagingReport printed by definizioneReport.
    void stampaReport();
    virtual ReportDefinition definizioneReport() const = 0;
    // The report's data rows.
    virtual QList<CampiStaging> righeReport() const = 0;
    // The fields of the results record particular to the window (counts, texts), by language.
    virtual CampiStaging campiReport(int lingua) const { Q_UNUSED(lingua) return {}; }
    // The conclusion the report prints: the language's conclusions, empty for another.
    virtual QString conclusioneReport(int lingua) const;
    // The report's threshold section is on.
    virtual bool sogliaReport() const { return false; }
    // The decimals of the report's numeric fields: the first data grid's.
    virtual int decimaliReport() const;
    // "C&oncentrazioni...".
    virtual void mostraConcentrazioni() {}
    // A confirmed number format, after FormatoNumeri and the grids took it.
    virtual void formatoNumeriCambiato(int interi, int decimali);
    // A header field changed (IsModify is already set).
    virtual void campoIntestazioneCambiato(int index);
    // The end of the activation step: where a window fits its chart to its tab.
    virtual void finestraAttivata() {}
    // The control the window gives the keyboard to each time it is chosen, when it is on the
    // page shown; none: the control last used.
    virtual QWidget *fuocoAllAttivazione() const { return nullptr; }

    // ---- Where the keyboard goes next. Every move the window makes goes through portaFuoco, its
    // one door; the moves asked for in one turn of events are weighed there, the stronger kind
    // deciding. The kinds, from the weakest:
    enum class MossaFuoco {
        // 1. back on the control last used, when the window is chosen or laid out again;
        UltimoUsato,
        // 2. the window's designed control (fuocoAllAttivazione) when it is chosen, while that
        //    control is on the page shown;
        Progettata,
        // 3. a command's control: a page turned, a cell shown for mending, the cell a grid's
        //    Advance goes on to, the grid a dialog over it gives the keyboard back to;
        Comando,
        // 4. the cell or size field a refusal keeps the keyboard in, also when the refusal
        //    brought its window in front (whose activation asks for the designed move).
        Rifiuto,
    };
    // A move of the keyboard to control (none: the one its kind finds), entered afresh as by
    // Tab (entra) or come back to as it was left. A command's move and a refusal's move the
    // keyboard at once, as a message may follow over their control; the designed move and the
    // control last used wait until the child windows are done being maximised, restored and
    // arranged, which moves the keyboard about, and happen only while the window is still the
    // active one and shown: nothing queued brings a window in front or gives keys to a window
    // minimised. The control a move lands on counts as the control last used on its page.
    void portaFuoco(MossaFuoco mossa, QWidget *control = nullptr, bool entra = true);

    // A calculation that completed and shows its results calls it last.
    void risultatiCalcolati() { m_risultatiAttuali = true; }

    // The window's charts (GraficoTest.h): made from their descriptions, emptied by New and by
    // a calculation that does not complete, filled by one that does.
    GraficiTest m_grafici{*this};

    // ---- Wiring the window's own controls to the frame.
    // The data grid: edits enable the document commands, a right click pops up "&Modifica",
    // the pointer over it shows DescrGriglia.
    void collegaGriglia(SpreadGrid *grid);
    // Header field aInputData(index): a change marks the document modified, focus selects all;
    // it holds as many characters as a document the readers take (MaxDimensioneDocumento).
    void collegaCampoIntestazione(QLineEdit *field, int index);
    // An option of the window: choosing another leaves the results to be calculated again.
    void collegaOpzione(QAbstractButton *option);
    // The Info frame's header fields, one for each caption: a caption label (object name
    // nomeEtichette_i, "LblData_0", ...) and a field aInputData(i) ("aInputData_0", ...), laid
    // out on a grid in frame, coppie caption-field pairs to a row, the fields stretching. The
    // fields are appended to aInputData and wired as header fields once they all exist.
    // Returns the caption labels.
    QList<QLabel *> creaCampiInfo(QWidget *frame, const QStringList &captions, int coppie = 1,
                                  const QString &nomeEtichette = QStringLiteral("LblData"));

    // ---- The document glue of the readers and writers (ReadXxxFromFile, WriXxxToFile).
    // Reads a document into the window: leggi reads and checks the file (the reason when it
    // cannot), then the window is reset to a new document (nuovoDocumento) whatever the outcome;
    // when the read succeeded the window takes the document's header and number format, riempi
    // fills the window's grids and controls from it, the data grids take the number format and
    // the window takes the file's name. It neither calculates nor clears the modified flags.
    template <class Documento>
    EsitoFile leggiNellaFinestra(const QString &fileName,
                                 LetturaDocumento<Documento> (*leggi)(const QString &),
                                 const std::type_identity_t<std::function<void(const Documento &)>> &riempi)
    {
        LetturaDocumento<Documento> lettura;
        const auto leggiFile = [&lettura, leggi](const QString &file) {
            lettura = leggi(file);
            return lettura.esito;
        };
        return leggiFileNellaFinestra(fileName, leggiFile, [this, &lettura, &riempi] {
            prendiApertura(lettura.documento);
            riempi(lettura.documento);
            formatoGriglieDati(lettura.documento);
        });
    }
    // The document the window holds, its number format (the first data grid's) and header
    // taken; the window puts its grids and controls into the rest.
    template <class Documento>
    Documento documentoFinestra() const
    {
        Documento doc;
        static_cast<DocumentoBase &>(doc) = aperturaFinestra();
        return doc;
    }
    // Writes the window's document text through a temporary file; when it succeeded the window
    // takes the file's name and its modified flags are cleared, otherwise nothing changes. A text
    // larger than the readers take (MaxDimensioneDocumento) is refused.
    EsitoFile scriviDallaFinestra(const QString &fileName, const QByteArray &testo);
    // A size field and its rules.
    void collegaCampoDimensione(const CampoDimensione &size);
    // The text that panel "DescrBar" shows while the pointer is over the area itself
    // (not over the controls inside it).
    void impostaDescrizione(QWidget *area, const QString &text);
    // Adds the tab "Info/Conclusioni": the header fields (with the unit when conUnita) in the
    // frame named nomeIntestazione, the conclusions box cConcl in the frame nomeConclusioni.
    SchedaConclusioni creaSchedaConclusioni(const QString &nomeIntestazione,
                                            const QString &nomeConclusioni, bool conUnita);
    // Adds a tab page to SSTab1, with the tab control's background colour.
    QWidget *aggiungiScheda(const QString &caption);

    // Applies a number format to a grid and shows it in the status bar's panel "StatusBar".
    void applicaFormatoNumeri(SpreadGrid *grid, int interi, int decimali);

    // The window's number format and its pattern (FormatoNumeri): its results, conclusions and
    // report take it, never the program-wide FormatoCorrente another window may have set.
    QString FormatoNumeri;

    // A size field's value: the number at the start of its text, 0 when there is none.
    static int valoreCampo(const QString &text);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Never so low that the page goes out of sight: the toolbar, the tabs, 120 pixels of the
    // page and the status bar.
    QSize minimumSizeHint() const override;

private:
    // Reads a document into the window (leggiNellaFinestra): riempi fills it when the read
    // succeeded.
    EsitoFile leggiFileNellaFinestra(const QString &fileName,
                                     const std::function<EsitoFile(const QString &)> &leggi,
                                     const std::function<void()> &riempi);
    // The header fields and the number format of doc.
    void prendiApertura(const DocumentoBase &doc);
    // The data grids take the number format of doc.
    void formatoGriglieDati(const DocumentoBase &doc);
    // The number format of the first data grid and the header fields.
    DocumentoBase aperturaFinestra() const;
    // Every text field shows the beginning of its text (after a read, a New, a format change);
    // a header or size field the program set the text of is entered afresh at its next arrival,
    // at once when it has the keyboard.
    void mostraInizioCampi();
    void creaMenu();
    void creaFinestre();
    void riempiMenuFinestre();
    void Modifica_Click();
    // The save question of New and Close: true when the command may go on.
    bool domandaSalvataggio();
    // A cell the user must mend: its tab page shown, its grid with the focus (a grid beside
    // others shows its current cell only then), the cell active and in sight.
    void mostraCella(SpreadGrid *grid, int col, int row);
    // Runs the window's calculation: true when it completed.
    bool ricalcola();
    // Before a print: calculates when the results are not current; true when they are.
    bool risultatiPerStampa();
    // ---- The size fields (FinestraTestDimensioni.cpp).
    // Puts back the size the grid has, beeping where the field says so; in view, the keyboard
    // kept in the field with the size selected and the allowed range shown beside it.
    void rifiutaDimensione(const CampoDimensione &size);
    // The size field's rules: its value would be refused on leaving it.
    bool daRifiutare(const CampoDimensione &size);
    const CampoDimensione *campoDimensione(const QObject *field) const;
    // A size field with the keyboard whose value would be refused is refused now (its text
    // restored, the keyboard kept in it): true when it was.
    bool trattieniDimensione();
    // While a size field has the keyboard, the program's events go first through this filter:
    // what would take the keyboard away from it (portaViaDalCampo) meets trattieniDimensione
    // before it acts, and a refusal stops it.
    QObject *guardiaDimensione();
    // Tab, Shift+Tab, Ctrl+Tab or Ctrl+Shift+Tab, or a press of the program's window that
    // would take the keyboard from the field (portaViaIlClic): on any of its controls that takes
    // the keyboard on a click, on its own frame (the buttons of its title bar among them), or
    // anywhere on another test window. A press on another tab meets the tabs' gate.
    bool portaViaDalCampo(const QObject *watched, const QEvent *event) const;
    bool portaViaIlClic(QPointF globale) const;
    // After a refusal met by Ctrl+Tab, the rest of the same Ctrl hold: further Tab or Shift+Tab
    // presses and the release of Ctrl are swallowed (true), so that no other window comes in
    // front with the keys typed next.
    bool gestoFermato(const QEvent *event);
    // The size fields' events and the tabs' gate, before the window's own (eventFilter): true
    // stops the event.
    bool dimensioniAllaPorta(QObject *watched, QEvent *event);
    // Takes in the value being typed into a cell of any of the window's grids (commitEdit);
    // false when it was refused. Another tab page shown by a click or the wheel on the tabs
    // runs it first, and a refusal keeps the page of the cell.
    bool prendiValoriDigitati();
    // A valid size typed into a field: the value being typed into a cell first, then the grids
    // laid out again and the document modified; a refused value leaves the size to the next
    // command.
    void applicaDimensione();
    // ---- The keyboard (FinestraTestTastiera.cpp).
    // A move asked for of portaFuoco: its kind, its control, entered afresh or come back to.
    struct Mossa {
        MossaFuoco tipo = MossaFuoco::UltimoUsato;
        QPointer<QWidget> controllo;
        bool entra = true;
    };

    // The pages and the window chosen.
    // Ctrl+PgDown and Ctrl+PgUp turn SSTab1's pages from any control of the window (giraPagina),
    // and after every change of page the keyboard is on the page shown (fuocoSullaPagina).
    void collegaPagine();
    // The next page (avanti) or the previous one, round from the last to the first, as a click
    // on its tab: what puoLasciarePagina refuses keeps the page. A window of one page has
    // nothing to turn. The keyboard goes into the page turned to, also from the tabs.
    void giraPagina(bool avanti);
    // Before another page is shown: the value being typed into a cell is taken in, and a size
    // its field would refuse on leaving is refused (trattieniDimensione); false when either
    // was refused, the keyboard staying where it was.
    bool puoLasciarePagina();
    // The keyboard after a change of page: on the tabs when their own arrow keys turned it;
    // otherwise on the control last used on the page shown, or, the first time, on the page's
    // first control (primoControllo), as a control the keyboard enters.
    void fuocoSullaPagina(int pagina);
    // The first control of the page shown that takes typing or a choice; the tabs when it has
    // none.
    QWidget *primoControllo() const;
    // The area's report of its active window (none: it let its window go). Runs Form_Activate
    // when this window becomes the active one, except when the program comes back from another
    // program: the window is then as it was left, keyboard and all.
    void attivazioneNellArea(QMdiSubWindow *attiva);
    // True when the activation comes from a click on one of the window's controls (prendeIlClic),
    // which takes the keyboard itself; a click on a part that takes none (a label, a frame, the
    // toolbar) chooses the window as its frame does.
    bool clicSuUnControllo() const;
    // A press on sotto, a widget of the window, gives one of its controls the keyboard or turns
    // its page: a tab, or a control that takes the keyboard on a click.
    bool prendeIlClic(const QWidget *sotto) const;
    // The move portaFuoco settled on, once the turn of events that asked for it is over.
    void eseguiMossa();
    // The control last used while the window was the active one, usable now; none when there
    // is none.
    QWidget *controlloUsato() const;
    // control when it is one of the window's, shown and enabled; none otherwise.
    QWidget *controlloUsabile(QWidget *control) const;
    // The keyboard to control as the move has it, in the page's view unless it comes back to
    // where it was.
    void spostaFuoco(const Mossa &mossa, QWidget *control);
    // The keyboard enters a control from elsewhere: a header or size field selects its text.
    void entraIn(QWidget *control);
    // The events of the child window that holds this one: hidden or shown again (laid out), the
    // keyboard it had goes back to the same control, which Qt's laying out moved it from;
    // restored from minimised while the active one, it takes the keyboard as when chosen.
    void eventoCornice(QEvent *event);
    void corniceNascostaOMostrata(bool mostrata);
    // Follows the keyboard into the window's controls (QApplication::focusChanged).
    void seguiFuoco(QWidget *prima, QWidget *ora);
    // Notes the control that has the keyboard while the window is the active one, and on which
    // page (annotaControllo).
    void annotaFuoco();
    void annotaControllo(QWidget *fuoco);
    // The active child window of the main window, or the active window when it stands alone.
    bool finestraAttiva() const;
    // A header or size field gets or loses the keyboard: how it arrives (arrivoNelCampo)
    // decides its selection and caret, which its focus-out notes for its return. A menu bar
    // taking the keyboard leaves the selection for its command: true when the focus-out was
    // handled so.
    void campoFocusIn(QLineEdit *field, QFocusEvent *event);
    bool campoFocusOut(QLineEdit *field, QFocusEvent *event);
    // The program set the field's text (a document read, New, a size restored): its next
    // arrival enters it afresh, even when the text is the one it had.
    void testoDelProgramma(QLineEdit *field);
    // Every header and size field's text set by the program (a document read, New).
    void testiDelProgramma();
    // A field entered afresh: its whole text selected, the caret at its start so that a long
    // description shows its beginning.
    static void selezionaDallInizio(QLineEdit *field);
    // A refused size: the field's allowed range shown beside it until the next key or click.
    void mostraIntervallo(const CampoDimensione &size);
    // Lets the pointer over the plain containers below parent (tab pages, scrolled pages)
    // reach the hover description of the area that holds them.
    void seguiContenitori(QWidget *parent);
    // A value out of the field's range that the grid already has (a document's own size) is
    // not refused: only what the user typed and the grid does not show yet is.
    static bool valoreDelDocumento(const CampoDimensione &size, int value);

    ParametriFinestra m_parametri;
    QString m_nomeDocumento;
    QMenuBar *m_menuBar = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QList<CampoDimensione> m_campiDimensione;
    QHash<QObject *, QString> m_descrizioni;
    QList<QAction *> m_finestreAperte;
    bool m_primoShow = true;
    bool m_primaAttivazione = true;
    QPointer<QWidget> m_ultimoFuoco;   // the control that last had the keyboard
    QHash<int, QPointer<QWidget>> m_fuocoPagine;   // by page: the control last used there
    QPointer<QWidget> m_campoInIngresso;   // the control entraIn is giving the keyboard to
    bool m_schedeSenzaControlli = false;   // the tabs have it for a page without controls
    bool m_giroDaTasti = false;            // giraPagina is turning the page
    QPointer<QWidget> m_fuocoPrimaDelRiordino;   // the control it had when the frame was hidden
    std::optional<Mossa> m_mossa;   // the move of the turn of events under way (portaFuoco)
    bool m_attivaNellArea = false;     // the area's active window, since its activation step
    // A header or size field as the keyboard left it: its selection and caret, and whether the
    // program set its text since.
    struct CampoLasciato {
        int inizio = -1;          // the selection's start; -1: none
        int lunghezza = 0;
        int cursore = 0;
        bool lasciato = false;    // the field has had the keyboard and lost it
        bool testoNuovo = false;  // the program set its text since
    };
    QHash<const QObject *, CampoLasciato> m_campiLasciati;
    QObject *m_guardiaDimensione = nullptr;   // guardiaDimensione
    QObject *m_campoPremuto = nullptr;   // the size field that received the last key press
    bool m_gestoFermato = false;         // gestoFermato
    bool m_risultatiAttuali = false;
    TestiRisultati m_testi;
    DocumentoFinestra m_documentoSalvato;   // the document when the flags were last cleared
};
