#include "stats/ProdottiCentrati.h"

ProdottiCentrati CalcolaProdottiCentrati(std::span<const double> x, std::span<const double> y)
{
    ProdottiCentrati p;
    p.n = x.size();
    if (p.n == 0 || y.size() != p.n)
        return p;
    p.origineX = x.front();
    p.origineY = y.front();
    double spostataX = 0;
    double spostataY = 0;
    for (std::size_t i = 0; i < p.n; ++i) {
        p.sommaX += x[i];
        p.sommaY += y[i];
        spostataX += x[i] - p.origineX;
        spostataY += y[i] - p.origineY;
    }
    const double n = double(p.n);
    p.mediaX = p.sommaX / n;
    p.mediaY = p.sommaY / n;
    p.mediaSpostataX = spostataX / n;
    p.mediaSpostataY = spostataY / n;
    for (std::size_t i = 0; i < p.n; ++i) {
        const double dx = (x[i] - p.origineX) - p.mediaSpostataX;
        const double dy = (y[i] - p.origineY) - p.mediaSpostataY;
        p.SSxx += dx * dx;
        p.SSyy += dy * dy;
        p.SSxy += dx * dy;
    }
    return p;
}
