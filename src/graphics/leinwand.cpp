#include "graphics/leinwand.h"

#include "graphics/glyphen.h"
#include "graphics/schriften.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace taktomat {

namespace {

QFont festschrift_machen(int hoehe, int breite) {
    return festschrift_font(hoehe, breite);
}

QFont grundschrift_machen(int pixel, int fett) {
    return pixel < 0 ? grundschrift_font() : grundschrift_font(pixel, fett != 0);
}

} // namespace

// The measures come from the glyph table where there is one (it holds Qt's own); asking
// the font engine would load the fonts for nothing.
namespace {

std::atomic<bool> fonts_gemacht{false};

} // namespace

bool schriftmaschine_benutzt() {
    return fonts_gemacht.load();
}

Schrift::Schrift(QFont f, const glyphen::Schriftbild* bild) : glyphen(bild) {
    fonts_gemacht = true;
    if (bild != nullptr) {
        oberlaenge = bild->oberlaenge;
        zellenhoehe = bild->zellenhoehe;
    } else {
        const QFontMetrics m(f);
        oberlaenge = m.ascent();
        zellenhoehe = m.height();
    }
    zelle_ = std::make_shared<Zelle>();
    zelle_->font = std::move(f);
}

Schrift::Schrift(QFont (*machen)(int, int), int a, int b, const glyphen::Schriftbild& bild)
    : oberlaenge(bild.oberlaenge), zellenhoehe(bild.zellenhoehe), glyphen(&bild),
      zelle_(std::make_shared<Zelle>(Zelle{machen, a, b, std::nullopt})) {}

const QFont& Schrift::font() const {
    static const QFont leer;
    if (!zelle_) return leer;
    if (!zelle_->font) {
        fonts_gemacht = true;
        zelle_->font = zelle_->machen(zelle_->a, zelle_->b);
    }
    return *zelle_->font;
}

namespace {

// A font with its table where the build made one; made now only where there is none.
Schrift schrift_waehlen(QFont (*machen)(int, int), int a, int b, const glyphen::Schriftbild* bild) {
    if (bild != nullptr) return Schrift(machen, a, b, *bild);
    return Schrift(machen(a, b), nullptr);
}

} // namespace

Leinwand::Leinwand()
    : grundschrift_(schrift_waehlen(grundschrift_machen, -1, 0,
                                    glyphen::schriftbild_suchen(glyphen::Art::grund, 11, -1))),
      schrift_(grundschrift_) {}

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
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const std::int64_t breite_text = textbreite(text);
    // Text far outside is left out before QPainter sees its coordinates; a cell height of
    // margin keeps overhanging glyph parts.
    const std::int64_t rand = schrift_.zellenhoehe;
    if (std::int64_t{x} >= breite + rand || std::int64_t{y} >= hoehe + rand ||
        std::int64_t{x} + breite_text + rand <= 0 ||
        std::int64_t{y} + schrift_.zellenhoehe + rand <= 0)
        return;
    text_ausgeben(x, y, s, text, static_cast<int>(breite_text));
}

const Schrift& Leinwand::festschrift_holen(int hoehe, int breite) {
    const int h =
        hoehe == 0
            ? 11
            : static_cast<int>(std::min<std::int64_t>(std::llabs(std::int64_t{hoehe}), 1000));
    const int b = std::clamp(breite, 0, 1000);
    auto it = festschriften_.find({h, b});
    if (it == festschriften_.end())
        it = festschriften_
                 .emplace(std::pair{h, b},
                          schrift_waehlen(festschrift_machen, h, b,
                                          glyphen::schriftbild_suchen(glyphen::Art::fest, h, b)))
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
                          schrift_waehlen(
                              grundschrift_machen, h, fett ? 1 : 0,
                              glyphen::schriftbild_suchen(
                                  fett ? glyphen::Art::grund_fett : glyphen::Art::grund, h, 0)))
                 .first;
    }
    festschrift_freigeben();
    schrift_ = it->second;
}

int Leinwand::textbreite(std::string_view text) const {
    if (schrift_.glyphen != nullptr)
        if (std::optional<int> b = glyphen::textbreite(*schrift_.glyphen, text)) return *b;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetrics(schrift_.font()).horizontalAdvance(s);
}

double Leinwand::textbreite_genau(std::string_view text) const {
    if (schrift_.glyphen != nullptr)
        if (std::optional<std::int64_t> b = glyphen::vorschub64(*schrift_.glyphen, text))
            return static_cast<double>(*b) / 64;
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetricsF(schrift_.font()).horizontalAdvance(s);
}

void Leinwand::festschrift_freigeben() {
    if (!festschrift_aktiv_) return;
    schrift_ = schrift_vorher_;
    festschrift_aktiv_ = false;
}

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
