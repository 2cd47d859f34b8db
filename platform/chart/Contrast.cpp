/*
 * Computes the WCAG 2 relative luminance of a colour, from linearised sRGB channels, and the
 * contrast ratio of two such luminances.
 */
#include "platform/chart/Contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// One 8-bit sRGB channel in linear light.
double linear(int channel)
{
    const double c = channel / 255.0;
    // Below the threshold the curve is linear; for example, channel 10 gives 10/255 ≈ 0.0392, and
    // 0.0392/12.92 ≈ 0.003.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
