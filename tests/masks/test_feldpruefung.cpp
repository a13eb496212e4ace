#include "masks/feldpruefung.h"

#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace taktomat;

namespace {

// Endings follow the quoted input directly, so the leading "\r" or blanks belong to the expected
// message. Real and integer syntax errors share this one.
const std::string zeichenfehler = "\renthält unzulässige Zeichen!";
const std::string bereich_reell = "   liegt ausserhalb des zulässigen Wertebereiches!\r"
                                  "                       -1E+10 <= Zahl <= +1E+10";
const std::string bereich_ganz = "   liegt ausserhalb des zulässigen Wertebereiches!\r"
                                 "                        0 <= Zahl <=  5";

// One accepted input, the text the field shows afterwards and the stored value. wert is compared
// exactly, so fractions that binary cannot hold, such as 0.1, need the L suffix; a double literal
// would already be rounded differently.
struct Angenommen {
    const char* eingabe;
    const char* text;
    Real wert;
};

// With a 64-bit significand, values just below 1E10 lie about 9.3E-10 apart, so
// 9999999999.9999999999 rounds to exactly 1E10. It is accepted because the limit itself belongs to
// the range.
TEST(Ext_pruefen, AngenommeneTexteWerdenUmgeschriebenUndSpeichernDenKorrektGerundetenWert) {
    const Angenommen faelle[] = {
        {"1,5", "+1.500000E+000", 1.5L},
        {"  2", "+2.000000E+000", 2},
        {"-0.5", "-5.000000E-001", -0.5L},
        {"1e3", "+1.000000E+003", 1000},
        {" -2,5e-3", "-2.500000E-003", -2.5E-3L},
        {".5", "+5.000000E-001", 0.5L},
        {"5.", "+5.000000E+000", 5},
        {"+5.e1", "+5.000000E+001", 50},
        {"1E+10", "+1.000000E+010", 1E10L},
        {"-1E+10", "-1.000000E+010", -1E10L},
        {"9999999999.9999999999", "+1.000000E+010", 9999999999.9999999999L},
        // Texts without digits are zero.
        {".", "+0.000", 0},
        {"-.", "+0.000", 0},
        {"E5", "+0.000", 0},
        {"+.e-7", "+0.000", 0},
        // What the fill routines write reads back as the value shown.
        {"+3.333333E-001", "+3.333333E-001", 0.3333333L},
        {"+0.000", "+0.000", 0},
        // A correctly rounded conversion, where scaling a digit integer by a power of ten
        // would lose the last bit or overflow on the way.
        {"0.1", "+1.000000E-001", 0.1L},
        {"123456789.123456789123456789", "+1.234568E+008", 123456789.123456789123456789L},
        {"0.000000000000000000000000000001234567890123456789e30", "+1.234568E+000",
         1.234567890123456789L},
        {"0e99999999999999999999", "+0.000", 0},
        {"1e-5000", "+0.000", 0},
        {"0000000000000000000000000000000000000000000000001", "+1.000000E+000", 1},
    };
    for (const auto& f : faelle) {
        const auto e = Ext_pruefen(f.eingabe);
        // ASSERT leaves the test at the first refused input, since text and value are only worth
        // comparing after acceptance.
        ASSERT_TRUE(e.angenommen()) << f.eingabe << ": " << e.fehlermeldung;
        EXPECT_EQ(e.neuer_text, f.text) << f.eingabe;
        // The value comes from the typed digits, not from the rewritten text:
        // 123456789.123456789123456789 shows as +1.234568E+008 but keeps its full precision.
        EXPECT_EQ(e.wert, f.wert) << f.eingabe;
    }
}

TEST(Ext_pruefen, ImaginaerteileUndWinkelSpeichernDenBetragZeigenAberDasVorzeichen) {
    const auto betrag = Ext_pruefen("-0.5", Ablage::betrag);
    EXPECT_EQ(betrag.neuer_text, "-5.000000E-001");
    EXPECT_EQ(betrag.wert, 0.5L);
    // A magnitude field keeps the sign.
    EXPECT_EQ(Ext_pruefen("-0.5", Ablage::wert).wert, -0.5L);
    // signbit is needed because -0.0 == 0 holds, so an equality check would not notice a stored
    // negative zero.
    EXPECT_FALSE(std::signbit(Ext_pruefen("-.", Ablage::betrag).wert));
}

// Which rejected text gets which message: a text of number characters in an order that makes
// no number is not a valid number, a text with any other character holds characters the
// field does not take. Each row names the field kind, the input and the message's end.
enum class Feldart { reell, ganz };

struct Ablehnung {
    const char* name;
    Feldart art;
    const char* eingabe;
    const char* ende; // the message after "Ihre Eingabe   " and the input as examined
};

void PrintTo(const Ablehnung& a, std::ostream* o) {
    *o << '"' << a.eingabe << '"';
}

class Syntaxfehler : public testing::TestWithParam<Ablehnung> {};

TEST_P(Syntaxfehler, MeldungNachArtDesFehlers) {
    const Ablehnung& f = GetParam();
    std::string kopie = f.eingabe;
    // The real fields read "," as "." and show the text with the replacement.
    if (f.art == Feldart::reell)
        for (char& ch : kopie)
            if (ch == ',') ch = '.';
    const std::string meldung = f.art == Feldart::reell ? Ext_pruefen(f.eingabe).fehlermeldung
                                                        : Int_pruefen(f.eingabe).fehlermeldung;
    EXPECT_EQ(meldung, "Ihre Eingabe   " + kopie + f.ende);
}

const char* const zeichen = "\renthält unzulässige Zeichen!";
const char* const keine_zahl = "\rist keine gültige Zahl!";

INSTANTIATE_TEST_SUITE_P(
    Feldpruefung, Syntaxfehler,
    testing::Values(
        // Real fields: only number characters, but no number.
        Ablehnung{"zwei_punkte", Feldart::reell, "1.2.3", keine_zahl},
        Ablehnung{"zwei_kommas", Feldart::reell, "1,5,3", keine_zahl},
        Ablehnung{"exponent_ohne_ziffer", Feldart::reell, "1e", keine_zahl},
        Ablehnung{"exponent_nur_vorzeichen", Feldart::reell, "1e+", keine_zahl},
        Ablehnung{"exponent_allein", Feldart::reell, "e", keine_zahl},
        Ablehnung{"doppeltes_minus", Feldart::reell, "--1", keine_zahl},
        Ablehnung{"zwei_vorzeichen", Feldart::reell, "+-1", keine_zahl},
        Ablehnung{"exponent_mit_punkt", Feldart::reell, "1e5.0", keine_zahl},
        Ablehnung{"blank_im_exponenten", Feldart::reell, "1e 5", keine_zahl},
        Ablehnung{"blank_zwischen_ziffern", Feldart::reell, "1 000", keine_zahl},
        Ablehnung{"blank_am_ende", Feldart::reell, "2 ", keine_zahl},
        Ablehnung{"leer", Feldart::reell, "", keine_zahl},
        Ablehnung{"nur_blanks", Feldart::reell, "   ", keine_zahl},
        Ablehnung{"nur_plus", Feldart::reell, "+", keine_zahl},
        Ablehnung{"nur_minus", Feldart::reell, "-", keine_zahl},
        Ablehnung{"zwei_kommas_allein", Feldart::reell, ",,", keine_zahl},
        Ablehnung{"exponent_am_ende", Feldart::reell, "1.5E", keine_zahl},
        // Real fields: a character no number holds.
        Ablehnung{"buchstabe", Feldart::reell, "1.5x", zeichen},
        Ablehnung{"buchstabe_nach_komma", Feldart::reell, "1,5x", zeichen},
        Ablehnung{"tabulator", Feldart::reell, "\t2", zeichen},
        Ablehnung{"zeilenende", Feldart::reell, "2\n", zeichen},
        Ablehnung{"hexadezimal", Feldart::reell, "0x10", zeichen},
        Ablehnung{"unendlich", Feldart::reell, "inf", zeichen},
        Ablehnung{"nan", Feldart::reell, "nan", zeichen},
        Ablehnung{"exponent_d", Feldart::reell, "1d5", zeichen},
        Ablehnung{"breite_ziffer", Feldart::reell, "１", zeichen},
        // Multiplicity fields, with their own characters (hexadecimal digits and prefixes).
        Ablehnung{"ganz_doppeltes_minus", Feldart::ganz, "--3", keine_zahl},
        Ablehnung{"ganz_blank_am_ende", Feldart::ganz, "3 ", keine_zahl},
        Ablehnung{"ganz_leer", Feldart::ganz, "", keine_zahl},
        Ablehnung{"ganz_blank", Feldart::ganz, " ", keine_zahl},
        Ablehnung{"ganz_nur_praefix", Feldart::ganz, "$", keine_zahl},
        Ablehnung{"ganz_praefix_0x", Feldart::ganz, "0x", keine_zahl},
        Ablehnung{"ganz_hexziffer_ohne_praefix", Feldart::ganz, "3a", keine_zahl},
        Ablehnung{"ganz_e_ohne_praefix", Feldart::ganz, "1e0", keine_zahl},
        Ablehnung{"ganz_minus_nach_praefix", Feldart::ganz, "0x-3", keine_zahl},
        Ablehnung{"ganz_zwei_praefixe", Feldart::ganz, "$$3", keine_zahl},
        Ablehnung{"ganz_punkt", Feldart::ganz, "3.0", zeichen},
        Ablehnung{"ganz_komma", Feldart::ganz, "1,5", zeichen},
        Ablehnung{"ganz_keine_hexziffer", Feldart::ganz, "$g", zeichen},
        Ablehnung{"ganz_tabulator", Feldart::ganz, "\t3", zeichen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ext_pruefen, WertebereichUndUeberlauf) {
    // These values fit into Real but lie outside the limits, so they get the range message.
    for (const char* eingabe : {"1.0000001E+10", "-1.0000001E+10", "10000000001", "1E11"}) {
        const auto e = Ext_pruefen(eingabe);
        EXPECT_EQ(e.fehlermeldung, "Ihre Eingabe   " + std::string(eingabe) + bereich_reell);
    }
    // These exponents exceed what Real can hold, which gives a message of its own instead of the
    // range text. Underflow is treated differently: "1e-5000" is accepted as zero in the first
    // test.
    for (const char* eingabe : {"1E5000", "-1e5000", "1e99999999999999999999"}) {
        const auto e = Ext_pruefen(eingabe);
        EXPECT_EQ(e.fehlermeldung,
                  "Ihre Eingabe   " + std::string(eingabe) + "\rist keine zulässige Zahl!");
    }
    EXPECT_TRUE(ext_im_wertebereich(ext_min));
    EXPECT_TRUE(ext_im_wertebereich(ext_max));
    // NaN compares false with both limits, so a check that only rejects values below the minimum
    // or above the maximum would let it through.
    EXPECT_FALSE(ext_im_wertebereich(std::numeric_limits<Real>::quiet_NaN()));
    EXPECT_FALSE(ext_im_wertebereich(std::numeric_limits<Real>::infinity()));
    // The second argument only sets the direction and must lie below ext_min. The result is the
    // nearest Real under the limit, which shows that the check has no tolerance.
    EXPECT_FALSE(ext_im_wertebereich(std::nextafter(ext_min, Real{-2E10L})));
}

// The box repeats at most 60 characters of the input, then "…"; umlauts count as one.
TEST(Feldpruefung, LangeEingabenWerdenNach60ZeichenGekuerztWiederholt) {
    const std::string sechzig(60, '7');
    // 300 nines are about 1E300, still finite in Real, hence the range message and not the
    // overflow one.
    const std::string lang = std::string(300, '9');
    EXPECT_EQ(Ext_pruefen(lang).fehlermeldung,
              "Ihre Eingabe   " + std::string(60, '9') + "…" + bereich_reell);
    EXPECT_EQ(Ext_pruefen(sechzig).fehlermeldung, "Ihre Eingabe   " + sechzig + bereich_reell);
    // The "x" is the 61st character and no longer shown, yet it decides the message: the check
    // works on the whole input and only the quotation is shortened.
    EXPECT_EQ(Ext_pruefen(sechzig + "x").fehlermeldung,
              "Ihre Eingabe   " + sechzig + "…" + zeichenfehler);
    // "1E" counts towards the 60 characters, which leaves room for 58 of the 70 nines.
    EXPECT_EQ(Ext_pruefen("1E" + std::string(70, '9')).fehlermeldung,
              "Ihre Eingabe   1E" + std::string(58, '9') + "…\rist keine zulässige Zahl!");
    std::string umlaute;
    // 61 umlauts are 122 bytes in UTF-8; the 60 that are repeated take the first 120, so the cut
    // never splits a character.
    for (int i = 0; i < 61; ++i) umlaute += "ä";
    EXPECT_EQ(Int_pruefen(umlaute).fehlermeldung,
              "Ihre Eingabe   " + umlaute.substr(0, 120) + "…" + zeichenfehler);
}

TEST(Ext_pruefen, JederFuelltextLiestSichAlsDerGezeigteWert) {
    struct Fall {
        std::string text;
        Real wert;
    };
    // wert is the value as shown, not the one passed in: 1/3 reads back as 0.3333333 from seven
    // significant digits and as 0.3333 from an angle with four decimals.
    const Fall faelle[] = {
        {feldtext_koeffizient(1.0L / 3), 0.3333333L},
        {feldtext_koeffizient(-2.5E-7L), -2.5E-7L},
        {feldtext_imaginaer(-2), -2},
        {feldtext_konstante(1), 1},
        {feldtext_konstante(0), 0},
        {feldtext_konstante_polar(1), 1},
        {feldtext_konstante_polar(-3), -3},
        {feldtext_betrag(0.5L), 0.5L},
        {feldtext_betrag(-0.5L), -0.5L},
        {feldtext_betrag(0), 0},
        {feldtext_betrag(1234.56789012L), 1234.567890L},
        {feldtext_betrag(1E10L), 1E10L},
        {feldtext_winkel(45), 45},
        {feldtext_winkel(-180), -180},
        {feldtext_winkel(1.0L / 3), 0.3333L},
        {feldtext_winkel(0), 0},
    };
    for (const auto& f : faelle) {
        // Read with the default Ablage, so negative imaginary parts, magnitudes and angles come
        // back with their sign.
        const auto e = Ext_pruefen(f.text);
        ASSERT_TRUE(e.angenommen()) << f.text << ": " << e.fehlermeldung;
        EXPECT_EQ(e.wert, f.wert) << f.text;
    }
}

TEST(Int_pruefen, DezimaleUndHexadezimaleVielfachheiten) {
    struct Fall {
        const char* eingabe;
        int wert;
    };
    // The value counts, not the number of digits: "$0000000005" has ten hexadecimal digits and is
    // still 5. A sign stands before the prefix, as in "+$4".
    const Fall faelle[] = {{"3", 3},   {" 3", 3},  {"+3", 3},   {"$3", 3},
                           {"0x3", 3}, {"0X3", 3}, {"x3", 3},   {"X3", 3},
                           {"$0", 0},  {"-0", 0},  {"0005", 5}, {"$0000000005", 5},
                           {"0x5", 5}, {"+$4", 4}, {"   0", 0}, {"$00000000", 0}};
    for (const auto& f : faelle) {
        const auto e = Int_pruefen(f.eingabe);
        ASSERT_TRUE(e.angenommen()) << f.eingabe << ": " << e.fehlermeldung;
        EXPECT_EQ(e.wert, f.wert) << f.eingabe;
        // The field is rewritten in decimal behind three blanks, whatever the notation was: "0x5"
        // becomes "   5".
        EXPECT_EQ(e.neuer_text, "   " + std::to_string(f.wert)) << f.eingabe;
    }
}

// Out of range, shown with the text unchanged: hexadecimal values with the top bit set, and
// numbers beyond 32 bits, which are numbers all the same.
TEST(Int_pruefen, AusserhalbDesBereichsAuchJenseitsVon32Bit) {
    for (const char* eingabe :
         {"6", "-1", "$6", "-$3", "-x1", "2147483647", "-2147483648", "$7FFFFFFF", "$80000000",
          "$FFFFFFFF", "-$FFFFFFFF", "2147483648", "-2147483649", "$100000000", "0x1FFFFFFFF",
          "99999999999999999999999999"}) {
        EXPECT_EQ(Int_pruefen(eingabe).fehlermeldung,
                  "Ihre Eingabe   " + std::string(eingabe) + bereich_ganz)
            << eingabe;
    }
}

TEST(Str_pruefen, GrossbuchstabenUmlauteUndScharfesS) {
    const auto e = Str_pruefen("tiefpaß größe");
    EXPECT_EQ(e.feldtext, "TIEFPASS GRÖSSE");
    EXPECT_EQ(e.kenntext, "TIEFPASS GR\xD6SSE");

    // Only a to z and the German umlauts are raised; é and à stay small in both results.
    const auto anderes = Str_pruefen("Ärger über €5, café à 1/2");
    EXPECT_EQ(anderes.feldtext, "ÄRGER ÜBER €5, CAFé à 1/2");
    // The literal is split because a hexadecimal escape takes in every hex digit that follows; "B"
    // and "5" would otherwise become part of it.
    EXPECT_EQ(anderes.kenntext, "\xC4RGER \xDC"
                                "BER \x80"
                                "5, CAF\xE9 \xE0 1/2");
    EXPECT_EQ(Str_pruefen("").kenntext, "");
}

TEST(Str_pruefen, NurDieErsten29ZeichenWerdenUmgewandeltUndGespeichert) {
    const std::string vierzig = "abcdefghijklmnopqrstuvwxyz0123456789abcd";
    const auto lang = Str_pruefen(vierzig);
    // 26 letters and "012" make 29 characters.
    EXPECT_EQ(lang.feldtext, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012");
    EXPECT_EQ(lang.kenntext, lang.feldtext);

    // Three "ß" lengthen the field to 32 characters; kenntext takes the first 29.
    const auto drei = Str_pruefen("straße maß fuß 12345678901234");
    // The limit applies twice: to the 29 typed characters before conversion and to kenntext after
    // it, where the last "234" is lost.
    EXPECT_EQ(drei.feldtext, "STRASSE MASS FUSS 12345678901234");
    EXPECT_EQ(drei.kenntext, "STRASSE MASS FUSS 12345678901");

    // A "ß" as the 29th character: the field ends in "SS", kenntext in one "S". Characters
    // after it are dropped.
    const auto am_ende = Str_pruefen("abcdefghijklmnopqrstuvwxyzabßxyz");
    EXPECT_EQ(am_ende.feldtext, "ABCDEFGHIJKLMNOPQRSTUVWXYZABSS");
    EXPECT_EQ(am_ende.kenntext, "ABCDEFGHIJKLMNOPQRSTUVWXYZABS");

    // Characters, not bytes, are counted: 29 umlauts are 58 UTF-8 bytes.
    std::string umlaute;
    for (int i = 0; i < 30; ++i) umlaute += "ö";
    const auto u = Str_pruefen(umlaute);
    EXPECT_EQ(u.kenntext, std::string(29, '\xD6'));
}

TEST(Str_pruefen, SteuerzeichenErreichenNieDenKenntextUndNichtDarstellbareWerdenFragezeichen) {
    // A "\r\n" pair becomes a single blank, but "\x7F\n" becomes two. The bytes C2 85 are one
    // control character, U+0085, and give one blank.
    const auto zeilen = Str_pruefen("tiefpass\r\n2. ordnung\tx\x01y\x7F\nz\xC2\x85!");
    EXPECT_EQ(zeilen.feldtext, "TIEFPASS 2. ORDNUNG X Y  Z !");
    EXPECT_EQ(zeilen.kenntext, zeilen.feldtext);

    // The field keeps what it can show; kenntext has one "?" per character it cannot hold,
    // also for a character beyond the 16-bit range and for a broken UTF-8 sequence.
    const auto fremd = Str_pruefen("łódź → 😀x\xFFy");
    // EF BF BD is U+FFFD, the replacement character, standing in the field for the broken byte FF.
    EXPECT_EQ(fremd.feldtext, "łóDź → 😀X\xEF\xBF\xBDY");
    EXPECT_EQ(fremd.kenntext, "?\xF3"
                              "D? ? ?X?Y");
    for (const auto& e : {zeilen, fremd})
        for (char ch : e.kenntext) EXPECT_GE(static_cast<unsigned char>(ch), 0x20);
}

} // namespace
