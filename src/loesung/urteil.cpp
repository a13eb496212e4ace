/*
 * Puts finished analysis results into German sentences for the worked solution; nothing here
 * computes poles or growth. stabilitaetssaetze picks the wording from the verdict's enums and pole
 * lists, and calls gekuerzt_satz only when cancelled poles are listed. probe_warnung takes the
 * same verdict to decide whether the recursion or the closed form is at fault for a mismatch. The
 * functions share no state, and each pole passes through pol_text, so it reads alike in all
 * sentences.
 */
#include "loesung/urteil.h"

#include "formel/formel.h"

#include <algorithm>
#include <cmath>

namespace taktomat {

namespace {

// A conjugate pair is written once with ±, and fabs makes the text the same whichever of the two
// is passed. Only an imaginary part of exactly 0 drops the j term.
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

// The empty entry at index 0 lets n index the table directly; outside 1 to 5 the result is an
// empty string.
const char* mal_text(int n) {
    constexpr const char* woerter[] = {"", "einmal", "zweimal", "dreimal", "viermal", "fünfmal"};
    return n >= 1 && n <= 5 ? woerter[n] : "";
}

// "Obwohl g(k) abklingt, ist das System selbst instabil: eine Nullstelle kürzt den Pol
// p = 2.000E+000, in g(k) kommt er nicht vor." The system keeps the cancelled pole: the
// difference equation holds it, and rounding or a start value other than 0 excite it.
std::string gekuerzt_satz(const Stabilitaetsurteil& u) {
    // Any g(k) that does not decay is worded as bounded here, so the list of cancelled poles must
    // be empty when g(k) grows.
    std::string s = u.g == Folgenverhalten::klingt_ab ? "Obwohl g(k) abklingt"
                                                      : "Obwohl g(k) beschränkt bleibt";
    s += std::string(", ist das System selbst ") +
         (u.art == Stabilitaet::instabil ? "instabil:" : "grenzstabil:");
    for (const Gekuerzterpol& p : u.gekuerzt) {
        // n is how many of the M copies are cancelled. With M = 3 and rest = 1, n = 2 gives "eine
        // 2-fache Nullstelle kürzt den 3-fachen Pol p = … zweimal, in g(k) kommt er nur einfach
        // vor".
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
    // Each clause ends in a semicolon, so the last one becomes the full stop. This needs at least
    // one cancelled pole, or the colon of the opening would be overwritten.
    s.back() = '.';
    return s;
}

} // namespace

std::vector<std::string> stabilitaetssaetze(const Stabilitaetsurteil& u) {
    std::vector<std::string> saetze;
    std::string s;
    if (u.art == Stabilitaet::stabil) {
        s = "Alle Pole liegen im Einheitskreis (|p| < 1): das System ist stabil.";
    } else if (u.art == Stabilitaet::grenzstabil) {
        s = "Einfache Pole auf dem Einheitskreis und keiner außerhalb: das System ist "
            "grenzstabil. Pole mit |p| = 1:";
        // Nothing is filtered here: the sentence is right only if u.pole holds just the poles on
        // the unit circle.
        for (const Stabilitaetspol& p : u.pole) s += " p = " + pol_text(p.p) + ";";
        s.back() = '.';
    } else {
        s = "Das System ist instabil:";
        for (const Stabilitaetspol& p : u.pole) {
            const Real rho = std::abs(p.p);
            // The margin absorbs rounding: a pole with |p| = 1 + 5E-11 still counts as on the
            // circle, and its multiplicity M is then given as the reason for the instability.
            if (rho > 1 + 1E-10L)
                s += " der Pol p = " + pol_text(p.p) +
                     " liegt außerhalb des Einheitskreises (|p| = " + formel_zahl(rho) + ");";
            else
                s += " der Pol p = " + pol_text(p.p) + " liegt " + std::to_string(p.M) +
                     "-fach auf dem Einheitskreis;";
        }
        s.back() = '.';
    }
    saetze.push_back(s);
    saetze.push_back(std::string("g(k) ") + verhalten_text(u.g) + ".");
    if (!u.gekuerzt.empty()) saetze.push_back(gekuerzt_satz(u));
    // The step adds a pole at z = 1, which decides the ending. For G(z) = 1/(z − 1), g(k) stays
    // bounded but h(k) grows, as two poles meet there. If both are merely bounded, as with a
    // simple pole at z = −1, no final value is named.
    std::string h = std::string("h(k) ") + verhalten_text(u.h);
    if (u.h == Folgenverhalten::klingt_ab)
        h += " und strebt gegen den Endwert G(1) = 0: eine Nullstelle bei z = 1 kürzt den Pol "
             "der Sprungfolge";
    else if (u.h == Folgenverhalten::beschraenkt && u.g == Folgenverhalten::klingt_ab)
        h += " und strebt gegen den Endwert G(1)";
    else if (u.h == Folgenverhalten::waechst && u.g != Folgenverhalten::waechst)
        h += ": der Pol der Sprungfolge bei z = 1 trifft auf einen Pol des Systems";
    saetze.push_back(h + ".");
    return saetze;
}

std::string probe_warnung(const Formelprobe& p, const char* folge, const Stabilitaetsurteil& u) {
    const std::string k = std::to_string(p.k);
    // This comes first because a deviation that is infinite or not a number has no size to report
    // in the texts below.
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

} // namespace taktomat
