/*
 * Runs the commands partialbruch and loesung from a data set file to their output and checks the
 * numbers, the wording and the exit codes. A test writes its coefficients b and a to a file, calls
 * the tool in-process, and either splits the output into CSV fields and reads them as numbers or
 * searches the text for sentences. The expected values come from partial fractions worked out
 * beforehand, from the recursion behind the zeit command, or from the same system with its common
 * factor removed. The data sets share one file name, so a call must have run before the next data
 * set is written.
 */
#include "aufruf_hilfen.h"
#include "export_befehle.h"

#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace taktomat;
namespace fs = std::filesystem;

namespace {

using test::Ergebnis;
using test::rufen;

// Splits at line feeds and commas without any quoting. The final line feed adds no row, so the row
// count is the number of lines written; an empty field after a last comma would be dropped.
std::vector<std::vector<std::string>> csv(const std::string& text) {
    std::vector<std::vector<std::string>> zeilen;
    std::istringstream s(text);
    for (std::string zeile; std::getline(s, zeile);) {
        std::vector<std::string> felder;
        std::istringstream f(zeile);
        for (std::string feld; std::getline(f, feld, ',');) felder.push_back(feld);
        zeilen.push_back(felder);
    }
    return zeilen;
}

// strtold keeps the long double digits that bounds such as 1E-17 need, and it reads "inf" as well.
// Text that is no number gives 0, which is why labels are compared as strings.
Real zahl(const std::string& s) {
    return std::strtold(s.c_str(), nullptr);
}

// Fixes the file name, so that a test gives just b and a. This datei hides the one of the base
// class, which therefore has to be called by its qualified name.
class Loesung : public test::Dateiordner {
  protected:
    Loesung() : Dateiordner("loesung") {}
    std::string datei(const Koeffizienten& b, const Koeffizienten& a) {
        return Dateiordner::datei("TAKTOMAT07.DAT", b, a);
    }
};

// Code 2 for x.dat, a file the test does not create, shows that the words of the call are judged
// before the file is opened. With a correct call the missing file gives code 1 and a message that
// names it.
TEST_F(Loesung, FalscheAufrufeUndFehlendeDatei) {
    EXPECT_EQ(rufen({"partialbruch"}).code, 2);
    EXPECT_EQ(rufen({"partialbruch", "x.dat", "--werte"}).code, 2);
    EXPECT_EQ(rufen({"loesung", "x.dat", "--format", "pdf"}).code, 2);
    EXPECT_EQ(rufen({"loesung", "x.dat", "--format"}).code, 2);
    const Ergebnis fehlt = rufen({"loesung", (ordner_ / "TAKTOMAT98.DAT").string()});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_EQ(fehlt.aus, "");
    EXPECT_NE(fehlt.fehler.find("TAKTOMAT98.DAT"), std::string::npos);
}

// (1 − 0.25w²)/(1 − w + 0.5w²): K0 = −0.5, r = 0.75 ∓ j0.25 at 0.5 ± j0.5; the step: r = 1.5 at
// 1, −0.25 ∓ j0.75 at the pair (mpmath, 40 digits).
TEST_F(Loesung, PartialbruecheAlsCsv) {
    const std::string pfad = datei({1, 0, -0.25L}, {1, -1, 0.5L});
    const Ergebnis g = rufen({"partialbruch", pfad});
    ASSERT_EQ(g.code, 0) << g.fehler;
    const auto z = csv(g.aus);
    ASSERT_EQ(z.size(), 4u) << g.aus;
    EXPECT_EQ(z[0][0], "direkt");
    EXPECT_EQ(z[0][1], "0");
    // The constant part is the ratio of the highest coefficients, −0.25/0.5 = −0.5; adding 0.5
    // must leave nearly nothing.
    EXPECT_LE(std::fabs(zahl(z[0][2]) + 0.5L), 1E-17L);
    struct Pol {
        Real re, im;
        Real r_re, r_im;
    };
    // The pole with the positive imaginary part is written first. The bound 1E-17 used below is
    // finer than the step of a double near 0.75, about 1.1E-16, so a detour through double would
    // fail.
    const Pol soll[] = {{0.5L, 0.5L, 0.75L, -0.25L}, {0.5L, -0.5L, 0.75L, 0.25L}};
    for (int i = 0; i < 2; ++i) {
        const auto& f = z[static_cast<std::size_t>(1 + i)];
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0], "pol");
        EXPECT_LE(std::fabs(zahl(f[1]) - soll[i].re), 1E-17L);
        EXPECT_LE(std::fabs(zahl(f[2]) - soll[i].im), 1E-17L);
        EXPECT_EQ(f[3], "1");
        EXPECT_LE(std::fabs(zahl(f[4]) - soll[i].r_re), 1E-17L);
        EXPECT_LE(std::fabs(zahl(f[5]) - soll[i].r_im), 1E-17L);
        // Checks the number of digits written: 20 after the point. Both real parts are positive,
        // so no sign changes the length.
        EXPECT_EQ(f[4].size(), std::string("7.50000000000000000000e-01").size()) << f[4];
    }
    EXPECT_EQ(g.aus.substr(g.aus.size() - 9), "erfolg,1\n");

    const auto h = csv(rufen({"partialbruch", pfad, "--sprung"}).aus);
    // Three poles and the closing line. The extra factor in the denominator leaves no constant
    // part, so the direkt row is gone and the indices start at the poles; the coefficient at z = 1
    // is G(1) = 0.75/0.5 = 1.5.
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0][0], "pol");
    EXPECT_LE(std::fabs(zahl(h[0][4]) + 0.25L), 1E-17L);
    EXPECT_LE(std::fabs(zahl(h[0][5]) + 0.75L), 1E-17L);
    EXPECT_LE(std::fabs(zahl(h[2][1]) - 1), 1E-17L);
    EXPECT_LE(std::fabs(zahl(h[2][4]) - 1.5L), 1E-17L);
}

// The closed form's values against the recursion the `zeit` export writes.
TEST_F(Loesung, WerteDerGeschlossenenFormWieDieRekursion) {
    const std::string pfad = datei({0.1L, 0.1L}, {1, -1.6L, 0.9L});
    const auto formel = csv(rufen({"loesung", pfad, "--werte"}).aus);
    const auto rekursion = csv(rufen({"zeit", pfad}).aus);
    // One header and the values for k = 0 to 120. The sizes are asserted because the loop below
    // indexes both tables together.
    ASSERT_EQ(formel.size(), 122u);
    ASSERT_EQ(rekursion.size(), 122u);
    EXPECT_EQ(formel[0], (std::vector<std::string>{"k", "g", "h"}));
    for (std::size_t k = 1; k < formel.size(); ++k) {
        EXPECT_EQ(formel[k][0], rekursion[k][0]);
        for (std::size_t s : {1u, 2u})
            EXPECT_LE(std::fabs(zahl(formel[k][s]) - zahl(rekursion[k][s])), 1E-12L)
                << "k = " << formel[k][0];
    }
}

TEST_F(Loesung, LoesungswegInDreiFormaten) {
    const std::string pfad = datei({0.1L, 0.1L}, {1, -1.6L, 0.9L});
    const Ergebnis text = rufen({"loesung", pfad});
    ASSERT_EQ(text.code, 0);
    EXPECT_NE(text.aus.find("Lösungsweg: Impulsantwort g(k)"), std::string::npos);
    EXPECT_NE(text.aus.find("Lösungsweg: Sprungantwort h(k)"), std::string::npos);
    EXPECT_EQ(rufen({"loesung", pfad, "--format", "text"}).aus, text.aus);
    const std::string md = rufen({"loesung", pfad, "--format", "markdown"}).aus;
    // rfind with position 0 matches at the start alone, so nothing may precede the heading.
    EXPECT_EQ(md.rfind("## Lösungsweg: Impulsantwort g(k)", 0), 0u);
    const std::string tex = rufen({"loesung", pfad, "--format", "latex"}).aus;
    EXPECT_NE(tex.find("\\subsection*{Lösungsweg: Sprungantwort h(k)}"), std::string::npos);
    EXPECT_NE(tex.find("\\begin{tabular}{rrr}"), std::string::npos);
}

// The cancelled cases as files: (z − 1)/(z − 0.5) writes the step's pole at 1 with the
// coefficient 0 and says that h(k) decays; (1 + z^-1)/(1 + z^-1)² says that g(k) stays bounded
// and why the system is unstable all the same.
TEST_F(Loesung, GekuerztePoleImLoesungsweg) {
    const std::string nullstelle = datei({1, -1}, {1, -0.5L});
    const auto h = csv(rufen({"partialbruch", nullstelle, "--sprung"}).aus);
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[1][1], "1.00000000000000000000e+00");
    // Compared as text, because the coefficient must be exactly 0 and not a small rounding
    // remainder.
    EXPECT_EQ(h[1][4], "0.00000000000000000000e+00");
    const Ergebnis n = rufen({"loesung", nullstelle});
    ASSERT_EQ(n.code, 0) << n.fehler;
    EXPECT_NE(n.aus.find("h(k) klingt ab und strebt gegen den Endwert G(1) = 0"), std::string::npos)
        << n.aus;
    EXPECT_EQ(n.aus.find("klingt aber nicht ab"), std::string::npos) << n.aus;
    EXPECT_NE(n.aus.find("Die Sprungfolge bringt einen Pol bei z = 1 hinzu, den die Nullstelle "
                         "von G(z) bei z = 1 wieder kürzt."),
              std::string::npos)
        << n.aus;
    const auto werte = csv(rufen({"loesung", nullstelle, "--werte"}).aus);
    ASSERT_EQ(werte.size(), 122u);
    // Row 121 holds k = 120. A remainder of even 1E-20 at the pole z = 1 would not decay and would
    // break this bound.
    EXPECT_LE(std::fabs(zahl(werte[121][2])), 1E-36L) << werte[121][2]; // 0.5^120 = 7.5E-37

    // After cancelling, G = 1/(1 + z^-1) and g(k) = (−1)^k, which is bounded. The double pole
    // taken by itself would suggest growth like k, so the sentence about unbounded growth must not
    // appear.
    const Ergebnis d = rufen({"loesung", datei({1, 1}, {1, 2, 1})});
    ASSERT_EQ(d.code, 0) << d.fehler;
    EXPECT_EQ(d.aus.find("wächst unbeschränkt"), std::string::npos) << d.aus;
    EXPECT_NE(d.aus.find("g(k) bleibt beschränkt, klingt aber nicht ab.\nObwohl g(k) beschränkt "
                         "bleibt, ist das System selbst instabil: eine Nullstelle kürzt den "
                         "2-fachen Pol p = −1.000E+000 einmal"),
              std::string::npos)
        << d.aus;
}

// Files of systems with a cancelled pole and of the same systems without it: the tool says
// the same about g(k) and h(k); where the pole lies on or outside the unit circle it adds why
// the system itself is not stable.
TEST_F(Loesung, GekuerzteUndUngekuerzteDateienGleichBeurteilt) {
    // b and a hold the system with the common factor, the other two the same system without it.
    // satz tells whether the output for the first must explain that the system itself is unstable.
    struct Paar {
        const char* name;
        Koeffizienten b, a, b_gekuerzt, a_gekuerzt;
        bool satz;
    };
    // The cancelled poles lie at 0.5, 1, 2 and ±j. The first is inside the unit circle and needs
    // no explanation; the others lie on or outside it.
    const Paar paare[] = {
        {"(z−0.5)(z−0.2)/((z−0.5)(z−0.9))",
         {1, -0.7L, 0.1L},
         {1, -1.4L, 0.45L},
         {1, -0.2L},
         {1, -0.9L},
         false},
        {"(z−1)(z−0.2)/((z−1)(z−0.5))",
         {1, -1.2L, 0.2L},
         {1, -1.5L, 0.5L},
         {1, -0.2L},
         {1, -0.5L},
         true},
        {"(z−2)/((z−2)(z−0.5))", {0, 1, -2}, {1, -2.5L, 1}, {0, 1}, {1, -0.5L}, true},
        {"(z²+1)/((z²+1)(z−0.5))", {0, 1, 0, 1}, {1, -0.5L, 1, -0.5L}, {0, 1}, {1, -0.5L}, true},
    };
    // Picks the lines that begin with "g(k) " or "h(k) ", in their order, so the two outputs can
    // be compared although their expansions differ.
    auto urteile = [](const std::string& text) {
        std::vector<std::string> zeilen;
        std::istringstream s(text);
        for (std::string z; std::getline(s, z);)
            if (z.rfind("g(k) ", 0) == 0 || z.rfind("h(k) ", 0) == 0) zeilen.push_back(z);
        return zeilen;
    };
    for (const Paar& p : paare) {
        const Ergebnis u = rufen({"loesung", datei(p.b, p.a)});
        const Ergebnis r = rufen({"loesung", datei(p.b_gekuerzt, p.a_gekuerzt)});
        ASSERT_EQ(u.code, 0) << p.name;
        ASSERT_EQ(r.code, 0) << p.name;
        EXPECT_EQ(urteile(u.aus), urteile(r.aus)) << p.name << "\n" << u.aus;
        // Guards the comparison above, since two empty lists would be equal as well.
        EXPECT_EQ(urteile(u.aus).size(), 4u) << p.name;
        EXPECT_EQ(u.aus.find("ist das System selbst") != std::string::npos, p.satz) << p.name;
        EXPECT_EQ(r.aus.find("ist das System selbst"), std::string::npos) << p.name;
    }
}

// A six-fold pole at -0.5, which the search one root at a time gave up on, is found: every
// worked-solution command writes its expansion with the pole's six orders and succeeds.
TEST_F(Loesung, SechsfacherPolWirdZerlegt) {
    // The denominator is (1 + 0.5w)^6 multiplied out: 6·0.5 = 3, 15·0.25 = 3.75, down to 0.5^6 =
    // 0.015625.
    const std::string pfad = datei({1}, {1, 3, 3.75L, 2.5L, 0.9375L, 0.1875L, 0.015625L});
    const std::vector<std::vector<std::string>> aufrufe = {{"partialbruch", pfad},
                                                           {"partialbruch", pfad, "--sprung"},
                                                           {"loesung", pfad},
                                                           {"loesung", pfad, "--werte"}};
    for (const auto& aufruf : aufrufe) {
        const Ergebnis e = rufen(aufruf);
        EXPECT_EQ(e.code, 0) << aufruf.back() << e.fehler;
        EXPECT_NE(e.aus, "") << aufruf.back();
        EXPECT_EQ(e.fehler, "") << aufruf.back();
    }
    // 1/(1 + 0.5w)^6 has the impulse response C(k+5, 5)·(−0.5)^k, so the term of the sixth order
    // must appear in the text.
    EXPECT_NE(rufen({"loesung", pfad}).aus.find("C(k+5, 5)·(−5.000E−001)ᵏ"), std::string::npos);
}

// b0 = 1E+4931 with the pole 1.5: g(k) = 1E+4931·1.5^k and h(k) = 3E+4931·1.5^k − 2E+4931
// pass the largest long double (1.19E+4932) first in h at k = 4, in g at k = 7. The values
// are still written, and the tool names the column and the first k.
TEST_F(Loesung, NichtEndlicheWerteWerdenGemeldet) {
    const std::string pfad = datei({1E+4931L}, {1, -1.5L});
    const Ergebnis e = rufen({"loesung", pfad, "--werte"});
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.fehler.find("nicht endlicher Wert in der Spalte h ab k = 4."), std::string::npos)
        << e.fehler;
    const auto zeilen = csv(e.aus);
    ASSERT_EQ(zeilen.size(), 122u);
    // Row 4 is k = 3, the last finite step value: 3·3.375 − 2 = 8.125. Dividing by the expected
    // value first gives a relative error, as an absolute one would be huge at this size.
    EXPECT_LE(std::fabs(zahl(zeilen[4][2]) / 8.125E+4931L - 1), 1E-15L) << zeilen[4][2];
    EXPECT_EQ(zeilen[5][2], "inf");
    EXPECT_EQ(zeilen[8][1], "inf");
    // The same file succeeds here, because its single coefficient, 1E+4931, is still finite; the
    // overflow above comes from the growth with k.
    const Ergebnis pb = rufen({"partialbruch", pfad});
    EXPECT_EQ(pb.code, 0) << pb.fehler;

    // Poles 0.5 and 0.51: r = 1E+4931 / (1 − 0.51/0.5) = −5E+4932 at 0.5 overflows.
    const Ergebnis nah = rufen({"partialbruch", datei({1E+4931L}, {1, -1.01L, 0.255L})});
    EXPECT_EQ(nah.code, 1);
    EXPECT_NE(nah.fehler.find("nicht endlicher Wert in der Spalte \"Koeffizient, Realteil\", "
                              "zuerst in Zeile 1."),
              std::string::npos)
        << nah.fehler;
    // The row is written despite code 1. Index 0 is the row the message calls Zeile 1, with the
    // pole 0.5 first.
    EXPECT_EQ(csv(nah.aus)[0][4], "-inf") << nah.aus;
}

} // namespace
