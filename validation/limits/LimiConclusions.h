#pragma once

#include <QString>

#include <array>

struct RisultatoLimi;

// The title block shown in front of the chosen conclusion, ending with two line breaks.
QString TitoloConclusioniLimiti();

// The four conclusion texts (lines broken by CR LF): (0) Italian detection limit,
// (1) Italian quantitation limit, (2) English detection limit, (3) English quantitation limit.
// The limits are formatted with pattern; unita is the unit as typed, trimmed here.
std::array<QString, 4> TestiConclusioniLimi(const QString &unita, const RisultatoLimi &r,
                                            const QString &pattern);

// What the conclusions box shows: the title, a line break and the text.
QString ConclusioneLimiMostrata(const QString &testo);

// The conclusion of the limits report from the four texts: title, detection and quantitation
// texts of the language (0 Italian, 1 English); empty for any other language.
QString ConclusioniReportLimi(const std::array<QString, 4> &testoConclusioni, int lingua);
