/*
 * Turns an already computed partial fraction expansion into a written solution: headings,
 * sentences, formulas and one table, collected in order as blocks. Each formula is assembled from
 * nodes by a small chaining builder, and the helpers return or extend such builders until one is
 * closed into a block of a given kind. The same path serves the impulse and the step response; one
 * flag picks the expansion, the check and the sample series. Numbers come from the state and the
 * expansion, so both must be computed before. When the expansion failed, the document stops after
 * the transfer function and the sentence giving the reason.
 */
#include "loesung/bauen.h"

#include "loesung/urteil.h"

#include "model/zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace taktomat {

namespace {

constexpr Real grad_je_bogenmass = 57.295779513082320877L; // 180 / π

// A formula or sentence put together node by node.
class Satz {
  public:
    // Each of these appends one node and returns the same object, so calls chain. On a temporary
    // Satz the chain must be copied or closed with als() within the same expression, as a kept
    // reference would dangle.
    Satz& t(std::string s) { return dazu(Formeltext{std::move(s)}); }
    Satz& n(Real x) { return dazu(Formelzahl{x}); }
    Satz& hoch(std::string s) { return dazu(Hochzahl{std::move(s)}); }
    Satz& tief(std::string s) { return dazu(Index{std::move(s)}); }
    Satz& binom(std::string oben, std::string unten) {
        return dazu(Binomial{std::move(oben), std::move(unten)});
    }
    Satz& umbruch() { return dazu(Umbruchstelle{}); }
    // Copies both formulas into the node, so later changes to numerator or denominator no longer
    // reach the fraction.
    Satz& bruch(const Satz& zaehler, const Satz& nenner) {
        return dazu(Bruch{zaehler.formel_, nenner.formel_});
    }
    // s must be a different object: a container's own range may not be inserted into itself.
    Satz& anhaengen(const Satz& s) {
        formel_.insert(formel_.end(), s.formel_.begin(), s.formel_.end());
        return *this;
    }
    // A complex number: a real one as its number, else (re ± j·|im|).
    Satz& komplex(Komplex c) {
        // The imaginary part is compared with exactly 0, so even a tiny one gives the bracketed
        // form. A real part of 0 is dropped: 0.5 − 0.25j becomes (0.5 − j·0.25), and −2j becomes
        // (−j·2).
        if (c.imag() == 0) return n(c.real());
        t("(");
        if (c.real() != 0)
            n(c.real()).t(c.imag() < 0 ? " − " : " + ");
        else if (c.imag() < 0)
            t("−");
        return t("j·").n(std::fabs(c.imag())).t(")");
    }
    // " + x" or " − |x|" after the first term; the first term keeps its sign in the number.
    Satz& vorzeichen(Real& x, bool& erster) {
        // Overwrites x with its magnitude once the sign stands as text, so callers pass a copy and
        // print x afterwards. In s.vorzeichen(x, erster).n(x) the call on the left finishes before
        // the argument is read, which C++17 guarantees. A second term −3 thus gives " − " and then
        // 3, not −3. An erster still true at the end tells the caller that no term was written.
        if (!erster) {
            umbruch();
            t(x < 0 ? " − " : " + ");
            x = std::fabs(x);
        }
        erster = false;
        return *this;
    }
    Block als(Blockart art) const { return {art, formel_, {}}; }

  private:
    template <class Knoten>
    Satz& dazu(Knoten k) {
        formel_.push_back({std::move(k)});
        return *this;
    }
    Formel formel_;
};

Block ueberschrift(std::string text) {
    return Satz().t(std::move(text)).als(Blockart::ueberschrift);
}

// (z − x)^v for a real root, ((z − re)² + im²)^v for a pair.
void wurzelfaktoren(Satz& s, const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v) {
    // The root arrays are used from index 1 to 6, and a multiplicity of 0 marks a slot that holds
    // no root.
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        s.umbruch().t("·");
        // The real part's factor is built apart because a pair needs it squared inside a bracket.
        // A real part of 0 gives plain z, where the sign choice below would otherwise write (z +
        // 0).
        Satz f;
        if (re[i] == 0)
            f.t("z");
        else
            f.t(re[i] > 0 ? "(z − " : "(z + ").n(std::fabs(re[i])).t(")");
        // One slot with an imaginary part stands for both conjugate roots, written as one real
        // quadratic. For re = 0.5, im = 0.5 and v = 2 the result is ((z − 0.5)² + 0.5²)².
        if (im[i] != 0) {
            s.t("(").anhaengen(f).hoch("2").t(" + ").n(std::fabs(im[i])).hoch("2").t(")");
        } else {
            s.anhaengen(f);
        }
        if (v[i] > 1) s.hoch(std::to_string(v[i]));
    }
}

Satz produktform(const Zustand& z) {
    Satz zaehler, nenner;
    zaehler.n(z.Qz);
    wurzelfaktoren(zaehler, z.zo_re, z.zo_im, z.vo);
    nenner.n(z.Qn);
    wurzelfaktoren(nenner, z.zp_re, z.zp_im, z.vp);
    // With denominator degree 0 and factor 1 the denominator would read just 1, so the numerator
    // stands without a fraction bar.
    if (z.Nn == 0 && z.Qn == 1) return Satz().t("G(z) = ").anhaengen(zaehler);
    return Satz().t("G(z) = ").bruch(zaehler, nenner);
}

// c_n·z^n + … + c_0 in descending powers, the terms that are exactly 0 left out.
Satz summenpolynom(const Koeffizienten& c) {
    Satz s;
    bool erster = true;
    for (int n = 6; n >= 0; --n) {
        // A copy, since vorzeichen replaces it by its magnitude.
        Real x = c[static_cast<std::size_t>(n)];
        if (x == 0) continue;
        s.vorzeichen(x, erster).n(x);
        if (n >= 1) s.t("·z");
        if (n > 1) s.hoch(std::to_string(n));
    }
    // No coefficient differed from 0, and an empty side of the fraction would be unreadable.
    if (erster) s.n(0);
    return s;
}

Satz summenform(const Zustand& z) {
    return Satz().t("G(z) = ").bruch(summenpolynom(z.c), summenpolynom(z.d));
}

// A real pole this close to 1 is written as 1 in the formulas (its number stays as it is):
// the root search leaves an integrator's pole a few units of the last place below 1.
constexpr Real eins_toleranz = 1E-12L;

bool ist_eins(Real p) {
    return std::fabs(p - 1) <= eins_toleranz;
}

// 1 − p·z^-1 for a pole; (…)^m for m > 1.
Satz polnenner(Komplex p, int m) {
    Satz s;
    if (m > 1) s.t("(");
    s.t("1");
    if (p.imag() == 0) {
        // The sign in the denominator is the reverse of the pole's, and a factor of 1 is not
        // written. A pole of −0.5 with m = 2 gives (1 + 0.5·z^−1)^2; a pole within the tolerance
        // of 1 gives 1 − z^−1.
        s.t(p.real() < 0 ? " + " : " − ");
        if (std::fabs(p.real()) != 1 && !ist_eins(p.real())) s.n(std::fabs(p.real())).t("·");
    } else {
        s.t(" − ").komplex(p).t("·");
    }
    s.t("z").hoch("−1");
    if (m > 1) s.t(")").hoch(std::to_string(m));
    return s;
}

// A coefficient that rounding left over where the exact one is 0 (r_1 of a double pole of
// 1/(1 − p·z^-1)^2, say): below 1E-13 of the largest, it is no term of the solution.
Real groesster_koeffizient(const Partialbruch& pb) {
    Real g = 0;
    for (Real K : pb.direkt) g = std::max(g, std::fabs(K));
    for (const Partialbruchpol& pol : pb.pole)
        for (const Komplex& r : pol.r) g = std::max(g, std::abs(r));
    return g;
}

bool vernachlaessigbar(Real betrag, const Partialbruch& pb) {
    // The limit is relative: with a largest coefficient of 2, magnitudes up to 2E-13 are dropped.
    // The comparison includes equality so that zeros are still dropped when every coefficient is 0
    // and the limit itself is 0.
    return betrag <= 1E-13L * groesster_koeffizient(pb);
}

Satz entwicklung(const Partialbruch& pb, bool sprung) {
    Satz s;
    s.t(sprung ? "H(z) = " : "G(z) = ");
    bool erster = true;
    // direkt[n] is the coefficient of z^−n, so the index must be kept even when terms before it
    // are skipped.
    for (std::size_t n = 0; n < pb.direkt.size(); ++n) {
        Real K = pb.direkt[n];
        if (vernachlaessigbar(std::fabs(K), pb)) continue;
        s.vorzeichen(K, erster).n(K);
        if (n > 0) {
            s.t("·z").hoch("−" + std::to_string(n));
        }
    }
    for (const Partialbruchpol& pol : pb.pole) {
        for (int m = 1; m <= pol.M; ++m) {
            // The coefficient of the m-th power of the denominator is stored at m − 1.
            const Komplex r = pol.r[static_cast<std::size_t>(m - 1)];
            if (vernachlaessigbar(std::abs(r), pb)) continue;
            if (!pol.paar) {
                Real x = r.real();
                s.vorzeichen(x, erster).bruch(Satz().n(x), polnenner(pol.p, m));
                continue;
            }
            // A pair is stored once, so its second fraction is made here by conjugating both
            // coefficient and pole; conjugating just one would spoil the real sum. The bracketed
            // coefficient carries its own signs, hence the dummy value 1, which yields only the
            // joining " + ".
            for (bool konjugiert : {false, true}) {
                Real eins = 1;
                s.vorzeichen(eins, erster)
                    .bruch(Satz().komplex(konjugiert ? std::conj(r) : r),
                           polnenner(konjugiert ? std::conj(pol.p) : pol.p, m));
            }
        }
    }
    if (erster) s.n(0);
    return s;
}

std::string winkel_text(Real grad) {
    std::string aus = grad < 0 ? "−" : "";
    return aus + text_fest(std::fabs(grad), 1, 4) + "°";
}

// C(k+m−1, m−1) as the closed form writes it: nothing for m = 1, (k+1) for m = 2.
void binomialfaktor(Satz& s, int m) {
    // For m = 3 this writes the binomial k+2 over 2. The closed form needs the factor for each
    // power above the first.
    if (m == 2)
        s.t("·(k + 1)");
    else if (m > 2)
        s.t("·").binom("k+" + std::to_string(m - 1), std::to_string(m - 1));
}

Satz geschlossene_form(const Partialbruch& pb, bool sprung) {
    Satz s;
    s.t(sprung ? "h(k) = " : "g(k) = ");
    bool erster = true;
    for (std::size_t n = 0; n < pb.direkt.size(); ++n) {
        Real K = pb.direkt[n];
        if (vernachlaessigbar(std::fabs(K), pb)) continue;
        s.vorzeichen(K, erster).n(K).t(n == 0 ? "·δ(k)" : "·δ(k − " + std::to_string(n) + ")");
    }
    for (const Partialbruchpol& pol : pb.pole) {
        for (int m = 1; m <= pol.M; ++m) {
            const Komplex r = pol.r[static_cast<std::size_t>(m - 1)];
            if (vernachlaessigbar(std::abs(r), pb)) continue;
            // The two conjugate terms merge into one real cosine: r·p^k plus its conjugate is
            // 2·|r|·ρ^k·cos(k·Ω + φ). For p = 0.5j and r = 0.5 − 0.5j that is about
            // 1.414·0.5^k·cos(k·90° − 45°), which at k = 0 gives 1, twice the real part of r. The
            // amplitude is never negative; the sign of r lies in the phase.
            if (pol.paar) {
                Real zwei_r = 2 * std::abs(r);
                s.vorzeichen(zwei_r, erster).n(zwei_r);
                binomialfaktor(s, m);
                s.t("·").n(std::abs(pol.p)).hoch("k").t("·cos(k·");
                s.t(winkel_text(std::arg(pol.p) * grad_je_bogenmass));
                const Real phi = std::arg(r) * grad_je_bogenmass;
                s.t(phi < 0 ? " − " : " + ").t(winkel_text(std::fabs(phi))).t(")");
            } else {
                Real x = r.real();
                s.vorzeichen(x, erster).n(x);
                binomialfaktor(s, m);
                const Real p = pol.p.real();
                // A negative base needs brackets, or the power would seem to apply to the number
                // without its sign. A base taken as 1 is left out, since 1^k changes nothing.
                if (p < 0)
                    s.t("·(").n(p).t(")").hoch("k");
                else if (!ist_eins(p))
                    s.t("·").n(p).hoch("k");
            }
        }
    }
    if (erster) s.n(0);
    s.t(",   k ≥ 0");
    return s;
}

// A pair with a term in the solution: one that zeros cancel entirely has none, and neither
// its values nor the pairs' correspondence belong to the solution.
bool paar_mit_glied(const Partialbruchpol& pol, const Partialbruch& pb) {
    return pol.paar && std::any_of(pol.r.begin(), pol.r.end(), [&](const Komplex& r) {
               return !vernachlaessigbar(std::abs(r), pb);
           });
}

void paarwerte(Loesungsdokument& t, const Partialbruch& pb) {
    for (const Partialbruchpol& pol : pb.pole) {
        if (!paar_mit_glied(pol, pb)) continue;
        const Real omega = std::arg(pol.p) * grad_je_bogenmass;
        Satz s;
        s.t("Polpaar ").komplex(pol.p).t(", ").komplex(std::conj(pol.p)).t(":").umbruch();
        s.t("  ρ = ").n(std::abs(pol.p)).t(",").umbruch().t("  Ω = ").t(winkel_text(omega));
        // Adds the angle as a fraction of π where there is one, such as 45° = π/4; an empty text
        // means there is none.
        const std::string bruch = pi_bruch(omega);
        if (!bruch.empty()) s.t(" = ").t(bruch);
        s.t(",");
        for (int m = 1; m <= pol.M; ++m) {
            if (m > 1) s.t(",");
            // Each power m has its own coefficient and so its own phase; the index appears only
            // when there are several.
            s.umbruch().t("  φ");
            if (pol.M > 1) s.tief(std::to_string(m));
            s.t(" = ").t(
                winkel_text(std::arg(pol.r[static_cast<std::size_t>(m - 1)]) * grad_je_bogenmass));
        }
        t.bloecke.push_back(s.als(Blockart::formel));
    }
}

void korrespondenzen(Loesungsdokument& t, const Partialbruch& pb) {
    t.bloecke.push_back(ueberschrift("3. Verwendete Korrespondenzen"));
    // Time function ○—● transform, as German textbooks write the correspondence.
    t.bloecke.push_back(Satz().t("δ(k − n)  ○—●  z").hoch("−n").als(Blockart::formel));
    Satz s;
    s.binom("k+m−1", "m−1").t("·p").hoch("k").t("·ε(k)  ○—●  ");
    s.bruch(Satz().t("1"), Satz().t("(1 − p·z").hoch("−1").t(")").hoch("m"));
    t.bloecke.push_back(s.als(Blockart::formel));
    // Uses the same test as paarwerte, so the pair rule is explained exactly when pair values are
    // listed later.
    if (std::none_of(pb.pole.begin(), pb.pole.end(),
                     [&](const Partialbruchpol& p) { return paar_mit_glied(p, pb); }))
        return;
    t.bloecke.push_back(Satz()
                            .t("Ein Polpaar p = ρ·e")
                            .hoch("jΩ")
                            .t(", p̄ mit dem Koeffizienten r = |r|·e")
                            .hoch("jφ")
                            .t(" und r̄ gibt zusammen die reelle Folge")
                            .als(Blockart::prosa));
    t.bloecke.push_back(Satz()
                            .t("r·p")
                            .hoch("k")
                            .t(" + r̄·p̄")
                            .hoch("k")
                            .t(" = 2·|r|·ρ")
                            .hoch("k")
                            .t("·cos(k·Ω + φ)")
                            .als(Blockart::formel));
}

void stabilitaet(Loesungsdokument& t, const Stabilitaetsurteil& u) {
    t.bloecke.push_back(ueberschrift("6. Stabilität"));
    for (const std::string& satz : stabilitaetssaetze(u))
        t.bloecke.push_back(Satz().t(satz).als(Blockart::prosa));
}

const char* fehlersatz(Partialbruchfehler f) {
    switch (f) {
    case Partialbruchfehler::produktform_unvollstaendig:
        return "Die Partialbruchzerlegung braucht die Nullstellen und Pole von G(z); die "
               "Nullstellensuche konnte sie nicht finden.";
    case Partialbruchfehler::nicht_kausal:
        return "Der Zähler hat einen höheren Grad als der Nenner: das System ist nicht kausal.";
    case Partialbruchfehler::kein_nenner:
        return "Der Nenner ist null: es gibt kein System zu zerlegen.";
    case Partialbruchfehler::keiner:
        break;
    }
    return "";
}

} // namespace

std::string fehlermeldung(Partialbruchfehler f) {
    return fehlersatz(f);
}

std::string pi_bruch(Real grad) {
    // Trying denominators upwards makes the first hit the reduced fraction. For 135°, q = 1, 2 and
    // 3 round to 180°, 180° and 120° and miss; q = 4 gives p = 3 and the text 3π/4.
    for (int q = 1; q <= 24; ++q) {
        const Real p = std::round(grad * q / 180);
        // The tolerance, in degrees, absorbs the rounding of an angle computed from a pole.
        if (std::fabs(grad - p * 180 / q) > 1E-9L) continue;
        if (p == 0) return "0";
        const long long zahl = std::llabs(static_cast<long long>(p));
        std::string s = p < 0 ? "−" : "";
        if (zahl != 1) s += std::to_string(zahl);
        s += "π";
        if (q != 1) s.append("/").append(std::to_string(q));
        return s;
    }
    return "";
}

Loesungsdokument loesungsdokument_bauen(const Zustand& z, const Entwicklung& l, bool sprung) {
    Loesungsdokument t;
    const Partialbruch& pb = sprung ? l.h : l.g;
    const char* folge = sprung ? "h(k)" : "g(k)";
    t.bloecke.push_back(
        ueberschrift(sprung ? "Lösungsweg: Sprungantwort h(k)" : "Lösungsweg: Impulsantwort g(k)"));
    const Formelprobe& probe = sprung ? l.h_probe : l.g_probe;
    // A failed check is reported at the top, before any formula. Without an expansion there is
    // nothing to check, and the error sentence below takes its place.
    if (pb.erfolg() && !probe.stimmt)
        t.bloecke.push_back(Satz().t(probe_warnung(probe, folge, l.urteil)).als(Blockart::prosa));
    if (pb.fehler == Partialbruchfehler::produktform_unvollstaendig) {
        // Without the roots the product form is not known: the sum form is the system.
        t.bloecke.push_back(ueberschrift("1. Übertragungsfunktion in Summenform"));
        t.bloecke.push_back(summenform(z).als(Blockart::formel));
    } else {
        t.bloecke.push_back(ueberschrift("1. Übertragungsfunktion in Produktform"));
        t.bloecke.push_back(produktform(z).als(Blockart::formel));
    }
    // Everything after this point reads the expansion, so a failure ends the document here,
    // without table or stability section.
    if (!pb.erfolg()) {
        t.bloecke.push_back(Satz().t(fehlersatz(pb.fehler)).als(Blockart::prosa));
        return t;
    }

    t.bloecke.push_back(ueberschrift("2. Partialbruchzerlegung in Potenzen von z⁻¹"));
    if (sprung) {
        t.bloecke.push_back(Satz()
                                .t("H(z) = G(z)·")
                                .bruch(Satz().t("1"), Satz().t("1 − z").hoch("−1"))
                                .als(Blockart::formel));
        // A zero of G at z = 1 takes the step's pole away again: H then has no term there,
        // and the sentence says why.
        const bool sprungpol_gekuerzt =
            std::any_of(l.h.pole.begin(), l.h.pole.end(), [](const Partialbruchpol& pol) {
                // Matches the real pole at exactly 1 whose effective multiplicity is 0, meaning it
                // is listed in H but contributes no term.
                return !pol.paar && pol.p == Komplex(1, 0) && wirksame_vielfachheit(pol) == 0;
            });
        // Equal pole counts are read as the step's pole having joined one of G at z = 1: for an
        // integrator both lists have one entry. For a single pole at 0.5, H lists two, and the
        // pole at 1 counts as added.
        t.bloecke.push_back(
            Satz()
                .t(l.h.pole.size() == l.g.pole.size()
                       ? "Der Pol des Systems bei z = 1 und der Pol der Sprungfolge fallen "
                         "zusammen: seine Vielfachheit wächst um eins."
                   : sprungpol_gekuerzt
                       ? "Die Sprungfolge bringt einen Pol bei z = 1 hinzu, den die Nullstelle "
                         "von G(z) bei z = 1 wieder kürzt."
                       : "Die Sprungfolge bringt einen Pol bei z = 1 hinzu.")
                .als(Blockart::prosa));
    }
    if (!pb.direkt.empty()) {
        // Decides which cause to name for the polynomial part. Only occupied slots count, because
        // an unused one may also hold zeros.
        bool pol_null = false;
        for (int i = 1; i <= 6; ++i)
            pol_null = pol_null || (z.vp[i] > 0 && z.zp_re[i] == 0 && z.zp_im[i] == 0);
        t.bloecke.push_back(
            Satz()
                .t(pol_null ? "Die Pole bei z = 0 geben den Polynomteil mit den Termen in z⁻ⁿ."
                            : "Der Zähler hat in z⁻¹ mindestens den Grad des Nenners: die "
                              "Polynomdivision gibt den Polynomteil.")
                .als(Blockart::prosa));
    }
    t.bloecke.push_back(entwicklung(pb, sprung).als(Blockart::formel));

    korrespondenzen(t, pb);

    t.bloecke.push_back(ueberschrift(std::string("4. Geschlossene Form von ") + folge));
    t.bloecke.push_back(geschlossene_form(pb, sprung).als(Blockart::formel));
    paarwerte(t, pb);
    if (sprung ? l.h_heikel : l.g_heikel)
        t.bloecke.push_back(
            Satz()
                .t("Achtung: Pole liegen hier so dicht beieinander, dass sich große "
                   "Summanden fast aufheben; die geschlossene Form ist numerisch "
                   "heikel.")
                .als(Blockart::prosa));

    t.bloecke.push_back(ueberschrift(std::string("5. Probe: ") + folge +
                                     " aus der Differenzengleichung (Rekursion) und aus der "
                                     "geschlossenen Form"));
    Block tabelle;
    tabelle.art = Blockart::tabelle;
    tabelle.zeilen.push_back(
        {"k", std::string(folge) + " Rekursion", std::string(folge) + " Formel"});
    // The two columns come from separate sources, the state's stored samples and the values of the
    // closed form, so their agreement in the first ten rows means something.
    const Ergebnisreihe& rekursion = sprung ? z.h : z.g;
    const std::array<Real, 121>& formel = sprung ? l.h_formel : l.g_formel;
    for (int k = 0; k <= 9; ++k)
        tabelle.zeilen.push_back(
            {std::to_string(k), text_tabelle(rekursion[k]), text_tabelle(formel[k])});
    t.bloecke.push_back(tabelle);

    stabilitaet(t, l.urteil);
    return t;
}

} // namespace taktomat
