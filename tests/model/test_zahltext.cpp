/*
 * Fixes the exact texts that numbers take in drawings, tables, mask fields and files, along with
 * rounding to int and the conversion between UTF-8 and Windows-1252. Most cases are tables of a
 * Real and its expected string, so sign column, padding and exponent width all count. The variants
 * differ mainly in how they treat zero, the sign and leading blanks. Mask texts are read again by
 * the field checks, so their format cannot change on its own.
 */
#include "model/zahltext.h"
#include "model/zeichensatz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace taktomat;

namespace {

struct Fall {
    Real x;
    const char* text;
};

TEST(Zahltext, WissenschaftlicherTextRundetMitUebertrag) {
    // Rounding to seven digits can lengthen the mantissa: 9.99999951 becomes 10.000000 and is
    // written as 1.000000E+001. The exponent has at least three digits and grows to four for
    // 1E+4000.
    const Fall faelle[] = {
        {1.5L, "1.500000E+000"},
        {-0.000123456789L, "-1.234568E-004"},
        {1E10L, "1.000000E+010"},
        {99999999000.0L, "1.000000E+011"}, // 9.9999999E+010 carries into the exponent
        {-9.99999951L, "-1.000000E+001"},
        {0.0L, "0.000000E+000"},
        {-0.0L, "0.000000E+000"},
        {1E-100L, "1.000000E-100"},
        {1E+4000L, "1.000000E+4000"},
        {0.1L, "1.000000E-001"},
        {std::numeric_limits<Real>::infinity(), "INF"},
        {-std::numeric_limits<Real>::infinity(), "-INF"},
        {std::numeric_limits<Real>::quiet_NaN(), "NAN"},
    };
    // The cast serves only the failure message; the text is made from the full Real.
    for (const auto& f : faelle) EXPECT_EQ(text_e7(f.x), f.text) << static_cast<double>(f.x);
    EXPECT_EQ(text_e4(2), "2.000E+000");
    EXPECT_EQ(text_e4(-0.01L), "-1.000E-002");
}

TEST(Zahltext, VariantenDerZeichnungUndDerFelder) {
    EXPECT_EQ(text_koeffizient(1), "+1.000 000E+000");
    EXPECT_EQ(text_koeffizient(-0.0025L), "-2.500 000E-003");
    EXPECT_EQ(text_koeffizient(0), " 0.000");
    // A tiny coefficient is drawn like an exact zero, although text_e7 still writes 1E-100 in
    // full.
    EXPECT_EQ(text_koeffizient(1E-101L), " 0.000");
    // Nine blanks pad the short zero to the 15 characters of a full coefficient such as the one
    // below.
    EXPECT_EQ(text_diffgl_koeffizient(0), "+0.000         ");
    EXPECT_EQ(text_diffgl_koeffizient(-2), "-2.000 000E+000");
    EXPECT_EQ(text_vorzeichen(1), "+1.000000E+000");
    EXPECT_EQ(text_vorzeichen(0), "+0.000000E+000");
    EXPECT_EQ(text_e7(0.5L), "5.000000E-001");
    EXPECT_EQ(text_tabelle(1), " 1.000000E+000");
    EXPECT_EQ(text_tabelle(-0.5L), "-5.000000E-001");
    EXPECT_EQ(text_tabelle(0), " 0.000000E+000");
    // Blank or minus, eight mantissa characters and five for the exponent make 14, so table
    // columns stay aligned for negative zero too.
    EXPECT_EQ(text_tabelle(-0.0L).size(), 14u);

    EXPECT_EQ(feldtext_koeffizient(1.5L), "+1.500000E+000");
    EXPECT_EQ(feldtext_koeffizient(-0.5L), "-5.000000E-001");
    EXPECT_EQ(feldtext_koeffizient(0), "+0.000");
    // The blank stands in front of the sign here, unlike in feldtext_koeffizient.
    EXPECT_EQ(feldtext_imaginaer(-2), " -2.000000E+000");
    EXPECT_EQ(feldtext_imaginaer(0), "+0.000");
    // For the constant, 1 has the short form and 0 the long one, the reverse of a coefficient
    // field.
    EXPECT_EQ(feldtext_konstante(1), "+1.000");
    EXPECT_EQ(feldtext_konstante(0), "+0.000000E+000");
    EXPECT_EQ(feldtext_konstante(2), "+2.000000E+000");
    EXPECT_EQ(feldtext_konstante_polar(1), " 1.000000E+000");
    EXPECT_EQ(feldtext_konstante_polar(-3), "-3.000000E+000");
    // Magnitudes are right-aligned to ten characters with six decimals, angles to nine with four;
    // zero has a short text in both.
    EXPECT_EQ(feldtext_betrag(0.5L), "  0.500000");
    EXPECT_EQ(feldtext_betrag(0), " 0.000");
    EXPECT_EQ(feldtext_winkel(45), "  45.0000");
    EXPECT_EQ(feldtext_winkel(180), " 180.0000");
    EXPECT_EQ(feldtext_winkel(-45), " -45.0000");
    EXPECT_EQ(feldtext_winkel(0), " 0.000");
    EXPECT_EQ(feldtext_vielfachheit(0), "   0");
    EXPECT_EQ(feldtext_geprueft(1.5L), "+1.500000E+000");
    EXPECT_EQ(feldtext_geprueft(-0.5L), "-5.000000E-001");
    EXPECT_EQ(feldtext_geprueft(-0.0L), "+0.000");
    // The arguments after the value are the minimum width and the number of decimals.
    EXPECT_EQ(text_fest(0.04L, 6, 3), " 0.040");
    EXPECT_EQ(text_fest(-40, 7, 2), " -40.00");
    EXPECT_EQ(text_nummer(7), "07");
    EXPECT_EQ(text_nummer(42), "42");
}

TEST(Zahltext, DateizahlHatFuenfzehnStellenMitUebertrag) {
    // Ties round away from zero: 2.384185791015625 ends in 563, where rounding to even would leave
    // 562.
    const Fall faelle[] = {
        {1, " 1.00000000000000E+0000"},
        {0, " 0.00000000000000E+0000"},
        {-0.0L, " 0.00000000000000E+0000"},
        {-0.5L, "-5.00000000000000E-0001"},
        {2, " 2.00000000000000E+0000"},
        {0.1L, " 1.00000000000000E-0001"},
        {1.0L / 3, " 3.33333333333333E-0001"},
        {2.0L / 3, " 6.66666666666667E-0001"},
        {5E-11L, " 5.00000000000000E-0011"},
        {9.99999999999999951L, " 1.00000000000000E+0001"}, // the carry raises the exponent
        {-1E+10L, "-1.00000000000000E+0010"},
        {0x1p-22L, " 2.38418579101563E-0007"}, // exactly 2.384185791015625E-7: the half rounds up
        {0x1p-26L, " 1.49011611938477E-0008"}, // 1.490116119384765625E-8
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(text_datei(f.x), f.text) << static_cast<double>(f.x);
        // One sign column, 16 mantissa characters and six for the exponent give 23, whatever the
        // value.
        EXPECT_EQ(text_datei(f.x).size(), 23u);
    }
}

TEST(Zahltext, RoundRundetHalbeZurGeradenUndBegrenzt) {
    // Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Results stop at
    // ±1000000000, which fits into int even for infinity, and NaN gives 0.
    const struct {
        Real x;
        int n;
    } faelle[] = {{0.5L, 0},
                  {1.5L, 2},
                  {2.5L, 2},
                  {-0.5L, 0},
                  {-1.5L, -2},
                  {2.4999L, 2},
                  {-2.6L, -3},
                  {1E30L, 1000000000},
                  {-1E30L, -1000000000},
                  {std::numeric_limits<Real>::infinity(), 1000000000},
                  {std::numeric_limits<Real>::quiet_NaN(), 0}};
    for (const auto& f : faelle) EXPECT_EQ(Round(f.x), f.n) << static_cast<double>(f.x);
}

TEST(Zeichensatz, Windows1252HinUndZurueckUndUnbekannteZeichen) {
    EXPECT_EQ(utf8_nach_cp1252("ÄÖÜ äöü ß €"), "\xC4\xD6\xDC \xE4\xF6\xFC \xDF \x80");
    EXPECT_EQ(cp1252_nach_utf8("\xC4\xD6\xDC \x80\x9F"), "ÄÖÜ €Ÿ");
    EXPECT_EQ(utf8_nach_cp1252("z→∞ 😀"), "z?? ?");
    // FF can never start a character and C3 lacks its second byte; each yields one "?".
    EXPECT_EQ(utf8_nach_cp1252("\xFF\xC3"), "??"); // broken UTF-8
    std::string alle;
    // Every byte but 0 must survive the round trip, including the few to which Windows-1252
    // assigns no character.
    for (int b = 1; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8_nach_cp1252(cp1252_nach_utf8(alle)), alle);
}

} // namespace

namespace {

TEST(Zahltext, FestkommaOhneNegativeNull) {
    const struct {
        Real x;
        const char* text;
    } faelle[] = {{-4.7E-19L, "   0.00"}, {-0.004L, "   0.00"},
                  {-0.006L, "  -0.01"},   {-40, " -40.00"},
                  {20, "  20.00"},        {-std::numeric_limits<Real>::infinity(), "   -INF"}};
    for (const auto& f : faelle)
        EXPECT_EQ(text_fest_ohne_minus_null(f.x, 7, 2), f.text) << static_cast<double>(f.x);
    // Width 0 means no padding, not an empty text.
    EXPECT_EQ(text_fest_ohne_minus_null(-1E-9L, 0, 2), "0.00");
}

} // namespace

namespace {

TEST(Zahltext, FestkommaRiesigerWerteIstVollstaendig) {
    std::string s = text_fest(0x1p1000L, 8, 4); // 1.0715…E+301, exactly an integer
    // 302 digits before the point and ".0000" behind it: the width of 8 is only a minimum and must
    // not cut the number.
    EXPECT_EQ(s.size(), 302u + 5u);
    EXPECT_EQ(s.substr(0, 5), "10715");
    EXPECT_EQ(s.substr(s.size() - 5), ".0000");
}

} // namespace
