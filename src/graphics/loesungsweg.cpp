#include "graphics/loesungsweg.h"

#include "graphics/wertetabellen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace taktomat {

namespace {

// A typeset box: its width and how far it reaches above and below the baseline.
struct Kasten {
    // Both extents are counted as positive distances from the baseline, so boxes side by side
    // combine by taking the maximum of each.
    int breite = 0, oben = 0, unten = 0;
};

// The pieces from one piece to the next allowed break outside every fraction: the parts a
// formula (or a fraction's numerator or denominator) may be broken into.
std::vector<std::vector<Stueck>> teile_bilden(const std::vector<Stueck>& st, std::size_t von,
                                              std::size_t bis) {
    std::vector<std::vector<Stueck>> teile(1);
    int tiefe = 0;
    for (std::size_t i = von; i < bis; ++i) {
        const Stueck& s = st[i];
        if (s.art == Stueckart::bruch_anfang) ++tiefe;
        if (s.art == Stueckart::bruch_ende) --tiefe;
        if (s.art == Stueckart::umbruch_erlaubt && tiefe == 0)
            teile.emplace_back();
        else
            teile.back().push_back(s);
    }
    return teile;
}

// The index of the piece of kind `ende` that closes the run beginning at i (nested fractions
// skipped).
std::size_t schluss(const std::vector<Stueck>& st, std::size_t i, Stueckart ende) {
    int tiefe = 0;
    for (; i < st.size(); ++i) {
        if (tiefe == 0 && st[i].art == ende) return i;
        if (st[i].art == Stueckart::bruch_anfang) ++tiefe;
        if (st[i].art == Stueckart::bruch_ende) --tiefe;
    }
    return st.size();
}

class Setzer {
  public:
    // platz: the widest a fraction may be before its numerator and denominator are broken
    // into lines (0: never).
    Setzer(Leinwand& l, int groesse, int platz = 0)
        : l_(l), gross_(groesse), klein_(groesse * 3 / 4), platz_(platz) {}

    // Measures (and with zeichnen draws) the pieces from i up to the piece of kind `ende`
    // with the baseline at y.
    Kasten setzen(const std::vector<Stueck>& st, std::size_t& i, Stueckart ende, int x, int y,
                  bool zeichnen) {
        Kasten k;
        for (; i < st.size() && st[i].art != ende; ++i) {
            const Stueck& s = st[i];
            Kasten t;
            switch (s.art) {
            case Stueckart::text:
                t = text(s.text, gross_, x + k.breite, y, zeichnen);
                break;
            case Stueckart::zahl:
                t = text(formel_zahl(s.zahl), gross_, x + k.breite, y, zeichnen);
                break;
            case Stueckart::binom:
                t = text("C(" + s.text + ", " + s.text2 + ")", gross_, x + k.breite, y, zeichnen);
                break;
            case Stueckart::hoch: {
                const int heben = gross_ * 2 / 5;
                t = text(s.text, klein_, x + k.breite, y - heben, zeichnen);
                t.oben += heben;
                t.unten = std::max(0, t.unten - heben);
                break;
            }
            case Stueckart::tief: {
                const int senken = gross_ / 4;
                t = text(s.text, klein_, x + k.breite, y + senken, zeichnen);
                t.unten += senken;
                break;
            }
            case Stueckart::bruch_anfang:
                t = bruch(st, i, x + k.breite, y, zeichnen);
                break;
            default:
                break;
            }
            k.breite += t.breite;
            k.oben = std::max(k.oben, t.oben);
            k.unten = std::max(k.unten, t.unten);
        }
        return k;
    }

    Kasten text(const std::string& s, int groesse, int x, int y, bool zeichnen) {
        // Selected anew for each piece, since a superscript or subscript before it may have left
        // the small type active; the width below is measured in this font too.
        l_.grundschrift_waehlen(groesse, false);
        const Schrift& f = l_.schrift();
        if (zeichnen) l_.TextOut(x, y - f.oberlaenge, s);
        return {l_.textbreite(s), f.oberlaenge, f.zellenhoehe - f.oberlaenge};
    }

  private:
    struct Zeile {
        std::vector<Stueck> stuecke;
        Kasten k;
    };

    // The pieces von .. bis as one line, or, when that is wider than the room a fraction has,
    // as several lines filled part by part.
    std::vector<Zeile> zeilen(const std::vector<Stueck>& st, std::size_t von, std::size_t bis) {
        const std::vector<Stueck> ganz(st.begin() + static_cast<std::ptrdiff_t>(von),
                                       st.begin() + static_cast<std::ptrdiff_t>(bis));
        const Kasten k = messen(ganz);
        if (platz_ <= 0 || k.breite + 6 <= platz_) return {{ganz, k}};
        std::vector<Zeile> aus;
        for (const std::vector<Stueck>& teil : teile_bilden(st, von, bis)) {
            const Kasten t = messen(teil);
            if (!aus.empty() && aus.back().k.breite + t.breite + 6 <= platz_) {
                Zeile& z = aus.back();
                z.stuecke.insert(z.stuecke.end(), teil.begin(), teil.end());
                z.k = {z.k.breite + t.breite, std::max(z.k.oben, t.oben),
                       std::max(z.k.unten, t.unten)};
            } else {
                aus.push_back({teil, t});
            }
        }
        return aus;
    }

    Kasten messen(const std::vector<Stueck>& st) {
        std::size_t i = 0;
        return setzen(st, i, Stueckart::bruch_ende, 0, 0, false);
    }

    // Numerator over denominator, centred line by line, with the bar a little above the
    // baseline.
    Kasten bruch(const std::vector<Stueck>& st, std::size_t& i, int x, int y, bool zeichnen) {
        const std::size_t mitte = schluss(st, i + 1, Stueckart::bruch_mitte);
        const std::size_t ende = schluss(st, mitte + 1, Stueckart::bruch_ende);
        const std::vector<Zeile> oben = zeilen(st, i + 1, mitte);
        const std::vector<Zeile> unten = zeilen(st, mitte + 1, ende);
        int breite = 0;
        for (const auto* liste : {&oben, &unten})
            for (const Zeile& z : *liste) breite = std::max(breite, z.k.breite);
        breite += 6;
        const int strich = y - gross_ / 3;
        // Baselines from the bar outward.
        std::vector<int> linie_oben(oben.size()), linie_unten(unten.size());
        for (std::size_t n = oben.size(); n-- > 0;)
            linie_oben[n] = n + 1 == oben.size()
                                ? strich - 2 - oben[n].k.unten
                                : linie_oben[n + 1] - oben[n + 1].k.oben - oben[n].k.unten - 2;
        for (std::size_t n = 0; n < unten.size(); ++n)
            linie_unten[n] = n == 0
                                 ? strich + 2 + unten[n].k.oben
                                 : linie_unten[n - 1] + unten[n - 1].k.unten + unten[n].k.oben + 2;
        if (zeichnen) {
            for (std::size_t n = 0; n < oben.size(); ++n) {
                std::size_t a = 0;
                setzen(oben[n].stuecke, a, Stueckart::bruch_ende,
                       x + (breite - oben[n].k.breite) / 2, linie_oben[n], true);
            }
            for (std::size_t n = 0; n < unten.size(); ++n) {
                std::size_t a = 0;
                setzen(unten[n].stuecke, a, Stueckart::bruch_ende,
                       x + (breite - unten[n].k.breite) / 2, linie_unten[n], true);
            }
            l_.MoveTo(x + 2, strich);
            l_.LineTo(x + breite - 2, strich);
        }
        i = ende;
        return {breite, y - (linie_oben.front() - oben.front().k.oben),
                linie_unten.back() + unten.back().k.unten - y};
    }

    Leinwand& l_;
    int gross_, klein_, platz_;
};

// A formula, broken where a term begins if it does not fit; returns the next free y.
int formel_setzen(Leinwand& l, const std::vector<Stueck>& st, int x, int y, int bis) {
    const std::vector<std::vector<Stueck>> teile = teile_bilden(st, 0, st.size());
    // Smaller type where one part is wider than the column, down to the layout's text size;
    // below that a wide fraction is broken into lines instead.
    int groesse = 13;
    for (; groesse > 11; groesse -= 2) {
        Setzer s(l, groesse);
        int breitester = 0;
        for (const auto& t : teile) {
            std::size_t i = 0;
            breitester =
                std::max(breitester, s.setzen(t, i, Stueckart::bruch_ende, 0, 0, false).breite);
        }
        if (x + breitester <= bis) break;
    }
    // A part still too wide on a line of its own has its fractions broken into lines, in the
    // room the pieces before its first fraction leave.
    std::vector<int> platz(teile.size(), 0);
    for (std::size_t t = 0; t < teile.size(); ++t) {
        Setzer s(l, groesse);
        std::size_t i = 0;
        const int einzug = t == 0 ? 0 : 24;
        if (x + einzug + s.setzen(teile[t], i, Stueckart::bruch_ende, 0, 0, false).breite <= bis)
            continue;
        i = 0;
        const int vor = s.setzen(teile[t], i, Stueckart::bruch_anfang, 0, 0, false).breite;
        platz[t] = std::max(1, bis - x - einzug - vor);
    }
    auto setzen = [&](std::size_t t, int xx, int grundlinie, bool zeichnen) {
        Setzer s(l, groesse, platz[t]);
        std::size_t i = 0;
        return s.setzen(teile[t], i, Stueckart::bruch_ende, xx, grundlinie, zeichnen);
    };
    std::size_t n = 0;
    while (n < teile.size()) {
        // One output line: as many parts as fit.
        std::size_t ende = n;
        int breite = 0;
        Kasten zeile;
        const int einzug = n == 0 ? 0 : 24;
        while (ende < teile.size()) {
            const Kasten k = setzen(ende, 0, 0, false);
            if (ende > n && x + einzug + breite + k.breite > bis) break;
            breite += k.breite;
            zeile.oben = std::max(zeile.oben, k.oben);
            zeile.unten = std::max(zeile.unten, k.unten);
            ++ende;
        }
        const int grundlinie = y + zeile.oben;
        int xx = x + einzug;
        for (std::size_t t = n; t < ende; ++t) xx += setzen(t, xx, grundlinie, true).breite;
        y = grundlinie + zeile.unten + 3;
        n = ende;
    }
    return y;
}

// Words filled into lines of the column; returns the next free y.
int prosa_setzen(Leinwand& l, const std::string& text, int groesse, bool fett, int x, int y,
                 int bis) {
    l.grundschrift_waehlen(groesse, fett);
    const Schrift f = l.schrift();
    std::string zeile;
    auto ausgeben = [&] {
        l.TextOut(x, y, zeile);
        y += f.zellenhoehe + 1;
        zeile.clear();
    };
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find(' ', a);
        if (e == std::string::npos) e = text.size();
        const std::string wort = text.substr(a, e - a);
        const std::string probe = zeile.empty() ? wort : zeile + " " + wort;
        // Only a line that already holds a word is broken, so an overlong word gets a line of its
        // own and runs past bis.
        if (!zeile.empty() && x + l.textbreite(probe) > bis) {
            ausgeben();
            zeile = wort;
        } else {
            zeile = probe;
        }
        a = e + 1;
    }
    if (!zeile.empty()) ausgeben();
    return y;
}

// Pieces of other kinds are dropped without notice, so callers with superscripts or fractions need
// formel_setzen.
std::string nur_text(const Block& b) {
    std::string s;
    for (const Stueck& st : b.stuecke)
        if (st.art == Stueckart::text) s += st.text;
    return s;
}

int tabelle_setzen(Leinwand& l, const Block& b, int x, int y) {
    l.festschrift_waehlen(-11, 7);
    for (std::size_t r = 0; r < b.zeilen.size(); ++r) {
        const auto& z = b.zeilen[r];
        std::string zeile = z[0];
        zeile.append(3 - std::min<std::size_t>(3, zeile.size()), ' ');
        // The head in the proportional face, the numbers in columns.
        if (r == 0) {
            l.festschrift_freigeben();
            l.grundschrift_waehlen(11, true);
            l.TextOut(x, y, z[0]);
            // Over the columns of the rows below: k, blank, 14 characters, three blanks. The
            // bold face's blank is too narrow to part "g(k)" from the word after it.
            auto kopf = [&](int xx, const std::string& s) {
                const std::size_t leer = s.find(' ');
                if (leer == std::string::npos) return l.TextOut(xx, y, s);
                const std::string links = s.substr(0, leer);
                l.TextOut(xx, y, links);
                l.TextOut(xx + l.textbreite(links) + 4, y, s.substr(leer + 1));
            };
            kopf(x + 4 * 7, z[1]);
            kopf(x + 21 * 7, z[2]);
            y += 16;
            l.MoveTo(x, y - 2);
            l.LineTo(x + 34 * 7, y - 2);
            l.festschrift_waehlen(-11, 7);
            continue;
        }
        l.TextOut(x, y, zeile + " " + z[1] + "   " + z[2]);
        y += 13;
    }
    l.festschrift_freigeben();
    return y + 4;
}

} // namespace

void loesungsweg_zeichnen(Leinwand& l, const Zustand& z, const Loesungstext& t) {
    // Pen, brush and text colour are used as the caller left them; only the fonts are set here.
    LeinwandWaechter waechter(l);

    l.festschrift_waehlen(-18, 10);
    l.TextOut(202, 2, tabellen_kopfzeile(z));
    l.festschrift_freigeben();
    l.grundschrift_waehlen(16, true);
    // The first block is the title, so the list must not be empty; the loop below starts at 1.
    l.TextOut(202, 22, nur_text(t.bloecke.front()));

    // From the check table's heading on, the right column.
    std::size_t rechts_ab = t.bloecke.size();
    for (std::size_t i = 0; i < t.bloecke.size(); ++i)
        if (t.bloecke[i].art == Blockart::tabelle) {
            // Takes the block just before the first table as its heading. Without a table the
            // value stays at the block count, which the loop does not reach, and everything goes
            // into the left column.
            rechts_ab = i - 1;
            break;
        }

    int x = loesung_links, bis = loesung_rechts - 12, y = loesung_oben;
    for (std::size_t i = 1; i < t.bloecke.size(); ++i) {
        if (i == rechts_ab) {
            x = loesung_rechts;
            bis = loesung_ende;
            y = loesung_oben;
        }
        const Block& b = t.bloecke[i];
        switch (b.art) {
        case Blockart::ueberschrift:
            y = prosa_setzen(l, nur_text(b), 13, true, x, y + 6, bis) + 2;
            break;
        case Blockart::prosa:
            // A sentence with superscripts in it is set like a formula.
            if (std::all_of(b.stuecke.begin(), b.stuecke.end(),
                            [](const Stueck& s) { return s.art == Stueckart::text; }))
                y = prosa_setzen(l, nur_text(b), 12, false, x + 12, y, bis) + 2;
            else
                y = formel_setzen(l, b.stuecke, x + 12, y, bis) + 2;
            break;
        case Blockart::formel:
            y = formel_setzen(l, b.stuecke, x + 12, y + 1, bis) + 2;
            break;
        case Blockart::tabelle:
            y = tabelle_setzen(l, b, x, y + 2);
            break;
        }
    }
}

} // namespace taktomat
