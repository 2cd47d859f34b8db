#pragma once

#include <QString>
#include <QStringList>

// The footnote of the test windows' charts: one line "caption: text" per description field
// (method, analyte, sample, unit), joined by CR LF, without a break after the last. Italian (0)
// uses the captions of the window's labels, English (1) the fixed English ones; captions and
// texts are trimmed.
QString NotaGrafico(int lingua, const QStringList &etichette, const QStringList &campi);
