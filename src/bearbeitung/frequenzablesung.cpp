#include "bearbeitung/frequenzablesung.h"

#include "bearbeitung/geometrie.h"
#include "model/zahltext.h"

#include <cmath>

namespace taktomat {

namespace {

constexpr Real grad_je_rad = 180 / pi;

// Into (−180, 180].
Real falten(Real grad) {
    Real w = std::fmod(grad, 360);
    if (w > 180) w -= 360;
    if (w <= -180) w += 360;
    return w;
}

// Adds the distances and angles from the roots of one list to e^{jΩ}.
void wurzeln_ablesen(const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v, Real c, Real s,
                     Real& produkt, Real& summe) {
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        for (Real y : {im[i], -im[i]}) {
            const Real dx = c - re[i], dy = s - y;
            for (int k = 0; k < v[i]; ++k) {
                produkt *= std::hypot(dx, dy);
                summe += std::atan2(dy, dx) * grad_je_rad;
            }
            if (im[i] == 0) break;
        }
    }
}

std::string grad_text(Real w) {
    return text_fest_ohne_minus_null(w, 0, 2) + "°";
}

} // namespace

Real Frequenzablesung::phase_geometrisch_grad() const {
    return falten((q_negativ ? 180 : 0) + summe_null_grad - summe_pol_grad);
}

Frequenzablesung frequenz_ablesen(const Zustand& z, int punkt) {
    Frequenzablesung a;
    const auto i = static_cast<std::size_t>(punkt);
    a.punkt = punkt;
    a.f_fs = frequenz_fs(z, punkt);
    a.omega = 2 * pi * a.f_fs;
    a.betrag = z.fg_betrag[i];
    a.betrag_db = 20 * std::log10(a.betrag);
    a.phase_grad = z.fg_phi[i];
    const Real q = z.Qz / z.Qn;
    a.q_betrag = std::fabs(q);
    a.q_negativ = q < 0;
    const Real c = std::cos(a.omega), s = std::sin(a.omega);
    wurzeln_ablesen(z.zo_re, z.zo_im, z.vo, c, s, a.produkt_null, a.summe_null_grad);
    wurzeln_ablesen(z.zp_re, z.zp_im, z.vp, c, s, a.produkt_pol, a.summe_pol_grad);
    return a;
}

std::vector<std::string> ablesung_zeilen(const Frequenzablesung& a) {
    std::string phi = "    = ";
    if (a.q_negativ) phi += "180.00° + ";
    phi += grad_text(a.summe_null_grad) + " - " + grad_text(a.summe_pol_grad) + " = " +
           grad_text(a.phase_geometrisch_grad());
    return {
        "f / f s = " + text_e7(a.f_fs) + "   (Punkt " + std::to_string(a.punkt) + ")",
        "| G | = " + text_e7(a.betrag) + "  = " + text_fest_ohne_minus_null(a.betrag_db, 0, 2) +
            " dB",
        "φ = " + grad_text(a.phase_grad),
        "| G | = | Q | · Π| e^jΩ - z0i | / Π| e^jΩ - zpi |",
        "       = " + text_e4(a.q_betrag) + " · " + text_e4(a.produkt_null) + " / " +
            text_e4(a.produkt_pol) + " = " + text_e4(a.betrag_geometrisch()),
        "φ = Σ arg( e^jΩ - z0i ) - Σ arg( e^jΩ - zpi )   (mod 360°)",
        phi,
    };
}

std::vector<std::string> wurzel_zeilen(Real re, Real im) {
    return {"Re = " + text_vorzeichen(re), "Im = " + text_vorzeichen(im),
            "| z | = " + text_e7(std::hypot(re, im)),
            "Winkel = " + grad_text(std::atan2(im, re) * grad_je_rad)};
}

} // namespace taktomat
