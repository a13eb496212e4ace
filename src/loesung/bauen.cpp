#include "loesung/bauen.h"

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
    Satz& t(std::string s) { return dazu(Formeltext{std::move(s)}); }
    Satz& n(Real x) { return dazu(Formelzahl{x}); }
    Satz& hoch(std::string s) { return dazu(Hochzahl{std::move(s)}); }
    Satz& tief(std::string s) { return dazu(Index{std::move(s)}); }
    Satz& binom(std::string oben, std::string unten) {
        return dazu(Binomial{std::move(oben), std::move(unten)});
    }
    Satz& umbruch() { return dazu(Umbruchstelle{}); }
    Satz& bruch(const Satz& zaehler, const Satz& nenner) {
        return dazu(Bruch{zaehler.formel_, nenner.formel_});
    }
    Satz& anhaengen(const Satz& s) {
        formel_.insert(formel_.end(), s.formel_.begin(), s.formel_.end());
        return *this;
    }
    // A complex number: a real one as its number, else (re ± j·|im|).
    Satz& komplex(Komplex c) {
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
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        s.umbruch().t("·");
        Satz f;
        if (re[i] == 0)
            f.t("z");
        else
            f.t(re[i] > 0 ? "(z − " : "(z + ").n(std::fabs(re[i])).t(")");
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
    if (z.Nn == 0 && z.Qn == 1) return Satz().t("G(z) = ").anhaengen(zaehler);
    return Satz().t("G(z) = ").bruch(zaehler, nenner);
}

// c_n·z^n + … + c_0 in descending powers, the terms that are exactly 0 left out.
Satz summenpolynom(const Koeffizienten& c) {
    Satz s;
    bool erster = true;
    for (int n = 6; n >= 0; --n) {
        Real x = c[static_cast<std::size_t>(n)];
        if (x == 0) continue;
        s.vorzeichen(x, erster).n(x);
        if (n >= 1) s.t("·z");
        if (n > 1) s.hoch(std::to_string(n));
    }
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
    return betrag <= 1E-13L * groesster_koeffizient(pb);
}

Satz entwicklung(const Partialbruch& pb, bool sprung) {
    Satz s;
    s.t(sprung ? "H(z) = " : "G(z) = ");
    bool erster = true;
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
            const Komplex r = pol.r[static_cast<std::size_t>(m - 1)];
            if (vernachlaessigbar(std::abs(r), pb)) continue;
            if (!pol.paar) {
                Real x = r.real();
                s.vorzeichen(x, erster).bruch(Satz().n(x), polnenner(pol.p, m));
                continue;
            }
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
        const std::string bruch = pi_bruch(omega);
        if (!bruch.empty()) s.t(" = ").t(bruch);
        s.t(",");
        for (int m = 1; m <= pol.M; ++m) {
            if (m > 1) s.t(",");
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

std::string pol_text(Komplex p) {
    std::string s = formel_zahl(p.real());
    if (p.imag() != 0) s += " ± j·" + formel_zahl(std::fabs(p.imag()));
    return s;
}

const char* verhalten_text(Folgenverhalten v) {
    switch (v) {
    case Folgenverhalten::klingt_ab:
        return "klingt ab";
    case Folgenverhalten::beschraenkt:
        return "bleibt beschränkt, klingt aber nicht ab";
    case Folgenverhalten::waechst:
        return "wächst unbeschränkt";
    }
    return "";
}

const char* mal_text(int n) {
    constexpr const char* woerter[] = {"", "einmal", "zweimal", "dreimal", "viermal", "fünfmal"};
    return n >= 1 && n <= 5 ? woerter[n] : "";
}

// "Obwohl g(k) abklingt, ist das System selbst instabil: eine Nullstelle kürzt den Pol
// p = 2.000E+000, in g(k) kommt er nicht vor." The system keeps the cancelled pole: the
// difference equation holds it, and rounding or a start value other than 0 excite it.
std::string gekuerzt_satz(const Stabilitaetsurteil& u) {
    std::string s = u.g == Folgenverhalten::klingt_ab ? "Obwohl g(k) abklingt"
                                                      : "Obwohl g(k) beschränkt bleibt";
    s += std::string(", ist das System selbst ") +
         (u.art == Stabilitaet::instabil ? "instabil:" : "grenzstabil:");
    for (const Gekuerzterpol& p : u.gekuerzt) {
        const int n = p.M - p.rest;
        const std::string fach = std::to_string(n) + "-fach";
        if (p.paar)
            s += n == 1 ? " ein Nullstellenpaar" : " ein " + fach + "es Nullstellenpaar";
        else
            s += n == 1 ? " eine Nullstelle" : " eine " + fach + "e Nullstelle";
        s += " kürzt ";
        s += p.paar ? "das " : "den ";
        if (p.M > 1) s += std::to_string(p.M) + (p.paar ? "-fache " : "-fachen ");
        s += (p.paar ? "Polpaar p = " : "Pol p = ") + pol_text(p.p);
        if (p.rest > 0) s += std::string(" ") + mal_text(n);
        s += std::string(", in g(k) kommt ") + (p.paar ? "es" : "er");
        if (p.rest == 0)
            s += " nicht vor;";
        else if (p.rest == 1)
            s += " nur einfach vor;";
        else
            s += " nur " + std::to_string(p.rest) + "-fach vor;";
    }
    s.back() = '.';
    return s;
}

void stabilitaet(Loesungsdokument& t, const Stabilitaetsurteil& u) {
    t.bloecke.push_back(ueberschrift("6. Stabilität"));
    std::string s;
    if (u.art == Stabilitaet::stabil) {
        s = "Alle Pole liegen im Einheitskreis (|p| < 1): das System ist stabil.";
    } else if (u.art == Stabilitaet::grenzstabil) {
        s = "Einfache Pole auf dem Einheitskreis und keiner außerhalb: das System ist "
            "grenzstabil. Pole mit |p| = 1:";
        for (const Stabilitaetspol& p : u.pole) s += " p = " + pol_text(p.p) + ";";
        s.back() = '.';
    } else {
        s = "Das System ist instabil:";
        for (const Stabilitaetspol& p : u.pole) {
            const Real rho = std::abs(p.p);
            if (rho > 1 + 1E-10L)
                s += " der Pol p = " + pol_text(p.p) +
                     " liegt außerhalb des Einheitskreises (|p| = " + formel_zahl(rho) + ");";
            else
                s += " der Pol p = " + pol_text(p.p) + " liegt " + std::to_string(p.M) +
                     "-fach auf dem Einheitskreis;";
        }
        s.back() = '.';
    }
    t.bloecke.push_back(Satz().t(s).als(Blockart::prosa));
    t.bloecke.push_back(
        Satz().t(std::string("g(k) ") + verhalten_text(u.g) + ".").als(Blockart::prosa));
    if (!u.gekuerzt.empty()) t.bloecke.push_back(Satz().t(gekuerzt_satz(u)).als(Blockart::prosa));
    std::string h = std::string("h(k) ") + verhalten_text(u.h);
    if (u.h == Folgenverhalten::klingt_ab)
        h += " und strebt gegen den Endwert G(1) = 0: eine Nullstelle bei z = 1 kürzt den Pol "
             "der Sprungfolge";
    else if (u.h == Folgenverhalten::beschraenkt && u.g == Folgenverhalten::klingt_ab)
        h += " und strebt gegen den Endwert G(1)";
    else if (u.h == Folgenverhalten::waechst && u.g != Folgenverhalten::waechst)
        h += ": der Pol der Sprungfolge bei z = 1 trifft auf einen Pol des Systems";
    t.bloecke.push_back(Satz().t(h + ".").als(Blockart::prosa));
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

std::string probe_warnung(const Formelprobe& p, const char* folge, const Stabilitaetsurteil& u) {
    const std::string k = std::to_string(p.k);
    if (!std::isfinite(p.abweichung))
        return std::string("Achtung: ") + folge + " ist ab k = " + k +
               " nicht endlich; von dort an lässt sich die "
               "geschlossene Form unten nicht gegen die Rekursion prüfen.";
    // A cancelled pole outside the circle is gone from the closed form but not from the
    // difference equation: the recursion's rounding errors grow with it.
    const auto aussen =
        std::find_if(u.gekuerzt.begin(), u.gekuerzt.end(),
                     [](const Gekuerzterpol& g) { return std::abs(g.p) > 1 + 1E-10L; });
    if (aussen != u.gekuerzt.end())
        return std::string("Achtung: Die Rekursion weicht von der geschlossenen Form unten ab: ") +
               folge + " um " + formel_zahl(p.abweichung) + " bei k = " + k +
               ", mehr als 1E−6 · max |" + folge + "|. Die Differenzengleichung enthält noch " +
               (aussen->paar ? "das gekürzte Polpaar p = " : "den gekürzten Pol p = ") +
               pol_text(aussen->p) +
               " außerhalb des Einheitskreises, und ihre Rundungsfehler wachsen mit ihm.";
    return std::string("Achtung: Die geschlossene Form unten ist keine Lösung. Sie weicht von "
                       "der Rekursion ab: ") +
           folge + " um " + formel_zahl(p.abweichung) + " bei k = " + k +
           ", mehr als 1E−6 · max |" + folge + "|.";
}

std::string pi_bruch(Real grad) {
    for (int q = 1; q <= 24; ++q) {
        const Real p = std::round(grad * q / 180);
        if (std::fabs(grad - p * 180 / q) > 1E-9L) continue;
        if (p == 0) return "0";
        const long long zahl = std::llabs(static_cast<long long>(p));
        std::string s = p < 0 ? "−" : "";
        if (zahl != 1) s += std::to_string(zahl);
        s += "π";
        if (q != 1) s += "/" + std::to_string(q);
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
        t.bloecke.push_back(
            Satz()
                .t(l.h.pole.size() == l.g.pole.size()
                       ? "Der Pol des Systems bei z = 1 und der Pol der Sprungfolge fallen "
                         "zusammen: seine Vielfachheit wächst um eins."
                       : "Die Sprungfolge bringt einen Pol bei z = 1 hinzu.")
                .als(Blockart::prosa));
    }
    if (!pb.direkt.empty()) {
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
