#include "graphics/raster.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace taktomat::raster {

namespace {

// Products of two coordinate differences need up to 67 bits, those of the ellipse up to 90.
__extension__ typedef __int128 i128;
using i64 = std::int64_t;

// Rounds a / d up; d > 0.
i128 geteilt_aufgerundet(i128 a, i128 d) {
    i128 q = a / d;
    if (a % d != 0 && a > 0) ++q;
    return q;
}

// The first k in [lo, hi] for which the monotone (false, then true) condition holds, or
// hi + 1. Both ends are tried first, because the answer is nearly always one of them.
template <class Bedingung>
i64 erstes_k(i64 lo, i64 hi, Bedingung bed) {
    if (bed(lo)) return lo;
    if (!bed(hi)) return hi + 1;
    while (hi - lo > 1) {
        const i64 mitte = lo + (hi - lo) / 2;
        if (bed(mitte))
            hi = mitte;
        else
            lo = mitte;
    }
    return hi;
}

struct Stempel {
    int vor;  // pixels up and left of the path
    int nach; // pixels down and right of it
};

Stempel stempel_von(const Stift& s) {
    return {s.breite / 2, (s.breite - 1) / 2};
}

void stempeln(const Ziel& z, const Stift& s, Stempel st, i64 x, i64 y) {
    const i64 xa = std::max<i64>(x - st.vor, 0);
    const i64 xe = std::min<i64>(x + st.nach, z.breite - 1);
    const i64 ya = std::max<i64>(y - st.vor, 0);
    const i64 ye = std::min<i64>(y + st.nach, z.hoehe - 1);
    for (i64 yy = ya; yy <= ye; ++yy) {
        std::uint32_t* zeile = z.pixel + yy * z.zeilenlaenge;
        for (i64 xx = xa; xx <= xe; ++xx) zeile[xx] = s.farbe;
    }
}

bool punkt_sichtbar(i64 wert, i64 lo, i64 hi) {
    return wert >= lo && wert <= hi;
}

} // namespace

namespace {

// A line in the coordinates it steps along: u is the axis of the longer difference, v the
// other one. Step k (0 <= k < n) sets u = u0 + su * k and v = v0 + ceil((2k * dv - n) / 2n),
// the exact v rounded with ties down.
struct Strecke {
    bool steil;
    i64 u0, v0, du, dv;
    i64 umin, umax, vmin, vmax; // the centre pixels whose stamp reaches the buffer
    i64 n, su, nenner;

    i64 v_bei(i64 k) const {
        return v0 + static_cast<i64>(geteilt_aufgerundet(i128{2} * k * dv - n, nenner));
    }
};

Strecke strecke_ausrichten(const Ziel& z, Stempel st, i64 x0, i64 y0, i64 dx, i64 dy) {
    const i64 xmin = -st.nach, xmax = z.breite - 1 + st.vor;
    const i64 ymin = -st.nach, ymax = z.hoehe - 1 + st.vor;
    Strecke l;
    l.steil = std::llabs(dy) > std::llabs(dx);
    l.u0 = l.steil ? y0 : x0;
    l.v0 = l.steil ? x0 : y0;
    l.du = l.steil ? dy : dx;
    l.dv = l.steil ? dx : dy;
    l.umin = l.steil ? ymin : xmin;
    l.umax = l.steil ? ymax : xmax;
    l.vmin = l.steil ? xmin : ymin;
    l.vmax = l.steil ? xmax : ymax;
    l.n = std::llabs(l.du);
    l.su = l.du > 0 ? 1 : -1;
    l.nenner = 2 * l.n;
    return l;
}

// Narrows k_a .. k_e to the steps whose stamp reaches the buffer; false when none does.
bool sichtbare_schritte(const Strecke& l, i64& k_a, i64& k_e) {
    if (l.su > 0) {
        k_a = std::max(k_a, l.umin - l.u0);
        k_e = std::min(k_e, l.umax - l.u0);
    } else {
        k_a = std::max(k_a, l.u0 - l.umax);
        k_e = std::min(k_e, l.u0 - l.umin);
    }
    if (k_a > k_e) return false;
    // v moves one way only, so the steps inside the band vmin .. vmax form one run.
    if (l.dv >= 0) {
        k_a = erstes_k(k_a, k_e, [&](i64 k) { return l.v_bei(k) >= l.vmin; });
        if (k_a > k_e) return false;
        k_e = erstes_k(k_a, k_e, [&](i64 k) { return l.v_bei(k) > l.vmax; }) - 1;
    } else {
        k_a = erstes_k(k_a, k_e, [&](i64 k) { return l.v_bei(k) <= l.vmax; });
        if (k_a > k_e) return false;
        k_e = erstes_k(k_a, k_e, [&](i64 k) { return l.v_bei(k) < l.vmin; }) - 1;
    }
    return k_a <= k_e;
}

// The walk from step k_a on: v follows by the remainder of the division alone.
struct Lauf {
    i64 u, v;
    i64 rest; // in (-nenner, 0]
    i64 schritt;

    Lauf(const Strecke& l, i64 k_a) : u(l.u0 + l.su * k_a), schritt(2 * l.dv) {
        const i128 zaehler = i128{2} * k_a * l.dv - l.n;
        const i64 q = k_a == 0 ? 0 : static_cast<i64>(geteilt_aufgerundet(zaehler, l.nenner));
        rest = static_cast<i64>(zaehler - i128{q} * l.nenner);
        v = l.v0 + q;
    }

    // The change of v at the next step: +1, -1 or 0.
    int v_weiter(i64 nenner) {
        rest += schritt;
        if (schritt > 0) {
            if (rest > 0) {
                rest -= nenner;
                return 1;
            }
        } else if (rest <= -nenner) {
            rest += nenner;
            return -1;
        }
        return 0;
    }
};

// A one-pixel pen: every step lies inside the buffer, so a pointer walks.
void duenn_laufen(const Ziel& z, const Stift& s, const Strecke& l, Lauf lauf, i64 k_a, i64 k_e) {
    std::uint32_t* p =
        z.pixel + (l.steil ? lauf.u * z.zeilenlaenge + lauf.v : lauf.v * z.zeilenlaenge + lauf.u);
    const std::ptrdiff_t schritt_u = l.steil ? l.su * z.zeilenlaenge : l.su;
    const std::ptrdiff_t schritt_v = l.steil ? 1 : z.zeilenlaenge;
    for (i64 k = k_a; k <= k_e; ++k) {
        if (!s.gepunktet || k % 6 < 3) *p = s.farbe;
        p += schritt_u;
        const int dv = lauf.v_weiter(l.nenner);
        if (dv > 0)
            p += schritt_v;
        else if (dv < 0)
            p -= schritt_v;
    }
}

// A wider pen stamps its square at every step, clipped to the buffer.
void breit_laufen(const Ziel& z, const Stift& s, Stempel st, const Strecke& l, Lauf lauf, i64 k_a,
                  i64 k_e) {
    for (i64 k = k_a; k <= k_e; ++k) {
        if (!s.gepunktet || k % 6 < 3) {
            if (l.steil)
                stempeln(z, s, st, lauf.v, lauf.u);
            else
                stempeln(z, s, st, lauf.u, lauf.v);
        }
        lauf.u += l.su;
        lauf.v += lauf.v_weiter(l.nenner);
    }
}

} // namespace

void linie_zeichnen(const Ziel& z, const Stift& s, i64 x0, i64 y0, i64 x1, i64 y1) {
    const i64 dx = x1 - x0;
    const i64 dy = y1 - y0;
    if (dx == 0 && dy == 0) return;

    const Stempel st = stempel_von(s);
    const Strecke l = strecke_ausrichten(z, st, x0, y0, dx, dy);

    i64 k_a = 0, k_e = l.n - 1;
    const i64 xmin = -st.nach, xmax = z.breite - 1 + st.vor;
    const i64 ymin = -st.nach, ymax = z.hoehe - 1 + st.vor;
    const bool ganz_innen = punkt_sichtbar(x0, xmin, xmax) && punkt_sichtbar(y0, ymin, ymax) &&
                            punkt_sichtbar(x1, xmin, xmax) && punkt_sichtbar(y1, ymin, ymax);
    if (!ganz_innen && !sichtbare_schritte(l, k_a, k_e)) return;

    const Lauf lauf(l, k_a);
    if (s.breite == 1)
        duenn_laufen(z, s, l, lauf, k_a, k_e);
    else
        breit_laufen(z, s, st, l, lauf, k_a, k_e);
}

void rechteck_fuellen(const Ziel& z, std::uint32_t farbe, i64 x1, i64 y1, i64 x2, i64 y2) {
    x1 = std::max<i64>(x1, 0);
    y1 = std::max<i64>(y1, 0);
    x2 = std::min<i64>(x2, z.breite);
    y2 = std::min<i64>(y2, z.hoehe);
    for (i64 y = y1; y < y2; ++y) {
        std::uint32_t* zeile = z.pixel + y * z.zeilenlaenge;
        std::fill(zeile + x1, zeile + x2, farbe);
    }
}

void rechteck_umranden(const Ziel& z, const Stift& s, i64 x1, i64 y1, i64 x2, i64 y2) {
    if (x1 >= x2 || y1 >= y2) return;
    // Four runs, each a line that leaves out its end pixel; the sides skip the corners.
    linie_zeichnen(z, s, x1, y1, x2, y1);
    if (y2 - 1 > y1) linie_zeichnen(z, s, x1, y2 - 1, x2, y2 - 1);
    if (y2 - y1 > 2) {
        linie_zeichnen(z, s, x1, y1 + 1, x1, y2 - 1);
        if (x2 - 1 > x1) linie_zeichnen(z, s, x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    }
}

namespace {

// Walks one quadrant of the ellipse with the midpoint algorithm in doubled units, where
// pixel centres of a box of width W lie at odd or even X as W is even or odd: the semi-axes
// are A = W - 1 and B = H - 1. `besuch(X, Y, neue_zeile)` gets every outline point with
// X, Y >= 0, from the top (X small, Y = B) to the side (X = A), and is told when a point is
// the first, and so the innermost, of its row.
template <class Besuch>
void quadrant_laufen(i64 A, i64 B, Besuch&& besuch) {
    const i128 a2 = i128{A} * A, b2 = i128{B} * B;
    auto f = [&](i64 X, i64 Y) { return b2 * X * X + a2 * Y * Y - a2 * b2; };

    i64 X = A & 1, Y = B;
    besuch(X, Y, true);
    // Flat part: one point per column, while the slope stays below 1 at the midpoint.
    while (X + 2 <= A && a2 * (Y - 1) > b2 * (X + 2)) {
        bool neue_zeile = false;
        if (f(X + 2, Y - 1) >= 0) {
            Y -= 2;
            neue_zeile = true;
        }
        X += 2;
        besuch(X, Y, neue_zeile);
    }
    // Steep part: one point per row.
    while (Y > (B & 1)) {
        if (X + 2 <= A && f(X + 1, Y - 2) < 0) X += 2;
        Y -= 2;
        besuch(X, Y, true);
    }
    // A very flat ellipse reaches its last row before its side.
    while (X + 2 <= A) {
        X += 2;
        besuch(X, Y, false);
    }
}

struct Kasten {
    i64 x1, y1, x2, y2;
    i64 mx2() const { return x1 + x2 - 1; } // doubled centre
    i64 my2() const { return y1 + y2 - 1; }
};

// Whether any of the box, widened by the stamp, can reach the buffer, and the box is small
// enough to step through.
bool kasten_zeichenbar(const Ziel& z, const Stempel& st, const Kasten& k) {
    if (k.x1 >= k.x2 || k.y1 >= k.y2) return false;
    if (k.x2 - k.x1 > ellipse_max || k.y2 - k.y1 > ellipse_max) return false;
    return k.x2 + st.vor > 0 && k.x1 - st.nach < z.breite && k.y2 + st.vor > 0 &&
           k.y1 - st.nach < z.hoehe;
}

// The four mirror images of a quadrant point, as pixels.
template <class Setzen>
void gespiegelt(const Kasten& k, i64 X, i64 Y, Setzen&& setzen) {
    const i64 xl = (k.mx2() - X) / 2, xr = (k.mx2() + X) / 2;
    const i64 yo = (k.my2() - Y) / 2, yu = (k.my2() + Y) / 2;
    setzen(xl, yo);
    if (xr != xl) setzen(xr, yo);
    if (yu != yo) {
        setzen(xl, yu);
        if (xr != xl) setzen(xr, yu);
    }
}

void innen_fuellen(const Ziel& z, std::uint32_t farbe, const Kasten& k) {
    quadrant_laufen(k.x2 - k.x1 - 1, k.y2 - k.y1 - 1, [&](i64 X, i64 Y, bool neue_zeile) {
        if (!neue_zeile || X < 2) return;
        // The inside of the row is what lies between its innermost outline points.
        const i64 xa = (k.mx2() - X + 2) / 2, xe = (k.mx2() + X - 2) / 2 + 1;
        const i64 yo = (k.my2() - Y) / 2, yu = (k.my2() + Y) / 2;
        rechteck_fuellen(z, farbe, xa, yo, xe, yo + 1);
        if (yu != yo) rechteck_fuellen(z, farbe, xa, yu, xe, yu + 1);
    });
}

// A direction in doubled units with y pointing up, as angles are read on the screen.
struct Richtung {
    i64 x, y;
};

i128 kreuz(Richtung a, Richtung b) {
    return i128{a.x} * b.y - i128{a.y} * b.x;
}
i128 skalar(Richtung a, Richtung b) {
    return i128{a.x} * b.x + i128{a.y} * b.y;
}

// 0 for angles in [0, pi) counter-clockwise from `von`, 1 for [pi, 2 pi).
int halbebene(Richtung von, Richtung r) {
    const i128 k = kreuz(von, r);
    return (k > 0 || (k == 0 && skalar(von, r) > 0)) ? 0 : 1;
}

// Whether the counter-clockwise angle from `von` to `a` is at most that to `b`.
bool nicht_weiter(Richtung von, Richtung a, Richtung b) {
    const int ha = halbebene(von, a), hb = halbebene(von, b);
    if (ha != hb) return ha < hb;
    return kreuz(a, b) >= 0;
}

} // namespace

void ellipse_zeichnen(const Ziel& z, const Stift& s, const std::uint32_t* fuellung, i64 x1, i64 y1,
                      i64 x2, i64 y2) {
    const Kasten k{x1, y1, x2, y2};
    const Stempel st = stempel_von(s);
    if (!kasten_zeichenbar(z, st, k)) return;
    if (fuellung != nullptr) innen_fuellen(z, *fuellung, k);
    quadrant_laufen(x2 - x1 - 1, y2 - y1 - 1, [&](i64 X, i64 Y, bool) {
        gespiegelt(k, X, Y, [&](i64 x, i64 y) { stempeln(z, s, st, x, y); });
    });
}

void bogen_zeichnen(const Ziel& z, const Stift& s, i64 x1, i64 y1, i64 x2, i64 y2, i64 x3, i64 y3,
                    i64 x4, i64 y4) {
    const Kasten k{x1, y1, x2, y2};
    const Stempel st = stempel_von(s);
    if (!kasten_zeichenbar(z, st, k)) return;

    auto richtung = [&](i64 x, i64 y) {
        Richtung r{2 * x - k.mx2(), k.my2() - 2 * y};
        if (r.x == 0 && r.y == 0) r.x = 1; // a ray through the centre points right
        return r;
    };
    const Richtung anfang = richtung(x3, y3);
    const Richtung ende = richtung(x4, y4);
    const bool ganz = halbebene(anfang, ende) == 0 && kreuz(anfang, ende) == 0;

    quadrant_laufen(x2 - x1 - 1, y2 - y1 - 1, [&](i64 X, i64 Y, bool) {
        gespiegelt(k, X, Y, [&](i64 x, i64 y) {
            if (x + st.vor < 0 || x - st.nach >= z.breite || y + st.vor < 0 ||
                y - st.nach >= z.hoehe)
                return;
            const Richtung p{2 * x - k.mx2(), k.my2() - 2 * y};
            if (ganz || (p.x == 0 && p.y == 0) || nicht_weiter(anfang, p, ende))
                stempeln(z, s, st, x, y);
        });
    });
}

void polygon_fuellen(const Ziel& z, std::uint32_t farbe, std::span<const Ecke> ecken) {
    const std::size_t n = ecken.size();
    if (n < 3) return;
    i64 ymin = ecken[0].y, ymax = ecken[0].y;
    for (const Ecke& e : ecken) {
        ymin = std::min<i64>(ymin, e.y);
        ymax = std::max<i64>(ymax, e.y);
    }
    const i64 y_a = std::max<i64>(ymin, 0);
    const i64 y_e = std::min<i64>(ymax, z.hoehe); // exclusive
    std::vector<i64> kreuzungen;
    kreuzungen.reserve(n);
    for (i64 y = y_a; y < y_e; ++y) {
        kreuzungen.clear();
        for (std::size_t i = 0; i < n; ++i) {
            Ecke a = ecken[i], b = ecken[(i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            // An edge takes its top row, not its bottom one.
            if (y < a.y || y >= b.y) continue;
            // The edge crosses row y at c = N / D; the span starts at the first pixel >= c.
            const i128 d = i128{b.y} - a.y;
            const i128 zaehler = i128{a.x} * d + (i128{y} - a.y) * (i128{b.x} - a.x);
            const i128 x = geteilt_aufgerundet(zaehler, d);
            kreuzungen.push_back(static_cast<i64>(std::clamp<i128>(x, 0, z.breite)));
        }
        std::sort(kreuzungen.begin(), kreuzungen.end());
        for (std::size_t j = 0; j + 1 < kreuzungen.size(); j += 2)
            rechteck_fuellen(z, farbe, kreuzungen[j], y, kreuzungen[j + 1], y + 1);
    }
}

} // namespace taktomat::raster
