// The coefficient column and the product-form block: the texts and their places exactly,
// the frames and the number box as pixels, in both schemes.

#include "graphics/koeffizienten.h"
#include "graphics/rasterleinwand.h"
#include "pixel_hilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace taktomat {
// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// Textzeile. Without it a failed comparison of lines would not show position, font size and text
// in readable form.
void PrintTo(const Textzeile& t, std::ostream* os) {
    *os << "(" << t.x << ", " << t.y << ", " << t.hoehe << "/" << t.breite << ", \"" << t.text
        << "\")";
}
} // namespace taktomat

using namespace taktomat;
using namespace taktomat::test;

namespace {

using Zeilen = std::vector<Textzeile>;

Zustand grundzustand(bool hell = true) {
    Zustand z;
    datensatz_ruecksetzen(z);
    // The text and the colours are set after the reset, so the tests start from these values
    // whatever the reset does to them.
    z.kenntext = kenntext_vorgabe;
    z.hintergrund_hell = hell;
    z.farbe_vordergrund = hell ? schwarz : weiss;
    z.farbe_hintergrund = hell ? farbe_hintergrund_hell : farbe_hintergrund_dunkel;
    return z;
}

Textzeile titel(int y, const char* text) {
    return {12, y, -15, 7, text};
}

// Seven coefficient lines at x = 2, 13 pixels apart from y0 on.
Zeilen sieben(int y0, const std::function<std::string(int)>& text) {
    Zeilen z;
    // The index also picks the coefficient: with y0 = 19 the lines stand at 19, 32 and so on, the
    // seventh at 19 + 78 = 97.
    for (int i = 0; i <= 6; ++i) z.push_back({2, y0 + 13 * i, -11, 6, text(i)});
    return z;
}

// The left operand is taken by value, so a chain of + extends a copy. The order of the operands
// matters, because comparing vectors compares them element by element.
Zeilen operator+(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// After the reset the coefficient with index 0 is one and the rest are zero, in numerator and
// denominator alike.
std::string nullen(int i, const std::string& eins, const std::string& null) {
    return i == 0 ? eins : null;
}

TEST(Koeffizientenspalte, NachDemRuecksetzenStehenAlleZeilenAnIhrenPlaetzen) {
    const Zustand z = grundzustand();
    const auto g1z = [](const char* name, const char* gleich) {
        // The inner lambda outlives the call that makes it, so it must capture the two pointers by
        // copy; references to the parameters would dangle.
        return [=](int i) {
            // Gives "b[0]= +1.000 000E+000" and "b[1]=  0.000": the zero text begins with a blank
            // where the other has its sign.
            return std::string(name) + "[" + std::to_string(i) + "]" + gleich +
                   nullen(i, "+1.000 000E+000", " 0.000");
        };
    };
    EXPECT_EQ(koeffizientenblock_zeilen(z, 1),
              Zeilen{titel(4, "ZÄHLER  G ( 1/z )")} + sieben(19, g1z("b", "= ")) +
                  Zeilen{titel(114, "NENNER  G ( 1/z )")} + sieben(131, g1z("a", "= ")));
    EXPECT_EQ(koeffizientenblock_zeilen(z, 2),
              Zeilen{titel(232, "ZÄHLER  G ( z  )")} + sieben(249, g1z("c", "= ")) +
                  Zeilen{titel(344, "NENNER  G ( z  )")} + sieben(361, g1z("d", " = ")));

    const auto diffgl = [](const char* signal) {
        return [=](int i) {
            // Here a zero carries a plus sign and is padded to the 15 characters of a full number,
            // so the dot and the signal stand in the same column on each line.
            return nullen(i, "+1.000 000E+000", "+0.000         ") + "·" + signal + "[k-" +
                   std::to_string(i) + "]";
        };
    };
    // The E lines end at 481 + 78 = 559 and the lone equals sign follows at 569. The outer
    // parentheses are needed because the preprocessor would split the macro argument at the commas
    // inside the braces.
    EXPECT_EQ(koeffizientenblock_zeilen(z, 3),
              (Zeilen{titel(464, "D I F F G L")} + sieben(481, diffgl("E")) +
               Zeilen{{2, 569, -11, 6, "          = "}} + sieben(582, diffgl("A"))));
}

TEST(Koeffizientenspalte, WinzigeWerteSindNullNegativeBehaltenIhrZeichen) {
    Zustand z = grundzustand();
    z.b[1] = -1E-5L;
    // Not exactly zero, yet expected as the plain zero text, while -1E-5 above keeps its sign and
    // all its digits.
    z.b[2] = 1E-101L;
    z.d[6] = 2.5L;
    const Zeilen b1 = koeffizientenblock_zeilen(z, 1);
    // Element 0 is the title, so coefficient i stands at index i + 1.
    EXPECT_EQ(b1[2].text, "b[1]= -1.000 000E-005");
    EXPECT_EQ(b1[3].text, "b[2]=  0.000");
    EXPECT_EQ(koeffizientenblock_zeilen(z, 2).back().text, "d[6] = +2.500 000E+000");
    const Zeilen b3 = koeffizientenblock_zeilen(z, 3);
    EXPECT_EQ(b3[2].text, "-1.000 000E-005·E[k-1]");
    EXPECT_EQ(b3[3].text, "+0.000         ·E[k-2]");
}

TEST(Produktform, NummernkastenZeigtZweistelligeNummerUndKenntext) {
    Zustand z = grundzustand();
    EXPECT_EQ(nummernkasten_zeilen(z),
              (Zeilen{{154, 354, -12, 8, "NR. UND KENNTEXT DES DATENSATZES:"},
                      {154, 376, -12, 8, "00  >>NOCH KEIN TEXT EINGEGEBEN<<"}}));
    z.datensatz_nr = 7;
    EXPECT_EQ(nummernkasten_zeilen(z)[1].text, "07  >>NOCH KEIN TEXT EINGEGEBEN<<");
    z.datensatz_nr = 12;
    // A hex escape takes in all hex digits that follow; R is not one, so \xC4 ends where it
    // should. The state holds single bytes, the expected line the decoded letters.
    z.kenntext = "\xC4RGER \xFC"; // Windows-1252
    EXPECT_EQ(nummernkasten_zeilen(z)[1].text, "12  ÄRGER ü");
}

TEST(Produktform, ZeilenJeBenutztemEintragUnterGradUndKonstante) {
    Zustand z = grundzustand();
    const Textzeile titelzeile{148, 404, -12, 8, "PRODUKTFORM DER Ü.- FKT.  G(z)"};
    const auto zeile = [](int y, std::string text) {
        return Textzeile{148, y, -11, 6, std::move(text)};
    };
    // With no entries the denominator heading follows 30 pixels below the constant, 441 to 471.
    // With entries, the first stands 19 below the constant, further ones 14 apart, and the heading
    // 25 below the last, as 460 to 485 shows further down.
    EXPECT_EQ(produktform_zeilen(z),
              (Zeilen{titelzeile, zeile(424, "Das Zählerpolynom ist vom Grad Nz = 0"),
                      zeile(441, "Zähler- Konstante :  Qz = +1.000000E+000"),
                      zeile(471, "Das Nennerpolynom ist vom Grad Nn = 0"),
                      zeile(488, "Nenner- Konstante :  Qn = +1.000000E+000")}));

    // A triple real zero in slot 2, a simple pole pair in slot 4, a real pole in slot 6 whose
    // slot 5 holds coordinates but multiplicity 0.
    z.Qz = -0.5L;
    z.zo_re[2] = 0.25L;
    z.vo[2] = 3;
    z.zp_re[4] = 0.5L;
    z.zp_im[4] = 0.8660254L;
    z.vp[4] = 1;
    z.zp_re[5] = 0.7L;
    z.zp_im[5] = 0.1L;
    z.zp_re[6] = -0.9L;
    // Negative zero must still count as real, so the line for this pole has blanks instead of an
    // imaginary part.
    z.zp_im[6] = -0.0L;
    z.vp[6] = 2;
    z.Nz = 3;
    // The pair in slot 4 counts twice and the double real pole adds two: 2 + 2 = 4.
    z.Nn = 4;
    EXPECT_EQ(produktform_zeilen(z),
              (Zeilen{titelzeile, zeile(424, "Das Zählerpolynom ist vom Grad Nz = 3"),
                      zeile(441, "Zähler- Konstante :  Qz = -5.000000E-001"),
                      zeile(460, "z_n= +2.500000E-001                  ( 3-fach )"),
                      zeile(485, "Das Nennerpolynom ist vom Grad Nn = 4"),
                      zeile(502, "Nenner- Konstante :  Qn = +1.000000E+000"),
                      zeile(521, "z_p= +5.000000E-001 ± j8.660254E-001 ( 1-fach )"),
                      zeile(535, "z_p= -9.000000E-001                  ( 2-fach )")}));

    // A negative imaginary part makes the line one character longer; six and six lines
    // end at y = 661.
    for (int i = 1; i <= 6; ++i) {
        z.zo_re[i] = 0.1L * i;
        z.zo_im[i] = -0.2L;
        z.vo[i] = 1;
        z.zp_re[i] = -0.1L * i;
        z.zp_im[i] = 0;
        z.vp[i] = 1;
    }
    const Zeilen voll = produktform_zeilen(z);
    // An assertion, because the lines below index into the vector. The count is one title plus,
    // for each polynomial, two heading lines and six entries: 1 + 2 * 8 = 17.
    ASSERT_EQ(voll.size(), 17u);
    EXPECT_EQ(voll[3], zeile(460, "z_n= +1.000000E-001 ± j-2.000000E-001 ( 1-fach )"));
    // Index 9 is the denominator heading: the sixth zero stands at 460 + 5 * 14 = 530, and 25 more
    // give 555.
    EXPECT_EQ(voll[9].y, 555);
    EXPECT_EQ(voll.back(), zeile(661, "z_p= -6.000000E-001                  ( 1-fach )"));
}

// ---------------------------------------------------------------------------------------
// Pixels

TEST(KoeffizientenBild, RahmenUndTexteInBeidenFarbschemen) {
    for (const bool hell : {true, false}) {
        SCOPED_TRACE(hell ? "hell" : "dunkel");
        const Zustand z = grundzustand(hell);
        const Farbe vorn = z.farbe_vordergrund;
        const Farbe fenster = fensterfarbe(z);
        Rasterleinwand l;
        // Both blocks are drawn onto one cleared canvas, so a block painting over the other's
        // frame or text would show up below.
        zeichenflaeche_loeschen(l, z);
        koeffizienten_zeichnen(l, z);
        produktform_zeichnen(l, z);

        // Frame corners (right and bottom edges exclusive) and the strips between them.
        const Punkt rahmen[] = {{142, 0},   {1015, 677}, {0, 0},     {139, 225}, {0, 230},
                                {139, 457}, {0, 462},    {139, 677}, {142, 339}, {433, 677},
                                {145, 346}, {430, 398},  {147, 348}, {428, 396}};
        for (const Punkt& p : rahmen) EXPECT_EQ(l.farbe_bei(p.x, p.y), vorn) << p.x << "," << p.y;
        // These points lie just outside the edges or in the gaps: y = 227 between the frames
        // ending at 225 and starting at 230, and (146, 347) between the two nested frames of the
        // number box.
        const Punkt frei[] = {{70, 227},  {70, 460},  {141, 300}, {1016, 300},
                              {300, 678}, {146, 347}, {144, 345}};
        for (const Punkt& p : frei) EXPECT_EQ(l.farbe_bei(p.x, p.y), fenster) << p.x << "," << p.y;

        // Text where the lines stand, nothing right of the longest coefficient line.
        const QRect texte[] = {{12, 4, 110, 14},    {2, 19, 120, 11},    {2, 660, 120, 11},
                               {154, 376, 260, 12}, {148, 404, 230, 14}, {148, 488, 230, 10}};
        for (const QRect& r : texte)
            EXPECT_FALSE(gesetzte_pixel(l, r, fenster).empty()) << r.x() << "," << r.y();
        // The strip covers x = 136 to 138, just inside the frame's right edge at 139, and leaves
        // out the frame's own rows.
        EXPECT_TRUE(gesetzte_pixel(l, QRect(136, 1, 3, 224), fenster).empty());

        // The canvas is left in the default state.
        EXPECT_EQ(l.stiftfarbe(), vorn);
        EXPECT_EQ(l.stiftart(), Stiftart::durchgezogen);
        EXPECT_EQ(l.pinselart(), Pinselart::leer);
        EXPECT_FALSE(l.festschrift_aktiv());
    }
}

TEST(KoeffizientenBild, NummernkastenUeberdecktDenAltenInhalt) {
    for (const bool hell : {true, false}) {
        SCOPED_TRACE(hell ? "hell" : "dunkel");
        Zustand z = grundzustand(hell);
        Rasterleinwand l;
        zeichenflaeche_loeschen(l, z);
        l.pinselart_setzen(Pinselart::voll);
        l.pinselfarbe_setzen(gruen);
        l.stiftfarbe_setzen(gruen);
        // Right and bottom edges are exclusive, so this paints x = 148 to 427 and y = 349 to 395,
        // exactly the inside of the inner frame.
        l.Rectangle(148, 349, 428, 396);
        // Puts pen and brush back before the real drawing, so that any green found later is left
        // over from the old content.
        l.grundzustand_setzen(z.farbe_vordergrund);

        z.datensatz_nr = 12;
        produktform_zeichnen(l, z);
        // Only the box's own fill, frame and text remain: no green, and the window colour
        // right of the texts.
        EXPECT_TRUE(pixel_der_farbe(l, QRect(148, 349, 280, 47), gruen).empty());
        EXPECT_EQ(l.farbe_bei(424, 352), fensterfarbe(z));
        EXPECT_EQ(l.farbe_bei(424, 392), fensterfarbe(z));
    }
}

} // namespace
