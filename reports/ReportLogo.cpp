/*
 * Converts a picture file's pixel size to twips and sizes a report's logo section from the
 * PathLogo setting. Pixels become HiMetric at 96 to the inch, then twips. The result is capped at
 * 32767 and then at the maximum logo height and width. ImpostaLogoReport returns which of four
 * cases it met, so the caller can warn.
 */
#include "reports/ReportLogo.h"

#include "frame/Define.h"
#include "frame/StrFunc.h"
#include "platform/report/Report.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

qint64 TwipsDaHiMetric(qint64 hiMetric)
{
    // Truncates: 2540 HiMetric gives 1397 twips.
    return hiMetric * 55 / 100;
}

qint64 HiMetricDaPixel(qint64 pixel)
{
    // Rounds to the nearest unit by adding half the divisor before dividing: 96 pixels gives
    // (487680 + 96) / 192 = 2540.
    return (pixel * 2540 * 2 + 96) / (96 * 2);
}

bool DimensioniImmagine(const QString &path, qint16 &altezza, qint16 &larghezza)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    // However large the picture, its size fits the 16-bit sizes of the picture object.
    const auto twips = [](int pixel) {
        return qint16(std::min<qint64>(TwipsDaHiMetric(HiMetricDaPixel(pixel)), 32767));
    };
    altezza = twips(picture.height());
    larghezza = twips(picture.width());
    return true;
}

EsitoLogo ImpostaLogoReport(Report &report)
{
    const Define &d = define();
    Report::LogoSection &section = report.section1();
    section.picturePath = d.PathLogo;
    if (d.PathLogo.isEmpty()) {
        section.suppress = true;
        return EsitoLogo::NessunLogo;
    }
    qint16 h = 0;
    qint16 w = 0;
    if (DimensioniImmagine(d.PathLogo, h, w)) {
        section.suppress = false;
        section.height = MinI(h, d.AltezzaMaxLogo);
        section.width = MinI(w, d.LarghezzaMaxLogo);
        return EsitoLogo::Dimensionato;
    }
    // A file that exists but cannot be read as a picture hides the band. A missing file leaves
    // every setting except picturePath as it was.
    if (QFileInfo(d.PathLogo).isFile()) {
        section.suppress = true;
        return EsitoLogo::NonLeggibile;
    }
    return EsitoLogo::FileMancante;
}
