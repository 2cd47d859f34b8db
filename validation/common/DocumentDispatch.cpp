/*
 * Runs the open, save and save-as commands of a test window through one shared file-dialog state.
 * CMDialog holds the dialog's folder, filter and extension, which ImpostaDialogoFile resets from
 * the document type's code before each request. Opening first settles unsaved changes, then reads
 * the file and recalculates; both saves end in scrivi, which asks before losing characters outside
 * Windows-1252, writes under an hourglass and clears the modified state only on success. Each
 * command returns true only when it completed.
 */
#include "validation/common/DocumentDispatch.h"

#include "frame/ChiediSalvataggio.h"
#include "frame/Clessidra.h"
#include "frame/Cp1252.h"
#include "frame/Define.h"
#include "platform/dialogs/Dialogs.h"
#include "validation/common/Controlli.h"
#include "validation/common/DocumentTypes.h"
#include "validation/common/FinestraTest.h"
#include "validation/common/ToolbarMenus.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// Built from CMDialog as last set, so ImpostaDialogoFile must run first for the document's filter
// and extension.
Dialogs::FileRequest richiesta(const QString &title)
{
    const DialogoFile &d = CMDialog();
    Dialogs::FileRequest r;
    r.title = title;
    r.folder = d.cartella;
    r.filters = Dialogs::qtFilters(d.filtro);
    r.defaultSuffix = d.estensione;
    return r;
}

QString chiediNomeSalvataggio(FinestraTest &window, const QString &codice)
{
    ImpostaDialogoFile(CMDialog(), codice);
    return Dialogs::service().saveFileName(&window, richiesta(u"Salva con nome"_s));
}

// The most characters the question before a lossy save names one by one.
constexpr qsizetype MaxCaratteriNominati = 10;

// A character for a message: itself in quotation marks and its code point, or the code point
// alone when it does not show ("\"ω\" (U+03C9)", "U+200B").
QString nomeCarattere(char32_t c)
{
    // The code point in at least four upper-case hex digits: 0x3C9 becomes "U+03C9".
    const QString codice = u"U+%1"_s.arg(uint(c), 4, 16, QChar(u'0')).toUpper();
    // Spaces and non-printing characters have nothing visible to quote, so only the code is given.
    if (!QChar::isPrint(c) || QChar::isSpace(c))
        return codice;
    return u"\"%1\" (%2)"_s.arg(QString::fromUcs4(&c, 1), codice);
}

// "A", "A" e "B", "A", "B" e "C".
QString elencoCampi(const QStringList &campi)
{
    QStringList citati;
    for (const QString &campo : campi)
        citati << u"\"%1\""_s.arg(campo);
    // campi must not be empty, since takeLast needs an element. "A", "B", "C" give "\"A\", \"B\" e
    // \"C\"".
    const QString ultimo = citati.takeLast();
    return citati.isEmpty() ? ultimo : citati.join(u", "_s) + u" e "_s + ultimo;
}

// Before a save: the characters of the header fields that the document's code page cannot hold
// are named in a question, with the fields that hold them; true when there are none or the user
// saves all the same, and they are then written as "?".
bool confermaCaratteriPersi(FinestraTest &window)
{
    const Intestazione d = window.intestazione();
    const QStringList didascalie = DidascalieIntestazione(true);
    const QString testi[] = {d.metodo, d.analita, d.campione, d.unita};
    // The four fields are tested together for the characters to name, then one by one below for
    // the fields that hold them.
    const QList<char32_t> persi = caratteriNonCp1252(d.metodo + d.analita + d.campione + d.unita);
    if (persi.isEmpty())
        return true;
    QStringList campi;
    // testi and the captions share one order, so index i names the field: method, analyte, sample,
    // unit.
    for (qsizetype i = 0; i < std::ssize(testi); ++i) {
        if (!caratteriNonCp1252(testi[i]).isEmpty())
            campi << didascalie.value(i);
    }
    QStringList nomi;
    for (qsizetype i = 0; i < persi.size() && i < MaxCaratteriNominati; ++i)
        nomi << nomeCarattere(persi.at(i));
    QString elenco = nomi.join(u", "_s);
    // Example: 13 lost characters name the first 10 and add " e altri 3".
    if (persi.size() > MaxCaratteriNominati)
        elenco += u" e altri %1"_s.arg(persi.size() - MaxCaratteriNominati);
    const QString soggetto = campi.size() == 1 ? u"Il campo %1 contiene"_s.arg(elencoCampi(campi))
                                               : u"I campi %1 contengono"_s.arg(elencoCampi(campi));
    // Singular or plural wording by the count of lost characters; the subject's wording follows
    // the count of fields.
    const QString testo =
        persi.size() == 1
            ? u"%1 un carattere che il documento (un testo Windows-1252) non può contenere:\n%2"
              u"\n\nNel file sarà scritto come \"?\". Vuoi salvare comunque?"_s.arg(soggetto, elenco)
            : u"%1 %2 caratteri che il documento (un testo Windows-1252) non può contenere:\n%3"
              u"\n\nNel file saranno scritti come \"?\". Vuoi salvare comunque?"_s
                  .arg(soggetto, QString::number(persi.size()), elenco);
    // Only Yes goes on to write; any other answer cancels the save.
    return Dialogs::message(&window, Dialogs::Icon::Exclamation, define().TitoloMsg, testo,
                            Dialogs::Buttons::YesNo)
           == Dialogs::Answer::Yes;
}

bool scrivi(FinestraTest &window, const QString &fileName)
{
    if (!confermaCaratteriPersi(window))
        return false;
    EsitoFile esito;
    {
        Clessidra attesa;
        esito = window.scriviDocumento(fileName);
    }
    if (!esito.riuscito()) {
        Dialogs::message(&window, Dialogs::Icon::Critical, define().TitoloMsg,
                         u"Impossibile salvare il documento\n%1\n\n%2\n\nLe modifiche non sono "
                         u"state salvate."_s
                             .arg(QDir::toNativeSeparators(fileName),
                                  Dialogs::paragraph(esito.errore)));
        return false;
    }
    // The modified state is cleared only after a successful write; a failed one leaves the
    // document still counted as changed.
    window.azzeraModifiche();
    return true;
}

} // namespace

DialogoFile &CMDialog()
{
    static DialogoFile dialog;
    return dialog;
}

void ImpostaDialogoFile(DialogoFile &dialog, const QString &codice)
{
    dialog.cartella = define().CartellaDoc;
    if (const TipiDocumento::TipoDocumento *t = TipiDocumento::tipo(codice)) {
        dialog.estensione = t->estensione;
        dialog.filtro = t->filtro();
    }
}

bool ApriFile(FinestraTest &window, const QString &codice)
{
    // Si saves first and goes on only if that save cleared the modified state; a cancelled or
    // failed save stops the open.
    switch (ChiediSalvataggio(&window, window.modificato())) {
    case RispostaSalvataggio::Si:
        SalvaFile(window, codice);
        if (window.modificato())
            return false;
        break;
    case RispostaSalvataggio::Annulla:
        return false;
    case RispostaSalvataggio::No:
    case RispostaSalvataggio::NonModificato:
        break;
    }

    ImpostaDialogoFile(CMDialog(), codice);
    const QString fileName = Dialogs::service().openFileName(&window, richiesta(u"Apri"_s));
    if (fileName.isEmpty())
        return false;

    EsitoFile esito;
    {
        Clessidra attesa;
        esito = window.leggiDocumento(fileName);
        if (esito.riuscito())
            window.calcola();
    }
    // Cleared whatever the outcome: the loaded document, or the empty one a failed read leaves,
    // has nothing unsaved.
    window.azzeraModifiche();
    if (!esito.riuscito()) {
        // The reader has left a new, empty document: its commands are those of New.
        AbilitaToolbar(window.Toolbar1, codice, false);
        AbilitaMenu(window, codice, false);
        Dialogs::message(&window, Dialogs::Icon::Critical, define().TitoloMsg,
                         u"Impossibile aprire il documento\n%1\n\n%2"_s
                             .arg(QDir::toNativeSeparators(fileName),
                                  Dialogs::paragraph(esito.errore)));
        return false;
    }
    return true;
}

bool SalvaFile(FinestraTest &window, const QString &codice)
{
    QString fileName = window.nomeDocumento();
    // A document without a name asks for one, as save-as does; an empty answer saves nothing and
    // returns false.
    if (fileName.isEmpty())
        fileName = chiediNomeSalvataggio(window, codice);
    if (fileName.isEmpty())
        return false;
    return scrivi(window, fileName);
}

bool SalvaFileConNome(FinestraTest &window, const QString &codice)
{
    const QString fileName = chiediNomeSalvataggio(window, codice);
    if (fileName.isEmpty())
        return false;
    return scrivi(window, fileName);
}
