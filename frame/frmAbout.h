#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: the program's name, version, maker and statistics consultant, on a pale blue
// background that darkens downwards. The consultant's button opens his document.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblConsulente = nullptr;
    QPushButton *cmdZel = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Form_Load();
};

// Shows the About box modal, owned by parent.
void MostraInformazioni(QWidget *parent);
