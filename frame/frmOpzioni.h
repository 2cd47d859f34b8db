#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class frmOpzioni;
}

// The options window: the documents folder, the backup folder and the automatic backup when
// the program closes. OK writes them to the settings file and to the program-wide values.
class frmOpzioni : public QDialog
{
    Q_OBJECT
public:
    explicit frmOpzioni(QWidget *parent = nullptr);
    ~frmOpzioni() override;

protected:
    // Neither Enter nor Esc answers the window: only its two buttons do.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void sfoglia(QLineEdit *box, const QString &title, const QString &start);
    void cmdOK_Click();

    std::unique_ptr<Ui::frmOpzioni> ui;
};

// Shows the options window modal.
void MostraOpzioni(QWidget *parent);
