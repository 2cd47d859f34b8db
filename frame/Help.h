#pragma once

#include <QString>

class QWidget;

// The program's help, its reference documents and the dialogs of the File and "?" menus.

// Shows the program's help at its contents.
void MostraGuida(QWidget *parent);

// Opens a document with the program the desktop associates with it; shows message, titled
// with the program title, when it cannot. windowStyle is the window state asked for.
bool ApriDocumento(const QString &path, const QString &message, int windowStyle);

// The modal windows of the main window's menus.
void MostraAnagrafica(QWidget *parent);
void MostraOpzioni(QWidget *parent);
void MostraInformazioni(QWidget *parent);
