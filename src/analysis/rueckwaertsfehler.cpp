#include "analysis/quadkomplex.h"
#include "analysis/simultansuche.h"

namespace taktomat {

using namespace quad;

namespace {

// q·(z² + p1·z + p0) or, with p1 unused and quadratisch false, q·(z + p0).
template <typename T>
void mal_faktor(std::array<T, 8>& q, int& d, bool quadratisch, T p1, T p0) {
    if (quadratisch) {
        q[d + 2] = 0;
        q[d + 1] = 0;
        for (int i = d; i >= 0; --i) {
            q[i + 2] = q[i + 2] + q[i];
            q[i + 1] = q[i + 1] + p1 * q[i];
            q[i] = p0 * q[i];
        }
        d += 2;
    } else {
        q[d + 1] = q[d];
        for (int i = d; i >= 1; --i) q[i] = q[i - 1] + p0 * q[i];
        q[0] = p0 * q[0];
        d += 1;
    }
}

// The backward error with the product formed in the arithmetic of T.
template <typename T>
Real rueckwaertsfehler_in(const Koeffizienten& koeff, const Nullstellen& liste) {
    constexpr Real unendlich = std::numeric_limits<Real>::infinity();
    const int g = liste.grad;
    if (liste.anzahl != g) return unendlich;
    std::array<T, 8> q{};
    q[0] = static_cast<T>(liste.leitkoeff);
    Koeffizienten e{};
    e[0] = std::fabs(liste.leitkoeff);
    int dq = 0, de = 0;
    auto mal_betrag = [&e, &de](Real r) {
        e[de + 1] = e[de];
        for (int j = de; j >= 1; --j) e[j] = e[j - 1] + r * e[j];
        e[0] = r * e[0];
        ++de;
    };
    for (int i = 1; i <= liste.anzahl; ++i) {
        const Real re = liste.wurzel_re[i], im = liste.wurzel_im[i];
        if (im < 0) continue; // the conjugate of an entry with positive imaginary part
        if (dq + (im > 0 ? 2 : 1) > g) return unendlich;
        if (im > 0) {
            const T tre = re, tim = im;
            mal_faktor<T>(q, dq, true, -2 * tre, tre * tre + tim * tim);
            const Real r = std::sqrt(re * re + im * im);
            mal_betrag(r);
            mal_betrag(r);
        } else {
            mal_faktor<T>(q, dq, false, 0, -static_cast<T>(re));
            mal_betrag(std::fabs(re));
        }
    }
    if (dq != g) return unendlich;
    Real schlimmst = 0;
    for (int j = 0; j <= g; ++j) {
        const T d = q[j] - static_cast<T>(koeff[j]);
        const Real abweichung = static_cast<Real>(d < 0 ? -d : d);
        if (abweichung == 0) continue;
        const Real schranke = rundung * e[j];
        if (schranke == 0 || !std::isfinite(abweichung)) return unendlich;
        schlimmst = std::max(schlimmst, abweichung / schranke);
    }
    return schlimmst;
}

} // namespace

Real rueckwaertsfehler(const Koeffizienten& koeff, const Nullstellen& liste) {
    return rueckwaertsfehler_in<Quad>(koeff, liste);
}

bool innerhalb_rundung(const Koeffizienten& koeff, const Nullstellen& liste) {
    // The product in extended precision is itself off by a few units (at most about 4 per
    // factor): well inside the bound it decides alone, and only near it the 113 bits do.
    if (rueckwaertsfehler_in<Real>(koeff, liste) <= rueckwaertsfehler_grenze / 2) return true;
    return rueckwaertsfehler(koeff, liste) <= rueckwaertsfehler_grenze;
}

} // namespace taktomat
