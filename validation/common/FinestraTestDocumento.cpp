// The window's document: its name and caption, the modified rule, the save question, the
// document commands and the glue of the readers and writers.
#include "validation/common/FinestraTest.h"

#include "frame/ChiediSalvataggio.h"
#include "frame/FormNumero.h"
#include "frame/NumberFormat.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/grid/SpreadGrid.h"
#include "validation/common/DocumentDispatch.h"
#include "validation/common/DocumentTypes.h"
#include "validation/common/ToolbarMenus.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

// A saved snapshot, when there is one, decides alone by comparing the current document with it: a
// value changed and then typed back counts as unmodified. Without a snapshot, IsModify or any data
// grid's ChangeMade flag marks the window modified.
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
    // Null entries in griglieDati are skipped here and in modificato.
    for (SpreadGrid *grid : griglieDati()) {
        if (grid)
            grid->ChangeMade = false;
    }
    IsModify = false;
    // The current document becomes the snapshot modificato compares against, so this runs only
    // once the window matches what is on disk or is a fresh document.
    m_documentoSalvato = documentoAttuale();
}

void FinestraTest::impostaNomeDocumento(const QString &fileName)
{
    m_nomeDocumento = fileName;
    // The caption changes only when TipiDocumento knows this window's code; otherwise the title
    // stays as it was.
    if (const TipiDocumento::TipoDocumento *t = TipiDocumento::tipo(codice()))
        setWindowTitle(t->caption(fileName));
}

// Not a FinestraTest gives an empty name; an unnamed document gives its window title; otherwise
// the file name without directory and last suffix, so "dati/prova.val" gives "prova".
QString NomeStampa(const QWidget *window)
{
    const auto *finestra = qobject_cast<const FinestraTest *>(window);
    if (!finestra)
        return {};
    if (finestra->nomeDocumento().isEmpty())
        return finestra->windowTitle();
    return QFileInfo(finestra->nomeDocumento()).completeBaseName();
}

bool FinestraTest::domandaSalvataggio()
{
    // IsModify is refreshed first so the question is asked, or skipped, on the real state.
    IsModify = modificato();
    switch (ChiediSalvataggio(this, IsModify)) {
    case RispostaSalvataggio::Si:
        FileSalva_Click();
        // A save that fails or is refused leaves the document modified, so the caller's command
        // stops as after Annulla.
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
    // A pending value that is refused stops the command before the save question is asked.
    if (!applicaInSospeso() || !domandaSalvataggio())
        return;
    nuovoDocumento();
    // A new document has nothing to save, whatever the grids held before.
    azzeraModifiche();
    AbilitaToolbar(Toolbar1, codice(), false);
    AbilitaMenu(*this, codice(), false);
    mostraInizioCampi();
}

bool FinestraTest::FileApri_Click()
{
    if (!applicaInSospeso())
        return false;
    const bool aperto = ApriFile(*this, codice());
    // The reader clears the window before it checks its result, so the fields are shown from their
    // start whether the file opened or not.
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
        // A field without the keyboard shows the start of its text, not the caret's old place.
        if (!field->hasFocus()) {
            field->setCursorPosition(0);
            continue;
        }
        // The field with the keyboard: its new text entered afresh now, as its next arrival
        // would.
        if (auto lasciato = m_campiLasciati.find(field);
            lasciato != m_campiLasciati.end() && lasciato->testoNuovo) {
            lasciato->testoNuovo = false;
            selezionaDallInizio(field);
        }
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

// Inside the main window the whole child window closes, frame and all, exactly as its close
// box does; its close runs the save question first.
bool FinestraTest::FileChiudi_Click()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub->close();
    return close();
}

void FinestraTest::StrumentiSetup_Click()
{
    if (!applicaInSospeso())
        return;
    // The dialog starts from the first data grid's format; without one the command does nothing.
    QList<SpreadGrid *> grids = griglieDati();
    if (grids.isEmpty() || !grids.first())
        return;
    ModalDialog<FormNumero> dialog(this);
    dialog->oGrid = grids.first();
    // The integer digits the format needs: the most any grid needs at the chosen decimals, never
    // below 1. Grids needing 3 and 5 give 5.
    dialog->InteriRichiesti = [grids](int decimali) {
        int richiesti = 1;
        for (const SpreadGrid *grid : grids)
            richiesti = qMax(richiesti, grid->integerDigitsNeeded(decimali));
        return richiesti;
    };
    dialog.exec();
    // The dialog gone after exec, or an empty NumberFormat, leaves every format as it was.
    if (!dialog || dialog->NumberFormat.isEmpty())
        return;
    const int i = dialog->NumInteger;
    const int d = dialog->NumDecimal;
    FormatoNumeri = CreaFormatoNumeri(i, d);
    for (SpreadGrid *grid : grids)
        applicaFormatoNumeri(grid, i, d);
    formatoNumeriCambiato(i, d);
    mostraInizioCampi();
    risultatiDaRicalcolare();
    // Results are recomputed at once only when the Sum button exists and is enabled; otherwise
    // they stay marked for recalculation.
    QAction *sum = PulsanteToolbar(Toolbar1, u"Sum"_s);
    if (sum && sum->isEnabled())
        ricalcola();
}

// Do nothing here: hooks for a window that follows these changes.
void FinestraTest::formatoNumeriCambiato(int, int) {}

void FinestraTest::campoIntestazioneCambiato(int) {}

Intestazione FinestraTest::intestazione() const
{
    // The header is the first four aInputData fields; a missing field gives an empty string.
    const auto testo = [this](int i) {
        return i < aInputData.size() ? aInputData.at(i)->text() : QString();
    };
    return {testo(0), testo(1), testo(2), testo(3)};
}

void FinestraTest::impostaIntestazione(const Intestazione &intestazione)
{
    const QString testi[] = {intestazione.metodo, intestazione.analita, intestazione.campione,
                             intestazione.unita};
    // At most four fields are set: fewer fields drop the rest of the header, more keep their text.
    for (int i = 0; i < aInputData.size() && i < 4; ++i)
        aInputData.at(i)->setText(testi[i]);
}

EsitoFile FinestraTest::leggiFileNellaFinestra(const QString &fileName,
                                               const std::function<EsitoFile(const QString &)> &leggi,
                                               const std::function<void()> &riempi)
{
    const EsitoFile esito = leggi(fileName);
    // The window becomes a new document whatever the read gave: a failed read leaves it empty and
    // unnamed.
    nuovoDocumento();
    if (!esito.riuscito())
        return esito;
    riempi();
    impostaNomeDocumento(fileName);
    // Success returns a default EsitoFile, not the reader's.
    return {};
}

EsitoFile FinestraTest::scriviDallaFinestra(const QString &fileName, const QByteArray &testo)
{
    // A document the readers would refuse is not written: it could not be opened again.
    if (testo.size() > MaxDimensioneDocumento)
        return {u"il documento sarebbe di %1 byte, più dei %2 che un documento può avere: "
                u"accorcia le descrizioni"_s.arg(testo.size()).arg(MaxDimensioneDocumento)};
    // Nothing is written, and the name is kept, when the size check or the write fails.
    const EsitoFile esito = ScriviFileDocumento(fileName, testo);
    if (!esito.riuscito())
        return esito;
    impostaNomeDocumento(fileName);
    // The header fields show what the file holds ("?" for a character it cannot hold), and that
    // is the unmodified document.
    for (QLineEdit *field : std::as_const(aInputData)) {
        const QString scritto = TestoScritto(field->text());
        if (scritto != field->text()) {
            field->setText(scritto);
            testoDelProgramma(field);
        }
    }
    azzeraModifiche();
    return esito;
}

void FinestraTest::nuovoDocumento()
{
    // The new document's defaults are taken once and serve both the header and the grids' format.
    const DocumentoBase nuovo = documentoNuovo();
    // An empty name gives the caption of an unnamed document.
    impostaNomeDocumento(QString());
    for (QLineEdit *field : std::as_const(aInputData))
        field->clear();
    prendiApertura(nuovo);
    svuotaGriglie();
    formatoGriglieDati(nuovo);
    svuotaRisultati();
    risultatiDaRicalcolare();
    // What the new document sets (a unit, the sizes) is no change.
    IsModify = false;
    aggiornaGriglie();
    // Set by the program, and by the reader that follows: each field is entered afresh.
    testiDelProgramma();
}

void FinestraTest::prendiApertura(const DocumentoBase &doc)
{
    FormatoNumeri = CreaFormatoNumeri(doc.interi, doc.decimali);
    impostaIntestazione(doc.intestazione);
}

void FinestraTest::formatoGriglieDati(const DocumentoBase &doc)
{
    for (SpreadGrid *grid : griglieDati())
        applicaFormatoNumeri(grid, doc.interi, doc.decimali);
}

DocumentoBase FinestraTest::aperturaFinestra() const
{
    const QList<SpreadGrid *> griglie = griglieDati();
    // The format is read back from the first data grid when there is one; otherwise the new
    // document's defaults stand. The header comes from the fields, the reverse of prendiApertura.
    DocumentoBase doc = documentoNuovo();
    if (!griglie.isEmpty() && griglie.first()) {
        doc.interi = griglie.first()->integerDigits();
        doc.decimali = griglie.first()->decimals();
    }
    doc.intestazione = intestazione();
    return doc;
}
