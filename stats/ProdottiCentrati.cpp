/*
 * Computes the sums, means and centred sums of squares and cross products of paired x and y
 * values. Each value is shifted by an origin before centring. The two-argument form uses the first
 * x and the first y as origins, so equal values become exact zeros.
 */
#include "stats/ProdottiCentrati.h"

ProdottiCentrati CalcolaProdottiCentrati(std::span<const double> x, std::span<const double> y,
                                         double origineX, double origineY)
{
    ProdottiCentrati p;
    p.n = x.size();
    // Empty input, or input of unequal lengths, returns with n set and nothing else computed.
    if (p.n == 0 || y.size() != p.n)
        return p;
    p.origineX = origineX;
    p.origineY = origineY;
    double scostataX = 0;
    double scostataY = 0;
    for (std::size_t i = 0; i < p.n; ++i) {
        p.sommaX += x[i];
        p.sommaY += y[i];
        scostataX += x[i] - p.origineX;
        scostataY += y[i] - p.origineY;
    }
    const double n = double(p.n);
    p.mediaX = p.sommaX / n;
    p.mediaY = p.sommaY / n;
    p.mediaScostataX = scostataX / n;
    p.mediaScostataY = scostataY / n;
    for (std::size_t i = 0; i < p.n; ++i) {
        // Deviations are taken from the mean of the shifted values. They match the deviations from
        // the real mean, while the subtractions work on smaller numbers.
        const double dx = (x[i] - p.origineX) - p.mediaScostataX;
        const double dy = (y[i] - p.origineY) - p.mediaScostataY;
        p.SSxx += dx * dx;
        p.SSyy += dy * dy;
        p.SSxy += dx * dy;
    }
    return p;
}

ProdottiCentrati CalcolaProdottiCentrati(std::span<const double> x, std::span<const double> y)
{
    return CalcolaProdottiCentrati(x, y, x.empty() ? 0 : x.front(), y.empty() ? 0 : y.front());
}
