#pragma once

class QColor;

// The least contrast ratio for a graphic object on its ground (WCAG 2, non-text contrast).
inline constexpr double MinimumGraphicContrast = 3.0;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white), as WCAG 2 defines it:
// each channel linearised, then 0.2126 R + 0.7152 G + 0.0722 B.
double relativeLuminance(const QColor &color);

// The WCAG 2 contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the lighter
// one's luminance: 1 for equal colours, 21 for black on white. 3 is the least for graphics.
double contrastRatio(const QColor &a, const QColor &b);
