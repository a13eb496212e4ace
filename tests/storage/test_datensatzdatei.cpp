#include "storage/datensatzdatei.h"

#include "model/zahltext.h"
#include "storage/systemfehler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

// The common starting point. kenntext is set after the reset, so it holds the default text
// whatever the reset leaves there. By the first test below, this state is written as LIN, 60 and
// 2.
Zustand startzustand() {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.kenntext = kenntext_vorgabe;
    return z;
}

// Puts the line end after every entry, the last one included, so the result ends like a complete
// file.
std::string zeilen(std::initializer_list<std::string> liste, const char* ende = "\r\n") {
    std::string s;
    for (const auto& z : liste) s += z + ende;
    return s;
}

// A complete file of the given coefficients, as the writer would make it.
std::string datei(const std::string& kenntext, const Koeffizienten& b, const Koeffizienten& a,
                  const std::string& modus = "LIN", const std::string& n_zeit = "60",
                  const std::string& fmax = " 2.00000000000000E+0000") {
    std::string s = kenntext + "\r\n";
    for (int i = 0; i <= 6; ++i) s += text_datei(b[i]) + "\r\n";
    for (int i = 0; i <= 6; ++i) s += text_datei(a[i]) + "\r\n";
    return s + modus + "\r\n" + n_zeit + "\r\n" + fmax + "\r\n";
}

// Works on its own copy of z, so the caller's state changes only through the returned value.
// Without a second argument, values missing from the bytes come from startzustand().
Zustand laden(const std::string& bytes, Zustand z = startzustand()) {
    // Parsing is complete before the state is handed over, so an exception from the parser can't
    // leave it half filled. The file name is passed for the messages; no such file is opened.
    datensatz_uebernehmen(datensatz_parsen(bytes, "TAKTOMAT07.DAT"), "TAKTOMAT07.DAT", z);
    return z;
}

// Together with a_beispiel a valid pair: neither is all zero, and a0 is not 0, which makes it
// causal. 0.5 and -0.25 are exact in binary, so tests may compare them with ==.
const Koeffizienten b_beispiel{0.5L, -0.25L, 0, 0, 0, 0, 0, 0};
const Koeffizienten a_beispiel{1, -1.5L, 0.7L, 0, 0, 0, 0, 0};

TEST(Datensatzdatei, SchreiberGibtDieAchtzehnZeilenDesStartzustands) {
    const std::string null = " 0.00000000000000E+0000";
    const std::string eins = " 1.00000000000000E+0000";
    // One text line, seven b, seven a and three settings make 18. b0 and a0 are 1 and the other
    // coefficients 0.
    EXPECT_EQ(
        datensatz_text(startzustand()),
        zeilen({">>NOCH KEIN TEXT EINGEGEBEN<<", eins, null, null, null, null, null, null, eins,
                null, null, null, null, null, null, "LIN", "60", " 2.00000000000000E+0000"}));

    Zustand z = startzustand();
    z.kenntext = "\xC4NDERUNG \xDC"; // Windows-1252 bytes are written as they are
    z.fg_linear = false;
    z.n_zeit = 120;
    z.fmax_fs = 0.1L;
    std::string text = datensatz_text(z);
    // Twelve bytes: ten for the text, with one byte per umlaut, and two for the line end. In UTF-8
    // the text alone would take twelve.
    EXPECT_EQ(text.substr(0, 12), "\xC4NDERUNG \xDC\r\n");
    EXPECT_NE(text.find("\r\nLOG\r\n120\r\n 1.00000000000000E-0001\r\n"), std::string::npos);
}

TEST(Datensatzdatei, GeschriebeneDateiLiestSichZuIhrenFuenfzehnstelligenWerten) {
    std::mt19937_64 zufall(7);
    // Magnitudes over 9 decades stay above the cut at 1E-10 of the largest coefficient.
    std::uniform_real_distribution<double> betrag(1, 9.99);
    std::bernoulli_distribution negativ(0.5);
    auto mantisse = [&](std::mt19937_64& z) { return negativ(z) ? -betrag(z) : betrag(z); };
    std::uniform_int_distribution<int> exponent(-4, 4);
    for (int lauf = 0; lauf < 200; ++lauf) {
        Zustand z = startzustand();
        for (int i = 0; i <= 6; ++i) {
            z.b[i] = mantisse(zufall) * std::pow(10.0L, exponent(zufall)) / 3;
            z.a[i] = mantisse(zufall) * std::pow(10.0L, exponent(zufall)) / 7;
        }
        z.a[0] = 1; // causal whatever b is
        z.fmax_fs = 0.25L;
        Zustand geladen = laden(datensatz_text(z));
        EXPECT_EQ(datensatz_text(geladen), datensatz_text(z));
        for (int i = 0; i <= 6; ++i)
            EXPECT_NEAR(static_cast<double>(geladen.b[i] / z.b[i]), 1.0, 1e-14);
    }
    Zustand z = startzustand();
    z.fmax_fs = 0.1L;
    EXPECT_EQ(laden(datensatz_text(z)).fmax_fs, 0.1L); // and so selects "  0.10" again

    // A hand-made file with 20 digits, a coefficient within rounding of the cut at 1E-10 of
    // the largest: what is read, written and read again is cut alike.
    for (long double groesster : {1.0L, 3.0L, 7.7L, 0.3L, 123.456L})
        for (int k = -8; k <= 8; ++k) {
            const long double klein = groesster * 1E-10L * (1 + k * 1E-16L);
            char zeile[64];
            std::string hand = "HAND\r\n";
            std::snprintf(zeile, sizeof zeile, "%.19Le\r\n", groesster);
            hand += zeile;
            std::snprintf(zeile, sizeof zeile, "%.19Le\r\n", klein);
            hand += zeile;
            for (int i = 2; i <= 6; ++i) hand += "0\r\n";
            hand += "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nLIN\r\n60\r\n2\r\n";
            const std::string einmal = datensatz_text(laden(hand));
            EXPECT_EQ(datensatz_text(laden(einmal)), einmal) << zeile;
        }
}

TEST(Datensatzdatei, Leseregeln) {
    Zustand alt = startzustand();
    alt.n_zeit = 30;
    alt.fmax_fs = 0.5L;

    // A file that ends after line 15 keeps n_zeit and fmax_fs and switches to dB.
    std::string voll = datei("KURZ", b_beispiel, a_beispiel);
    std::string kurz = voll.substr(0, voll.find("LIN"));
    Zustand z = laden(kurz, alt);
    EXPECT_EQ(z.kenntext, "KURZ");
    EXPECT_EQ(z.b[1], -0.25L);
    EXPECT_EQ(z.a[2], 0.7L);
    EXPECT_FALSE(z.fg_linear);
    EXPECT_EQ(z.n_zeit, 30);
    EXPECT_EQ(z.fmax_fs, 0.5L);

    // Only "LIN" exactly means linear.
    EXPECT_TRUE(laden(voll).fg_linear);
    EXPECT_FALSE(laden(datei("X", b_beispiel, a_beispiel, "lin")).fg_linear);
    EXPECT_FALSE(laden(datei("X", b_beispiel, a_beispiel, "LIN ")).fg_linear);

    // Next to a coefficient of 1 every coefficient below 1E-10 becomes 0, 5E-11 among them.
    Koeffizienten b{1, -0.25L, 0, 5E-11L, -9.99E-11L, 1E-10L, 0, 0};
    z = laden(datei("X", b, a_beispiel));
    EXPECT_EQ(z.b[3], 0);
    EXPECT_EQ(z.b[4], 0);
    EXPECT_EQ(z.b[5], 1E-10L);
    EXPECT_EQ(z.a, a_beispiel);

    // The cut is relative to the largest coefficient of the same polynomial: the numerator
    // of a narrow band-pass lies wholly near 1E-11 and loads as it is, while the residue of a
    // multiplied-out 0 next to it (1E-29) goes, and so does a residue in the denominator.
    const Koeffizienten b_schmal{
        6.80651819155211E-11L, -1.26217744835362E-29L, -2.04195545746563E-10L, 0,
        2.04195545746563E-10L, 1.26217744835362E-29L,  -6.80651819155211E-11L, 0};
    const Koeffizienten a_schmal{1,
                                 -1.85126727270648L,
                                 4.14076325253793L,
                                 -3.93550553318979L,
                                 4.13850904388411L,
                                 -1.84925218186481L,
                                 9.98367705418983E-1L,
                                 0};
    z = laden(datei("SCHMAL", b_schmal, a_schmal));
    EXPECT_EQ(z.b[0], 6.80651819155211E-11L);
    EXPECT_EQ(z.b[1], 0);
    EXPECT_EQ(z.b[2], -2.04195545746563E-10L);
    EXPECT_EQ(z.b[5], 0);
    EXPECT_EQ(z.b[6], -6.80651819155211E-11L);
    EXPECT_EQ(z.a, a_schmal);
    // In the denominator the largest is a2 = 4.14: 3.9E-10 lies below its cut, 4.2E-10 not.
    Koeffizienten a_rest = a_schmal;
    a_rest[6] = 3.9E-10L;
    EXPECT_EQ(laden(datei("SCHMAL", b_schmal, a_rest)).a[6], 0);
    a_rest[6] = 4.2E-10L;
    EXPECT_EQ(laden(datei("SCHMAL", b_schmal, a_rest)).a[6], 4.2E-10L);
    // A whole denominator near 1E-12 (a0 included) is data too.
    Koeffizienten a_klein{};
    for (int i = 0; i <= 6; ++i) a_klein[i] = a_schmal[i] * 1E-12L;
    z = laden(datei("KLEIN", b_schmal, a_klein));
    EXPECT_EQ(z.a[0], 1E-12L);
    EXPECT_NE(z.a[6], 0);
    // Values a short file leaves as they were are cut by the same rule against the
    // coefficients the file did give.
    Zustand vorher = startzustand();
    vorher.b = {1, 0, 0, 0, 0, 0, 5E-11L, 0};
    const std::string bis_b5 = datei("KURZ", {1, 0.5L, 0, 0, 0, 0, 0, 0}, a_beispiel);
    std::size_t pos = 0;
    for (int zeile = 0; zeile < 7; ++zeile) pos = bis_b5.find("\r\n", pos) + 2;
    EXPECT_EQ(laden(bis_b5.substr(0, pos), vorher).b[6], 0);

    // A first line of more than 29 characters loads as its first 29.
    z = laden(datei("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", b_beispiel, a_beispiel));
    EXPECT_EQ(z.kenntext, "0123456789ABCDEFGHIJKLMNOPQRS");

    // Blanks, empty lines and LF-only line ends before a number are skipped, blanks after it
    // too.
    std::string locker = "LOCKER\n  5E-1  \n\n\n-.25\t\n0\n0\n0\n0\n0\n"
                         "   1\n-1.5e0\n7E-1\n0\n0\n0\n0\nLIN\n  80 \n4\n";
    z = laden(locker);
    // A hand-made file whose last line has no line end and a short number loads the same.
    EXPECT_EQ(datensatz_text(laden(locker.substr(0, locker.size() - 1))), datensatz_text(z));
    EXPECT_EQ(z.b[0], 0.5L);
    EXPECT_EQ(z.b[1], -0.25L);
    EXPECT_EQ(z.a[1], -1.5L);
    EXPECT_TRUE(z.fg_linear);
    EXPECT_EQ(z.n_zeit, 80);
    EXPECT_EQ(z.fmax_fs, 4.0L);

    // n_zeit 0 has no time scale and keeps the old value; other values are taken.
    EXPECT_EQ(laden(datei("X", b_beispiel, a_beispiel, "LIN", "0"), alt).n_zeit, 30);
    EXPECT_EQ(laden(datei("X", b_beispiel, a_beispiel, "LIN", "7"), alt).n_zeit, 7);
}

// Every form of a file the writer writes or a person makes with an editor loads the same
// data set: any line end, a byte-order mark, an end-of-file mark, no line end after the
// last line, fewer than 18 lines.
TEST(Datensatzdatei, JedesZeilenendeUndHandgemachteVariantenLaden) {
    Zustand z = startzustand();
    z.kenntext = "VARIANTE";
    z.b = b_beispiel;
    z.a = a_beispiel;
    z.fg_linear = false;
    z.n_zeit = 120;
    z.fmax_fs = 0.1L;
    const std::string crlf = datensatz_text(z);
    auto mit_ende = [&crlf](const char* ende) {
        std::string s;
        for (std::size_t i = 0; i < crlf.size(); ++i) {
            if (crlf.compare(i, 2, "\r\n") == 0) {
                s += ende;
                ++i;
            } else {
                s += crlf[i];
            }
        }
        return s;
    };
    const std::string ohne_letztes = crlf.substr(0, crlf.size() - 2);
    const std::string lf = mit_ende("\n");
    // A shorter number on the last line is taken when that line is ended; blanks, empty
    // lines and one end-of-file mark may follow the 18 lines.
    const std::string von_hand = lf.substr(0, lf.rfind('\n', lf.size() - 2) + 1) + " 1E-1\n";
    for (const std::string& bytes :
         {crlf, mit_ende("\n"), mit_ende("\r"), mit_ende("\n\r"), ohne_letztes, von_hand,
          "\xEF\xBB\xBF" + crlf, crlf + "\x1A", ohne_letztes + "\x1A",
          crlf + "  \r\n\r\n\t \n\n" + "\x1A", crlf + std::string(1000, '\n')}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(datensatz_text(laden(bytes)), crlf);
        EXPECT_TRUE(lesebericht(datensatz_parsen(bytes, "X")).vollstaendig());
    }

    // Fewer lines: what is missing keeps its value, the display switches to dB, and the
    // report says how many lines there were and what stayed.
    Zustand alt = startzustand();
    alt.n_zeit = 30;
    const struct {
        std::string bytes;
        int zeilen;
        std::string behalten;
        bool ohne_darstellung;
    } kurze[] = {
        {crlf.substr(0, crlf.find("LOG")), 15, "Zahl der Abtastperioden und fmax/fs", true},
        {mit_ende("\r").substr(0, 33), 2,
         "b1 bis b6, a0 bis a6, Zahl der Abtastperioden und fmax/fs", true},
        {crlf.substr(0, crlf.find("120")), 16, "Zahl der Abtastperioden und fmax/fs", false},
        {crlf.substr(0, crlf.rfind(" 1.0")), 17, "fmax/fs", false},
    };
    for (const auto& k : kurze) {
        SCOPED_TRACE(k.zeilen);
        Zustand geladen = laden(k.bytes, alt);
        EXPECT_EQ(geladen.kenntext, "VARIANTE");
        EXPECT_EQ(geladen.b[0], 0.5L);
        EXPECT_EQ(geladen.n_zeit, k.zeilen >= 17 ? 120 : 30);
        EXPECT_EQ(geladen.fmax_fs, alt.fmax_fs);
        const Lesebericht r = lesebericht(datensatz_parsen(k.bytes, "X"));
        EXPECT_FALSE(r.vollstaendig());
        EXPECT_EQ(r.zeilen, k.zeilen);
        EXPECT_EQ(werte_aufzaehlen(r.behalten), k.behalten);
        EXPECT_EQ(r.ohne_darstellung(), k.ohne_darstellung);
    }
    EXPECT_EQ(werte_aufzaehlen({"b6", "a0", "a1", "a3"}), "b6, a0 bis a1 und a3");
}

TEST(Datensatzdatei, FehlerhafteDateienWerdenAbgelehntOhneEtwasZuAendern) {
    Zustand alt = startzustand();
    alt.kenntext = "ALT";
    alt.b = b_beispiel;
    alt.a = a_beispiel;
    alt.n_zeit = 15;

    const Koeffizienten null{};
    const Koeffizienten verzoegert{0, 1, 0, 0, 0, 0, 0, 0};
    const std::string gut =
        datei("X", {0.2L, 0, 0, 0, 0, 0, 0, 0}, a_beispiel, "LIN", "60", " 1.00000000000000E-0001");
    // A byte of the first coefficient (line 2) replaced.
    auto ersetzt = [&gut](char c) {
        std::string s = gut;
        s[gut.find("E-0001") - 3] = c;
        return s;
    };
    std::string lf_cr = gut;
    for (std::size_t i = 0; (i = lf_cr.find("\r\n", i)) != std::string::npos; i += 2)
        lf_cr.replace(i, 2, "\n\r");
    std::string utf16;
    for (char c : gut) utf16 += std::string{c, '\0'};
    const struct {
        std::string bytes;
        std::string meldung;
    } faelle[] = {
        {zeilen({"X", "1", "0", "0", "1,5"}),
         "TAKTOMAT07.DAT, Zeile 5: \"1,5\" ist keine gültige Zahl."},
        {zeilen({"X", "1", "0", "0", "0", "0", "0", "0", "1", "2x"}), "Zeile 10: \"2x\""},
        {zeilen({"X", "1E+5000"}), "Zeile 2"},
        {zeilen({"X", "."}), "Zeile 2"},
        {datei("X", b_beispiel, a_beispiel, "LIN", "256"), "Zeile 17: \"256\""},
        {datei("X", b_beispiel, a_beispiel, "LIN", "60", "zwei"), "Zeile 18"},
        {datei("X", null, a_beispiel), "Der Zähler ist null"},
        {datei("X", verzoegert, null), "Der Nenner ist null"},
        // a0 = 1E-11 next to a1 = 1 is a residue: cut, it leaves b0 without a0.
        {datei("X", b_beispiel, {1E-11L, 1, 0, 0, 0, 0, 0, 0}),
         "nicht kausal (b0 ist ungleich 0, aber a0 ist 0)."},
        {datei("X", b_beispiel, verzoegert), "nicht kausal (b0 ist ungleich 0, aber a0 ist 0)."},
        {datei("X", b_beispiel, {0, 0, 1}), "aber a0 bis a1 sind 0)."},
        // Cut off inside a number, inside the mode line, inside n_zeit, inside the last
        // number as the writer writes it.
        {gut.substr(0, 14), "TAKTOMAT07.DAT, Zeile 2: Die Datei endet mitten in der Zeile; sie ist "
                            "abgeschnitten."},
        {gut.substr(0, gut.find("E-0001") + 1), "Zeile 2: Die Datei endet mitten"},
        {gut.substr(0, gut.find("LIN") + 2), "Zeile 16: Die Datei endet mitten"},
        {gut.substr(0, gut.find("60") + 1), "Zeile 17: Die Datei endet mitten"},
        {gut.substr(0, gut.size() - 3), "Zeile 18: Die Datei endet mitten"},
        // A file of the writer whose last line has no line end: its last number must be
        // complete in the writer's format too.
        {gut.substr(0, gut.size() - 22), "Zeile 18: Die Datei endet mitten"},
        {gut.substr(0, gut.size() - 21), "Zeile 18: Die Datei endet mitten"},
        {gut.substr(0, gut.size() - 20), "Zeile 18: Die Datei endet mitten"},
        {gut.substr(0, gut.size() - 23), "Zeile 18: Die Datei endet mitten"},
        {gut.substr(0, gut.find("\r\n", gut.find("E-0001")) + 3),
         "Zeile 3: Die Datei endet mitten"},
        {gut.substr(0, gut.size() - 25) + " 1E-1", "Zeile 18: Die Datei endet mitten"},
        // After line 18 only blanks and empty lines.
        {gut + "mehr Text danach\r\n", "Zeile 19: Nach dem Datensatz steht noch \"mehr Text "
                                       "danach\"; nach seinen 18 Zeilen sind nur Leerzeichen"},
        {gut + gut, "Zeile 19: Nach dem Datensatz steht noch \"X\""},
        {gut + "\r\n  \r\n\t0\r\n", "Zeile 21: Nach dem Datensatz steht noch \"\t0\""},
        {gut + std::string(3, '\n') + "\x80\xFF\xE4",
         "Zeile 22: Nach dem Datensatz steht noch \"€ÿä\""},
        {gut + "\x1A\x1A", "Zeile 19 enthält das Steuerzeichen 0x1A."},
        // A byte inside a number replaced.
        {ersetzt(' '), "Zeile 2: Nach der Zahl \"2.00000000000\" steht noch \"00E-0001\""},
        {ersetzt('\t'), "Zeile 2: Nach der Zahl"},
        {ersetzt('\0'), "TAKTOMAT07.DAT ist keine Textdatei im erwarteten Format: Zeile 2 enthält "
                        "das Steuerzeichen 0x00."},
        {ersetzt('\x7F'), "Zeile 2 enthält das Steuerzeichen 0x7F."},
        {ersetzt('\x1A'), "Zeile 2 enthält das Steuerzeichen 0x1A."},
        {"KENNTEXT\x01\r\n" + gut.substr(3), "Zeile 1 enthält das Steuerzeichen 0x01."},
        // Nothing of a data set.
        {"", "TAKTOMAT07.DAT, Zeile 1: Die Datei endet vor der ersten Zahl"},
        {"NUR EIN KENNTEXT\r\n", "Zeile 2: Die Datei endet vor der ersten Zahl"},
        {"\xEF\xBB\xBF", "Zeile 1: Die Datei endet vor der ersten Zahl"},
        {std::string(100, '\0'), "ist keine Textdatei im erwarteten Format: Zeile 1"},
        {"\xFF\xFE" + utf16, "ist keine Textdatei im erwarteten Format: Zeile 1"},
        // f max / f s outside (0, 4].
        {datei("X", b_beispiel, a_beispiel, "LIN", "60", "0"),
         "Zeile 18: \"0\" ist kein gültiges Verhältnis f max / f s"},
        {datei("X", b_beispiel, a_beispiel, "LIN", "60", "-2"), "Zeile 18: \"-2\""},
        {datei("X", b_beispiel, a_beispiel, "LIN", "60", "1E4000"), "Zeile 18: \"1E4000\""},
        {datei("X", b_beispiel, a_beispiel, "LIN", "60", "4.000001"), "Zeile 18"},
        // The line is right whatever the line ends are.
        {lf_cr.substr(0, lf_cr.find("LIN")) + "LIN\n\rX\n\r", "Zeile 17: \"X\""},
        {zeilen({"X", "1", "0", "0", "1,5"}, "\r"), "Zeile 5: \"1,5\""},
        {zeilen({"X", "1", "", "", "1,5"}, "\n"), "Zeile 5: \"1,5\""},
    };
    for (const auto& f : faelle) {
        Zustand z = alt;
        try {
            z = laden(f.bytes, z);
            ADD_FAILURE() << "accepted: " << f.meldung;
        } catch (const Datensatzfehler& e) {
            EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("TAKTOMAT07.DAT"), std::string::npos);
        }
        EXPECT_EQ(datensatz_text(z), datensatz_text(alt));
    }
    // f max / f s of exactly 4 is the largest item.
    EXPECT_EQ(laden(datei("X", b_beispiel, a_beispiel, "LIN", "60", "4")).fmax_fs, 4);
    // A common factor z^-1 is causal and loads.
    EXPECT_EQ(laden(datei("X", verzoegert, verzoegert)).a[1], 1);
}

// Unlike a fixture that changes the working directory, this one passes full paths to the
// functions. The process id and the test name keep the folders of parallel runs apart.
class Dateien : public ::testing::Test {
  protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("taktomat-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override {
        // A test may end with the folder write-protected, and then its entries couldn't be
        // deleted. The owner's bits are added before the clean-up for that reason.
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(ordner_);
    }
    // Reads the bytes unchanged, line ends included, so the result can be compared with
    // datensatz_text. A file that can't be opened gives an empty string.
    std::string inhalt(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path ordner_;
};

TEST_F(Dateien, SchreibtVollstaendigeDateienUndErsetztNurAufWunsch) {
    Zustand z = startzustand();
    fs::path p = ordner_ / datensatz_dateiname(1);
    EXPECT_EQ(datensatz_dateiname(1), "TAKTOMAT01.DAT");
    datensatz_datei_schreiben(p, z, false);
    EXPECT_EQ(inhalt(p), datensatz_text(z));

    Zustand anders = z;
    anders.kenntext = "ANDERS";
    // The last argument permits replacing. With false an existing name is an error and the old
    // bytes stay; with true the same call succeeds.
    EXPECT_THROW(datensatz_datei_schreiben(p, anders, false), Datensatzfehler);
    EXPECT_EQ(inhalt(p), datensatz_text(z));
    datensatz_datei_schreiben(p, anders, true);
    EXPECT_EQ(inhalt(p), datensatz_text(anders));

    Zustand geladen = startzustand();
    datensatz_datei_lesen(p, geladen);
    EXPECT_EQ(geladen.kenntext, "ANDERS");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator{}), 1);
}

TEST_F(Dateien, FehlschlaegeNennenDieDateiUndHinterlassenKeineSpur) {
    Zustand z = startzustand();
    try {
        datensatz_datei_lesen(ordner_ / "TAKTOMAT42.DAT", z);
        ADD_FAILURE();
    } catch (const Datensatzfehler& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "TAKTOMAT42.DAT kann nicht geöffnet werden: Die Datei existiert nicht."),
                  std::string::npos);
    }
    if (::geteuid() != 0) { // root may write anywhere
        fs::path p = ordner_ / datensatz_dateiname(0);
        datensatz_datei_schreiben(p, z, true);
        // The file can still be reached and its own mode isn't changed, but the folder accepts no
        // new or renamed entries. Writing must fail for the existing name as well as for a new
        // one, with the old content intact.
        fs::permissions(ordner_, fs::perms::owner_read | fs::perms::owner_exec);
        Zustand anders = z;
        anders.kenntext = "ANDERS";
        EXPECT_THROW(datensatz_datei_schreiben(p, anders, true), Datensatzfehler);
        EXPECT_THROW(datensatz_datei_schreiben(ordner_ / "TAKTOMAT02.DAT", z, false),
                     Datensatzfehler);
        EXPECT_EQ(inhalt(p), datensatz_text(z));
    }
    // The system reports a missing folder and a missing file with the same error number. When
    // writing, the message has to name the folder, unlike the reading case at the top.
    try {
        datensatz_datei_schreiben(ordner_ / "fehlt" / "TAKTOMAT01.DAT", z, false);
        ADD_FAILURE();
    } catch (const Datensatzfehler& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "TAKTOMAT01.DAT kann nicht geschrieben werden: Der Ordner der Datei "
                      "existiert nicht (mehr)."),
                  std::string::npos)
            << e.what();
    }
    // Not even root can create files here.
    EXPECT_THROW(datensatz_datei_schreiben("/proc/TAKTOMAT01.DAT", z, false), Datensatzfehler);
}

TEST_F(Dateien, NurEineGewoehnlicheDateiDiesesNamensWirdGelesen) {
    const fs::path gut = ordner_ / "TAKTOMAT01.DAT";
    Zustand anders = startzustand();
    anders.kenntext = "GUT";
    datensatz_datei_schreiben(gut, anders, false);
    const fs::path pipe = ordner_ / "TAKTOMAT02.DAT", link = ordner_ / "TAKTOMAT03.DAT",
                   ordner = ordner_ / "TAKTOMAT04.DAT";
    // Stops the test on failure, because without the pipe its case would check a missing file
    // instead.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The target is a valid data set, so a refusal can come only from the name being a link.
    fs::create_symlink(gut, link);
    fs::create_directory(ordner);
    const struct {
        fs::path pfad;
        std::string grund;
    } faelle[] = {
        // A pipe without a writer would block a reader for ever.
        {pipe, "Das ist eine Pipe, keine gewöhnliche Datei."},
        {link, "Der Name ist eine symbolische Verknüpfung; ihr wird nicht gefolgt."},
        {ordner, "Das ist ein Ordner."},
        {ordner_ / "TAKTOMAT05.DAT", "Die Datei existiert nicht."},
    };
    for (const auto& f : faelle) {
        Zustand z = startzustand();
        try {
            datensatz_datei_lesen(f.pfad, z);
            ADD_FAILURE() << f.pfad;
        } catch (const Oeffnungsfehler& e) {
            // grund() is the bare reason; what() puts the path and a fixed phrase in front of it.
            EXPECT_EQ(e.grund(), f.grund);
            EXPECT_EQ(std::string(e.what()),
                      f.pfad.string() + " kann nicht geöffnet werden: " + f.grund);
        }
        // The refused call must leave the state alone. Had the link been followed, the text would
        // now be "GUT".
        EXPECT_EQ(z.kenntext, kenntext_vorgabe);
    }
}

TEST_F(Dateien, SchreibgeschuetzteDateiWirdNichtErsetzt) {
    const fs::path p = ordner_ / datensatz_dateiname(0);
    Zustand z = startzustand();
    datensatz_datei_schreiben(p, z, true);
    // The folder stays writable, so putting a new file in place of this one would be possible. The
    // refusal has to come from the write bits of the file itself.
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Zustand anders = z;
    anders.kenntext = "ANDERS";
    // Write bits count for root too.
    try {
        datensatz_datei_schreiben(p, anders, true);
        ADD_FAILURE();
    } catch (const Datensatzfehler& e) {
        EXPECT_EQ(std::string(e.what()),
                  p.string() + " kann nicht geschrieben werden: Zugriff verweigert.");
    }
    EXPECT_EQ(inhalt(p), datensatz_text(z));
    fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
    // With the owner's write bit back, the same call goes through, so the bit was the sole
    // obstacle. One entry in the folder shows that neither attempt left a temporary file.
    datensatz_datei_schreiben(p, anders, true);
    EXPECT_EQ(inhalt(p), datensatz_text(anders));
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator{}), 1);
}

TEST(Systemfehler, JederGrundIstDeutsch) {
    // Each number must give a text of its own that differs from the system's wording and ends with
    // a full stop, since messages put the reason at their end.
    for (int fehler = 1; fehler < 134; ++fehler) {
        const std::string grund = fehlergrund(fehler);
        EXPECT_NE(grund, std::strerror(fehler)) << fehler;
        EXPECT_EQ(grund.back(), '.') << fehler;
    }
    EXPECT_EQ(fehlergrund(ELOOP), "Der Pfad enthält zu viele symbolische Verknüpfungen.");
    EXPECT_EQ(fehlergrund(EIO), "Ein- oder Ausgabefehler des Datenträgers.");
    // A number without a text of its own still gives a full sentence that contains the number.
    EXPECT_EQ(fehlergrund(1000), "Systemfehler Nummer 1000.");
    // The same number has another meaning when writing: ENOENT then points to the folder, not the
    // file.
    EXPECT_EQ(schreibfehlergrund(ENOENT), "Der Ordner der Datei existiert nicht (mehr).");
}

} // namespace
