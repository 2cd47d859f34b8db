#pragma once

#include <QIcon>
#include <QString>

// The toolbar images of the test windows, 16 × 16, by button key ("New", "Open", "Save",
// "Cut", "Copy", "Paste", "Print", "PrintGraph", "Sum", "Plan", "StatPar", "Help", "ICH",
// "Libro", "Exit"); a null icon for any other key.
QIcon ImageList1(const QString &key);
