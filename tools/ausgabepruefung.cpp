/*
 * Finds outputs that are really one of the inputs, and inf or nan in the numbers of an export.
 * File identity goes by device and inode, through Eingabedateien for named outputs and
 * ausgabe_als_argument for an open descriptor. For the numbers, ausgegebene_spalten rebuilds the
 * columns an export shows and nicht_endliche_werte turns them into one warning line; both need the
 * same state, as the warning takes fmax_fs from it. The functions return their texts and print
 * nothing.
 */
#include "ausgabepruefung.h"

#include "antwort_befehl.h"

#include <cmath>
#include <cstdio>
#include <sys/stat.h>

namespace taktomat {

std::string kurze_datei_warnung(const std::string& datei, const Lesebericht& bericht) {
    std::string text = "taktomat-export: Warnung: ";
    text.append(datei)
        .append(" enthält nur ")
        .append(std::to_string(bericht.zeilen))
        .append(" der 18 Zeilen eines Datensatzes; ")
        .append(werte_aufzaehlen(bericht.behalten))
        .append(bericht.behalten.size() == 1 ? " behält" : " behalten")
        .append(" den Wert nach dem Programmstart");
    if (bericht.ohne_darstellung()) text.append(", der Betrag wird in dB dargestellt");
    return text.append(".\n");
}

// stat follows symbolic links, so a link is entered under its target's device and inode. A name
// for which stat fails is left out. If two names lead to the same file, emplace keeps the first,
// and that is the one welche() reports.
Eingabedateien::Eingabedateien(const std::vector<std::string>& eingaben) {
    for (const std::string& e : eingaben) {
        struct stat st;
        if (::stat(e.c_str(), &st) == 0) dateien_.emplace(std::pair{st.st_dev, st.st_ino}, e);
    }
}

std::optional<std::string> Eingabedateien::welche(const std::filesystem::path& ausgabe) const {
    struct stat st;
    if (::stat(ausgabe.c_str(), &st) != 0) return std::nullopt;
    const auto ort = dateien_.find({st.st_dev, st.st_ino});
    if (ort == dateien_.end()) return std::nullopt;
    return ort->second;
}

std::optional<std::string> ausgabe_als_argument(const std::vector<std::string>& argumente, int fd) {
    struct stat aus;
    // Only a regular file can be an input; a terminal or a pipe never is.
    if (::fstat(fd, &aus) != 0 || !S_ISREG(aus.st_mode)) return std::nullopt;
    // The arguments may include words that are not files; stat fails on them and they are passed
    // over.
    for (const std::string& a : argumente) {
        struct stat st;
        if (::stat(a.c_str(), &st) == 0 && st.st_dev == aus.st_dev && st.st_ino == aus.st_ino)
            return a;
    }
    return std::nullopt;
}

std::string eingabe_ueberschreiben_text(const std::filesystem::path& ausgabe,
                                        const std::string& eingabe) {
    std::string text = "taktomat-export: Die Ausgabe ";
    text.append(ausgabe.string());
    // With equal spelling one name is enough; otherwise, as with a link, the message gives both so
    // that the user sees which input is meant.
    if (ausgabe.string() != eingabe)
        text.append(" ist dieselbe Datei wie die Eingabe ").append(eingabe);
    else
        text.append(" ist eine der Eingaben");
    return text.append("; sie wird nicht überschrieben, nichts wurde geschrieben.\n");
}

namespace {

// `anzahl` counts array entries, not rows: 8 entries with step 3 give the values at indices 0, 3
// and 6. The step is stored in the column so that nicht_endliche_werte can get back to the
// original index.
Wertespalte spalte(const char* name, const Real* werte, int anzahl, Wertespalte::Zeilen zeilen,
                   int schritt = 1) {
    Wertespalte s{name, {}, zeilen, schritt};
    for (int i = 0; i < anzahl; i += schritt) s.werte.push_back(werte[i]);
    return s;
}

// A column of the frequency response. A pole on the unit circle holds inf and nan by right:
// it counts as finite here.
Wertespalte frequenzspalte(const char* name, const Ergebnisreihe& werte, const Zustand& z,
                           int schritt = 1) {
    Wertespalte s{name, {}, Wertespalte::Zeilen::frequenzpunkt, schritt};
    for (int i = 0; i <= n_freq; i += schritt) {
        const auto p = static_cast<std::size_t>(i);
        // The 0 keeps positions in the column in line with the point numbers; leaving a pole out
        // would shift the rows after it.
        s.werte.push_back(z.fg_art[p] == Frequenzpunkt::pol ? 0 : werte[p]);
    }
    return s;
}

// Seven values each, indices 0 to 6. The row kind `stelle` counts from 1, so b[0] is reported as
// place 1.
void koeffizienten(std::vector<Wertespalte>& s, const Zustand& z) {
    for (auto [name, k] : {std::pair{"b", &z.b}, {"a", &z.a}, {"c", &z.c}, {"d", &z.d}})
        s.push_back(spalte(name, k->data(), 7, Wertespalte::Zeilen::stelle));
}

// The roots the product form lists: those with a multiplicity.
void wurzeln(std::vector<Wertespalte>& s, const char* name, const Wurzeln& re, const Wurzeln& im,
             const Vielfachheiten& v) {
    Wertespalte w{name, {}, Wertespalte::Zeilen::stelle, 1};
    // Roots sit at indices 1 to 6, but a place is the position in the printed list: if v[1] is 0
    // and v[2] is 1, the root at index 2 becomes place 1.
    for (int i = 1; i <= 6; ++i)
        if (v[i] > 0) {
            // A root's place holds two values; the first of them that is not finite counts.
            w.werte.push_back(std::isfinite(re[i]) ? im[i] : re[i]);
        }
    s.push_back(std::move(w));
}

} // namespace

// `art` carries both `inhalt` and `ansicht`, and bild() tells which of them counts, so each branch
// tests it first. The columns have to match what the export shows, or the warning would name rows
// the user cannot find. A kind without a branch gives an empty list and so no warning.
std::vector<Wertespalte> ausgegebene_spalten(const Exportart& art, const Zustand& z) {
    using Z = Wertespalte::Zeilen;
    std::vector<Wertespalte> s;
    if (!art.bild() && art.inhalt == Csvinhalt::zeit) {
        s.push_back(spalte("g", z.g.data(), 121, Z::k));
        s.push_back(spalte("h", z.h.data(), 121, Z::k));
    } else if (!art.bild() && art.inhalt == Csvinhalt::antwort) {
        // The response is not taken from `z` but computed again, by the function the CSV writer
        // uses too.
        const Antwortwerte w = antwort_werte(art, z);
        s.push_back(spalte("x", w.x.data(), n_eingang + 1, Z::k));
        s.push_back(spalte("y", w.y.data(), n_eingang + 1, Z::k));
    } else if (!art.bild() && art.inhalt == Csvinhalt::frequenz) {
        s.push_back(frequenzspalte("betrag", z.fg_betrag, z));
        s.push_back(frequenzspalte("db", z.fg_db, z));
        s.push_back(frequenzspalte("phi", z.fg_phi, z));
        s.push_back(frequenzspalte("re", z.fg_re, z));
        s.push_back(frequenzspalte("im", z.fg_im, z));
    } else if (!art.bild() && art.inhalt == Csvinhalt::produktform) {
        s.push_back(spalte("Qz", &z.Qz, 1, Z::stelle));
        wurzeln(s, "nullstelle", z.zo_re, z.zo_im, z.vo);
        s.push_back(spalte("Qn", &z.Qn, 1, Z::stelle));
        wurzeln(s, "pol", z.zp_re, z.zp_im, z.vp);
        koeffizienten(s, z);
    } else if (art.bild() && art.ansicht == Ansicht::uebersicht) {
        // The charts: g and h up to n_zeit, the magnitude as chosen and the phase.
        s.push_back(spalte("g", z.g.data(), z.n_zeit + 1, Z::k));
        // The chart ends at n_zeit, so a value that overflows later is not reported for this view.
        s.push_back(spalte("h", z.h.data(), z.n_zeit + 1, Z::k));
        if (z.fg_linear)
            s.push_back(frequenzspalte("betrag", z.fg_betrag, z));
        else
            s.push_back(frequenzspalte("db", z.fg_db, z));
        s.push_back(frequenzspalte("phi", z.fg_phi, z));
    } else if (art.bild() && art.ansicht == Ansicht::zeittabelle) {
        s.push_back(spalte("g", z.g.data(), 100, Z::k));
        s.push_back(spalte("h", z.h.data(), 100, Z::k));
    } else if (art.bild() && art.ansicht == Ansicht::frequenztabelle) {
        // The table shows every eighth point.
        for (auto [name, w] : {std::pair{"betrag", &z.fg_betrag},
                               {"db", &z.fg_db},
                               {"phi", &z.fg_phi},
                               {"re", &z.fg_re},
                               {"im", &z.fg_im}})
            s.push_back(frequenzspalte(name, *w, z, 8));
    }
    return s;
}

// Adds one fragment per affected column, for its first value that is not finite. With g infinite
// from k = 5 and h from k = 7, `teile` becomes " g ab k = 5, h ab k = 7".
std::string nicht_endliche_werte(const std::vector<Wertespalte>& spalten, const Zustand& z,
                                 const std::string& vorsatz) {
    std::string teile;
    for (const Wertespalte& s : spalten) {
        std::size_t i = 0;
        while (i < s.werte.size() && std::isfinite(s.werte[i])) ++i;
        if (i == s.werte.size()) continue;
        teile.append(teile.empty() ? " " : ", ").append(s.name);
        // From the position in the column back to the row: position 3 with step 8 is frequency
        // point 24.
        const int zeile = static_cast<int>(i) * s.schritt;
        switch (s.zeilen) {
        case Wertespalte::Zeilen::k:
            teile.append(" ab k = ").append(std::to_string(zeile));
            break;
        case Wertespalte::Zeilen::frequenzpunkt: {
            char f[32];
            // The L in the format has to match Real, a long double.
            std::snprintf(f, sizeof f, "%.4Lg", zeile * z.fmax_fs / n_freq);
            teile.append(" ab dem Frequenzpunkt i = ")
                .append(std::to_string(zeile))
                .append(" (f/fs = ")
                .append(f)
                .append(")");
            break;
        }
        case Wertespalte::Zeilen::stelle:
            // A column with a single value, such as Qz, is named without a place.
            if (s.werte.size() > 1) teile.append(" ab Stelle ").append(std::to_string(zeile + 1));
            break;
        }
    }
    if (teile.empty()) return "";
    std::string text = "taktomat-export: ";
    return text.append(vorsatz)
        .append("Nicht endliche Werte (inf oder nan) in")
        .append(teile)
        .append(".\n");
}

} // namespace taktomat
