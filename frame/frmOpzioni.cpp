/*
 * Runs the options dialog for the documents folder, the backup folder and the automatic backup on
 * exit. Form_Load copies the current values from define() into the boxes, and the browse buttons
 * fill a box through the folder picker. cmdOK_Click checks the rights on both folders, writes the
 * three settings to the ini file and into define(), then closes. Esc and Enter are swallowed, so
 * only the buttons and the close box end the dialog.
 */
#include "frame/frmOpzioni.h"
#include "ui_frmOpzioni.h"

#include "frame/Cartelle.h"
#include "frame/Define.h"
#include "frame/IniManager.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ModalDialog.h"
#include "platform/rights/Rights.h"

#include <QDir>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

frmOpzioni::frmOpzioni(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::frmOpzioni>())
{
    ui->setupUi(this);
    setDialogFrame(this);
    connect(ui->cmdSfo1, &QPushButton::clicked, this, [this] {
        sfoglia(ui->txtOpenSave, u"Cartella salvataggio file metodi"_s, define().CartellaDoc);
    });
    connect(ui->cmdSfo2, &QPushButton::clicked, this, [this] {
        sfoglia(ui->txtBackup, u"Cartella salvataggio backup file metodi"_s,
                define().CartellaBackup);
    });
    connect(ui->cmdOK, &QPushButton::clicked, this, &frmOpzioni::cmdOK_Click);
    connect(ui->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

frmOpzioni::~frmOpzioni() = default;

void frmOpzioni::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key is accepted and dropped; otherwise QDialog would reject on Esc and press the
        // default button on Enter.
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frmOpzioni::Form_Load()
{
    ui->txtOpenSave->setText(define().CartellaDoc);
    ui->txtBackup->setText(define().CartellaBackup);
    ui->chkBkClose->setText(
        u"Effettua automaticamente il backup dei dati alla chiusura del programma"_s);
    // Only a stored value that reads as 1 after trimming ticks the box; an empty or non-numeric
    // value reads as 0 and leaves it clear.
    ui->chkBkClose->setChecked(define().BkAutoSave.trimmed().toInt() == 1);
}

// The folder picker opens at the stored folder, not at the one the box may already show;
// the choice goes into the box with a final "/", and a cancel changes nothing.
void frmOpzioni::sfoglia(QLineEdit *box, const QString &title, const QString &start)
{
    const QString chosen = Dialogs::service().folder(this, title, start);
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::fromNativeSeparators(chosen);
    // Backslashes become slashes and exactly one final slash is kept: "C:\Dati" becomes
    // "C:/Dati/", while "C:/" stays as it is.
    box->setText(folder.endsWith(u'/') ? folder : folder + u'/');
}

void frmOpzioni::cmdOK_Click()
{
    // The documents folder is checked first, and the first folder that fails ends the click before
    // anything is written.
    for (QLineEdit *box : {ui->txtOpenSave, ui->txtBackup}) {
        const quint32 mask = Rights::FolderRights;
        if (!VerificaCartella(box->text(), mask)) {
            Dialogs::message(this, Dialogs::Icon::Critical, define().TitoloMsg,
                             u"Il percorso specificato per i dati non ha i permessi sufficienti "
                             "per contenere i dati. Specificare un altro percorso"_s);
            // The window stays open on the folder to change.
            box->setFocus();
            box->selectAll();
            return;
        }
    }
    const QString documenti = ui->txtOpenSave->text();
    const QString backup = ui->txtBackup->text();
    const QString automatico = ui->chkBkClose->isChecked() ? u"1"_s : u"0"_s;

    IniManager ini;
    ini.setFileName(define().FileIni);
    ini.setApplicationKey(u"Percorsi"_s);
    QString motivo;
    // Only the first failure's reason is kept. Each write reports its own success, so all three
    // writes are tried.
    const auto scrivi = [&ini, &motivo](const QString &chiave, const QString &valore) {
        if (ini.SetValue(chiave, valore))
            return true;
        if (motivo.isEmpty())
            motivo = ini.Errore();
        return false;
    };
    bool scritto = scrivi(u"OpenSave"_s, documenti);
    // The write comes before "&& scritto", so an earlier failure does not skip this write.
    scritto = scrivi(u"Backup"_s, backup) && scritto;
    ini.setApplicationKey(u"Parametri"_s);
    scritto = scrivi(u"BkAutoSave"_s, automatico) && scritto;

    // define() is updated even when writing failed, so the new folders hold for the rest of the
    // session.
    Define &d = define();
    d.CartellaDoc = documenti;
    d.CartellaBackup = backup;
    d.BkAutoSave = automatico;
    if (!scritto) {
        // The choices hold for this session all the same; the user must know they are not kept.
        Dialogs::message(this, Dialogs::Icon::Exclamation, d.TitoloMsg,
                         u"Impossibile salvare le impostazioni nel file %1: %2.\r\n"
                         "Le scelte valgono fino alla chiusura del programma."_s
                             .arg(QDir::toNativeSeparators(d.FileIni), motivo));
    }
    accept();
}

void MostraOpzioni(QWidget *parent)
{
    ModalDialog<frmOpzioni> window(parent);
    window.exec();
}
