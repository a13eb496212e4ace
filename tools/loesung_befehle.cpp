/*
 * Carries out the two worked-solution commands, which share one path and differ in a flag. The
 * arguments are parsed into a call, the file is loaded, the results are computed and then the
 * solution, and the chosen form of output is written last. Argument errors, load errors and a
 * failed expansion end the call before any output, whereas a non-finite value is noticed while
 * rows are written and reported after them.
 */
#include "loesung_befehle.h"

#include "ausgabetext.h"
#include "laden.h"

#include "analysis/ergebnisse.h"
#include "loesung/bauen.h"
#include "loesung/loesung.h"
#include "loesung/schreiber.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <utility>

namespace taktomat {

namespace {

enum class Format { text, markdown, latex };

struct Aufruf {
    bool zerlegung = false; // partialbruch, else loesung
    std::string datei;
    Format format = Format::text;
    bool sprung = false, werte = false;
};

// The arguments after the command's name, which the tool's command table has matched.
std::optional<Aufruf> lesen(const std::vector<std::string>& a, bool zerlegung) {
    if (a.size() < 2) return std::nullopt;
    Aufruf auf{zerlegung, a[1]};
    if (a.size() == 2) return auf;
    if (zerlegung) {
        // Options are matched by exact count and place, so an extra word or a second option makes
        // the call invalid.
        if (a.size() == 3 && a[2] == "--sprung") {
            auf.sprung = true;
            return auf;
        }
        return std::nullopt;
    }
    if (a.size() == 3 && a[2] == "--werte") {
        auf.werte = true;
        return auf;
    }
    if (a.size() == 4 && a[2] == "--format") {
        constexpr std::pair<const char*, Format> formate[] = {
            {"text", Format::text}, {"markdown", Format::markdown}, {"latex", Format::latex}};
        // An unknown format name matches no entry and falls through to the empty result.
        for (const auto& [name, f] : formate)
            if (a[3] == name) {
                auf.format = f;
                return auf;
            }
    }
    return std::nullopt;
}

// The first non-finite value of a written table: its column and its row (k for the values,
// the line number for the expansion).
struct Nichtendlich {
    const char* spalte = "";
    std::size_t zeile = 0;
    bool gefunden = false;
    // Later hits are ignored, so the first in writing order is reported. `name` is kept as a
    // pointer and must outlive this object, as the string literals passed here do.
    void pruefen(Real x, const char* name, std::size_t z) {
        if (gefunden || std::isfinite(x)) return;
        spalte = name;
        zeile = z;
        gefunden = true;
    }
};

// Writes one row for each coefficient, r[m - 1] being numbered m from 1, and carries on the
// caller's line count in `zeile`. With `konjugiert`, p = -1+2i and r[0] = 3-4i are written as
// -1-2i and 3+4i.
void pol_zeilen(std::ostream& aus, Komplex p, const std::vector<Komplex>& r, bool konjugiert,
                std::size_t& zeile, Nichtendlich& ne) {
    for (std::size_t m = 1; m <= r.size(); ++m) {
        const Komplex pp = konjugiert ? std::conj(p) : p;
        const Komplex rr = konjugiert ? std::conj(r[m - 1]) : r[m - 1];
        ++zeile;
        ne.pruefen(pp.real(), "Pol, Realteil", zeile);
        ne.pruefen(pp.imag(), "Pol, Imaginärteil", zeile);
        ne.pruefen(rr.real(), "Koeffizient, Realteil", zeile);
        ne.pruefen(rr.imag(), "Koeffizient, Imaginärteil", zeile);
        aus << "pol," << csv_zahl(pp.real()) << ',' << csv_zahl(pp.imag()) << ',' << m << ','
            << csv_zahl(rr.real()) << ',' << csv_zahl(rr.imag()) << '\n';
    }
}

Nichtendlich partialbruch_schreiben(std::ostream& aus, const Partialbruch& pb) {
    Nichtendlich ne;
    std::size_t zeile = 0;
    for (std::size_t n = 0; n < pb.direkt.size(); ++n) {
        ne.pruefen(pb.direkt[n], "direkt", ++zeile);
        aus << "direkt," << n << ',' << csv_zahl(pb.direkt[n]) << '\n';
    }
    for (const Partialbruchpol& pol : pb.pole) {
        pol_zeilen(aus, pol.p, pol.r, false, zeile, ne);
        if (pol.paar) pol_zeilen(aus, pol.p, pol.r, true, zeile, ne);
    }
    aus << "erfolg," << (pb.erfolg() ? 1 : 0) << '\n';
    return ne;
}

} // namespace

namespace {

std::optional<int> ausfuehren(const std::vector<std::string>& argumente, bool zerlegung,
                              std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> a = lesen(argumente, zerlegung);
    if (!a) return std::nullopt;

    // The program's load, then its computation step (the check compares with g and h).
    Zustand z;
    std::string meldungen;
    const std::optional<Umformungsfehler> suche =
        datensatz_laden(a->datei, true, false, z, meldungen);
    fehler << meldungen;
    if (!suche) return 1;
    // A failed root search has been reported; whatever is written, the call fails.
    const int ende =
        suche->zaehler == Nullstellenfehler::keiner && suche->nenner == Nullstellenfehler::keiner
            ? 0
            : 1;
    ergebnisse_berechnen(z);
    const Loesung loesung = loesung_berechnen(z);
    const Entwicklung& l = loesung.entwicklung;

    // Without an expansion there are no rows and no solution to write.
    const Partialbruch& gewaehlt = a->sprung ? l.h : l.g;
    // Both expansions must have succeeded even if one is written, so a failed g also stops a call
    // with --sprung. The chosen one comes first, so its error is the one reported when both fail.
    for (const Partialbruch* pb : {&gewaehlt, &l.g, &l.h}) {
        if (pb->erfolg()) continue;
        fehler << "taktomat-export: " << fehlermeldung(pb->fehler) << '\n';
        return 1;
    }

    if (a->zerlegung) {
        const Nichtendlich ne = partialbruch_schreiben(aus, gewaehlt);
        // The rows are in `aus` by now, so the bad value stays visible there and the exit code
        // tells of it.
        if (ne.gefunden) {
            fehler << "taktomat-export: nicht endlicher Wert in der Spalte \"" << ne.spalte
                   << "\", zuerst in Zeile " << ne.zeile << ".\n";
            return 1;
        }
    } else if (a->werte) {
        aus << "k,g,h\n";
        Nichtendlich ne;
        // Both sequences need at least 121 values, for k from 0 to 120.
        for (std::size_t k = 0; k <= 120; ++k) {
            ne.pruefen(l.g_formel[k], "g", k);
            ne.pruefen(l.h_formel[k], "h", k);
            aus << k << ',' << csv_zahl(l.g_formel[k]) << ',' << csv_zahl(l.h_formel[k]) << '\n';
        }
        if (ne.gefunden) {
            fehler << "taktomat-export: nicht endlicher Wert in der Spalte " << ne.spalte
                   << " ab k = " << ne.zeile << ".\n";
            return 1;
        }
    } else {
        for (bool sprung : {false, true}) {
            const Loesungsdokument& d = sprung ? loesung.sprung : loesung.impuls;
            if (sprung) aus << '\n';
            if (a->format == Format::markdown)
                aus << markdown_schreiben(d);
            else if (a->format == Format::latex)
                aus << latex_schreiben(d);
            else
                aus << text_schreiben(d);
        }
    }
    // Still 1 after a failed root search, although the output has been written in full.
    return ende;
}

} // namespace

std::optional<int> partialbruch_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                                       std::ostream& fehler) {
    return ausfuehren(argumente, true, aus, fehler);
}

std::optional<int> loesung_befehl(const std::vector<std::string>& argumente, std::ostream& aus,
                                  std::ostream& fehler) {
    return ausfuehren(argumente, false, aus, fehler);
}

} // namespace taktomat
