#include "analysis/umformung.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

constexpr Real grad_je_bogenmass = 57.295779513082320877L; // 180 / π
constexpr Real imaginaer_grenze = 1E-6L;

int hoechster_index_ungleich_null(const Koeffizienten& k) {
    for (int i = 6; i > 0; --i)
        if (k[i] != 0) return i;
    return 0;
}

// Entries 1 … anzahl of a root list as distinct roots with multiplicities: one entry per
// conjugate pair (positive imaginary part) first, then the real roots, each group in the
// order found. Only the repeated entries of one multiple root are exactly equal, so exact
// comparison merges those and nothing else.
void zusammenfassen(const Nullstellen& liste, Wurzeln& re, Wurzeln& im, Vielfachheiten& v) {
    const int n = std::clamp(liste.anzahl, 0, 6);
    std::array<bool, 7> erledigt{};
    int frei = 1;

    for (int i = 1; i <= n; ++i) {
        if (erledigt[i]) continue;
        if (liste.wurzel_im[i] < 0) {
            erledigt[i] = true; // the conjugate of an entry with positive imaginary part
        } else if (liste.wurzel_im[i] > 0) {
            int vielfachheit = 1;
            erledigt[i] = true;
            for (int j = i + 1; j <= n; ++j) {
                if (!erledigt[j] && liste.wurzel_re[j] == liste.wurzel_re[i] &&
                    liste.wurzel_im[j] == liste.wurzel_im[i]) {
                    ++vielfachheit;
                    erledigt[j] = true;
                }
            }
            re[frei] = liste.wurzel_re[i];
            im[frei] = liste.wurzel_im[i];
            v[frei] = static_cast<std::uint8_t>(vielfachheit);
            ++frei;
        }
    }

    for (int i = 1; i <= n; ++i) {
        if (erledigt[i] || liste.wurzel_im[i] != 0) continue;
        int vielfachheit = 1;
        erledigt[i] = true;
        for (int j = i + 1; j <= n; ++j) {
            if (!erledigt[j] && liste.wurzel_im[j] == 0 &&
                liste.wurzel_re[j] == liste.wurzel_re[i]) {
                ++vielfachheit;
                erledigt[j] = true;
            }
        }
        re[frei] = liste.wurzel_re[i];
        im[frei] = liste.wurzel_im[i];
        v[frei] = static_cast<std::uint8_t>(vielfachheit);
        ++frei;
    }
}

// One side of the sum-to-product conversion. After a failed search only the roots found so
// far enter the product form; the zero-filled rest of the list is no root.
Nullstellenfehler wurzeln_suchen(const Koeffizienten& koeff, std::uint8_t& grad, Real& q,
                                 Wurzeln& re, Wurzeln& im, Vielfachheiten& v) {
    for (int i = 1; i <= 6; ++i) {
        re[i] = 0;
        im[i] = 0;
        v[i] = 0;
    }
    const Nullstellen liste = nullstellensuche(koeff);
    grad = liste.grad;
    q = liste.leitkoeff;
    zusammenfassen(liste, re, im, v);
    return liste.fehler;
}

Koeffizienten ausmultiplizieren(Real q, const Wurzeln& re, const Wurzeln& im,
                                const Vielfachheiten& v) {
    Koeffizienten P{};
    P[0] = q;
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        Koeffizienten F{};
        if (im[i] != 0) {
            F[0] = re[i] * re[i] + im[i] * im[i];
            F[1] = re[i] * (-2);
            F[2] = 1;
        } else {
            F[0] = -re[i];
            F[1] = 1;
        }
        for (int k = 0; k < v[i]; ++k) P = polynom_produkt(P, F);
    }
    return P;
}

struct Polar {
    Real betrag, winkel;
    bool winkel_gesetzt;
};

Polar nach_polar(Real re, Real im) {
    Polar p{std::sqrt(re * re + im * im), 0, true};
    if (std::fabs(im) < imaginaer_grenze) {
        if (re > 0)
            p.winkel = 0;
        else if (re < 0)
            p.winkel = -180;
        else
            p.winkel_gesetzt = false; // a root at the origin keeps the angle it had
    } else if (re == 0) {
        p.winkel = 90;
    } else if (re > 0) {
        p.winkel = std::atan(im / re) * grad_je_bogenmass;
    } else {
        p.winkel = std::atan(im / re) * grad_je_bogenmass + 180;
    }
    return p;
}

void nach_kartesisch(Real betrag, Real winkel, Real& re, Real& im) {
    const Real w = (pi * winkel) / 180;
    re = std::cos(w) * betrag;
    im = std::sin(w) * betrag;
    // Only the imaginary part is cleaned: an angle of 180 degrees gives a real root, while
    // the tiny cosine at ±90 degrees stays in the real part.
    if (std::fabs(im) < imaginaer_grenze) im = 0;
}

} // namespace

void koeffizienten_umkehren(Koeffizienten zaehler_von, Koeffizienten nenner_von,
                            Koeffizienten& zaehler_nach, Koeffizienten& nenner_nach) {
    for (int i = 0; i <= 6; ++i) {
        zaehler_nach[i] = 0;
        nenner_nach[i] = 0;
    }
    const int M = std::max(hoechster_index_ungleich_null(zaehler_von),
                           hoechster_index_ungleich_null(nenner_von));
    for (int k = 0; k <= M; ++k) {
        zaehler_nach[k] = zaehler_von[M - k];
        nenner_nach[k] = nenner_von[M - k];
    }
}

Umformungsfehler summe_nach_produkt(Zustand& z) {
    Umformungsfehler fehler;
    fehler.zaehler = wurzeln_suchen(z.c, z.Nz, z.Qz, z.zo_re, z.zo_im, z.vo);
    // The denominator is searched whatever became of the numerator.
    fehler.nenner = wurzeln_suchen(z.d, z.Nn, z.Qn, z.zp_re, z.zp_im, z.vp);
    return fehler;
}

void produkt_nach_summe(Zustand& z) {
    z.c = ausmultiplizieren(z.Qz, z.zo_re, z.zo_im, z.vo);
    z.d = ausmultiplizieren(z.Qn, z.zp_re, z.zp_im, z.vp);
}

Koeffizienten polynom_produkt(Koeffizienten p, Koeffizienten q) {
    const int hp = hoechster_index_ungleich_null(p);
    const int hq = hoechster_index_ungleich_null(q);
    Koeffizienten r{};
    for (int i = hp; i >= 0; --i) {
        for (int j = hq; j >= 0; --j) {
            // The callers keep the product's degree at most 6; a term beyond that has no slot
            // and is dropped rather than written past the array.
            if (i + j > 6) continue;
            r[i + j] = r[i + j] + p[i] * q[j];
        }
    }
    return r;
}

void polar_nach_kartesisch(Zustand& z) {
    for (int i = 1; i <= 6; ++i) {
        nach_kartesisch(z.zo_betr[i], z.zo_wink[i], z.zo_re[i], z.zo_im[i]);
        nach_kartesisch(z.zp_betr[i], z.zp_wink[i], z.zp_re[i], z.zp_im[i]);
    }
}

bool polar_ist_reell(Real betrag, Real winkel) {
    Real re = 0, im = 0;
    nach_kartesisch(betrag, winkel, re, im);
    return im == 0;
}

void kartesisch_nach_polar(Zustand& z) {
    for (int i = 1; i <= 6; ++i) {
        const Polar nullstelle = nach_polar(z.zo_re[i], z.zo_im[i]);
        z.zo_betr[i] = nullstelle.betrag;
        if (nullstelle.winkel_gesetzt) z.zo_wink[i] = nullstelle.winkel;
        const Polar pol = nach_polar(z.zp_re[i], z.zp_im[i]);
        z.zp_betr[i] = pol.betrag;
        if (pol.winkel_gesetzt) z.zp_wink[i] = pol.winkel;
    }
}

} // namespace taktomat
