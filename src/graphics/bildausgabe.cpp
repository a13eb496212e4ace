#include "graphics/bildausgabe.h"

#include "graphics/malerleinwand.h"
#include "graphics/qbild.h"
#include "graphics/rasterleinwand.h"
#include "storage/atomar.h"
#include "storage/pngdatei.h"

#include <QBuffer>
#include <QByteArray>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace taktomat {

namespace {

// The picture's size on paper: its pixels at 96 dpi, in points.
constexpr double dpi = 96;

std::string bytes_von(const QByteArray& a) {
    return std::string(a.constData(), static_cast<std::size_t>(a.size()));
}

// The writer stamps the document with the time it was made; the same picture must give
// the same bytes (a batch run and a single call, a document under version control), so the
// entry is blanked. Spaces of the same length keep every byte offset of the file valid.
std::string ohne_erstellungsdatum(std::string pdf) {
    const std::string_view schluessel = "/CreationDate (";
    const std::size_t anfang = pdf.find(schluessel);
    if (anfang == std::string::npos) return pdf;
    const std::size_t ende = pdf.find(')', anfang + schluessel.size());
    if (ende == std::string::npos) return pdf;
    std::fill(pdf.begin() + static_cast<std::ptrdiff_t>(anfang),
              pdf.begin() + static_cast<std::ptrdiff_t>(ende) + 1, ' ');
    return pdf;
}

// Draws through the painter back end in picture coordinates under the painter's transform,
// the part `ausschnitt` at the device's origin.
void malen(QPainter& p, const Zeichnung& zeichnen, const Bildausschnitt& ausschnitt) {
    if (ausschnitt.links != 0 || ausschnitt.oben != 0)
        p.translate(-ausschnitt.links, -ausschnitt.oben);
    Malerleinwand l(p);
    zeichnen(l);
}

} // namespace

QImage gemaltes_bild(const Zeichnung& zeichnen, double skala, const Bildausschnitt& ausschnitt) {
    if (!(skala > 0) || skala > skala_max)
        throw std::invalid_argument("scale of a painted picture out of range");
    QImage bild(static_cast<int>(std::ceil(ausschnitt.breite * skala)),
                static_cast<int>(std::ceil(ausschnitt.hoehe * skala)), QImage::Format_RGB32);
    bild.fill(qrgb_aus_farbe(0xFFFFFF));
    QPainter p(&bild);
    p.scale(skala, skala);
    malen(p, zeichnen, ausschnitt);
    return bild;
}

std::string png_erzeugen(const Zeichnung& zeichnen, double skala,
                         const Bildausschnitt& ausschnitt) {
    if (!(skala >= 1 && skala <= skala_max)) throw std::invalid_argument("PNG scale out of range");
    if (skala == 1) {
        Rasterleinwand l;
        return exaktes_png(zeichnen, l, false, ausschnitt);
    }
    const QImage bild = gemaltes_bild(zeichnen, skala, ausschnitt);
    return png_kodieren(pixelbild_von(bild));
}

std::string svg_erzeugen(const Zeichnung& zeichnen, const Bildausschnitt& ausschnitt) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(QSize(ausschnitt.breite, ausschnitt.hoehe));
    svg.setViewBox(QRect(ausschnitt.links, ausschnitt.oben, ausschnitt.breite, ausschnitt.hoehe));
    svg.setResolution(static_cast<int>(dpi));
    svg.setTitle(QStringLiteral("TAKTOMAT"));
    {
        QPainter p(&svg);
        // The view box places the part; the painter draws in picture coordinates.
        malen(p, zeichnen, {});
    }
    return bytes_von(bytes);
}

std::string pdf_erzeugen(const Zeichnung& zeichnen, const Bildausschnitt& ausschnitt) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(static_cast<int>(dpi));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QSizeF(ausschnitt.breite * 72 / dpi, ausschnitt.hoehe * 72 / dpi),
                              QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(QStringLiteral("TAKTOMAT"));
    pdf.setCreator(QStringLiteral("TAKTOMAT"));
    {
        QPainter p(&pdf);
        malen(p, zeichnen, ausschnitt);
    }
    return ohne_erstellungsdatum(bytes_von(bytes));
}

std::string bild_erzeugen(Bildformat format, const Zeichnung& zeichnen, double skala,
                          const Bildausschnitt& ausschnitt) {
    switch (format) {
    case Bildformat::png:
        return png_erzeugen(zeichnen, skala, ausschnitt);
    case Bildformat::svg:
        return svg_erzeugen(zeichnen, ausschnitt);
    case Bildformat::pdf:
        return pdf_erzeugen(zeichnen, ausschnitt);
    }
    return {};
}

int bild_schreiben(const std::filesystem::path& pfad, Bildformat format, const Zeichnung& zeichnen,
                   double skala, const Bildausschnitt& ausschnitt) {
    return atomar_schreiben(pfad, bild_erzeugen(format, zeichnen, skala, ausschnitt), true);
}

} // namespace taktomat
