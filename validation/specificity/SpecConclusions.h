#pragma once

#include "validation/common/RigheRisultato.h"

#include <QString>

#include <array>

struct RisultatoSpec;

// The conclusion texts of the specificity test, (0) Italian and (1) English: the title block,
// CR LF and the template of the verdict with its placeholders filled. metodo and analita are
// the header texts as typed (trimmed here); nA and nB the two group sizes.
std::array<QString, 2> ConclusioniSpec(const RisultatoSpec &r, const QString &metodo,
                                       const QString &analita, int nA, int nB);

// The verdict, (0) Italian and (1) English: high dispersion, or a difference significant or not.
std::array<QString, 2> GiudizioSpec(const RisultatoSpec &r);
