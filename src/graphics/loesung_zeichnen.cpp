#include "graphics/loesung_zeichnen.h"

#include "graphics/wertetabellen.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace taktomat {

namespace {

// A typeset box: its width and how far it reaches above and below the baseline.
struct Kasten {
    int breite = 0, oben = 0, unten = 0;
};

class Setzer {
  public:
    // platz: the widest a fraction may be before its numerator and denominator are broken
    // into lines (0: never).
    Setzer(Leinwand& l, int groesse, int platz = 0)
        : l_(l), gross_(groesse), klein_(groesse * 3 / 4), platz_(platz) {}

    // Measures (and with zeichnen draws) the first `anzahl` nodes of f with the baseline at y.
    Kasten setzen(const Formel& f, std::size_t anzahl, int x, int y, bool zeichnen) {
        Kasten k;
        for (std::size_t i = 0; i < anzahl && i < f.size(); ++i) {
            const int xx = x + k.breite;
            const Kasten t = std::visit(
                Knotenbesucher{
                    [&](const Formeltext& s) { return text(s.text, gross_, xx, y, zeichnen); },
                    [&](const Formelzahl& z) {
                        return text(formel_zahl(z.wert), gross_, xx, y, zeichnen);
                    },
                    [&](const Binomial& b) {
                        return text("C(" + b.oben + ", " + b.unten + ")", gross_, xx, y, zeichnen);
                    },
                    [&](const Hochzahl& h) {
                        const int heben = gross_ * 2 / 5;
                        Kasten h_k = text(h.text, klein_, xx, y - heben, zeichnen);
                        h_k.oben += heben;
                        h_k.unten = std::max(0, h_k.unten - heben);
                        return h_k;
                    },
                    [&](const Index& t) {
                        const int senken = gross_ / 4;
                        Kasten t_k = text(t.text, klein_, xx, y + senken, zeichnen);
                        t_k.unten += senken;
                        return t_k;
                    },
                    [&](const Bruch& b) { return bruch(b, xx, y, zeichnen); },
                    [](const Umbruchstelle&) { return Kasten{}; },
                },
                f[i].inhalt);
            k.breite += t.breite;
            k.oben = std::max(k.oben, t.oben);
            k.unten = std::max(k.unten, t.unten);
        }
        return k;
    }

    Kasten setzen(const Formel& f, int x, int y, bool zeichnen) {
        return setzen(f, f.size(), x, y, zeichnen);
    }

    Kasten messen(const Formel& f) { return setzen(f, 0, 0, false); }

    Kasten text(const std::string& s, int groesse, int x, int y, bool zeichnen) {
        l_.grundschrift_waehlen(groesse, false);
        const Schrift& f = l_.schrift();
        if (zeichnen) l_.TextOut(x, y - f.oberlaenge, s);
        return {l_.textbreite(s), f.oberlaenge, f.zellenhoehe - f.oberlaenge};
    }

  private:
    struct Zeile {
        Formel formel;
        Kasten k;
    };

    // A numerator or denominator as one line, or, when that is wider than the room a
    // fraction has, as several lines filled part by part.
    std::vector<Zeile> zeilen(const Formel& f) {
        const Kasten k = messen(f);
        if (platz_ <= 0 || k.breite + 6 <= platz_) return {{f, k}};
        std::vector<Zeile> aus;
        for (const Formel& teil : formel_teile(f)) {
            const Kasten t = messen(teil);
            if (!aus.empty() && aus.back().k.breite + t.breite + 6 <= platz_) {
                Zeile& z = aus.back();
                z.formel.insert(z.formel.end(), teil.begin(), teil.end());
                z.k = {z.k.breite + t.breite, std::max(z.k.oben, t.oben),
                       std::max(z.k.unten, t.unten)};
            } else {
                aus.push_back({teil, t});
            }
        }
        return aus;
    }

    // Numerator over denominator, centred line by line, with the bar a little above the
    // baseline.
    Kasten bruch(const Bruch& b, int x, int y, bool zeichnen) {
        const std::vector<Zeile> oben = zeilen(b.zaehler);
        const std::vector<Zeile> unten = zeilen(b.nenner);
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
            for (std::size_t n = 0; n < oben.size(); ++n)
                setzen(oben[n].formel, x + (breite - oben[n].k.breite) / 2, linie_oben[n], true);
            for (std::size_t n = 0; n < unten.size(); ++n)
                setzen(unten[n].formel, x + (breite - unten[n].k.breite) / 2, linie_unten[n], true);
            l_.MoveTo(x + 2, strich);
            l_.LineTo(x + breite - 2, strich);
        }
        return {breite, y - (linie_oben.front() - oben.front().k.oben),
                linie_unten.back() + unten.back().k.unten - y};
    }

    Leinwand& l_;
    int gross_, klein_, platz_;
};

// A formula, broken where a term begins if it does not fit; returns the next free y.
int formel_setzen(Leinwand& l, const Formel& formel, int x, int y, int bis) {
    const std::vector<Formel> teile = formel_teile(formel);
    // Smaller type where one part is wider than the column, down to the layout's text size;
    // below that a wide fraction is broken into lines instead.
    int groesse = 13;
    for (; groesse > 11; groesse -= 2) {
        Setzer s(l, groesse);
        int breitester = 0;
        for (const Formel& t : teile) breitester = std::max(breitester, s.messen(t).breite);
        if (x + breitester <= bis) break;
    }
    // A part still too wide on a line of its own has its fractions broken into lines, in the
    // room the nodes before its first fraction leave.
    std::vector<int> platz(teile.size(), 0);
    for (std::size_t t = 0; t < teile.size(); ++t) {
        Setzer s(l, groesse);
        const int einzug = t == 0 ? 0 : 24;
        if (x + einzug + s.messen(teile[t]).breite <= bis) continue;
        const auto erster_bruch =
            std::find_if(teile[t].begin(), teile[t].end(), [](const Formelknoten& k) {
                return std::holds_alternative<Bruch>(k.inhalt);
            });
        const std::size_t vor_bruch = static_cast<std::size_t>(erster_bruch - teile[t].begin());
        const int vor = s.setzen(teile[t], vor_bruch, 0, 0, false).breite;
        platz[t] = std::max(1, bis - x - einzug - vor);
    }
    auto setzen = [&](std::size_t t, int xx, int grundlinie, bool zeichnen) {
        Setzer s(l, groesse, platz[t]);
        return s.setzen(teile[t], xx, grundlinie, zeichnen);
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

// The texts of a heading or a sentence without superscripts, one after the other.
std::string nur_text(const Block& b) {
    std::string s;
    for (const Formelknoten& k : b.formel)
        if (const Formeltext* t = std::get_if<Formeltext>(&k.inhalt)) s += t->text;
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

void loesung_zeichnen(Leinwand& l, const Zustand& z, const Loesungsdokument& t) {
    LeinwandWaechter waechter(l);

    l.festschrift_waehlen(-18, 10);
    l.TextOut(202, 2, tabellen_kopfzeile(z));
    l.festschrift_freigeben();
    l.grundschrift_waehlen(16, true);
    l.TextOut(202, 22, nur_text(t.bloecke.front()));

    // From the check table's heading on, the right column.
    std::size_t rechts_ab = t.bloecke.size();
    for (std::size_t i = 0; i < t.bloecke.size(); ++i)
        if (t.bloecke[i].art == Blockart::tabelle) {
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
            if (std::all_of(b.formel.begin(), b.formel.end(), [](const Formelknoten& k) {
                    return std::holds_alternative<Formeltext>(k.inhalt);
                }))
                y = prosa_setzen(l, nur_text(b), 12, false, x + 12, y, bis) + 2;
            else
                y = formel_setzen(l, b.formel, x + 12, y, bis) + 2;
            break;
        case Blockart::formel:
            y = formel_setzen(l, b.formel, x + 12, y + 1, bis) + 2;
            break;
        case Blockart::tabelle:
            y = tabelle_setzen(l, b, x, y + 2);
            break;
        }
    }
}

} // namespace taktomat
