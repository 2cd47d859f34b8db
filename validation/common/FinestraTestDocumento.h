#pragma once

#include <QString>

class QWidget;

// The name a print to a PDF file offers for a test window: its document's file name without
// folder and extension, or the window caption for a new document; empty for any other widget.
QString NomeStampa(const QWidget *window);
