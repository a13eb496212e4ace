/*
 * Applies mouse edits to the root tables of a Zustand, where a Griff names the table, the slot and
 * the mark held. Hit testing, target points and snapping only read the state or work on plain
 * points. The edits pass a small lambda to auf_kopie, which checks that the form is complete,
 * changes a copy, completes it with produktform_abschliessen and only then assigns it back. The
 * lambdas set just the cartesian values and the multiplicity; degrees, polar form and coefficients
 * follow in that last step.
 */
#include "bearbeitung/produktform_bearbeiten.h"

#include "analysis/produktform.h"
#include "model/zahltext.h"

#include <cmath>

namespace taktomat {

const char* const text_produktform_unvollstaendig =
    "Die Produktform ist unvollständig:\r\rdie letzte Nullstellensuche ist gescheitert,\rder "
    "Plan zeigt nicht alle Pol- und Nullstellen.\r\rEine Änderung im Plan würde das System "
    "unbemerkt verändern.\rBitte geben Sie das System über eine Eingabemaske ein.\r";

namespace {

// References into the parallel arrays of one state, so writing through even a const Eintrag
// changes that state. It must not outlive the Zustand it was made from.
struct Eintrag {
    Real& re;
    Real& im;
    std::uint8_t& v;
    Real& betr;
    Real& wink;
};

// The slot indexes the arrays directly, counted from 1 and without a range check.
Eintrag eintrag(Zustand& z, Wurzelart art, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (art == Wurzelart::nullstelle)
        return {z.zo_re[i], z.zo_im[i], z.vo[i], z.zo_betr[i], z.zo_wink[i]};
    return {z.zp_re[i], z.zp_im[i], z.vp[i], z.zp_betr[i], z.zp_wink[i]};
}

// The const_cast only lets reading functions share the lookup above; nothing may be written
// through an entry obtained here.
Eintrag eintrag(const Zustand& z, const Griff& g) {
    return eintrag(const_cast<Zustand&>(z), g.art, g.slot);
}

std::string nicht_moeglich(const std::string& grund) {
    return "Diese Änderung ist nicht möglich.\r\r" + grund;
}

std::string vielfachheit_grenze() {
    return "Die Vielfachheit ist höchstens " + std::to_string(vielfachheit_hoechstens) + ".\r";
}

// Runs an edit on a copy and keeps it only when it completes.
template <class F>
Bearbeitung auf_kopie(Zustand& z, F&& aenderung) {
    if (!produktform_vollstaendig(z)) return std::string(text_produktform_unvollstaendig);
    Zustand neu = z;
    // A filled Bearbeitung is a refusal text: returning it drops the copy, and z has not been
    // written yet.
    if (Bearbeitung b = aenderung(neu)) return b;
    if (Bearbeitung b = produktform_abschliessen(neu)) return b;
    z = std::move(neu);
    return std::nullopt;
}

// A removed entry leaves an empty slot, its polar form included: the polar conversion only
// writes the entries in use.
void leeren(Eintrag e) {
    e.re = 0;
    e.im = 0;
    e.v = 0;
    e.betr = 0;
    e.wink = 0;
}

} // namespace

// The radius itself still counts: with radius 5, a mark 3 pixels across and 4 down has the squared
// distance 25 and is hit.
std::optional<Griff> treffer(const Zustand& z, int x, int y, int radius) {
    std::optional<Griff> best;
    int best_d2 = radius * radius;
    auto pruefen = [&](Wurzelart art, int slot, Pixel p, bool gespiegelt) {
        const int d2 = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        // "<=": what is drawn later lies on top and wins among equals.
        if (d2 <= best_d2) {
            best = Griff{art, slot, gespiegelt};
            best_d2 = d2;
        }
    };
    // This order has to match the drawing order, because among equal distances the mark tested
    // last wins.
    for (Wurzelart art : {Wurzelart::nullstelle, Wurzelart::pol}) {
        for (int i = 1; i <= 6; ++i) {
            const Eintrag e = eintrag(const_cast<Zustand&>(z), art, i);
            if (e.v == 0 || !im_plan_gezeichnet(e.re, e.im)) continue;
            const Pixel p = plan_pixel(e.re, e.im);
            pruefen(art, i, p, false);
            if (e.im != 0) pruefen(art, i, plan_pixel(e.re, -e.im), true);
        }
    }
    return best;
}

Ebenenpunkt griff_punkt(const Zustand& z, const Griff& g) {
    const Eintrag e = eintrag(z, g);
    return {e.re, g.gespiegelt ? -e.im : e.im};
}

bool griff_komplex(const Zustand& z, const Griff& g) {
    return eintrag(z, g).im != 0;
}

Ebenenpunkt zielpunkt(const Zustand& z, const Griff& g, Ebenenpunkt p) {
    const Eintrag e = eintrag(z, g);
    if (e.im == 0) return {p.re, 0};
    // A held mirror mark is the conjugate of the stored point: dragged to 0.5 - j0.3, it asks for
    // the entry 0.5 + j0.3.
    Real im = g.gespiegelt ? -p.im : p.im;
    // Zero would turn the pair into a real root, so a tiny value with the entry's present sign
    // stands in, and the held mark does not change sides.
    if (im == 0) im = std::signbit(e.im) ? -paar_im_winzig : paar_im_winzig;
    return {p.re, im};
}

Ebenenpunkt einrasten(Ebenenpunkt p, bool reell) {
    // Distances in pixels; the unit circle's radius is one unit.
    constexpr int r = plan_pixel_je_einheit;
    const Real px = r * p.re, py = r * p.im;
    if (reell) {
        if (std::fabs(px) <= fang) return {0, 0};
        if (std::fabs(std::fabs(px) - r) <= fang) return {px < 0 ? -1.0L : 1.0L, 0};
        return {p.re, 0};
    }
    // Beyond this circle both axis tests can still hold: (0.03, 0.035) is about 4.6 pixels out,
    // yet both coordinates become 0 below.
    if (std::hypot(px, py) <= fang) return {0, 0};
    Ebenenpunkt q = p;
    const bool auf_re = std::fabs(py) <= fang;
    const bool auf_im = std::fabs(px) <= fang;
    const bool auf_kreis = std::fabs(std::hypot(px, py) - r) <= fang;
    if (auf_re) q.im = 0;
    if (auf_im) q.re = 0;
    if (auf_kreis) {
        // Where an axis meets the circle the result is exactly ±1 or ±j: (0.98, 0.03) gives (1,
        // 0).
        if (auf_re)
            q.re = q.re < 0 ? -1.0L : 1.0L;
        else if (auf_im)
            q.im = q.im < 0 ? -1.0L : 1.0L;
        else {
            // This r is the point's own distance from 0 in plane units and hides the pixel radius
            // above. Dividing by it keeps the angle: (0.62, 0.80) becomes about (0.613, 0.790). It
            // cannot be 0 this near the circle.
            const Real r = std::hypot(q.re, q.im);
            q = {q.re / r, q.im / r};
        }
    }
    return q;
}

// Has to be asked before an edit: adding or removing a root changes the multiplicities while Nz
// and Nn still hold the old degrees.
bool produktform_vollstaendig(const Zustand& z) {
    constexpr Produktkoordinaten k = Produktkoordinaten::kartesisch;
    return produktgrad(k, z.zo_re, z.zo_im, z.vo) == z.Nz &&
           produktgrad(k, z.zp_re, z.zp_im, z.vp) == z.Nn;
}

Bearbeitung produktform_abschliessen(Zustand& z) {
    const Produktformpruefung p = produktform_pruefen(z, Produktkoordinaten::kartesisch);
    const std::string nz = std::to_string(p.nz), nn = std::to_string(p.nn);
    switch (p.fehler) {
    case Produktformfehler::qz_null:
    case Produktformfehler::qn_null:
        return std::string(text_produktform_unvollstaendig);
    case Produktformfehler::zaehlergrad:
        return nicht_moeglich("Der Zählergrad wäre  Nz = " + nz +
                              "\r\r      Zulässig ist : 0 <= Nz <= 6\r");
    case Produktformfehler::nennergrad:
        return nicht_moeglich("Der Nennergrad wäre  Nn = " + nn +
                              "\r\r      Zulässig ist : 0 <= Nn <= 6\r");
    case Produktformfehler::nicht_kausal:
        return nicht_moeglich(
            "Das Programm TAKTOMAT kann  NUR KAUSALE FUNKTIONEN  bearbeiten.\r\rDer Zählergrad "
            "wäre = " +
            nz + "  >  Nennergrad = " + nn + "\r");
    case Produktformfehler::keiner:
        break;
    }
    // Reached only when the check found no error, so a refused form is never converted.
    produktform_umrechnen(z, Produktkoordinaten::kartesisch);
    return std::nullopt;
}

Bearbeitung verschieben(Zustand& z, const Griff& g, Ebenenpunkt punkt) {
    return auf_kopie(z, [&](Zustand& n) -> Bearbeitung {
        const Eintrag e = eintrag(n, g.art, g.slot);
        // A pair stays a pair and a real root stays real: the degree never changes here. A
        // pair keeps the imaginary part of its upper mark, as the mask and the root search
        // store it, also when the held mark crosses the axis.
        e.re = punkt.re;
        // The old e.im decides whether this is a pair, so a target on the axis cannot change the
        // kind: a target of -0.2 is stored as 0.2, and 0 as paar_im_winzig.
        if (e.im != 0) e.im = punkt.im != 0 ? std::fabs(punkt.im) : paar_im_winzig;
        return std::nullopt;
    });
}

// At 100 pixels per unit the catch distance of 4 means |im| up to 0.04.
bool auf_achse(Ebenenpunkt p) {
    return std::fabs(plan_pixel_je_einheit * p.im) <= fang;
}

int vielfachheit_auf_achse(const Zustand& z, const Griff& g) {
    const Eintrag e = eintrag(z, g);
    return e.im != 0 ? 2 * e.v : e.v;
}

Bearbeitung auf_achse_legen(Zustand& z, const Griff& g, Real re) {
    return auf_kopie(z, [&](Zustand& n) -> Bearbeitung {
        // Must be read before e.im is cleared, since the doubling depends on it. A pair of
        // multiplicity 2 becomes a fourfold real root and the degree stays 4; multiplicity 3 would
        // give 6 and is refused.
        const int v = vielfachheit_auf_achse(n, g);
        if (v > vielfachheit_hoechstens) return nicht_moeglich(vielfachheit_grenze());
        const Eintrag e = eintrag(n, g.art, g.slot);
        e.re = re;
        e.im = 0;
        e.v = static_cast<std::uint8_t>(v);
        return std::nullopt;
    });
}

bool teilbar(const Zustand& z, const Griff& g) {
    const Eintrag e = eintrag(z, g);
    // An empty slot has multiplicity 0, which is even too, hence the test for e.v > 0.
    return e.im == 0 && e.v > 0 && e.v % 2 == 0;
}

Bearbeitung in_paar_aufteilen(Zustand& z, const Griff& g) {
    if (!teilbar(z, g))
        return nicht_moeglich("Nur eine reelle Wurzel gerader Vielfachheit lässt sich in ein "
                              "Paar aufteilen.\r");
    return auf_kopie(z, [&](Zustand& n) -> Bearbeitung {
        const Eintrag e = eintrag(n, g.art, g.slot);
        e.im = paar_im_geteilt;
        // Halving balances the second point of the pair: a fourfold real root counts 4, and so
        // does a pair of multiplicity 2.
        e.v = static_cast<std::uint8_t>(e.v / 2);
        return std::nullopt;
    });
}

Bearbeitung einfuegen(Zustand& z, Wurzelart art, Ebenenpunkt p, bool reell) {
    return auf_kopie(z, [&](Zustand& n) -> Bearbeitung {
        for (int i = 1; i <= 6; ++i) {
            const Eintrag e = eintrag(n, art, i);
            // Multiplicity 0 marks a free slot, so gaps left by removed entries are filled first.
            if (e.v != 0) continue;
            e.re = p.re;
            e.im = reell ? 0 : (p.im != 0 ? std::fabs(p.im) : paar_im_winzig);
            // The degree grows by 1 for a real root and by 2 for a pair. A free slot is therefore
            // not enough: with Nn = 5 a new pole pair would give 7, which the closing check
            // refuses.
            e.v = 1;
            return std::nullopt;
        }
        // Six used slots hold at least degree 6: one more root would exceed it.
        const bool null = art == Wurzelart::nullstelle;
        return nicht_moeglich(
            std::string(null ? "Der Zählergrad" : "Der Nennergrad") +
            " wäre größer als 6.\r\r      Zulässig ist : 0 <= " + (null ? "Nz" : "Nn") + " <= 6\r");
    });
}

// Takes out the whole entry, whatever its multiplicity, and both marks of a pair. Removing a pole
// is refused when Nn would fall below Nz.
Bearbeitung entfernen(Zustand& z, const Griff& g) {
    return auf_kopie(z, [&](Zustand& n) -> Bearbeitung {
        leeren(eintrag(n, g.art, g.slot));
        return std::nullopt;
    });
}

Bearbeitung vielfachheit_aendern(Zustand& z, const Griff& g, int schritt) {
    return auf_kopie(z, [&](Zustand& n) -> Bearbeitung {
        const Eintrag e = eintrag(n, g.art, g.slot);
        // Computed as int so that a result below 0 reaches the removal branch; cast to
        // std::uint8_t first, -1 would become 255.
        const int v = e.v + schritt;
        if (v > vielfachheit_hoechstens) return nicht_moeglich(vielfachheit_grenze());
        if (v <= 0)
            leeren(e);
        else
            e.v = static_cast<std::uint8_t>(v);
        return std::nullopt;
    });
}

} // namespace taktomat
