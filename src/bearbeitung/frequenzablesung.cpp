#include "bearbeitung/frequenzablesung.h"

#include "bearbeitung/geometrie.h"
#include "bearbeitung/produktform_bearbeiten.h"
#include "model/zahltext.h"

#include <cmath>

namespace taktomat {

namespace {

constexpr Real grad_je_rad = 180 / pi;

// Into (−180, 180].
Real falten(Real grad) {
    // fmod keeps the sign and stays within one turn, so one correction is enough: −190 becomes
    // 170, and −180 becomes 180.
    Real w = std::fmod(grad, 360);
    if (w > 180) w -= 360;
    if (w <= -180) w += 360;
    return w;
}

// Adds the distances and angles from the roots of one list to e^{jΩ}.
void wurzeln_ablesen(const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v, Real c, Real s,
                     Real& produkt, Real& summe) {
    // Works on the running values passed in, so the product has to start at 1 and the sum at 0.
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        for (Real y : {im[i], -im[i]}) {
            const Real dx = c - re[i], dy = s - y;
            for (int k = 0; k < v[i]; ++k) {
                produkt *= std::hypot(dx, dy);
                summe += std::atan2(dy, dx) * grad_je_rad;
            }
            // A real root has no partner; a second round would count it twice.
            if (im[i] == 0) break;
        }
    }
}

// The typographic minus for every ASCII "-" that is a sign or an operator: before a digit
// (not in an exponent, "E-001" stays as every number text writes it) or between blanks. A
// hyphen in a word stays.
std::string mit_minuszeichen(const std::string& s) {
    auto ziffer = [](char ch) { return ch >= '0' && ch <= '9'; };
    std::string r;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const char davor = k > 0 ? s[k - 1] : ' ';
        const char danach = k + 1 < s.size() ? s[k + 1] : ' ';
        const bool vorzeichen = ziffer(danach) && (davor == ' ' || davor == '(');
        const bool operator_ = davor == ' ' && danach == ' ';
        if (s[k] == '-' && (vorzeichen || operator_))
            r += "\u2212";
        else
            r += s[k];
    }
    return r;
}

std::string grad_text(Real w) {
    return text_fest_ohne_minus_null(w, 0, 2) + "°";
}

std::string db_text(Real db) {
    return text_fest_ohne_minus_null(db, 0, 2) + " dB";
}

// "a − b" written with the sign of b folded in: a + 42.61° for b = −42.61°.
std::string differenz(Real a, Real b) {
    return grad_text(a) + (std::signbit(b) ? " + " + grad_text(-b) : " - " + grad_text(b));
}

} // namespace

Real Frequenzablesung::phase_geometrisch_grad() const {
    // Folded only here, because the raw sums can span several turns.
    return falten((q_negativ ? 180 : 0) + summe_null_grad - summe_pol_grad);
}

Frequenzablesung frequenz_ablesen(const Zustand& z, int punkt) {
    Frequenzablesung a;
    const auto i = static_cast<std::size_t>(punkt);
    a.punkt = punkt;
    a.art = z.fg_art[i];
    // The reading is taken where the value was computed, beside a pole at z = 1 as well.
    a.f_fs = a.art == Frequenzpunkt::verschoben ? frequenz_ausgewertet(z.fmax_fs, punkt, a.art)
                                                : frequenz_fs(z, punkt);
    a.omega = 2 * pi * a.f_fs;
    a.betrag = z.fg_betrag[i];
    a.betrag_db = 20 * std::log10(a.betrag);
    a.phase_grad = z.fg_phi[i];
    a.db_modus = !z.fg_linear;
    a.db_skala = betrag_db_skala(z, punkt);
    a.geometrisch = produktform_vollstaendig(z);
    const Real q = z.Qz / z.Qn;
    a.q_betrag = std::fabs(q);
    a.q_negativ = q < 0;
    const Real c = std::cos(a.omega), s = std::sin(a.omega);
    wurzeln_ablesen(z.zo_re, z.zo_im, z.vo, c, s, a.produkt_null, a.summe_null_grad);
    wurzeln_ablesen(z.zp_re, z.zp_im, z.vp, c, s, a.produkt_pol, a.summe_pol_grad);
    return a;
}

std::vector<std::string> ablesung_zeilen(const Frequenzablesung& a) {
    std::string kopf = "f / f s = " + text_e7(a.f_fs) + "   (Punkt " + std::to_string(a.punkt);
    if (a.art == Frequenzpunkt::verschoben) kopf += ", neben dem Pol bei z = 1";
    std::vector<std::string> zeilen{kopf + ")"};
    if (a.art == Frequenzpunkt::pol) {
        zeilen.push_back("| G | = ∞: e^jΩ liegt auf einem Pol");
        zeilen.push_back("φ ist dort unbestimmt");
        for (std::string& z : zeilen) z = mit_minuszeichen(z);
        return zeilen;
    }
    // In dB the chart's scale starts at the largest value: its reading and the absolute one.
    if (a.db_modus) {
        zeilen.push_back("| G | = " + text_e7(a.betrag) + "   absolut: " + db_text(a.betrag_db));
        zeilen.push_back("Skala des Diagramms: " + db_text(a.db_skala) + "   (0 dB = | G max |)");
    } else {
        zeilen.push_back("| G | = " + text_e7(a.betrag) + "  = " + db_text(a.betrag_db));
    }
    zeilen.push_back("φ = " + grad_text(a.phase_grad));
    if (!a.geometrisch) {
        zeilen.push_back("Das Produkt der Abstände braucht die Pol- und Nullstellen; ihre "
                         "Suche ist gescheitert.");
    } else {
        std::string phi = "    = ";
        if (a.q_negativ) phi += "180.00° + ";
        phi += differenz(a.summe_null_grad, a.summe_pol_grad) + " = " +
               grad_text(a.phase_geometrisch_grad());
        zeilen.push_back("| G | = | Q | · Π| e^jΩ - z0i | / Π| e^jΩ - zpi |");
        zeilen.push_back("       = " + text_e4(a.q_betrag) + " · " + text_e4(a.produkt_null) +
                         " / " + text_e4(a.produkt_pol) + " = " + text_e4(a.betrag_geometrisch()));
        zeilen.push_back("φ = Σ arg( e^jΩ - z0i ) - Σ arg( e^jΩ - zpi )   (mod 360°)");
        zeilen.push_back(phi);
    }
    for (std::string& z : zeilen) z = mit_minuszeichen(z);
    return zeilen;
}

std::vector<std::string> wurzel_zeilen(Real re, Real im) {
    return {"Re = " + text_vorzeichen(re), "Im = " + text_vorzeichen(im),
            "| z | = " + text_e7(std::hypot(re, im)),
            "Winkel = " + grad_text(std::atan2(im, re) * grad_je_rad)};
}

namespace {

// Three decimals, the third only when it is not 0.
std::string kurz(Real x) {
    std::string s = text_fest_ohne_minus_null(x, 0, 3);
    if (s.size() > 1 && s.back() == '0') s.pop_back();
    return s;
}

} // namespace

std::string wurzel_ansage(bool pol, int slot, Real re, Real im, int vielfachheit) {
    std::string s = std::string(pol ? "Polstelle " : "Nullstelle ") + std::to_string(slot) +
                    ": z = " + kurz(re);
    if (im != 0) s += " ± j" + kurz(std::fabs(im));
    if (vielfachheit > 1) s += ", Vielfachheit " + std::to_string(vielfachheit);
    return s;
}

} // namespace taktomat
