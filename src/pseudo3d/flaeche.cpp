#include "pseudo3d/flaeche.h"

#include "model/zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace taktomat {

namespace {

Real quadrat(Real t) {
    return t * t;
}

// f to the power v by repeated multiplication, as the magnitude is defined.
Real potenz(Real f, int v) {
    Real p = 1;
    for (int k = 0; k < v; ++k) p = p * f;
    return p;
}

// The same for v >= 1, starting from f instead of 1·f.
Real potenz_ab_faktor(Real f, int v) {
    Real p = f;
    for (int k = 1; k < v; ++k) p = p * f;
    return p;
}

// The squared distance factor of one entry at (x, y): both conjugates for a pair entry.
Real faktor(Real x, Real y, Real re, Real im) {
    if (im != 0) return (quadrat(x - re) + quadrat(y - im)) * (quadrat(x - re) + quadrat(y + im));
    return quadrat(x - re) + quadrat(y);
}

// The colour ramp's key colours as (red, green, blue).
struct Rgb {
    int r, g, b;
};
constexpr Rgb weiss{255, 255, 255}, gelb{255, 255, 0}, rot{255, 0, 0}, magenta{255, 0, 255},
    gruen{0, 255, 0}, cyan{0, 255, 255}, blau{0, 0, 255}, schwarz{0, 0, 0};

// Segment width Round(256 / 6).
constexpr int segment_breite = 43;

// One entry of the product form prepared for the whole grid: the terms that depend on i
// only and on j only are computed once, each exactly as faktor() computes it, so the
// factor at (i, j) comes out bit for bit the same.
struct Eintrag {
    bool paar;
    int v;
    std::array<Real, gitter_punkte> x_term;  // (x - re)²
    std::array<Real, gitter_punkte> y_term1; // (y - im)² for a pair, y² otherwise
    std::array<Real, gitter_punkte> y_term2; // (y + im)² for a pair
};

void eintraege_sammeln(std::vector<Eintrag>& liste, const Wurzeln& re, const Wurzeln& im,
                       const Vielfachheiten& v) {
    for (int n = 1; n <= 6; ++n) {
        if (v[n] == 0) continue;
        Eintrag& e = liste.emplace_back();
        e.paar = im[n] != 0;
        e.v = v[n];
        for (int k = 0; k <= gitter_max; ++k) {
            const Real w = index_zu_wert(k);
            e.x_term[k] = quadrat(w - re[n]);
            e.y_term1[k] = e.paar ? quadrat(w - im[n]) : quadrat(w);
            e.y_term2[k] = e.paar ? quadrat(w + im[n]) : 0;
        }
    }
}

Real eintrag_faktor(const Eintrag& e, int i, int j) {
    if (e.paar) return (e.x_term[i] + e.y_term1[j]) * (e.x_term[i] + e.y_term2[j]);
    return e.x_term[i] + e.y_term1[j];
}

// The colour of step s = Round(L·255) of the ramp.
Farbe farbe_zu_stufe(int s, bool hintergrund_hell) {
    const Rgb schluessel[7] = {
        blau, cyan, gruen, gelb, rot, magenta, hintergrund_hell ? schwarz : weiss};
    for (int p = 1; p <= 6; ++p) {
        const int anfang = (p - 1) * segment_breite;
        if (s < anfang || s > p * segment_breite - 1) continue;
        const Rgb a = schluessel[p - 1];
        const Rgb b = schluessel[p];
        const Real anteil = static_cast<Real>((s - anfang) * 6) / 256;
        // Stored as bytes; the values stay within 0 .. 255 anyway.
        const auto komponente = [&](int ac, int bc) -> Farbe {
            return static_cast<std::uint8_t>(ac - Round(anteil * (ac - bc)));
        };
        return komponente(a.r, b.r) + 256 * komponente(a.g, b.g) + 65536 * komponente(a.b, b.b);
    }
    return 0xFFFFFF;
}

std::uint16_t bild_y(int y, int hoehe) {
    return static_cast<std::uint16_t>(std::clamp(y - hoehe, 0, 0xFFFF));
}

// An extended real's two fields: the sign and the exponent, and the 64-bit significand with
// its explicit leading bit. For positive values, ordering by (exponent, significand) is
// ordering by value.
struct Bits {
    std::uint16_t exponent;
    std::uint64_t signifikand;
};

Bits bits_von(Real v) {
    static_assert(std::numeric_limits<Real>::digits == 64);
    Bits b;
    std::memcpy(&b.signifikand, &v, sizeof b.signifikand);
    std::memcpy(&b.exponent, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof b.exponent);
    return b;
}

// Every |G|² at which the height or the colour step changes, ascending, and the steps from
// each on: |G|² below schwellen[0] has stufen[0], from schwellen[k] on stufen[k + 1].
//
// The lookup is integer work: the exponent and the next 6 bits of the significand pick one
// of 64 slices of a binade, `anfang` holds the number of edges below that slice, and the
// few edges inside it (rarely more than one) are compared by their bits.
struct Stufentabelle {
    static constexpr int teile_bits = 6;
    std::vector<Real> schwellen;
    std::vector<Bits> schwellen_bits; // one more, an end mark no exponent equals
    std::vector<Pegelstufen> stufen;
    std::uint16_t exponent_min = 0, exponent_max = 0;
    std::vector<std::uint16_t> anfang;
};

// The edges as the build found them (by bisection on pegel_normiert), ascending.
struct Kante {
    Bits bits;
    bool hoehe;
};
constexpr Kante kanten[] = {
#include "pseudo3d/stufenkanten.inc"
};

Real real_von(Bits b) {
    Real v = 0;
    std::memcpy(&v, &b.signifikand, sizeof b.signifikand);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &b.exponent, sizeof b.exponent);
    return v;
}

Stufentabelle stufentabelle_bauen() {
    Stufentabelle t;
    t.stufen.push_back({0, 0});
    for (const Kante& k : kanten) {
        t.schwellen.push_back(real_von(k.bits));
        t.schwellen_bits.push_back(k.bits);
        Pegelstufen s = t.stufen.back();
        ++(k.hoehe ? s.hoehe : s.farbstufe);
        t.stufen.push_back(s);
    }
    t.schwellen_bits.push_back({0xFFFF, 0});
    t.exponent_min = t.schwellen_bits.front().exponent;
    t.exponent_max = t.schwellen_bits[std::size(kanten) - 1].exponent;
    const int teile = 1 << Stufentabelle::teile_bits;
    std::size_t k = 0;
    for (int e = t.exponent_min; e <= t.exponent_max; ++e) {
        for (int teil = 0; teil < teile; ++teil) {
            const std::uint64_t unten = (std::uint64_t{1} << 63) |
                                        (std::uint64_t(teil) << (63 - Stufentabelle::teile_bits));
            while (k < std::size(kanten) &&
                   (t.schwellen_bits[k].exponent < e ||
                    (t.schwellen_bits[k].exponent == e && t.schwellen_bits[k].signifikand < unten)))
                ++k;
            t.anfang.push_back(static_cast<std::uint16_t>(k));
        }
    }
    return t;
}

const Stufentabelle& stufentabelle() {
    static const Stufentabelle t = stufentabelle_bauen();
    return t;
}

} // namespace

Real index_zu_wert(int k) {
    return static_cast<Real>(k) / 300 * 4 + -2;
}

int wert_zu_index(Real v) {
    return Round((v + 2) / 4 * 300);
}

Bildpunkt projektion(int i, int j) {
    return {bild_x0 + i + j, bild_y0 - j};
}

Real gitter_betrag(const Zustand& z, int i, int j) {
    const Real x = index_zu_wert(i);
    const Real y = index_zu_wert(j);
    const Real q2 = quadrat(z.Qz / z.Qn);
    Real p = 1;
    for (int n = 1; n <= 6; ++n)
        if (z.vo[n] > 0) p = p * potenz(faktor(x, y, z.zo_re[n], z.zo_im[n]), z.vo[n]);
    Real d = 1;
    for (int n = 1; n <= 6; ++n) {
        if (z.vp[n] == 0) continue;
        Real l = potenz(faktor(x, y, z.zp_re[n], z.zp_im[n]), z.vp[n]);
        if (l < betrag_min) l = betrag_min;
        d = d / l;
    }
    return std::sqrt(q2 * p * d);
}

Pegelstufen stufen_zu_betragsquadrat(Real v) {
    const Stufentabelle& t = stufentabelle();
    // Below the first edge: also 0, negative values and NaN, which the exact path puts at
    // the floor too.
    if (!(v >= t.schwellen.front())) return t.stufen.front();
    const Bits b = bits_von(v);
    if (b.exponent > t.exponent_max) return t.stufen.back(); // up to +inf
    const int teil = static_cast<int>((b.signifikand >> (63 - Stufentabelle::teile_bits)) &
                                      ((1u << Stufentabelle::teile_bits) - 1));
    std::size_t k = t.anfang[static_cast<std::size_t>(
        ((b.exponent - t.exponent_min) << Stufentabelle::teile_bits) + teil)];
    while (t.schwellen_bits[k].exponent == b.exponent &&
           t.schwellen_bits[k].signifikand <= b.signifikand)
        ++k;
    return t.stufen[k];
}

const Real* stufenschwellen(std::size_t& anzahl) {
    const Stufentabelle& t = stufentabelle();
    anzahl = t.schwellen.size();
    return t.schwellen.data();
}

Farbe farbe_zu_pegel(Real L, bool hintergrund_hell) {
    return farbe_zu_stufe(Round(L * 255), hintergrund_hell);
}

void gitter_berechnen(const Zustand& z, Flaeche& f) {
    std::atomic<int> naechste_zeile = 0;
    gitter_berechnen(z, f, naechste_zeile);
}

void gitter_berechnen(const Zustand& z, Flaeche& f, std::atomic<int>& naechste_zeile) {
    std::vector<Eintrag> nullstellen, pole;
    nullstellen.reserve(6);
    pole.reserve(6);
    eintraege_sammeln(nullstellen, z.zo_re, z.zo_im, z.vo);
    eintraege_sammeln(pole, z.zp_re, z.zp_im, z.vp);
    const Real q2 = quadrat(z.Qz / z.Qn);
    // The levels of pegel_normiert lie in 0 .. 1, so the steps in 0 .. 255.
    std::array<Farbe, 256> farben;
    for (int s = 0; s < 256; ++s) farben[s] = farbe_zu_stufe(s, z.hintergrund_hell);

    const auto zeile_berechnen = [&](int i) {
        for (int j = 0; j <= gitter_max; ++j) {
            // As in gitter_betrag, but the multiplications by the starting 1 are left out:
            // 1·x is x exactly, so the bits stay the same.
            Real p = 1;
            bool erster = true;
            for (const Eintrag& e : nullstellen) {
                const Real pot = potenz_ab_faktor(eintrag_faktor(e, i, j), e.v);
                p = erster ? pot : p * pot;
                erster = false;
            }
            Real d = 1;
            for (const Eintrag& e : pole) {
                Real l = potenz_ab_faktor(eintrag_faktor(e, i, j), e.v);
                if (l < betrag_min) l = betrag_min;
                d = d / l;
            }
            const Pegelstufen st = stufen_zu_betragsquadrat(q2 * p * d);
            f.gitter_farbe[i][j] = st.farbstufe >= 0 && st.farbstufe < 256
                                       ? farben[st.farbstufe]
                                       : farbe_zu_stufe(st.farbstufe, z.hintergrund_hell);
            f.gitter_y[i][j] = bild_y(projektion(i, j).y, st.hoehe);
        }
    };
    // A few rows at a time: fewer trips to the shared counter, and two threads seldom write
    // into the same cache lines.
    constexpr int zeilen_je_griff = 8;
    for (;;) {
        const int i0 = naechste_zeile.fetch_add(zeilen_je_griff, std::memory_order_relaxed);
        if (i0 > gitter_max) break;
        const int i1 = std::min(i0 + zeilen_je_griff, gitter_punkte);
        for (int i = i0; i < i1; ++i) zeile_berechnen(i);
    }
}

} // namespace taktomat
