/*
 * Turns the canvas's drawing calls into raster calls on its own image buffer, reading the current
 * pen, brush and font at each call. Filled shapes get their inside first and their outline
 * afterwards, so the pen stays on top. Text comes from the font's glyph table when that yields a
 * width for the string, and otherwise from the registered font engine.
 */
#include "graphics/rasterleinwand.h"

#include "graphics/glyphen.h"
#include "graphics/raster.h"

#include <cstdint>
#include <vector>

namespace taktomat {

namespace {

raster::Ziel ziel_von(Bildpuffer& bild) {
    return {bild.pixel(), bild.zeilenlaenge(), bild.breite(), bild.hoehe()};
}

} // namespace

Rasterleinwand::Rasterleinwand() : bild_(Leinwand::breite, Leinwand::hoehe) {
    bild_.fuellen(qrgb_aus_farbe(0xFFFFFF));
}

void Rasterleinwand::linie(Punkt von, Punkt bis) {
    raster::linie_zeichnen(ziel_von(bild_),
                           {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet}, von.x,
                           von.y, bis.x, bis.y);
}

void Rasterleinwand::rechteck(int x1, int y1, int x2, int y2) {
    // Widened to 64 bits before the inset by one pixel below, which could overflow an int at the
    // ends of its range.
    const std::int64_t xa = x1, xe = x2, ya = y1, ye = y2;
    const raster::Ziel z = ziel_von(bild_);
    if (pinselart() == Pinselart::voll)
        raster::rechteck_fuellen(z, qrgb_aus_farbe(pinselfarbe()), xa + 1, ya + 1, xe - 1, ye - 1);
    raster::rechteck_umranden(z, {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet},
                              xa, ya, xe, ye);
}

void Rasterleinwand::ellipse(int x1, int y1, int x2, int y2) {
    const std::uint32_t fuellung = qrgb_aus_farbe(pinselfarbe());
    raster::ellipse_zeichnen(ziel_von(bild_),
                             {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet},
                             pinselart() == Pinselart::voll ? &fuellung : nullptr, x1, y1, x2, y2);
}

void Rasterleinwand::bogen(int x1, int y1, int x2, int y2, Punkt anfang, Punkt ende) {
    // The brush is not consulted: an arc is outline only.
    raster::bogen_zeichnen(ziel_von(bild_),
                           {stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet}, x1, y1,
                           x2, y2, anfang.x, anfang.y, ende.x, ende.y);
}

void Rasterleinwand::polygon(std::span<const Punkt> punkte) {
    const std::size_t n = punkte.size();
    const raster::Ziel z = ziel_von(bild_);
    if (pinselart() == Pinselart::voll) {
        std::vector<raster::Ecke> ecken;
        ecken.reserve(n);
        for (const Punkt& p : punkte) ecken.push_back({p.x, p.y});
        raster::polygon_fuellen(z, qrgb_aus_farbe(pinselfarbe()), ecken);
    }
    const raster::Stift s{stift_qrgb(), stiftbreite(), stiftart() == Stiftart::gepunktet};
    // Each edge leaves out its end pixel, which the next edge draws as its start. The modulo
    // closes the ring: with three points, i = 2 joins point 2 to point 0. A repeated point gives a
    // line of length zero, which draws nothing.
    for (std::size_t i = 0; i < n; ++i) {
        const Punkt& a = punkte[i];
        const Punkt& b = punkte[(i + 1) % n];
        raster::linie_zeichnen(z, s, a.x, a.y, b.x, b.y);
    }
}

void Rasterleinwand::text_ausgeben(int x, int y, std::string_view utf8, int textbreite) {
    const Schrift& s = schrift();
    const std::uint32_t farbe = qrgb_aus_farbe(schriftfarbe());
    const bool aus_tabelle = s.glyphen != nullptr && glyphen::textbreite(*s.glyphen, utf8);
    const Schriftmaschine* maschine = aus_tabelle ? nullptr : schriftmaschine();
    // Returns before the background is filled, so text that cannot be drawn leaves the picture
    // untouched.
    if (!aus_tabelle && maschine == nullptr) {
        text_fehlt_melden();
        return;
    }
    const raster::Ziel z = ziel_von(bild_);
    if (pinselart() == Pinselart::voll)
        raster::rechteck_fuellen(z, qrgb_aus_farbe(pinselfarbe()), x, y,
                                 std::int64_t{x} + textbreite, std::int64_t{y} + s.zellenhoehe);
    // `y` is the top of the text cell, but both renderers are given the baseline: with y = 100 and
    // an ascent of 10 they draw at 110.
    if (aus_tabelle)
        glyphen::text_zeichnen(z, *s.glyphen, utf8, x, y + s.oberlaenge, farbe);
    else
        maschine->text_zeichnen(bild_, s, x, y + s.oberlaenge, utf8, farbe);
}

} // namespace taktomat
