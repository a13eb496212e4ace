// The painter back end draws the pixels the exact picture covers: whole pixels where the
// shapes run along the pixel grid, at scale 1 and scaled, within a pixel where they slope;
// and it draws over a painter that already paints without changing that painter.

#include "abgleich.h"
#include "graphics/bildausgabe.h"
#include "graphics/malerleinwand.h"
#include "graphics/qbild.h"
#include "graphics/rasterleinwand.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace taktomat {
namespace {

QImage exakt(const Zeichnung& zeichnen) {
    Rasterleinwand l;
    zeichnen(l);
    return qbild(l);
}

// The first pixels where two pictures of the same size differ, for a failure message.
std::string unterschiede(const QImage& a, const QImage& b) {
    std::string s;
    int n = 0;
    for (int y = 0; y < a.height() && n < 12; ++y)
        for (int x = 0; x < a.width() && n < 12; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                s.append("(").append(std::to_string(x)).append(",").append(std::to_string(y));
                s.append(") ").append(std::to_string(a.pixel(x, y) & 0xFFFFFFu)).append(" statt ");
                s.append(std::to_string(b.pixel(x, y) & 0xFFFFFFu)).append("; ");
            }
    return s;
}

void linie(Leinwand& l, int x0, int y0, int x1, int y1) {
    l.MoveTo(x0, y0);
    l.LineTo(x1, y1);
}

// Shapes along the pixel grid: the painter covers every pixel fully or not at all, so its
// picture is the exact one, and at twice the size the exact one with every pixel doubled.
TEST(Malerleinwand, AmPixelrasterGenauDieExaktenPixel) {
    const struct {
        const char* name;
        Zeichnung zeichnen;
    } faelle[] = {
        {"waagrecht, beide Richtungen",
         [](Leinwand& l) {
             linie(l, 10, 10, 30, 10);
             linie(l, 30, 12, 10, 12);
         }},
        {"senkrecht, beide Richtungen",
         [](Leinwand& l) {
             linie(l, 5, 5, 5, 40);
             linie(l, 7, 40, 7, 5);
         }},
        {"Breite 2 und 3",
         [](Leinwand& l) {
             l.stiftbreite_setzen(2);
             linie(l, 10, 20, 40, 20);
             linie(l, 50, 40, 50, 10);
             l.stiftbreite_setzen(3);
             linie(l, 60, 20, 90, 20);
             linie(l, 100, 10, 100, 40);
         }},
        {"gepunktet, jede Linie beginnt ihr Muster",
         [](Leinwand& l) {
             l.stiftart_setzen(Stiftart::gepunktet);
             linie(l, 10, 10, 41, 10);
             linie(l, 41, 12, 10, 12);
             linie(l, 20, 50, 20, 14);
         }},
        {"Linienzug mit Ecken",
         [](Leinwand& l) {
             l.stiftfarbe_setzen(0x00AF00);
             l.stiftbreite_setzen(3);
             l.MoveTo(10, 50);
             l.LineTo(40, 50);
             l.LineTo(40, 80);
             l.LineTo(70, 80);
             l.stiftbreite_setzen(1);
             l.stiftfarbe_setzen(0x0000FF);
             l.LineTo(70, 20);
         }},
        {"Rechtecke",
         [](Leinwand& l) {
             l.Rectangle(10, 10, 40, 30);
             l.Rectangle(80, 50, 50, 30); // corners swapped
             l.Rectangle(10, 40, 30, 41); // one pixel high
             l.Rectangle(35, 40, 36, 60); // one pixel wide
             l.stiftbreite_setzen(2);
             l.Rectangle(100, 10, 130, 40);
         }},
        {"gefuellt und gepunktet",
         [](Leinwand& l) {
             l.pinselart_setzen(Pinselart::voll);
             l.pinselfarbe_setzen(0xDCDCDC);
             l.Rectangle(10, 10, 60, 40);
             l.stiftart_setzen(Stiftart::gepunktet);
             l.Rectangle(110, 10, 141, 41); // the fill stays inside the dots
             l.pinselart_setzen(Pinselart::leer);
             l.Rectangle(70, 10, 101, 41);
         }},
        {"weit draussen, das Muster an seinem Platz",
         [](Leinwand& l) {
             linie(l, -1000000000, 20, 1000000000, 20);
             linie(l, 30, -1000000000, 30, 1000000000);
             l.stiftart_setzen(Stiftart::gepunktet);
             linie(l, -999999997, 40, 200, 40);
             l.Rectangle(-100000001, 50, 120, 60);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QImage e = exakt(f.zeichnen);
        const QImage einfach = gemaltes_bild(f.zeichnen, 1);
        EXPECT_TRUE(einfach == e) << unterschiede(einfach, e);
        const QImage doppelt = gemaltes_bild(f.zeichnen, 2), gross = e.scaled(2048, 1480);
        EXPECT_TRUE(doppelt == gross) << unterschiede(doppelt, gross);
    }
}

// Slopes, ellipses, arcs and polygon fills are anti-aliased: every pixel of one picture
// lies within a pixel of the other's, in its colour (or, where an outline meets a fill of
// another colour, in a blend of the two).
TEST(Malerleinwand, SchraegesUndRundesInnerhalbEinesPixels) {
    const struct {
        const char* name;
        Zeichnung zeichnen;
    } faelle[] = {
        {"Strahlen in alle Richtungen, Breite 1 bis 3",
         [](Leinwand& l) {
             for (int w = 1; w <= 3; ++w) {
                 l.stiftbreite_setzen(w);
                 const int mx = 250 * w, my = 200;
                 for (int k = 0; k < 48; ++k) {
                     const double t = k * std::numbers::pi / 24;
                     linie(l, mx, my, mx + static_cast<int>(std::lround(110 * std::cos(t))),
                           my + static_cast<int>(std::lround(110 * std::sin(t))));
                 }
             }
         }},
        {"gepunktete Schraegen",
         [](Leinwand& l) {
             l.stiftart_setzen(Stiftart::gepunktet);
             for (int k = 0; k < 12; ++k) linie(l, 20 + 40 * k, 400, 60 + 40 * k + 7 * k, 600);
         }},
        {"Ellipsen, leer und gefuellt",
         [](Leinwand& l) {
             l.Ellipse(20, 20, 220, 120);
             l.Ellipse(250, 20, 260, 300);
             l.pinselart_setzen(Pinselart::voll);
             l.pinselfarbe_setzen(0xDCDCDC);
             l.Ellipse(300, 50, 501, 251);
             l.stiftbreite_setzen(2);
             l.Ellipse(520, 40, 600, 80);
         }},
        {"Boegen",
         [](Leinwand& l) {
             l.Arc(20, 20, 221, 221, 300, 120, 120, 0);    // upper right quarter
             l.Arc(250, 20, 451, 121, 350, 0, 451, 70);    // from the top round to the right
             l.Arc(500, 20, 601, 221, 700, 120, 700, 120); // same ray: whole ellipse
         }},
        {"Vielecke, gefuellt nach gerade-ungerade",
         [](Leinwand& l) {
             const Punkt stern[] = {{100, 300}, {160, 480}, {10, 370}, {190, 370}, {40, 480}};
             const Punkt raute[] = {{550, 330}, {850, 330}, {550, 630}, {250, 630}};
             l.pinselart_setzen(Pinselart::voll);
             l.pinselfarbe_setzen(0x0000FF);
             l.Polygon(stern);
             l.pinselart_setzen(Pinselart::leer);
             l.stiftfarbe_setzen(0x808080);
             l.Polygon(raute);
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const test::Abgleich e =
            test::abgleichen(exakt(f.zeichnen), gemaltes_bild(f.zeichnen, 1), 0xFFFFFF);
        EXPECT_GT(e.tinte_a, 100);
        EXPECT_LT(e.fehlend(), 0.002) << e.text();
        EXPECT_LT(e.farbfremd(), 0.03) << e.text();
    }
}

// Over the window's painter: the drawing follows that painter's transform, and afterwards
// the painter is as it was.
TEST(Malerleinwand, UeberEinemFremdenMalerDessenZustandBleibt) {
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.translate(20, 30);
    p.setPen(QPen(Qt::red, 5));
    p.setBrush(Qt::blue);
    {
        Malerleinwand l(p);
        l.Rectangle(0, 0, 10, 10);
        linie(l, 0, 20, 10, 20);
    }
    EXPECT_EQ(p.pen(), QPen(Qt::red, 5));
    EXPECT_EQ(p.brush(), QBrush(Qt::blue));
    EXPECT_EQ(p.transform(), QTransform::fromTranslate(20, 30));
    EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
    p.end();
    EXPECT_EQ(bild.pixel(20, 30), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(29, 39), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(25, 35), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(19, 30), qRgb(255, 255, 255));
    // The last line is drawn even though nothing came after it.
    EXPECT_EQ(bild.pixel(29, 50), qRgb(0, 0, 0));
}

} // namespace
} // namespace taktomat
