#pragma once

#include "frame/Anagrafica.h"

#include <QDialog>
#include <QImage>

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class frmAnagraf;
}

// The laboratory-data window: edits the laboratory record (company, people, address, contacts,
// logo picture and the no-logo choice) that every report prints in its header.
class frmAnagraf : public QDialog
{
    Q_OBJECT
public:
    explicit frmAnagraf(QWidget *parent = nullptr);
    ~frmAnagraf() override;

    // Reads the record into the window and centres it; false, after a message, when the record
    // cannot be read.
    bool Form_Load();

    QLineEdit *txtFields(int index) const;
    QLabel *Image1() const;

    // The window's state: the logo path and the no-logo choice, written on saving.
    QString PercorsoLogo;
    bool SenzaLogo = false;

    // Closing (Chiudi, Enter, Esc, the close box): with changes not saved, the save question
    // first; Sì saves as "Salva modifiche" does, and a save that fails keeps the window open,
    // Annulla keeps it open.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void optDim_Click(int index);
    void ObjOpen_Click();
    void ObjCancel_Click();
    void cmdSave_Click();
    // Writes the window's record; false, after the error message, when it could not.
    bool salva();
    // The record as the window shows it.
    Anagrafica recordMostrato() const;
    int opzioneDimensioni() const;
    // The record or the preview option differs from what was last read or saved.
    bool modificato() const;
    void prendiComeSalvato();
    void mostraLogo(const QImage &picture);
    void LimitaAnteprima();
    void disegnaRiquadro();

    std::unique_ptr<Ui::frmAnagraf> ui;
    QImage m_logo;          // the picture of the preview; null when none
    bool m_logoMancante = false; // the record's logo path names no readable picture
    Anagrafica m_salvato;   // the record as last read or saved
    int m_opzioneSalvata = 0;    // the preview option then
};

// Shows the laboratory-data window modal.
void MostraAnagrafica(QWidget *parent);

// Loads a logo picture: only BMP, GIF, JPEG and PNG pictures, which the reports can print.
// A null picture when the file is missing, in another format or damaged.
QImage CaricaLogo(const QString &path);
