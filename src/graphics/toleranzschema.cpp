#include "graphics/toleranzschema.h"

#include "graphics/leinwand.h"
#include "model/diagrammlage.h"
#include "model/zahltext.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

constexpr int unten_y = betrag_diagramm.y_unten;

// An interval of f/fs within 0 .. 0.5 and the limit in dB: forbidden above it, or below.
struct Band {
    Real f1, f2;
    Real db;
    bool oberhalb;
};

std::vector<Band> baender(const Toleranzschema& s) {
    std::vector<Band> b;
    auto durchlass = [&](Real f1, Real f2) {
        b.push_back({f1, f2, 0, true});
        b.push_back({f1, f2, -s.rp, false});
    };
    auto sperr = [&](Real f1, Real f2) { b.push_back({f1, f2, -s.rs, true}); };
    switch (s.art) {
    case Filterart::tiefpass:
        if (s.durchlass) durchlass(0, s.fd1);
        if (s.sperr) sperr(s.fs1, 0.5L);
        break;
    case Filterart::hochpass:
        if (s.durchlass) durchlass(s.fd1, 0.5L);
        if (s.sperr) sperr(0, s.fs1);
        break;
    case Filterart::bandpass:
        if (s.durchlass) durchlass(s.fd1, s.fd2);
        if (s.sperr) {
            sperr(0, s.fs1);
            sperr(s.fs2, 0.5L);
        }
        break;
    case Filterart::bandsperre:
        if (s.durchlass) {
            durchlass(0, s.fd1);
            durchlass(s.fd2, 0.5L);
        }
        if (s.sperr) sperr(s.fs1, s.fs2);
        break;
    }
    return b;
}

// The column of f/fs as the curve places it: point i = f · 400 / fmax_fs lies at
// x0 + Round(200 · i / 399).
int spalte(const Zustand& z, Real f) {
    const Real i = f * n_freq / z.fmax_fs;
    return betrag_diagramm.x0 + Round(frequenz_breite * i / (n_freq - 1));
}

// The row of a level in dB, as the chart in its current display draws it.
std::optional<int> zeile(const Zustand& z, Real db) {
    int y = 0;
    if (z.fg_linear) {
        const Real m = groesster_auf_der_kurve(z.fg_art, z.fg_betrag);
        if (!(m > 0) || !std::isfinite(m)) return std::nullopt;
        y = betrag_linear_y(std::pow(Real{10}, db / 20), m);
    } else {
        const Real m = groesster_auf_der_kurve(z.fg_art, z.fg_db_begrenzt);
        if (!std::isfinite(m)) return std::nullopt;
        y = betrag_db_y(db, m);
    }
    return std::clamp(y, sperrflaeche_oben_y, unten_y);
}

// The hatch lines of one region: each the pixels of a diagonal x + y = c inside it, drawn as
// a line that leaves out the pixel after the last.
void schraffieren(Leinwand& l, const Sperrflaeche& s) {
    const int d = schraffur_abstand;
    const int erste = (s.x1 + s.y1 + d - 1) / d * d;
    for (int c = erste; c <= s.x2 + s.y2 - 2; c += d) {
        const int xa = std::max(s.x1, c - (s.y2 - 1)), xb = std::min(s.x2 - 1, c - s.y1);
        if (xa > xb) continue;
        l.MoveTo(xa, c - xa);
        l.LineTo(xb + 1, c - xb - 1);
    }
}

} // namespace

std::vector<Sperrflaeche> sperrflaechen(const Zustand& z, const Toleranzschema& s) {
    std::vector<Sperrflaeche> r;
    if (!(z.fmax_fs > 0)) return r;
    const int x_max = spalte(z, z.fmax_fs);
    for (const Band& b : baender(s)) {
        const std::optional<int> y = zeile(z, b.db);
        if (!y) return {};
        const int y1 = b.oberhalb ? sperrflaeche_oben_y : *y, y2 = b.oberhalb ? *y : unten_y;
        if (y2 <= y1) continue;
        // Every period k and its mirror image: f and k ± f show the same response.
        for (int k = 0; k <= static_cast<int>(std::ceil(z.fmax_fs)); ++k)
            for (const auto& [f1, f2] :
                 {std::pair{k + b.f1, k + b.f2}, std::pair{k - b.f2, k - b.f1}}) {
                const int x1 = std::max(spalte(z, std::max(f1, Real{0})), betrag_diagramm.x0);
                const int x2 = std::min(spalte(z, std::min(f2, z.fmax_fs)), x_max);
                if (f2 <= 0 || f1 >= z.fmax_fs || x2 <= x1) continue;
                r.push_back({x1, y1, x2, y2, *y});
            }
    }
    return r;
}

void toleranzschema_zeichnen(Leinwand& l, const Zustand& z, const Toleranzschema& s) {
    LeinwandWaechter w(l);
    l.stiftbreite_setzen(1);
    l.stiftart_setzen(Stiftart::durchgezogen);
    const std::vector<Sperrflaeche> flaechen = sperrflaechen(z, s);
    // The hatching first, so that every limit lies whole on top of it.
    l.stiftfarbe_setzen(farbe_schraffur);
    for (const Sperrflaeche& f : flaechen) schraffieren(l, f);
    l.stiftfarbe_setzen(farbe_toleranzgrenze);
    for (const Sperrflaeche& f : flaechen) {
        l.MoveTo(f.x1, f.grenze_y);
        l.LineTo(f.x2, f.grenze_y);
    }
}

void Toleranzanzeige::merken(const Datensatz& d, const Toleranzschema& s) {
    entworfen_ = d;
    schema_ = s;
}

bool Toleranzanzeige::gilt(const Zustand& z) const {
    // The system, not its product form: derived again from the sum form (as the loading list
    // does), the same roots may come in another order.
    return entworfen_ && z.b == entworfen_->b && z.a == entworfen_->a && z.c == entworfen_->c &&
           z.d == entworfen_->d;
}

void Toleranzanzeige::zeichnen(Leinwand& l, const Zustand& z) const {
    if (gilt(z)) toleranzschema_zeichnen(l, z, schema_);
}

} // namespace taktomat
