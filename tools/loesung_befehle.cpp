/*
 * Reads the arguments, loads the data set, computes the worked solution once and writes the part
 * that was asked for. Arguments that fit no known form are turned down before anything is loaded
 * or printed, so the caller can still treat them as another command. All results go to `aus` and
 * all load messages to `fehler`.
 */
#include "loesung_befehle.h"

#include "ausgabetext.h"
#include "laden.h"

#include "analysis/ergebnisse.h"
#include "analysis/loesungstext.h"
#include "analysis/partialbruch.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace taktomat {

namespace {

struct Aufruf {
    std::string befehl, datei, format = "text";
    bool sprung = false, werte = false;
};

// The exact argument count decides, so options can't be combined: `--werte` together with
// `--format text` makes five arguments and gives nothing.
std::optional<Aufruf> lesen(const std::vector<std::string>& a) {
    if (a.size() < 2) return std::nullopt;
    Aufruf auf{a[0], a[1]};
    if (a[0] == "partialbruch") {
        if (a.size() == 2) return auf;
        if (a.size() == 3 && a[2] == "--sprung") {
            auf.sprung = true;
            return auf;
        }
    } else if (a[0] == "loesung") {
        if (a.size() == 2) return auf;
        if (a.size() == 3 && a[2] == "--werte") {
            auf.werte = true;
            return auf;
        }
        if (a.size() == 4 && a[2] == "--format" &&
            (a[3] == "text" || a[3] == "markdown" || a[3] == "latex")) {
            auf.format = a[3];
            return auf;
        }
    }
    return std::nullopt;
}

// Entry `r[m - 1]` belongs to the power m of the pole. The conjugate pole takes the conjugate
// coefficients: p = 0.5+0.2i with r = 1-3i is followed by 0.5-0.2i with 1+3i.
void pol_zeilen(std::ostream& aus, Komplex p, const std::vector<Komplex>& r, bool konjugiert) {
    for (std::size_t m = 1; m <= r.size(); ++m) {
        const Komplex pp = konjugiert ? std::conj(p) : p;
        const Komplex rr = konjugiert ? std::conj(r[m - 1]) : r[m - 1];
        aus << "pol," << csv_zahl(pp.real()) << ',' << csv_zahl(pp.imag()) << ',' << m << ','
            << csv_zahl(rr.real()) << ',' << csv_zahl(rr.imag()) << '\n';
    }
}

void partialbruch_schreiben(std::ostream& aus, const Partialbruch& pb) {
    for (std::size_t n = 0; n < pb.direkt.size(); ++n)
        aus << "direkt," << n << ',' << csv_zahl(pb.direkt[n]) << '\n';
    for (const Partialbruchpol& pol : pb.pole) {
        pol_zeilen(aus, pol.p, pol.r, false);
        // A pair is stored as one pole, so its second half is written here.
        if (pol.paar) pol_zeilen(aus, pol.p, pol.r, true);
    }
    aus << "erfolg," << (pb.erfolg() ? 1 : 0) << '\n';
}

} // namespace

std::optional<int> loesung_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                                  std::ostream& fehler) {
    const std::optional<Aufruf> a = lesen(argumente);
    if (!a) return std::nullopt;

    // The program's load, then its computation step (the check compares with g and h).
    Zustand z;
    std::string meldungen;
    const bool geladen = datensatz_laden(a->datei, true, false, z, meldungen).has_value();
    // Printed even when the load succeeded, since a failed root search leaves a message too.
    fehler << meldungen;
    if (!geladen) return 1;
    ergebnisse_berechnen(z);
    const Loesungsweg l = loesungsweg_berechnen(z);

    if (a->befehl == "partialbruch") {
        partialbruch_schreiben(aus, a->sprung ? l.h : l.g);
    } else if (a->werte) {
        aus << "k,g,h\n";
        const Real nan = std::nan("");
        // The expansions of g and h can fail independently. A failed one puts NaN in its column
        // without its values being indexed, and the other column keeps its numbers. k runs from 0
        // to 120, so there are 121 rows.
        for (std::size_t k = 0; k <= 120; ++k)
            aus << k << ',' << csv_zahl(l.g.erfolg() ? l.g_formel[k] : nan) << ','
                << csv_zahl(l.h.erfolg() ? l.h_formel[k] : nan) << '\n';
    } else {
        for (bool sprung : {false, true}) {
            const Loesungstext t = loesungstext_bauen(z, l, sprung);
            if (sprung) aus << '\n';
            if (a->format == "markdown")
                aus << als_markdown(t);
            else if (a->format == "latex")
                aus << als_latex(t);
            else
                aus << als_text(t);
        }
    }
    return 0;
}

} // namespace taktomat
