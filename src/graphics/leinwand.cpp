/*
 * Keeps the drawing state of the canvas and checks, orders or clamps what callers pass before a
 * back end's virtual operations see it. Fonts are described once, from their glyph table or else
 * by the registered engine, and the maps keep the result, so an engine has to be registered before
 * the first request for a font without a table. Text is measured by the table first and the engine
 * second; where both fail, a flag records it and drawing goes on.
 */
#include "graphics/leinwand.h"

#include "graphics/glyphen.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace taktomat {

namespace {

std::atomic<const Schriftmaschine*> maschine{nullptr};

// A font with its table where the build made one, measured by the table or else by the font
// engine.
Schrift schrift_beschreiben(glyphen::Art art, int hoehe, int schritt) {
    Schrift s;
    s.art = art;
    s.hoehe = hoehe;
    s.schritt = schritt;
    s.glyphen = glyphen::schriftbild_suchen(art, hoehe, schritt);
    if (s.glyphen != nullptr) {
        s.oberlaenge = s.glyphen->oberlaenge;
        s.zellenhoehe = s.glyphen->zellenhoehe;
    } else if (const Schriftmaschine* m = schriftmaschine()) {
        m->vermessen(s);
    } else {
        s.vermessen = false;
    }
    return s;
}

} // namespace

void schriftmaschine_anmelden(const Schriftmaschine* m) {
    maschine.store(m);
}

// The acquire load pairs with the store above: a thread that sees the pointer also sees the engine
// as it was set up before being registered.
const Schriftmaschine* schriftmaschine() {
    return maschine.load(std::memory_order_acquire);
}

Leinwand::Leinwand()
    : grundschrift_(schrift_beschreiben(glyphen::Art::grund, 11, -1)), schrift_(grundschrift_) {}

Leinwand::~Leinwand() = default;

void Leinwand::stiftbreite_setzen(int b) {
    stiftbreite_ = std::clamp(b, 1, 16);
}

void Leinwand::Rectangle(int x1, int y1, int x2, int y2) {
    rechteck(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void Leinwand::Ellipse(int x1, int y1, int x2, int y2) {
    ellipse(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// Only the box corners are sorted. The two ray points keep their order, since swapping them would
// draw the other part of the ellipse.
void Leinwand::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    bogen(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), {x3, y3},
          {x4, y4});
}

void Leinwand::Polygon(std::span<const Punkt> punkte) {
    if (punkte.size() < 2) return;
    polygon(punkte);
}

void Leinwand::TextOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    const std::optional<int> breite_text_oder = messen(text);
    if (!breite_text_oder) {
        text_fehlt_ = true;
        return;
    }
    const std::int64_t breite_text = *breite_text_oder;
    // Text far outside is left out before a back end sees its coordinates; a cell height of
    // margin keeps overhanging glyph parts.
    const std::int64_t rand = schrift_.zellenhoehe;
    // The sums are 64-bit so that coordinates near the limits of int cannot overflow. With a cell
    // height of 14, x = 1037 is still passed on and x = 1038 is dropped.
    if (std::int64_t{x} >= breite + rand || std::int64_t{y} >= hoehe + rand ||
        std::int64_t{x} + breite_text + rand <= 0 ||
        std::int64_t{y} + schrift_.zellenhoehe + rand <= 0)
        return;
    text_ausgeben(x, y, text, static_cast<int>(breite_text));
}

// Sign and range are settled before the lookup, so -12 and 12 share one entry and height 0 means
// 11. The absolute value is taken in 64 bits because the smallest int has no positive counterpart.
// The returned reference stays valid when later fonts are added, as map nodes do not move.
const Schrift& Leinwand::festschrift_holen(int hoehe, int breite) {
    const int h =
        hoehe == 0
            ? 11
            : static_cast<int>(std::min<std::int64_t>(std::llabs(std::int64_t{hoehe}), 1000));
    const int b = std::clamp(breite, 0, 1000);
    auto it = festschriften_.find({h, b});
    if (it == festschriften_.end())
        it = festschriften_.emplace(std::pair{h, b}, schrift_beschreiben(glyphen::Art::fest, h, b))
                 .first;
    return it->second;
}

void Leinwand::festschrift_waehlen(int hoehe, int breite) {
    const Schrift& neu = festschrift_holen(hoehe, breite);
    schrift_vorher_ = schrift_;
    schrift_ = neu;
    festschrift_aktiv_ = true;
}

void Leinwand::grundschrift_waehlen(int pixel, bool fett) {
    const int h = std::clamp(pixel, 1, 1000);
    auto it = grundschriften_.find({h, fett});
    if (it == grundschriften_.end()) {
        it = grundschriften_
                 .emplace(std::pair{h, fett},
                          schrift_beschreiben(fett ? glyphen::Art::grund_fett : glyphen::Art::grund,
                                              h, 0))
                 .first;
    }
    // Must come before the assignment: with the fixed-pitch font still marked active, a later
    // release would overwrite the font chosen here.
    festschrift_freigeben();
    schrift_ = it->second;
}

// A table may exist and still not cover the text, in which case the engine is asked. Failure is
// only returned here; the callers set text_fehlt_.
std::optional<int> Leinwand::messen(std::string_view text) const {
    if (schrift_.glyphen != nullptr)
        if (std::optional<int> b = glyphen::textbreite(*schrift_.glyphen, text)) return b;
    if (const Schriftmaschine* m = schriftmaschine()) return m->textbreite(schrift_, text);
    return std::nullopt;
}

int Leinwand::textbreite(std::string_view text) const {
    if (std::optional<int> b = messen(text)) return *b;
    text_fehlt_ = true;
    return 0;
}

// Tables count in 1/64 pixel, so an advance of 100 gives 1.5625.
double Leinwand::textbreite_genau(std::string_view text) const {
    if (schrift_.glyphen != nullptr)
        if (std::optional<std::int64_t> b = glyphen::vorschub64(*schrift_.glyphen, text))
            return static_cast<double>(*b) / 64;
    if (const Schriftmaschine* m = schriftmaschine()) return m->textbreite_genau(schrift_, text);
    text_fehlt_ = true;
    return 0;
}

void Leinwand::festschrift_freigeben() {
    if (!festschrift_aktiv_) return;
    schrift_ = schrift_vorher_;
    festschrift_aktiv_ = false;
}

// The brush colour and pen position stay as they were.
void Leinwand::grundzustand_setzen(Farbe vordergrund) {
    stiftfarbe_setzen(vordergrund);
    stiftbreite_ = 1;
    stiftart_ = Stiftart::durchgezogen;
    pinselart_ = Pinselart::leer;
    schriftfarbe_ = vordergrund;
    schrift_ = grundschrift_;
    festschrift_aktiv_ = false;
}

Zeichenzustand Leinwand::zustand() const {
    return {stiftfarbe_,   stiftbreite_, stiftart_,          pinselfarbe_,   pinselart_,
            schriftfarbe_, schrift_,     festschrift_aktiv_, schrift_vorher_};
}

// The pen colour goes through its setter so that the converted stift_qrgb_ follows it.
void Leinwand::zustand_setzen(const Zeichenzustand& z) {
    stiftfarbe_setzen(z.stiftfarbe);
    stiftbreite_ = z.stiftbreite;
    stiftart_ = z.stiftart;
    pinselfarbe_ = z.pinselfarbe;
    pinselart_ = z.pinselart;
    schriftfarbe_ = z.schriftfarbe;
    schrift_ = z.schrift;
    festschrift_aktiv_ = z.festschrift_aktiv;
    schrift_vorher_ = z.schrift_vorher;
}

// The pen takes the window colour too, because the outline covers the outermost pixels and would
// otherwise leave a frame. The default state is set last, as the clearing itself needs a solid
// brush.
void zeichenflaeche_loeschen(Leinwand& l, const Zustand& z) {
    const Farbe fenster = fensterfarbe(z);
    l.stiftfarbe_setzen(fenster);
    l.stiftbreite_setzen(1);
    l.stiftart_setzen(Stiftart::durchgezogen);
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(fenster);
    l.Rectangle(0, 0, Leinwand::breite, Leinwand::hoehe);
    l.grundzustand_setzen(z.farbe_vordergrund);
}

} // namespace taktomat
