#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The footnote of the test windows' charts: one line "caption: text" for each of the first
// righe description fields (method, analyte, sample, unit), joined by CR LF; fine follows the
// last line (empty, or the CR of a break cut short). Italian (0) uses the captions of the
// window's labels, English (1) the fixed English ones; captions and texts are trimmed.
QString NotaGrafico(int lingua, const QStringList &etichette, const QStringList &campi,
                    int righe = 4, QStringView fine = {});
