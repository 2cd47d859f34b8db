/*
 * Builds the text viewer: a text browser that follows links itself, and a centred Chiudi button
 * that closes the dialog through accept. The two setters load either plain text or an HTML file
 * into the same browser.
 */
#include "frame/WinGui.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

WinGui::WinGui(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"WinGui"_s);
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(u"RichTextBox1"_s);
    RichTextBox1->setOpenLinks(true);
    // Links are loaded by the browser as its own source and are never handed to the system.
    RichTextBox1->setOpenExternalLinks(false);
    Command1 = new QPushButton(u"Chiudi"_s, this);
    Command1->setObjectName(u"Command1"_s);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(RichTextBox1, 1);
    layout->addLayout(buttons);
    resize(760, 560);
}

void WinGui::setPlainText(const QString &text)
{
    QString lines = text;
    // CR LF becomes LF before the text is set; lines that already end in a lone LF pass through
    // unchanged.
    lines.replace(u"\r\n"_s, u"\n"_s);
    RichTextBox1->setPlainText(lines);
}

void WinGui::setDocument(const QString &htmlFile)
{
    // Loading from a file URL lets relative links and pictures resolve against the file's own
    // folder.
    RichTextBox1->setSource(QUrl::fromLocalFile(htmlFile), QTextDocument::HtmlResource);
}
