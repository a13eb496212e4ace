/*
 * Builds the coefficient column and the product form as lists of placed text lines, then draws
 * them. The list builders only read the state and touch no canvas; a running y places the rows
 * that follow one another. The two drawing routines save the canvas state, set the default one,
 * draw the frames and pass the lists to one writer that handles the fonts. The frames have fixed
 * corners, so a changed row spacing or start value must be checked against them.
 */
#include "graphics/koeffizienten.h"

#include "model/zahltext.h"
#include "model/zeichensatz.h"

#include <span>
#include <string>
#include <utility>

namespace taktomat {

namespace {

// The fixed-pitch fonts of these blocks: height (negative, a character height) and step.
constexpr int titel_hoehe = -15, titel_breite = 7;
constexpr int zeile_hoehe = -11, zeile_breite = 6;
constexpr int kasten_hoehe = -12, kasten_breite = 8;

// Rows of the coefficient column: a running y that every coefficient line advances by 13
// before it is written at x = 2; titles stand at x = 12.
class Spalte {
  public:
    // Keeps a reference, so the vector has to outlive this object.
    explicit Spalte(std::vector<Textzeile>& zeilen) : zeilen_(zeilen) {}

    int y = 0;

    void titel(int ty, std::string text) {
        zeilen_.push_back({12, ty, titel_hoehe, titel_breite, std::move(text)});
    }
    void zeile(std::string text) {
        y += 13;
        zeilen_.push_back({2, y, zeile_hoehe, zeile_breite, std::move(text)});
    }
    // Like titel, this writes at a given place and leaves y alone, so the next coefficient line
    // still counts from the old y.
    void text_bei(int ty, std::string text) {
        zeilen_.push_back({2, ty, zeile_hoehe, zeile_breite, std::move(text)});
    }

  private:
    std::vector<Textzeile>& zeilen_;
};

// Seven lines "<name>[i]<gleich><coefficient>" for i = 0 .. 6.
void koeffizienten_auflisten(Spalte& s, const Koeffizienten& k, const char* name,
                             const char* gleich) {
    // Reads k[0] to k[6], so the array needs seven entries; zero coefficients get their line too.
    for (int i = 0; i <= 6; ++i) {
        std::string zeile = name;
        zeile.append("[").append(std::to_string(i)).append("]").append(gleich);
        s.zeile(zeile.append(text_koeffizient(k[i])));
    }
}

// Seven lines "<coefficient>·<signal>[k-i]" of one side of the difference equation.
void diffgl_seite_auflisten(Spalte& s, const Koeffizienten& k, const char* signal) {
    for (int i = 0; i <= 6; ++i)
        s.zeile(text_diffgl_koeffizient(k[i]) + "·" + signal + "[k-" + std::to_string(i) + "]");
}

// Traced: the b rows stand at 19, 32 .. 97, the second title at 114 and the a rows at 131 .. 209,
// inside the frame that ends at 226.
void block1_auflisten(Spalte& s, const Zustand& z) {
    s.titel(4, "ZÄHLER  G ( 1/z )");
    s.y = 6;
    koeffizienten_auflisten(s, z.b, "b", "= ");
    s.y += 17;
    s.titel(s.y, "NENNER  G ( 1/z )");
    s.y += 4;
    koeffizienten_auflisten(s, z.a, "a", "= ");
}

void block2_auflisten(Spalte& s, const Zustand& z) {
    // Each block starts from its own absolute y, so blocks can be built singly and in any order.
    // Here the rows run 249 .. 327 and 361 .. 439, within the frame from 230 to 458.
    s.y = 232;
    s.titel(s.y, "ZÄHLER  G ( z  )");
    s.y += 4;
    koeffizienten_auflisten(s, z.c, "c", "= ");
    s.y += 17;
    s.titel(s.y, "NENNER  G ( z  )");
    s.y += 4;
    koeffizienten_auflisten(s, z.d, "d", " = ");
}

void block3_auflisten(Spalte& s, const Zustand& z) {
    s.y = 464;
    s.titel(s.y, "D I F F G L");
    s.y += 4;
    diffgl_seite_auflisten(s, z.b, "E");
    // The last E row is at 559, so the equals sign lands at 569; as it does not advance y, the
    // first A row follows at 582 and the last at 660.
    s.y += 10;
    s.text_bei(s.y, "          = ");
    diffgl_seite_auflisten(s, z.a, "A");
}

// One line per used root slot, 14 pixels apart, from y + 14 on; returns the last y.
int wurzeln_auflisten(std::vector<Textzeile>& zeilen, int y, const char* name, const Wurzeln& re,
                      const Wurzeln& im, const Vielfachheiten& v) {
    // Slots count from 1; index 0 is not read. A multiplicity of 0 marks an unused slot, which
    // takes no space, so the list has no gaps.
    for (int i = 1; i <= 6; ++i) {
        if (v[i] == 0) continue;
        y += 14;
        std::string text = name + text_vorzeichen(re[i]);
        // For a real root, blanks hold the place of the imaginary part in front of the
        // multiplicity.
        if (im[i] == 0)
            text += "                  ( ";
        else
            text += " ± j" + text_e7(im[i]) + " ( ";
        text += std::to_string(v[i]) + "-fach )";
        zeilen.push_back({148, y, zeile_hoehe, zeile_breite, std::move(text)});
    }
    return y;
}

// Writes the lines, selecting the fixed-pitch font anew only where it changes, and
// releases it at the end.
void zeilen_schreiben(Leinwand& l, std::span<const Textzeile> zeilen) {
    bool gewaehlt = false;
    int hoehe = 0, breite = 0;
    for (const Textzeile& t : zeilen) {
        if (!gewaehlt || t.hoehe != hoehe || t.breite != breite) {
            // Release before selecting again: festschrift_waehlen remembers the current font as
            // the one to restore, which would otherwise be the previous fixed-pitch font.
            if (gewaehlt) l.festschrift_freigeben();
            l.festschrift_waehlen(t.hoehe, t.breite);
            gewaehlt = true;
            hoehe = t.hoehe;
            breite = t.breite;
        }
        l.TextOut(t.x, t.y, t.text);
    }
    if (gewaehlt) l.festschrift_freigeben();
}

// The box for number and Kenntext: filled in the window colour, so that it also erases
// the previous number when it is drawn alone after a save, and framed twice.
void nummernkasten_zeichnen(Leinwand& l, const Zustand& z) {
    l.pinselart_setzen(Pinselart::voll);
    l.pinselfarbe_setzen(fensterfarbe(z));
    l.Rectangle(147, 348, 429, 397);
    // With a solid brush the next rectangle would paint over the inner frame, and TextOut would
    // put a box behind the text.
    l.pinselart_setzen(Pinselart::leer);
    l.Rectangle(145, 346, 431, 399);
    l.Rectangle(147, 348, 429, 397);
}

} // namespace

std::vector<Textzeile> koeffizientenblock_zeilen(const Zustand& z, int block) {
    std::vector<Textzeile> zeilen;
    Spalte s(zeilen);
    switch (block) {
    case 1:
        block1_auflisten(s, z);
        break;
    case 2:
        block2_auflisten(s, z);
        break;
    case 3:
        block3_auflisten(s, z);
        break;
    // An unknown block number gives an empty list, for which the writer draws nothing.
    default:
        break;
    }
    return zeilen;
}

std::vector<Textzeile> nummernkasten_zeilen(const Zustand& z) {
    return {{154, 354, kasten_hoehe, kasten_breite, "NR. UND KENNTEXT DES DATENSATZES:"},
            {154, 376, kasten_hoehe, kasten_breite,
             text_nummer(z.datensatz_nr) + "  " + cp1252_nach_utf8(z.kenntext)}};
}

std::vector<Textzeile> produktform_zeilen(const Zustand& z) {
    std::vector<Textzeile> zeilen;
    zeilen.push_back({148, 404, kasten_hoehe, kasten_breite, "PRODUKTFORM DER Ü.- FKT.  G(z)"});

    zeilen.push_back({148, 424, zeile_hoehe, zeile_breite,
                      "Das Zählerpolynom ist vom Grad Nz = " + std::to_string(z.Nz)});
    zeilen.push_back({148, 441, zeile_hoehe, zeile_breite,
                      "Zähler- Konstante :  Qz = " + text_vorzeichen(z.Qz)});
    // With no zeros y stays 446 and the denominator line stands at 471; with six it is 530 and
    // 555. Six poles as well then end at 661, still above the frame's lower edge at 678.
    int y = wurzeln_auflisten(zeilen, 446, "z_n= ", z.zo_re, z.zo_im, z.vo);

    y += 25;
    zeilen.push_back({148, y, zeile_hoehe, zeile_breite,
                      "Das Nennerpolynom ist vom Grad Nn = " + std::to_string(z.Nn)});
    y += 17;
    zeilen.push_back(
        {148, y, zeile_hoehe, zeile_breite, "Nenner- Konstante :  Qn = " + text_vorzeichen(z.Qn)});
    wurzeln_auflisten(zeilen, y + 5, "z_p= ", z.zp_re, z.zp_im, z.vp);
    return zeilen;
}

void koeffizienten_zeichnen(Leinwand& l, const Zustand& z) {
    // The guard must come before grundzustand_setzen, or it would save the default state instead
    // of the caller's.
    LeinwandWaechter waechter(l);
    l.grundzustand_setzen(z.farbe_vordergrund);

    l.Rectangle(142, 0, 1016, 678);
    l.Rectangle(0, 0, 140, 226);
    zeilen_schreiben(l, koeffizientenblock_zeilen(z, 1));
    l.Rectangle(0, 230, 140, 458);
    zeilen_schreiben(l, koeffizientenblock_zeilen(z, 2));
    l.Rectangle(0, 462, 140, 678);
    zeilen_schreiben(l, koeffizientenblock_zeilen(z, 3));
}

void produktform_zeichnen(Leinwand& l, const Zustand& z) {
    LeinwandWaechter waechter(l);
    l.grundzustand_setzen(z.farbe_vordergrund);

    // The box comes before its text, because its filling would erase the lines.
    nummernkasten_zeichnen(l, z);
    zeilen_schreiben(l, nummernkasten_zeilen(z));
    l.Rectangle(142, 339, 434, 678);
    zeilen_schreiben(l, produktform_zeilen(z));
}

} // namespace taktomat
