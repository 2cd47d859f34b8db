#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QToolButton;

namespace Ui {
class MyPrintLanDlg;
}

// "Parametri report": the report language (the two flag buttons OptLan, 0 Italian and
// 1 English) and the print-date choice. Every opening starts in English with the box
// unticked; a flag sets LinguaReport at once, OK sets StampaData. Annulla, Esc and the close
// box leave StampaData as it was.
class MyPrintLanDlg : public QDialog
{
    Q_OBJECT
public:
    explicit MyPrintLanDlg(QWidget *parent = nullptr);
    ~MyPrintLanDlg() override;

    QToolButton *OptLan(int index) const;
    QCheckBox *ChkDate() const;

private:
    void Form_Load();
    void OptLan_Click(int index);
    void Command1_Click();

    std::unique_ptr<Ui::MyPrintLanDlg> m_ui;
};

// Shows the dialog modally and returns when it has closed; its choices are in LinguaReport
// and StampaData.
void MostraMyPrintLanDlg(QWidget *parent);
