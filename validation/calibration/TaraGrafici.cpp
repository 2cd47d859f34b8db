/*
 * Turns a run into what the charts need. DatiGraficiTara lays out the points level by level, the
 * fitted line over the concentrations' range and the proportionality points. TestiGraficiTara
 * picks the titles and builds the note.
 */
#include "validation/calibration/TaraGrafici.h"

#include "validation/common/NotaGrafico.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TaraDatiGrafici DatiGraficiTara(const TaraDati &dati, const RisultatoTara &r)
{
    TaraDatiGrafici g;
    g.k = dati.k;
    g.n = dati.n;
    g.punti.reserve(std::size_t(dati.k) * std::size_t(dati.n));
    for (int j = 0; j < dati.k; ++j) {
        for (int i = 0; i < dati.n; ++i)
            g.punti.push_back({dati.conc[std::size_t(j)], dati.risposta(i, j)});
    }
    const double a = r.retta.a, b = r.retta.b;
    const auto [minX, maxX] = std::minmax_element(dati.conc.begin(), dati.conc.end());
    // The line spans the smallest to the largest concentration: conc 1…5 with a = 0.1, b = 2 gives
    // (1, 2.1) and (5, 10.1).
    g.retta = {PuntoGrafico{*minX, a + b * *minX}, PuntoGrafico{*maxX, a + b * *maxX}};
    // The x where the line reaches U and L is (height − a) / b, so b must not be 0.
    g.tratto = {PuntoGrafico{(r.U - a) / b, r.U}, PuntoGrafico{0, a}, PuntoGrafico{(r.L - a) / b, r.L}};
    g.intervallo = {PuntoGrafico{0, r.U}, PuntoGrafico{0, (r.L + r.U) / 2}, PuntoGrafico{0, r.L}};
    return g;
}

TaraTestiGrafici TestiGraficiTara(int lingua, const QStringList &etichette, const QStringList &campi)
{
    // Any value other than 1 gives Italian.
    const bool inglese = lingua == 1;
    TaraTestiGrafici t;
    t.titoloRegressione = inglese ? u"Linearity"_s : u"Regressione"_s;
    t.titoloProporzionalita = inglese ? u"Proportionality"_s : u"Proporzionalità"_s;
    t.asseX = inglese ? u"Concentrations"_s : u"Concentrazioni"_s;
    t.asseY = inglese ? u"Results"_s : u"Risposte"_s;
    t.nota = NotaGrafico(lingua, etichette, campi);
    return t;
}
