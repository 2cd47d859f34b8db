#pragma once

#include <QString>

class Report;

// Twips from HiMetric units (hundredths of a millimetre), as pictures report their size:
// × 0.55, the fraction dropped.
qint64 TwipsDaHiMetric(qint64 hiMetric);
// HiMetric units of a bitmap's pixels, shown at 96 pixels to the inch.
qint64 HiMetricDaPixel(qint64 pixel);

// The size of a picture file in twips, each side at most 32767. False, with the sizes left as
// they were, when no file answers to the path or the file is not a picture.
bool DimensioniImmagine(const QString &path, qint16 &altezza, qint16 &larghezza);

enum class EsitoLogo {
    NessunLogo,     // no logo path: the logo band is hidden
    Dimensionato,   // the band is shown and Picture1 sized from the picture
    FileMancante,   // the file does not exist: the definition keeps its own settings
    NonLeggibile,   // the file is not a picture: the band is hidden
};

// Prepares the logo band (Section1) of a report from PathLogo: hidden without a logo,
// otherwise shown with Picture1 sized to the picture, capped at LarghezzaMaxLogo ×
// AltezzaMaxLogo twips each side on its own.
EsitoLogo ImpostaLogoReport(Report &report);
