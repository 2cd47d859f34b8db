#pragma once

#include "validation/accuracy/AccuCalc.h"

#include <QString>

// The conclusion text of the accuracy test in one language (0 Italian, 1 English): the title
// block, CR LF and the template of the case (one level; three levels whose means do not
// differ; three levels whose means differ) with its placeholders filled. Needs a run whose
// stato is Calcolato; formato is the current number format.
QString ConclusioniAccu(const RisultatoAccu &r, const QString &formato, int lingua);
