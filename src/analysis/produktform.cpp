/*
 * Counts the degrees that a product form's entries call for, tests them along with Qz and Qn, and
 * brings the state's other forms into line. Check and conversion share one count, so the stored Nz
 * and Nn are the tested ones. The conversion tests nothing itself and needs a passed check with
 * the same coordinates.
 */
#include "analysis/produktform.h"

#include "analysis/umformung.h"
#include "model/systempruefung.h"

namespace taktomat {

namespace {

bool komplex(Produktkoordinaten k, Real erste, Real zweite) {
    if (k == Produktkoordinaten::polar) return !polar_ist_reell(erste, zweite);
    return zweite != 0;
}

int zaehlergrad(const Zustand& z, Produktkoordinaten k) {
    return k == Produktkoordinaten::polar ? produktgrad(k, z.zo_betr, z.zo_wink, z.vo)
                                          : produktgrad(k, z.zo_re, z.zo_im, z.vo);
}

int nennergrad(const Zustand& z, Produktkoordinaten k) {
    return k == Produktkoordinaten::polar ? produktgrad(k, z.zp_betr, z.zp_wink, z.vp)
                                          : produktgrad(k, z.zp_re, z.zp_im, z.vp);
}

} // namespace

int produktgrad(Produktkoordinaten k, const Wurzeln& erste, const Wurzeln& zweite,
                const Vielfachheiten& v) {
    int n = 0;
    // A pair with v = 2 beside a real root with v = 1 gives 2·2 + 1 = 5; v = 0 adds nothing.
    for (int i = 1; i <= 6; ++i) n += komplex(k, erste[i], zweite[i]) ? 2 * v[i] : v[i];
    return n;
}

Produktformpruefung produktform_pruefen(const Zustand& z, Produktkoordinaten k) {
    Produktformpruefung p{Produktformfehler::keiner, zaehlergrad(z, k), nennergrad(z, k)};
    // Only the first failure is kept; nz and nn stay filled in either way.
    if (z.Qz == 0)
        p.fehler = Produktformfehler::qz_null;
    else if (z.Qn == 0)
        p.fehler = Produktformfehler::qn_null;
    else if (p.nz > grad_max)
        p.fehler = Produktformfehler::zaehlergrad;
    else if (p.nn > grad_max)
        p.fehler = Produktformfehler::nennergrad;
    else if (!kausal(p.nz, p.nn))
        p.fehler = Produktformfehler::nicht_kausal;
    return p;
}

void produktform_umrechnen(Zustand& z, Produktkoordinaten k) {
    z.Nz = static_cast<std::uint8_t>(zaehlergrad(z, k));
    z.Nn = static_cast<std::uint8_t>(nennergrad(z, k));
    if (k == Produktkoordinaten::polar) {
        // The cartesian roots must be current before the product is multiplied out from them.
        polar_nach_kartesisch(z);
        produkt_nach_summe(z);
    } else {
        produkt_nach_summe(z);
        kartesisch_nach_polar(z);
    }
    koeffizienten_umkehren(z.c, z.d, z.b, z.a);
}

} // namespace taktomat
