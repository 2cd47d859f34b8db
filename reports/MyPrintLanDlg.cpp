/*
 * Builds the report-parameters dialog from its designer form, gives the two language buttons flag
 * icons for their unchecked and checked states, and wires the buttons, OK and Annulla. Clicking a
 * flag writes LinguaReport into the shared settings at once. OK writes StampaData from the date
 * box and then accepts. The constructor ends by clicking the English button, so LinguaReport is
 * set to 1 every time the dialog is built.
 */
#include "reports/MyPrintLanDlg.h"

#include "frame/Define.h"
#include "platform/dialogs/DialogFrame.h"
#include "platform/dialogs/ModalDialog.h"
#include "reports/FlagPictures.h"
#include "ui_MyPrintLanDlg.h"


MyPrintLanDlg::MyPrintLanDlg(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::MyPrintLanDlg>())
{
    m_ui->setupUi(this);
    setDialogFrame(this);

    QPalette cyan = palette();
    cyan.setColor(QPalette::Window, QColor(192, 255, 255));
    setPalette(cyan);
    // The cyan window colour shows inside the two frames only because they fill their own
    // background.
    m_ui->Frame1->setAutoFillBackground(true);
    m_ui->Frame2->setAutoFillBackground(true);

    // Row i holds the pixmaps of button i, unchecked then checked: row 0 is Italian and row 1 is
    // English, matching the index that OptLan_Click stores.
    const QPixmap flags[2][2] = {{BandieraItaliana(false), BandieraItaliana(true)},
                                 {BandieraInglese(false), BandieraInglese(true)}};
    for (int i = 0; i < 2; ++i) {
        QIcon icon;
        icon.addPixmap(flags[i][0], QIcon::Normal, QIcon::Off);
        icon.addPixmap(flags[i][1], QIcon::Normal, QIcon::On);
        OptLan(i)->setIcon(icon);
        connect(OptLan(i), &QToolButton::clicked, this, [this, i] { OptLan_Click(i); });
    }
    connect(m_ui->Command1, &QPushButton::clicked, this, &MyPrintLanDlg::Command1_Click);
    connect(m_ui->Command2, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

MyPrintLanDlg::~MyPrintLanDlg() = default;

QToolButton *MyPrintLanDlg::OptLan(int index) const
{
    return index == 0 ? m_ui->OptLan_0 : m_ui->OptLan_1;
}

QCheckBox *MyPrintLanDlg::ChkDate() const
{
    return m_ui->ChkDate;
}

void MyPrintLanDlg::Form_Load()
{
    // Selecting English raises its click: every opening starts in English.
    m_ui->OptLan_1->click();
    m_ui->ChkDate->setChecked(false);
}

void MyPrintLanDlg::OptLan_Click(int index)
{
    define().LinguaReport = qint16(index);
}

void MyPrintLanDlg::Command1_Click()
{
    // A partially checked box also counts as ticked.
    define().StampaData = m_ui->ChkDate->checkState() != Qt::Unchecked;
    accept();
}

void MostraMyPrintLanDlg(QWidget *parent)
{
    ModalDialog<MyPrintLanDlg> dialog(parent);
    dialog.exec();
}
