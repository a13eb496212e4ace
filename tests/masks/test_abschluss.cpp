/*
 * Tests the functions that complete an input mask: a test fills one form of the transfer function
 * in a Zustand, calls the completion and checks the returned Abschluss together with what was
 * written back into the state. A refused entry yields one error with a focus field and a number of
 * steps back; an accepted one derives the remaining forms in the same Zustand. States start from
 * g_gleich_eins, so a test sets just the fields it is about, and erwarte_fehler holds the common
 * expectations for a refusal. The last test chains the masks, feeding the fill texts of one
 * completed state into the others.
 */
#include "masks/abschluss.h"

#include "analysis/nullstellen.h"
#include "masks/feldpruefung.h"
#include "model/zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using namespace taktomat;

namespace {

// The Diffglkopf passed to the completion selects between this wording and the next. Whole strings
// are compared, so the spaced letters, the runs of blanks and the \r breaks are part of the
// expectation.
const char* const kausal_diffgl =
    "Das Programm TAKTOMAT kann  NUR KAUSALE FUNKTIONEN  bearbeiten.\r\rBei Ihrer DIFFGL tritt "
    "das Ausgangssignal  v o r  dem Eingangssignal auf!\r\r                    Ein solches System "
    "ist nicht kausal!\r";
const char* const kausal_g1z =
    "Das Programm TAKTOMAT kann  NUR KAUSALE FUNKTIONEN  bearbeiten.\r\rBei Ihrer Funktion tritt "
    "das Ausgangssignal  v o r  dem Eingangssignal auf!\r\r                   Diese Funktion ist "
    "nicht kausal!\r";

// Unlike the two fixed texts, this one names the degrees: kausal_grad(2, 1) contains "Zählergrad =
// 2  >  Nennergrad = 1".
std::string kausal_grad(int zaehler, int nenner) {
    return "Das Programm TAKTOMAT kann  NUR KAUSALE FUNKTIONEN  bearbeiten.\r\rBei Ihrer Funktion "
           "ist der Zählergrad = " +
           std::to_string(zaehler) + "  >  Nennergrad = " + std::to_string(nenner) + "\r" + "\r" +
           "                   Diese Funktion ist nicht kausal!" + "\r";
}

// Tests depend on the reset values of the fields they leave alone. One sets Qz = 3, gives no entry
// a multiplicity and still expects d = {1}, which needs the constant Qn and the multiplicities as
// the reset leaves them.
Zustand g_gleich_eins() {
    Zustand z;
    datensatz_ruecksetzen(z);
    return z;
}

// The size is asserted before meldungen[0] is read, since an empty list has no first element. A
// failed ASSERT leaves only this helper; the calling test runs on. The empty rechenfehler
// separates a refused entry from a root search that failed after the entry was accepted.
void erwarte_fehler(const Abschluss& a, const std::string& text, const char* fokus, int schritte) {
    EXPECT_FALSE(a.erfolg);
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].art, Meldungsart::fehler);
    EXPECT_EQ(a.meldungen[0].text, text);
    EXPECT_EQ(a.fokus, fokus);
    EXPECT_EQ(a.schritte_zurueck, schritte);
    EXPECT_TRUE(a.rechenfehler.empty());
}

// The first case has both coefficient sets zero and expects the complaint about b, which fixes the
// order of the checks. The causality check comes after both zero checks and compares the first
// nonzero indices: b starting at 5 with a starting at 6 is refused.
TEST(BdiffglendeClick, PrueftDerReiheNachMitDemWortlautJedesKopfes) {
    struct Fall {
        Koeffizienten b, a;
        Diffglkopf kopf;
        std::string text;
        const char* fokus;
        // For the a fields the count is 8 minus the index: Ea0 gives 8 and Ea5 gives 3.
        int schritte;
    };
    const Koeffizienten null{};
    const Fall faelle[] = {
        {null, null, Diffglkopf::diffgl,
         "Alle Eingangs- Koeffizienten  sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r", "Eb0",
         15},
        {null,
         {1},
         Diffglkopf::g1z,
         "Alle Zähler- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Eb0",
         15},
        {{1},
         null,
         Diffglkopf::diffgl,
         "Alle Ausgangs- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Ea0",
         8},
        {{1},
         null,
         Diffglkopf::g1z,
         "Alle Nenner- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Ea0",
         8},
        // Non-causal: the focus goes to the missing a of the newest input term's index.
        {{1}, {0, 1}, Diffglkopf::diffgl, kausal_diffgl, "Ea0", 8},
        {{1}, {0, 1}, Diffglkopf::g1z, kausal_g1z, "Ea0", 8},
        {{0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 1}, Diffglkopf::g1z, kausal_g1z, "Ea5", 3},
    };
    for (const auto& f : faelle) {
        // A fresh state for each case keeps one case's values out of the next and lets z.c be
        // compared with the reset value afterwards.
        Zustand z = g_gleich_eins();
        z.b = f.b;
        z.a = f.a;
        const Abschluss a = BdiffglendeClick(z, f.kopf);
        // Failures inside erwarte_fehler are reported at the helper's lines, so the trace is what
        // tells which case was running.
        SCOPED_TRACE(f.text);
        erwarte_fehler(a, f.text, f.fokus, f.schritte);
        // A failure converts nothing.
        EXPECT_EQ(z.c, g_gleich_eins().c);
    }
}

// The first nonzero b sits at index 1 and the first nonzero a at index 0, so the output does not
// precede the input. With order 1 the sum form is the reversal c[i] = b[1 - i], d[i] = a[1 - i].
TEST(BdiffglendeClick, VerzoegerteEingabeIstKausalUndErgaenztAlleFormen) {
    Zustand z = g_gleich_eins();
    z.b = {0, 1};
    z.a = {1, 0.5L};
    const Abschluss a = BdiffglendeClick(z, Diffglkopf::diffgl);
    EXPECT_TRUE(a.erfolg);
    EXPECT_TRUE(a.meldungen.empty());
    EXPECT_TRUE(a.fokus.empty());
    // G(z) = 1 / (z + 0.5): one pole at -0.5, no zero.
    EXPECT_EQ(z.c, (Koeffizienten{1, 0}));
    // The index in d is the power of z: 0.5 + 1·z. The extra parentheses keep the commas of the
    // braced list from splitting the macro's arguments.
    EXPECT_EQ(z.d, (Koeffizienten{0.5L, 1}));
    EXPECT_EQ(z.Nz, 0);
    EXPECT_EQ(z.Nn, 1);
    // Root entries count from 1, unlike the coefficients, which start at 0.
    EXPECT_EQ(z.zp_re[1], -0.5L);
    EXPECT_EQ(z.vp[1], 1);
    EXPECT_EQ(z.zp_betr[1], 0.5L);
    // A derived angle can carry a sign: the negative real pole is expected at -180, not 180.
    EXPECT_EQ(z.zp_wink[1], -180);
}

// Here causality is a comparison of degrees, the degree being the highest index with a nonzero
// coefficient: {0, 0, 1} over {0, 1} is 2 over 1 and is refused. The step count again is 8 minus
// the index, so Ed2 gives 6 and Ed6 gives 2.
TEST(BgzsummendeClick, PrueftDerReiheNach) {
    struct Fall {
        Koeffizienten c, d;
        std::string text;
        const char* fokus;
        int schritte;
    };
    const Koeffizienten null{};
    const Fall faelle[] = {
        {null, null,
         "Alle Zähler- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r", "Ec0",
         15},
        {{1},
         null,
         "Alle Nenner- Koeffizienten sind Null.\r\rDiese Eingabe ist nicht sinnvoll !\r",
         "Ed0",
         8},
        // Non-causal: the focus goes to the d of the numerator's degree.
        {{0, 0, 1}, {0, 1}, kausal_grad(2, 1), "Ed2", 6},
        {{0, 0, 0, 0, 0, 0, 1}, {1}, kausal_grad(6, 0), "Ed6", 2},
    };
    for (const auto& f : faelle) {
        Zustand z = g_gleich_eins();
        z.c = f.c;
        z.d = f.d;
        SCOPED_TRACE(f.text);
        erwarte_fehler(BgzsummendeClick(z), f.text, f.fokus, f.schritte);
        // b still has its reset value, so a refused sum form has not been carried over into the
        // difference equation.
        EXPECT_EQ(z.b, g_gleich_eins().b);
    }
}

// Degrees 6 over 6 pass, since only a larger numerator degree is refused. The failed root search
// leaves erfolg true and is reported in rechenfehler, apart from meldungen; b and a are still
// filled because reversing coefficients needs no roots.
TEST(BgzsummendeClick, GleicheGradeGehenDurchUndGescheiterteNullstellensucheKommtDanach) {
    Zustand z = g_gleich_eins();
    // (z^6 + 1E4000·z^5 + 1) / (z^6 - 1/64): no root search resolves the numerator (a root
    // near -1E4000 has powers beyond the number range).
    z.c = {1, 0, 0, 0, 0, 1E4000L, 1};
    // 0.5^6 = 0.015625, so the poles are six distinct points on the circle of radius 0.5.
    z.d = {-0.015625L, 0, 0, 0, 0, 0, 1};
    const Abschluss a = BgzsummendeClick(z);
    EXPECT_TRUE(a.erfolg);
    EXPECT_TRUE(a.meldungen.empty());
    ASSERT_EQ(a.rechenfehler.size(), 1u);
    EXPECT_EQ(a.rechenfehler[0].art, Meldungsart::fehler);
    EXPECT_EQ(a.rechenfehler[0].text, nullstellen_fehlertext(Nullstellenfehler::konvergiert_nicht));
    // b, a are the reversed coefficients; the six poles were found.
    EXPECT_EQ(z.b, (Koeffizienten{1, 1E4000L, 0, 0, 0, 0, 1}));
    EXPECT_EQ(z.a, (Koeffizienten{1, 0, 0, 0, 0, 0, -0.015625L}));
    EXPECT_EQ(z.Nn, 6);
}

// Both product masks run the same checks on their own coordinates; `setzen` puts zero or
// pole `i` into the mask's coordinates.
struct Produktmaske {
    // Becomes the last part of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::function<Abschluss(Zustand&)> beenden;
    // Writes coordinates only. The multiplicity stays as it was, so an entry counts towards the
    // degree only once the test sets vo or vp as well.
    std::function<void(Zustand&, bool nullstelle, int i, Real re, Real im)> setzen;
    // Expected both when Qz is zero and when the numerator degree exceeds the denominator degree.
    const char* fokus_nullstelle;
    const char* fokus_polstelle;
    const char* fokus_vz;
    const char* fokus_vn;
};

const Produktmaske kartesisch{"Ppz",
                              Bgzprod_reim_ende,
                              [](Zustand& z, bool nullstelle, int i, Real re, Real im) {
                                  (nullstelle ? z.zo_re : z.zp_re)[i] = re;
                                  (nullstelle ? z.zo_im : z.zp_im)[i] = im;
                              },
                              "Erez1",
                              "Eren1",
                              "Evz1",
                              "Evn1"};
// Magnitude and angle of re + j·im, the angle as a field stores it (without sign).
const Produktmaske polar{"Pbwz",
                         prod_betrwink_ende,
                         [](Zustand& z, bool nullstelle, int i, Real re, Real im) {
                             (nullstelle ? z.zo_betr : z.zp_betr)[i] = std::hypot(re, im);
                             // The origin gets angle 0 explicitly, because atan2 can return 180
                             // degrees there when a zero carries a minus sign. For 0.5 + j·0.5 the
                             // result is 45 degrees; dropping the sign loses nothing, as one entry
                             // stands for both roots of a conjugate pair.
                             Real w = re == 0 && im == 0
                                          ? 0
                                          : std::atan2(im, re) * 180 / std::numbers::pi_v<Real>;
                             (nullstelle ? z.zo_wink : z.zp_wink)[i] = std::fabs(w);
                         },
                         "Epbz1",
                         "Epbn1",
                         "Ez1",
                         "En1"};

// The parameter is a pointer to one of the two namespace-scope masks, which outlive the tests.
class Produktform : public testing::TestWithParam<const Produktmaske*> {};

// One state runs through the whole chain, and each step repairs just the fault reported before, so
// the next check comes to light: Qz, Qn, numerator degree, denominator degree, then causality. The
// steps cannot be reordered or split without rebuilding the state.
TEST_P(Produktform, PrueftDerReiheNachMitIhrenFokusfeldern) {
    const Produktmaske& m = *GetParam();
    const std::string nz_zu_gross =
        "Der Zählergrad Ihrer Funktion ist  Nz = 8\r\r      Zulässig ist : 0 <= Nz <= 6\r";
    const std::string nn_zu_gross =
        "Der Nennergrad Ihrer Funktion ist  Nn = 7\r\r      Zulässig ist : 0 <= Nn <= 6\r";

    Zustand z = g_gleich_eins();
    z.Qz = 0;
    z.Qn = 0;
    erwarte_fehler(m.beenden(z),
                   "Die Zähler- Konstante Qz ist gleich Null.\r\r    Diese Eingabe ist nicht "
                   "sinnvoll !\r",
                   m.fokus_nullstelle, 38);

    z.Qz = 2;
    erwarte_fehler(m.beenden(z),
                   "Die Nenner- Konstante Qn ist gleich Null.\r\r    Diese Eingabe ist nicht "
                   "zulässig !\r",
                   m.fokus_polstelle, 19);

    // Four complex zeros and seven poles: the numerator degree is checked first, and Nz is
    // written before the check fails.
    z.Qn = 1;
    // Each entry is a conjugate pair with multiplicity 1, so the degree is 4·2 = 8.
    for (int i = 1; i <= 4; ++i) {
        m.setzen(z, true, i, 0.5L, 0.5L);
        z.vo[i] = 1;
    }
    // A real pole taken five times and one pair give 5 + 2 = 7, also too large, yet the numerator
    // is reported first.
    m.setzen(z, false, 1, 0.5L, 0);
    z.vp[1] = 5;
    m.setzen(z, false, 2, 0, 0.5L);
    z.vp[2] = 1;
    erwarte_fehler(m.beenden(z), nz_zu_gross, m.fokus_vz, 36);
    EXPECT_EQ(z.Nz, 8);

    // The degree falls to 3·2 = 6, which lets the denominator check speak. The coordinates of zero
    // 4 stay in place and cause the note at the end of the test.
    z.vo[4] = 0;
    erwarte_fehler(m.beenden(z), nn_zu_gross, m.fokus_vn, 17);
    EXPECT_EQ(z.Nz, 6);
    EXPECT_EQ(z.Nn, 7);

    // 3 + 2 = 5 poles are within the limit but fewer than the 6 zeros. With multiplicity 4 the
    // degrees are equal, and that is accepted.
    z.vp[1] = 3;
    erwarte_fehler(m.beenden(z), kausal_grad(6, 5), m.fokus_nullstelle, 38);

    z.vp[1] = 4;
    const Abschluss a = m.beenden(z);
    EXPECT_TRUE(a.erfolg);
    // Zero 4 is entered with multiplicity 0.
    ASSERT_EQ(a.meldungen.size(), 1u);
    EXPECT_EQ(a.meldungen[0].art, Meldungsart::information);
    EXPECT_EQ(z.Nz, 6);
    EXPECT_EQ(z.Nn, 6);
}

// The notes have a fixed order: the one on degree zero, then zeros by number, then poles. One
// nonzero coordinate is enough for a note, as the entries at 0.5 and at j·0.25 show. With no root
// counted, the function is the constant 3/1 in both coefficient forms.
TEST_P(Produktform, HinweiseZuGradNullUndUnbenutztenEintraegenHaltenNichtAuf) {
    const Produktmaske& m = *GetParam();
    Zustand z = g_gleich_eins();
    z.Qz = 3;
    m.setzen(z, true, 2, 0.5L, 0);
    m.setzen(z, true, 5, 0, 0.25L);
    m.setzen(z, false, 1, -0.5L, 0.5L);
    // An entry at the origin with multiplicity 0 is not entered at all.
    m.setzen(z, false, 3, 0, 0);

    const Abschluss a = m.beenden(z);
    EXPECT_TRUE(a.erfolg);
    const std::string ignoriert =
        " ist mit der Vielfachheit 0  eingetragen.\r\r            Sie wird bei der Berechnung "
        "ignoriert !\r";
    const std::string erwartet[] = {
        "  Zähler- und Nennerpolynom sind vom Grad Null\r\rDiese Funktion besitzt keine "
        "Frequenzabhängigkeit.\r",
        "Die Nullstelle Nr. 2" + ignoriert,
        "Die Nullstelle Nr. 5" + ignoriert,
        "Die Polstelle Nr. 1" + ignoriert,
    };
    // Asserted, because the loop below indexes erwartet by the number of messages received.
    ASSERT_EQ(a.meldungen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < a.meldungen.size(); ++i) {
        EXPECT_EQ(a.meldungen[i].art, Meldungsart::information);
        EXPECT_EQ(a.meldungen[i].text, erwartet[i]);
    }
    EXPECT_EQ(z.Nz, 0);
    EXPECT_EQ(z.Nn, 0);
    EXPECT_EQ(z.c, (Koeffizienten{3}));
    EXPECT_EQ(z.d, (Koeffizienten{1}));
    EXPECT_EQ(z.b, (Koeffizienten{3}));
    EXPECT_EQ(z.a, (Koeffizienten{1}));
}

INSTANTIATE_TEST_SUITE_P(BeideMasken, Produktform, testing::Values(&kartesisch, &polar),
                         [](const auto& info) { return std::string(info.param->name); });

// Slots 3 and 6 are used with empty slots before them, and the completion must not move them to
// the front. The pair with multiplicity 2 counts 2·2 = 4. All values are exact binary fractions,
// so the coefficients can be compared for equality.
TEST(Bgzprod_reim_ende, KonjugiertePaareZaehlenDoppeltUndEintraegeBleibenWoGetippt) {
    Zustand z = g_gleich_eins();
    z.Qz = 2;
    z.zo_re[3] = 0.5L;
    z.zo_im[3] = 0.5L;
    z.vo[3] = 2;
    z.zp_re[6] = 0.5L;
    z.vp[6] = 4;
    ASSERT_TRUE(Bgzprod_reim_ende(z).erfolg);
    EXPECT_EQ(z.Nz, 4);
    EXPECT_EQ(z.Nn, 4);
    EXPECT_EQ(z.zo_re[3], 0.5L);
    EXPECT_EQ(z.vo[3], 2);
    EXPECT_EQ(z.vp[6], 4);
    // 2·(z² - z + 0.5)² and (z - 0.5)^4, then reversed.
    EXPECT_EQ(z.c, (Koeffizienten{0.5L, -2, 4, -4, 2}));
    EXPECT_EQ(z.d, (Koeffizienten{0.0625L, -0.5L, 1.5L, -2, 1}));
    EXPECT_EQ(z.b, (Koeffizienten{2, -4, 4, -2, 0.5L}));
    EXPECT_EQ(z.zo_betr[3], std::sqrt(0.5L));
    EXPECT_NEAR(static_cast<double>(z.zo_wink[3]), 45, 1E-15);
}

// Real or a pair is decided as the conversion decides it: an imaginary part below 1E-6 in
// magnitude is a real root, so 360 and -720 degrees (and a tiny angle, or magnitude 0) count
// once, and the degree agrees with the product form the completion derives.
TEST(prod_betrwink_ende, ReellOderPaarWieDieUmrechnungEntscheidet) {
    struct Fall {
        Real betrag, winkel;
        int nz;
    };
    // The threshold applies to the imaginary part, not to the angle. At magnitude 0.5, 0.001
    // degrees gives about 8.7E-6 and stays a pair, while 1E-9 degrees gives about 8.7E-12 and is
    // real.
    for (const Fall f :
         {Fall{0.5L, 0, 1}, Fall{0.5L, 180, 1}, Fall{0.5L, -180, 1}, Fall{0.5L, 90, 2},
          Fall{0.5L, 360, 1}, Fall{0.5L, -720, 1}, Fall{0.5L, 540, 1}, Fall{0.5L, 1E-9L, 1},
          Fall{0.5L, 0.001L, 2}, Fall{0, 45, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<double>(f.betrag) << " at " << static_cast<double>(f.winkel));
        Zustand z = g_gleich_eins();
        z.zo_betr[1] = f.betrag;
        z.zo_wink[1] = f.winkel;
        z.vo[1] = 1;
        // A pole pair gives denominator degree 2, so the causality check lets a zero pair through
        // too.
        z.zp_betr[2] = 0.5L;
        z.zp_wink[2] = 90;
        z.vp[2] = 1;
        ASSERT_TRUE(prod_betrwink_ende(z).erfolg);
        EXPECT_EQ(z.Nz, f.nz);
        EXPECT_EQ(z.Nn, 2);
        // A zero counted as real must come out with an imaginary part of exactly 0, not merely a
        // tiny one such as rounding leaves at 180 degrees.
        EXPECT_EQ(z.zo_im[1] != 0 ? 2 : 1, f.nz);
        // The sum form has the degree counted: its highest coefficient sits at Nz.
        EXPECT_NE(z.c[f.nz], 0);
        EXPECT_EQ(z.c[f.nz + 1], 0);
    }

    // Six zeros at 360 degrees are six real roots: degree 6 is allowed, not 12 refused.
    Zustand sechs = g_gleich_eins();
    sechs.zo_betr[1] = 0.5L;
    sechs.zo_wink[1] = 360;
    sechs.vo[1] = 6;
    // The sixfold pole brings the denominator to degree 6; without it the causality check would
    // refuse the six zeros.
    sechs.zp_betr[1] = 0.25L;
    sechs.vp[1] = 6;
    const Abschluss a = prod_betrwink_ende(sechs);
    EXPECT_TRUE(a.erfolg);
    EXPECT_EQ(sechs.Nz, 6);

    // The polar entries become cartesian before the sum form: a pole pair at ±j·0.5.
    Zustand z = g_gleich_eins();
    z.zo_betr[1] = 0.5L;
    z.zo_wink[1] = 180;
    z.vo[1] = 1;
    z.zp_betr[2] = 0.5L;
    z.zp_wink[2] = 90;
    z.vp[2] = 1;
    ASSERT_TRUE(prod_betrwink_ende(z).erfolg);
    EXPECT_EQ(z.zo_re[1], -0.5L);
    EXPECT_EQ(z.zo_im[1], 0);
    EXPECT_NEAR(static_cast<double>(z.zp_im[2]), 0.5, 1E-15);
    EXPECT_NEAR(static_cast<double>(z.c[0]), 0.5, 1E-15);
    EXPECT_NEAR(static_cast<double>(z.d[0]), 0.25, 1E-15);
    EXPECT_NEAR(static_cast<double>(z.d[1]), 0, 1E-15);
    EXPECT_EQ(z.d[2], 1);
}

// The masks' round trip: the fill texts of a data set, read back by the field checks into
// a fresh state and completed, give the same data set to the digits shown.
void erwarte_nahe(const Koeffizienten& ist, const Koeffizienten& soll, const char* was) {
    for (int i = 0; i <= 7; ++i)
        EXPECT_NEAR(static_cast<double>(ist[i]), static_cast<double>(soll[i]), 2E-6)
            << was << "[" << i << "]";
}

// The caller picks the Ablage: wert by default, betrag for imaginary parts and angles. EXPECT is
// used because a fatal assertion cannot stand in a function that returns a value, so a rejected
// text is reported and the test goes on with e.wert.
Real lesen(const std::string& text, Ablage ablage = Ablage::wert) {
    const auto e = Ext_pruefen(text, ablage);
    EXPECT_TRUE(e.angenommen()) << text << ": " << e.fehlermeldung;
    return e.wert;
}

std::uint8_t vielfachheit_lesen(std::uint8_t v) {
    const auto e = Int_pruefen(feldtext_vielfachheit(v));
    EXPECT_TRUE(e.angenommen()) << e.fehlermeldung;
    return e.wert;
}

// The first mask is filled from b0 and a0; its completed state then supplies the texts for the
// other three. Each of those starts from a fresh state, so its b and a can come only from the form
// it read. 1/3 has no finite decimal text, which is why the comparison needs a tolerance.
TEST(Masken, JedeMaskeGibtDenDatensatzAusIhrenFuelltextenWieder) {
    // A third-order system with a real zero, a zero pair, a real pole and a pole pair.
    const Koeffizienten b0{0.2L, -0.1L, 0.05L, 1.0L / 3};
    const Koeffizienten a0{1, -1.2L, 0.61L, -0.085L};

    Zustand diffgl = g_gleich_eins();
    for (int i = 0; i <= 6; ++i) {
        diffgl.b[i] = lesen(feldtext_koeffizient(b0[i]));
        diffgl.a[i] = lesen(feldtext_koeffizient(a0[i]));
    }
    ASSERT_TRUE(BdiffglendeClick(diffgl, Diffglkopf::diffgl).erfolg);
    erwarte_nahe(diffgl.b, b0, "b");
    // The later masks read the derived forms of diffgl, so a wrong degree here ends the test.
    ASSERT_EQ(diffgl.Nz, 3);
    ASSERT_EQ(diffgl.Nn, 3);

    Zustand summe = g_gleich_eins();
    for (int i = 0; i <= 6; ++i) {
        summe.c[i] = lesen(feldtext_koeffizient(diffgl.c[i]));
        summe.d[i] = lesen(feldtext_koeffizient(diffgl.d[i]));
    }
    ASSERT_TRUE(BgzsummendeClick(summe).erfolg);
    erwarte_nahe(summe.b, b0, "b nach Psz");
    erwarte_nahe(summe.a, a0, "a nach Psz");

    Zustand kart = g_gleich_eins();
    kart.Qz = lesen(feldtext_konstante(diffgl.Qz));
    kart.Qn = lesen(feldtext_konstante(diffgl.Qn));
    for (int i = 1; i <= 6; ++i) {
        kart.zo_re[i] = lesen(feldtext_koeffizient(diffgl.zo_re[i]));
        // Reading the magnitude is enough, since the entry stands for the root and its conjugate.
        kart.zo_im[i] = lesen(feldtext_imaginaer(diffgl.zo_im[i]), Ablage::betrag);
        kart.zp_re[i] = lesen(feldtext_koeffizient(diffgl.zp_re[i]));
        kart.zp_im[i] = lesen(feldtext_imaginaer(diffgl.zp_im[i]), Ablage::betrag);
        kart.vo[i] = vielfachheit_lesen(diffgl.vo[i]);
        kart.vp[i] = vielfachheit_lesen(diffgl.vp[i]);
    }
    const Abschluss k = Bgzprod_reim_ende(kart);
    ASSERT_TRUE(k.erfolg);
    // No note also means that the derived product form left no coordinates in slots with
    // multiplicity 0.
    EXPECT_TRUE(k.meldungen.empty());
    erwarte_nahe(kart.b, b0, "b nach Ppz");
    erwarte_nahe(kart.a, a0, "a nach Ppz");

    // The polar mask shows 6 decimals of the magnitudes and 4 of the angles.
    Zustand pol = g_gleich_eins();
    pol.Qz = lesen(feldtext_konstante_polar(diffgl.Qz));
    pol.Qn = lesen(feldtext_konstante_polar(diffgl.Qn));
    for (int i = 1; i <= 6; ++i) {
        pol.zo_betr[i] = lesen(feldtext_betrag(diffgl.zo_betr[i]));
        // A derived angle may be negative, such as -180 for a negative real root; its magnitude
        // describes the same root or pair.
        pol.zo_wink[i] = lesen(feldtext_winkel(diffgl.zo_wink[i]), Ablage::betrag);
        pol.zp_betr[i] = lesen(feldtext_betrag(diffgl.zp_betr[i]));
        pol.zp_wink[i] = lesen(feldtext_winkel(diffgl.zp_wink[i]), Ablage::betrag);
        pol.vo[i] = vielfachheit_lesen(diffgl.vo[i]);
        pol.vp[i] = vielfachheit_lesen(diffgl.vp[i]);
    }
    const Abschluss p = prod_betrwink_ende(pol);
    ASSERT_TRUE(p.erfolg);
    EXPECT_TRUE(p.meldungen.empty());
    EXPECT_EQ(pol.Nz, 3);
    EXPECT_EQ(pol.Nn, 3);
    // The tolerance is wider than in erwarte_nahe because rounding an angle to 4 decimals alone
    // can shift it by 0.00005 degrees, about 8.7E-7 radians, and the coefficients combine several
    // such errors.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_NEAR(static_cast<double>(pol.b[i]), static_cast<double>(b0[i]), 1E-5) << i;
        EXPECT_NEAR(static_cast<double>(pol.a[i]), static_cast<double>(a0[i]), 1E-5) << i;
    }
}

} // namespace
