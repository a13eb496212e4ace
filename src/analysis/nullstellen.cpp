#include "analysis/nullstellen.h"

#include "analysis/simultansuche.h"

#include <cmath>
#include <limits>

namespace taktomat {

namespace {

constexpr Real vernachlaessigbar = 1E-100L; // a coefficient counts for the degree above this
constexpr Real start_re = -0.707L;
constexpr Real start_im = 0.705L;
constexpr Real flach_b = 1E-20L; // |P^(m)| below this ...
constexpr Real flach_a = 1E-18L; // ... while |P^(m-1)| exceeds this is a flat spot
constexpr Real vielfach_a = 1E-8L;
constexpr Real vielfach_b = 1E-6L;
constexpr int vielfachheit_max = 5;
constexpr Real konvergenz_wert = 1E-18L;
constexpr Real konvergenz_schritt = 1E-10L;
constexpr int schritte_max = 700;
constexpr Real reell_grenze = 1E-6L;
constexpr Real aufraeumen = 1E-15L;

// Near the origin of a polynomial whose derivative vanishes there, moving the point by π/4
// towards the origin never leaves the flat spot. After this many moves for one root the
// search gives up as if Newton had not converged.
constexpr int flachstellen_max = 200;

int grad_von(const Koeffizienten& W) {
    for (int i = 6; i > 0; --i)
        if (std::fabs(W[i]) > vernachlaessigbar) return i;
    return 0;
}

} // namespace

Nullstellen nullstellen_kopf(const Koeffizienten& koeff) {
    Nullstellen kopf;
    kopf.grad = static_cast<std::uint8_t>(grad_von(koeff));
    kopf.leitkoeff = koeff[kopf.grad];
    if (kopf.leitkoeff == 0) {
        kopf.grad = 0;
        kopf.fehler = Nullstellenfehler::polynom_null;
    }
    return kopf;
}

Ableitung ableitung_auswerten(const Koeffizienten& W, int m, Real X, Real Y) {
    const int d = grad_von(W);
    if (m > d) return {};

    // k·(k-1)·…·(k-m+1), the factor that the m-th derivative puts on W[k].
    auto faktor = [m](int k) {
        Real f = 1;
        for (int l = 0; l < m; ++l) f = f * static_cast<Real>(k - l);
        return f;
    };

    Real re = W[d] * faktor(d);
    Real im = 0;
    for (int k = d - 1; k >= m; --k) {
        const Real re_neu = (X * re - Y * im) + W[k] * faktor(k);
        const Real im_neu = Y * re + X * im;
        re = re_neu;
        im = im_neu;
    }
    return {re, im, std::sqrt(re * re + im * im)};
}

namespace {

// One root as Newton's method left it: the point in the scaled variable, its magnitude, and
// the multiplicity detected on the way.
struct Newtonwurzel {
    Nullstellenfehler fehler = Nullstellenfehler::keiner;
    Real X = 0, Y = 0, betrag_z = 0;
    int m = 1;
};

void anhaengen(Nullstellen& ergebnis, Real re, Real im) {
    ++ergebnis.anzahl;
    ergebnis.wurzel_re[ergebnis.anzahl] = re;
    ergebnis.wurzel_im[ergebnis.anzahl] = im;
}

// Roots at the origin leave without iteration. W[grad] is 1, so this stops at deg 0.
void wurzeln_im_ursprung_abspalten(Koeffizienten& W, int& deg, Nullstellen& ergebnis) {
    while (deg > 0 && W[0] == 0) {
        anhaengen(ergebnis, 0, 0);
        --deg;
        for (int i = 1; i <= 6; ++i) W[i - 1] = W[i];
        W[6] = 0;
    }
}

// Scale the variable so that |W[0]| becomes 1: the roots then have a geometric mean magnitude
// of 1, and the fixed start point and tolerances fit every polynomial.
void skalieren(Koeffizienten& W, int deg, Real& scale) {
    const Real t = std::exp(std::log(std::fabs(W[0])) / static_cast<Real>(deg));
    Real s = 1 / t;
    for (int i = deg; i >= 0; --i) {
        s = s * t;
        W[i] = W[i] / s;
    }
    scale = t * scale;
}

// Newton's method from the fixed start point on P^(m-1), m growing whenever the point is near
// a multiple root; flat spots move the point towards the origin.
Newtonwurzel newton(const Koeffizienten& W) {
    Newtonwurzel w;
    w.X = start_re;
    w.Y = start_im;
    int& m = w.m;
    int schritte = 0;
    int flachstellen = 0;
    Ableitung A = ableitung_auswerten(W, m - 1, w.X, w.Y);
    Ableitung B = ableitung_auswerten(W, m, w.X, w.Y);

    for (;;) {
        while (B.betrag < flach_b && A.betrag > flach_a) {
            if (flachstellen == flachstellen_max) {
                w.fehler = Nullstellenfehler::konvergiert_nicht;
                return w;
            }
            ++flachstellen;
            w.X = (pi * w.X) / 4;
            w.Y = (pi * w.Y) / 4;
            A = ableitung_auswerten(W, m - 1, w.X, w.Y);
            B = ableitung_auswerten(W, m, w.X, w.Y);
        }

        // Near a root of multiplicity m both P^(m-1) and P^(m) are small; Newton then works
        // on the derivative that has a simple root there.
        while (A.betrag < vielfach_a && B.betrag < vielfach_b) {
            ++m;
            if (m > vielfachheit_max) {
                w.fehler = Nullstellenfehler::vielfachheit_zu_gross;
                return w;
            }
            A = B;
            B = ableitung_auswerten(W, m, w.X, w.Y);
        }

        // δ = A / B with |B|² taken from the magnitude as computed. A zero |B| has no step;
        // the point becomes NaN and the step limit ends the search.
        const Real b2 = B.betrag * B.betrag;
        Real delta_re = std::numeric_limits<Real>::quiet_NaN();
        Real delta_im = std::numeric_limits<Real>::quiet_NaN();
        if (b2 != 0) {
            delta_re = (A.re * B.re + A.im * B.im) / b2;
            delta_im = (A.im * B.re - A.re * B.im) / b2;
        }
        const Real schritt = std::sqrt(delta_re * delta_re + delta_im * delta_im);
        w.X = w.X - delta_re;
        w.Y = w.Y - delta_im;
        w.betrag_z = std::sqrt(w.X * w.X + w.Y * w.Y);
        A = ableitung_auswerten(W, m - 1, w.X, w.Y);
        B = ableitung_auswerten(W, m, w.X, w.Y);
        ++schritte;

        if (schritte == schritte_max) {
            w.fehler = Nullstellenfehler::konvergiert_nicht;
            return w;
        }
        // An overflowed point passes the relative step test (inf ≤ inf) but is no root.
        const bool endlich = std::isfinite(w.X) && std::isfinite(w.Y);
        if (endlich && (A.betrag <= konvergenz_wert || schritt <= konvergenz_schritt * w.betrag_z))
            return w;
    }
}

// W / (z - X): synthetic division, then the quotient moves down one place.
void reelle_wurzel_abspalten(Koeffizienten& W, int deg, Real X) {
    for (int i = deg - 1; i >= 0; --i) W[i] = W[i] + X * W[i + 1];
    for (int i = 1; i <= deg; ++i) W[i - 1] = W[i];
    W[deg] = 0;
}

// W / (z² + p·z + q) for the pair X ± jY, then the quotient moves down two places.
void wurzelpaar_abspalten(Koeffizienten& W, int deg, Real X, Real Y) {
    const Real p = X * (-2);
    const Real q = X * X + Y * Y;
    W[deg - 1] = W[deg - 1] - p * W[deg];
    for (int i = deg - 2; i >= 0; --i) W[i] = (W[i] - p * W[i + 1]) - q * W[i + 2];
    for (int i = 2; i <= deg; ++i) W[i - 2] = W[i];
    W[deg] = 0;
    W[deg - 1] = 0;
}

// Parts below 1E-15 that the arithmetic left on exact zeros become 0.
void kleine_teile_aufraeumen(Nullstellen& ergebnis) {
    for (int i = 1; i <= ergebnis.grad; ++i) {
        if (std::fabs(ergebnis.wurzel_re[i]) < aufraeumen) ergebnis.wurzel_re[i] = 0;
        if (std::fabs(ergebnis.wurzel_im[i]) < aufraeumen) ergebnis.wurzel_im[i] = 0;
    }
}

// The search one root at a time, as it leaves the list before the clean-up.
Nullstellen newton_suche(Koeffizienten koeff) {
    Koeffizienten& W = koeff;
    Nullstellen ergebnis = nullstellen_kopf(W);
    if (!ergebnis.erfolg()) return ergebnis;
    for (int i = 0; i <= ergebnis.grad; ++i) W[i] = W[i] / ergebnis.leitkoeff;

    int deg = ergebnis.grad;
    wurzeln_im_ursprung_abspalten(W, deg, ergebnis);

    Real scale = 1;
    while (deg > 0) {
        // A deflation can cancel the constant term to exactly 0 when the roots span more than
        // the precision (a root that is tiny next to the others). The scaling would then
        // divide by t = 0 and turn the polynomial into NaN, which ends in the step limit; give
        // up the same way without that detour.
        if (W[0] == 0) {
            ergebnis.fehler = Nullstellenfehler::konvergiert_nicht;
            return ergebnis;
        }
        skalieren(W, deg, scale);

        const Newtonwurzel w = newton(W);
        if (w.fehler != Nullstellenfehler::keiner) {
            ergebnis.fehler = w.fehler;
            return ergebnis;
        }

        // Deflate m times with the same root, but never by more factors than the remaining
        // degree holds: an overestimated multiplicity must not run past the root list.
        const bool reell = std::fabs(w.Y) < reell_grenze * w.betrag_z;
        if (!reell && deg < 2) {
            ergebnis.fehler = Nullstellenfehler::konvergiert_nicht;
            return ergebnis;
        }
        for (int wiederholung = 0; wiederholung < w.m; ++wiederholung) {
            if (reell) {
                if (deg < 1) break;
                reelle_wurzel_abspalten(W, deg, w.X);
                anhaengen(ergebnis, w.X * scale, 0);
                --deg;
            } else {
                if (deg < 2) break;
                wurzelpaar_abspalten(W, deg, w.X, w.Y);
                anhaengen(ergebnis, w.X * scale, w.Y * scale);
                anhaengen(ergebnis, w.X * scale, -(w.Y * scale));
                deg -= 2;
            }
        }
    }
    return ergebnis;
}

} // namespace

Nullstellen nullstellensuche(Koeffizienten koeff) {
    Nullstellen ergebnis = newton_suche(koeff);
    if (ergebnis.fehler == Nullstellenfehler::polynom_null) return ergebnis;
    // The roots found one at a time stand when their product form reproduces the polynomial
    // within its rounding. A cluster of distinct roots that the multiplicity test took for
    // one, a multiplicity above 5 or a lost convergence goes to the search for all at once.
    if (ergebnis.erfolg() && innerhalb_rundung(koeff, ergebnis)) {
        kleine_teile_aufraeumen(ergebnis);
        return ergebnis;
    }
    Nullstellen alle = simultansuche(koeff);
    if (alle.erfolg()) return alle;
    // Neither passes: a search that failed keeps its failure; one that ended keeps its roots
    // unless those of the other search come closer to the polynomial.
    if (!ergebnis.erfolg()) return ergebnis;
    alle.fehler = Nullstellenfehler::keiner;
    if (rueckwaertsfehler(koeff, alle) < rueckwaertsfehler(koeff, ergebnis)) return alle;
    kleine_teile_aufraeumen(ergebnis);
    return ergebnis;
}

std::string nullstellen_fehlertext(Nullstellenfehler fehler) {
    const char* zeile = nullptr;
    switch (fehler) {
    case Nullstellenfehler::keiner:
        return {};
    case Nullstellenfehler::vielfachheit_zu_gross:
        zeile = "DIE VIELFACHHEIT EINER NULLSTELLE IST ZU GROSS";
        break;
    case Nullstellenfehler::konvergiert_nicht:
        zeile = "         RECHNUNG KONVERGIERT NICHT ";
        break;
    case Nullstellenfehler::polynom_null:
        zeile = "ALLE KOEFFIZIENTEN DES POLYNOMS SIND NULL";
        break;
    }
    if (zeile == nullptr) return {};
    return std::string("DIE ITERATIVE NULLSTELLENSUCHE WURDE ABGEBROCHEN") + "\n\n" + zeile +
           "\n\n";
}

} // namespace taktomat
