#include "stats/ValoriCritici.h"

#include "stats/AvvisoStatistica.h"
#include "stats/TabellaF.h"

#include <cmath>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A difference, sum or product of degrees of freedom held in 16 bits; false when it leaves them.
bool a16bit(int valore, std::int16_t &out)
{
    if (valore < std::numeric_limits<std::int16_t>::min()
        || valore > std::numeric_limits<std::int16_t>::max())
        return false;
    out = std::int16_t(valore);
    return true;
}

// The upper-tail normal quantile for level p, by the rational approximation of
// Abramowitz and Stegun 26.2.23.
double QuantileNormale(double p)
{
    const double u = std::sqrt(std::fabs(std::log(p) + std::log(p)));
    const double num = 0.010328 * std::pow(u, 2) + (0.802853 * u + 2.515517);
    const double den = 0.001308 * std::pow(u, 3) + (0.189269 * std::pow(u, 2) + (1.432788 * u + 1));
    return u - num / den;
}

// F(0.95; g1, ∞), for a pair the table does not hold.
double ValoreFLimite(std::int16_t g1)
{
    switch (g1) {
    case 1: return 3.84;
    case 2: return 3.0;
    case 3: return 2.6;
    default: return 0;
    }
}

double ValoreFTabella(std::int16_t g1, std::int16_t g2)
{
    TabellaF *tabella = tabellaF();
    if (tabella) {
        const TabellaF::Risultato riga = tabella->lookup(g1, g2);
        if (riga.esito == TabellaF::Esito::Trovato && std::isfinite(riga.valF))
            return riga.valF;
        if (riga.esito == TabellaF::Esito::NessunaRiga)
            return ValoreFLimite(g1);
    }
    MostraAvviso(AvvisoStatistica::TabellaFIlleggibile);
    return NaN;
}

// The Cornish-Fisher expansion of the upper 5 % point of Fisher's z = ½ ln F; g1 > 3, g2 > 0.
double ValoreFApprossimato(std::int16_t g1, std::int16_t g2)
{
    std::int16_t somma = 0;
    if (!a16bit(g1 + g2, somma))
        return NaN;
    const std::int16_t differenza = std::int16_t(g2 - g1);

    const double x = std::fabs(QuantileNormale(std::fabs(0.05)));
    const double h = std::pow(x, 2);
    const double sigma = 1.0 / g1 + 1.0 / g2;
    const double delta = double(differenza) / somma;
    const double q = delta * delta / 3;

    double a = std::pow(q, 2) * (((12 * h + 513) * h + 841) * h - 2560) / 18;
    a = (((4 * h + 101) * h + 117) * h - 480) * q / 3 - a;
    a = (((4 * h - 25) * h - 177) * h + 192) / 2 + a;
    a = (-std::pow(sigma, 2)) / 1680 * a;

    double b = ((h + 9) * h + 8) - ((3 * h + 7) * h - 16) * q / 9;
    b = b * sigma / 20 + h + 2;

    const double d = (-sigma) * delta / 6 * (b + a);

    double c = ((9 * h - 284) * h - 1513) * (q * q) / 18;
    c = ((h + 44) * h + 183) * q + c + ((h + 20) * h + 15) / 2;
    c = c * sigma * sigma / 40;
    c = ((h + 11) * q + (h + 3)) * sigma + (c + 24);

    const double e = x * c / 24 * std::sqrt(sigma / 2);
    const double w = e + d;
    return std::exp(w + w);
}

// The sum Σ cos^j θ · e^(A - B) over j = df-2, df-4, ... down to 2 or 3, with A = ln(j-1) +
// ln(j-3) + ... and B = ln j + ln(j-2) + ..., both down to ln 2 or ln 1 and formed afresh for
// every j: e^(A - B) is (1·3···(j-1)) / (2·4···j) for even j, (2·4···(j-1)) / (1·3···j) for odd j.
double SerieT(std::int16_t df, double theta)
{
    double s = 0;
    for (int j = df - 2; j >= 2; j -= 2) {
        double lnA = 0;
        for (int i = j - 1; i >= 1; i -= 2)
            lnA = lnA + std::log(i);
        double lnB = 0;
        for (int i = j; i >= 1; i -= 2)
            lnB = lnB + std::log(i);
        s = std::pow(std::cos(theta), j) * std::exp(lnA - lnB) + s;
    }
    return s;
}

} // namespace

double ValoreT(std::int16_t a, std::int16_t b)
{
    std::int16_t nu = 0;
    if (!a16bit(a - b, nu) || nu <= 0)
        return NaN;
    switch (nu) {
    case 1: return 12.706;
    case 2: return 4.303;
    case 3: return 3.182;
    case 4: return 2.776;
    default: break;
    }
    const double x = QuantileNormale(0.05 / 2);
    const double g1 = (std::pow(x, 3) + x) / (4.0 * nu);
    const double g2 = ((16 * std::pow(x, 3) + 5 * std::pow(x, 5)) + 3 * x) / (96 * std::pow(nu, 2));
    const double g3 = (((17 * std::pow(x, 3) + 19 * std::pow(x, 5)) + 3 * std::pow(x, 7)) - 15 * x)
                      / (384 * std::pow(nu, 3));
    const double g4 = ((((1482 * std::pow(x, 5) + 776 * std::pow(x, 7)) + 79 * std::pow(x, 9))
                        - 1920 * std::pow(x, 3))
                       - 945 * x)
                      / (92160 * std::pow(nu, 4));
    const double g5 = (((((930 * std::pow(x, 7) + 339 * std::pow(x, 9)) + 27 * std::pow(x, 11))
                         - 1782 * std::pow(x, 5))
                        - 765 * std::pow(x, 3))
                       + 17955 * x)
                      / (368640 * std::pow(nu, 5));
    return ((((x + g1) + g2) + g3) + g4) + g5;
}

double ValoreF(std::int16_t g1, std::int16_t g2)
{
    if (g1 <= 3)
        return ValoreFTabella(g1, g2);
    if (g2 <= 0)
        return NaN;
    return ValoreFApprossimato(g1, g2);
}

double ProbabilitaF(double F, std::int16_t g1, std::int16_t g2)
{
    std::int16_t nove1 = 0;
    std::int16_t nove2 = 0;
    if (!(F >= 0) || std::isinf(F) || g1 <= 0 || g2 <= 0 || !a16bit(9 * g1, nove1)
        || !a16bit(9 * g2, nove2))
        return NaN;

    // Paulson: the cube roots of F are close to normal (Wilson-Hilferty).
    const double a = std::pow(F, 0.3333333333333333);
    const double num = (a * (1 - 2.0 / nove2) - 1) + 2.0 / nove1;
    const double b = std::pow(F, 0.6666666666666666);
    const double den = std::sqrt(std::fabs(b * 2 / nove2 + 2.0 / nove1));
    double z = num / den;
    const bool negativo = z < 0;
    if (negativo)
        z = std::fabs(z);

    // Φ(z) = ½ + φ(z)·Σ z^(2n+1) / (1·3·5···(2n+1)), summed until a term no longer counts.
    // A term beyond 1e100 (from |z| ≈ 21.6 on) means a tail far below anything the series can
    // give: the upper tail is then 0, or 1 where z was below 0.
    const double z2 = z * z;
    const double phi = std::exp(-z2 / 2) / std::sqrt(6.283186);
    double termine = z;
    double somma = z;
    int k = 1;
    for (;;) {
        const double precedente = somma;
        k = k + 2;
        termine = termine / k * z2;
        somma = somma + termine;
        if (termine > 1e100)
            return negativo ? 1 : 0;
        if (somma <= precedente)
            break;
    }
    const double coda = 0.5 - somma * phi;
    return negativo ? 1 - coda : coda;
}

double ProbabilitaT(double t, std::int16_t df)
{
    if (df <= 0)
        return NaN;
    const double theta = std::atan(std::fabs(t) / std::sqrt(df));
    double p = 0;
    if (df / 2 * 2 == df) {
        p = (SerieT(df, theta) + 1) * std::sin(theta);
    } else if (df == 1) {
        p = (theta + theta) / 3.141593;
    } else {
        const double parentesi = (std::cos(theta) + SerieT(df, theta)) * std::sin(theta) + theta;
        p = (parentesi + parentesi) / 3.141593;
    }
    return 1 - p;
}
