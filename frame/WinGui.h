#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

// The text viewer of the method descriptions, the statistics notes and the help: a read-only
// text box above one "Chiudi" button. The caller sets the caption and the text, then shows it
// modal.
class WinGui : public QDialog
{
    Q_OBJECT
public:
    explicit WinGui(QWidget *parent = nullptr);

    // Plain text; CR LF and LF line ends alike.
    void setPlainText(const QString &text);
    // An HTML document from a file, so that its links to sections and pictures resolve.
    void setDocument(const QString &htmlFile);

    QTextBrowser *RichTextBox1 = nullptr;
    QPushButton *Command1 = nullptr;
};
