/*
 * Sets a worked solution in two columns, block by block. Each setting routine takes the y where it
 * may start and returns the next free one, which carries the layout down the column. Formulas go
 * through the same recursive code twice, first only to measure and then to draw, so that breaks,
 * baselines and centring are known before a pixel is set. The routines change the canvas font as
 * they go and leave it changed; the guard in the drawing routine restores it at the end.
 */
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

class Setzer {
  public:
    // Integer division: size 13 gives small type of 9, size 11 gives 8 and size 9 gives 6.
    Setzer(Leinwand& l, int groesse) : l_(l), gross_(groesse), klein_(groesse * 3 / 4) {}

    // Measures (and with zeichnen draws) the pieces from i up to the piece of kind `ende`
    // with the baseline at y.
    Kasten setzen(const std::vector<Stueck>& st, std::size_t& i, Stueckart ende, int x, int y,
                  bool zeichnen) {
        Kasten k;
        // On return i stands on the closing piece, or at the end if there is none. Callers at the
        // top level pass bruch_ende, which a formula with complete fractions does not show there,
        // so the whole list is set.
        for (; i < st.size() && st[i].art != ende; ++i) {
            const Stueck& s = st[i];
            Kasten t;
            switch (s.art) {
            case Stueckart::text:
                t = text(s.text, gross_, x + k.breite, y, zeichnen);
                break;
            case Stueckart::zahl:
                t = text(loesung_zahl(s.zahl), gross_, x + k.breite, y, zeichnen);
                break;
            case Stueckart::binom:
                t = text("C(" + s.text + ", " + s.text2 + ")", gross_, x + k.breite, y, zeichnen);
                break;
            case Stueckart::hoch: {
                const int heben = gross_ * 2 / 5;
                t = text(s.text, klein_, x + k.breite, y - heben, zeichnen);
                // The small text was measured from its own raised baseline; shifting both extents
                // brings them back to the line's. At size 13 the lift is 5, so 9 above and 2 below
                // become 14 and 0.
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
                // Moves i on to the fraction's own bruch_ende, which the loop then steps over. An
                // outer fraction therefore does not mistake the inner separators for its own.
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
    // Numerator over denominator, centred, with the bar a little above the baseline.
    Kasten bruch(const std::vector<Stueck>& st, std::size_t& i, int x, int y, bool zeichnen) {
        // Numerator and denominator are measured first, at 0, 0, because the width of the wider
        // one and the extents of both decide where either is drawn.
        const std::size_t anfang = i + 1;
        std::size_t j = anfang;
        const Kasten z = setzen(st, j, Stueckart::bruch_mitte, 0, 0, false);
        const std::size_t nenner_anfang = j + 1;
        j = nenner_anfang;
        const Kasten n = setzen(st, j, Stueckart::bruch_ende, 0, 0, false);
        const int breite = std::max(z.breite, n.breite) + 6;
        // Example at size 13 with y = 100 and both parts 12 above and 3 below: bar at 96,
        // numerator baseline 91, denominator baseline 110, so the box reaches 21 above and 13
        // below.
        const int strich = y - gross_ / 3;
        const int zaehler_linie = strich - 2 - z.unten;
        const int nenner_linie = strich + 2 + n.oben;
        if (zeichnen) {
            std::size_t a = anfang;
            setzen(st, a, Stueckart::bruch_mitte, x + (breite - z.breite) / 2, zaehler_linie, true);
            a = nenner_anfang;
            setzen(st, a, Stueckart::bruch_ende, x + (breite - n.breite) / 2, nenner_linie, true);
            l_.MoveTo(x + 2, strich);
            // LineTo leaves out its end point, so the bar keeps two pixels clear on either side of
            // the box.
            l_.LineTo(x + breite - 2, strich);
        }
        // Done in the measuring pass too, so both passes continue at the same piece.
        i = j;
        return {breite, y - (zaehler_linie - z.oben), nenner_linie + n.unten - y};
    }

    Leinwand& l_;
    int gross_, klein_;
};

// A formula, broken where a term begins if it does not fit; returns the next free y.
int formel_setzen(Leinwand& l, const std::vector<Stueck>& st, int x, int y, int bis) {
    // The pieces between the allowed breaks.
    std::vector<std::vector<Stueck>> teile(1);
    // Each part is later set on its own, so an allowed break has to lie outside a fraction.
    for (const Stueck& s : st) {
        if (s.art == Stueckart::umbruch_erlaubt)
            teile.emplace_back();
        else
            teile.back().push_back(s);
    }
    // Smaller type where one unbreakable part is wider than the column.
    int groesse = 13;
    // Tries 13, then 11; if neither fits, 9 is taken without measuring again.
    for (; groesse > 9; groesse -= 2) {
        Setzer s(l, groesse);
        int breitester = 0;
        for (const auto& t : teile) {
            std::size_t i = 0;
            breitester =
                std::max(breitester, s.setzen(t, i, Stueckart::bruch_ende, 0, 0, false).breite);
        }
        if (x + breitester <= bis) break;
    }
    Setzer s(l, groesse);
    std::size_t n = 0;
    while (n < teile.size()) {
        // One output line: as many parts as fit.
        std::size_t ende = n;
        int breite = 0;
        Kasten zeile;
        const int einzug = n == 0 ? 0 : 24;
        while (ende < teile.size()) {
            std::size_t i = 0;
            const Kasten k = s.setzen(teile[ende], i, Stueckart::bruch_ende, 0, 0, false);
            // The first part of a line is accepted whatever its width. Without ende > n, a part
            // wider than the column would never be placed and the outer loop would not end.
            if (ende > n && x + einzug + breite + k.breite > bis) break;
            breite += k.breite;
            zeile.oben = std::max(zeile.oben, k.oben);
            zeile.unten = std::max(zeile.unten, k.unten);
            ++ende;
        }
        // The baseline depends on the tallest part of the line, so drawing has to wait until the
        // line is full.
        const int grundlinie = y + zeile.oben;
        int xx = x + einzug;
        for (std::size_t t = n; t < ende; ++t) {
            std::size_t i = 0;
            xx += s.setzen(teile[t], i, Stueckart::bruch_ende, xx, grundlinie, true).breite;
        }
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
        // Pads the first cell to three characters: "7" gets two blanks. The min keeps the unsigned
        // difference from wrapping for longer cells, which shift their row to the right.
        zeile.append(3 - std::min<std::size_t>(3, zeile.size()), ' ');
        // The head in the proportional face, the numbers in columns.
        if (r == 0) {
            l.festschrift_freigeben();
            l.grundschrift_waehlen(11, true);
            l.TextOut(x, y, z[0]);
            // Over the columns of the rows below: k, blank, 14 characters, three blanks.
            l.TextOut(x + 4 * 7, y, z[1]);
            l.TextOut(x + 21 * 7, y, z[2]);
            y += 16;
            l.MoveTo(x, y - 2);
            l.LineTo(x + 34 * 7, y - 2);
            // Remembers the bold heading font as the previous one, so that is what stays selected
            // after the table; the next block picks its own font.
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
