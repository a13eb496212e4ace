// Every design the program hands out is carried by its own data set file: written by the
// writer and read by the reader, it is the same system within 0.01 dB in its pass band and
// meets its tolerance scheme; what the file can't carry is refused with a reason and a way
// out. Over a grid of every method, kind and order with edges down to f/fs = 0.001, and of
// minimum-order schemes, window designs and templates.
//
// The design's response comes from its product form (a narrow filter's poles are accurate
// where its denominator nearly vanishes), the file's from its coefficients by Horner's rule
// in __float128, so neither leans on the long double sum form the check replaces.

#include "entwurf/entwurf.h"
#include "storage/datensatzdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace taktomat {
namespace {

using Quad = __float128;

// |P(e^-jW)| in dB of coefficients in powers of z^-1, in __float128.
long double db_koeffizienten(const Koeffizienten& k, long double f) {
    const Quad c = std::cos(2 * pi * f), s = std::sin(2 * pi * f);
    Quad re = k[6], im = 0;
    for (int i = 5; i >= 0; --i) {
        const Quad r = re * c + im * s;
        im = im * c - re * s;
        re = r + k[i];
    }
    return 10 * std::log10(static_cast<long double>(re * re + im * im));
}

long double db_datei(const Zustand& z, long double f) {
    return db_koeffizienten(z.b, f) - db_koeffizienten(z.a, f);
}

// |G(e^jW)| in dB from the product form: the distances to the roots, multiplied up
// (at most 12 factors between 1E-12 and 2 each) with one logarithm.
long double db_produktform(const Zustand& z, long double f) {
    const std::complex<long double> e = std::polar(1.0L, 2 * pi * f);
    long double zaehler = z.Qz * z.Qz, nenner = z.Qn * z.Qn;
    auto abstand2 = [&](long double re, long double im, int v, long double& produkt) {
        long double d = std::norm(e - std::complex<long double>(re, im));
        if (im != 0) d *= std::norm(e - std::complex<long double>(re, -im));
        for (int k = 0; k < v; ++k) produkt *= d;
    };
    for (int i = 1; i <= 6; ++i) {
        if (z.vo[i] > 0) abstand2(z.zo_re[i], z.zo_im[i], z.vo[i], zaehler);
        if (z.vp[i] > 0) abstand2(z.zp_re[i], z.zp_im[i], z.vp[i], nenner);
    }
    if (nenner == 0) return INFINITY;
    return 10 * std::log10(zaehler / nenner);
}

// The points: an even grid and a dense run across each pole's resonance.
std::vector<long double> punkte(const Zustand& z, const Toleranzschema& s) {
    std::vector<long double> f;
    for (int i = 0; i <= 160; ++i) f.push_back(0.5L * i / 160);
    for (int i = 1; i <= 6; ++i) {
        if (z.vp[i] == 0) continue;
        const long double r = std::hypot(z.zp_re[i], z.zp_im[i]);
        const long double mitte = std::atan2(std::fabs(z.zp_im[i]), z.zp_re[i]) / (2 * pi);
        const long double breite = std::max(1 - r, 1E-12L) / (2 * pi);
        for (int k = -6; k <= 6; ++k) f.push_back(mitte + breite * k / 2);
    }
    for (long double g : {s.fd1, s.fd2, s.fs1, s.fs2})
        for (int k = 0; k <= 10; ++k) f.push_back(g * k / 10);
    std::erase_if(f, [](long double x) { return !(x >= 0 && x <= 0.5L); });
    return f;
}

bool im_durchlass(const Toleranzschema& s, long double f) {
    switch (s.art) {
    case Filterart::tiefpass:
        return f <= s.fd1;
    case Filterart::hochpass:
        return f >= s.fd1;
    case Filterart::bandpass:
        return f >= s.fd1 && f <= s.fd2;
    case Filterart::bandsperre:
        return f <= s.fd1 || f >= s.fd2;
    }
    return false;
}

bool im_sperr(const Toleranzschema& s, long double f) {
    switch (s.art) {
    case Filterart::tiefpass:
        return f >= s.fs1;
    case Filterart::hochpass:
        return f <= s.fs1;
    case Filterart::bandpass:
        return f <= s.fs1 || f >= s.fs2;
    case Filterart::bandsperre:
        return f >= s.fs1 && f <= s.fs2;
    }
    return false;
}

// What the grid found, printed once for the record.
std::map<std::string, int> zaehler;

// The refusal's reason as counted: its text up to the first parenthesis or digit.
std::string grund(const std::string& text) {
    const std::size_t ende = text.find_first_of("(0123456789");
    return text.substr(0, std::min<std::size_t>(ende, 90));
}

// Designs p and checks the result: a refusal carries a reason and, when it is about the
// file, a way out; a design loads back from its file as the same system, and meets its
// scheme by `schema_toleranz` dB itself and by 0.01 dB from its file.
void pruefen(const Entwurfsparameter& p, const std::string& fall,
             long double schema_toleranz = 0.01L) {
    SCOPED_TRACE(fall);
    const auto e = filter_entwerfen_begruendet(p);
    if (const Ablehnung* a = std::get_if<Ablehnung>(&e)) {
        ++zaehler["abgelehnt: " + grund(a->text)];
        if (a->text.find("Datensatzdatei") != std::string::npos) {
            EXPECT_NE(a->text.find("15 Stellen"), std::string::npos) << a->text;
            EXPECT_TRUE(a->text.find(" Wählen Sie ") != std::string::npos ||
                        a->text.find(" Lockern Sie das Toleranzschema") != std::string::npos)
                << a->text;
        }
        // That guard is for the file's rounding: a design itself meets its scheme.
        EXPECT_EQ(a->text.find("Dieser Entwurf hält sein Toleranzschema nicht ein"),
                  std::string::npos)
            << a->text;
        EXPECT_FALSE(a->text.empty());
        return;
    }
    ++zaehler["entworfen"];
    const Entwurf& x = std::get<Entwurf>(e);
    Zustand datei;
    datensatz_ruecksetzen(datei);
    try {
        datensatz_uebernehmen(datensatz_parsen(datensatz_text(x.datensatz), "T.DAT"), "T.DAT",
                              datei);
    } catch (const Datensatzfehler& f) {
        ADD_FAILURE() << "the design's file does not load: " << f.what();
        return;
    }
    const bool wurzeln = p.art == Entwurfsart::iir || p.art == Entwurfsart::iir_mindestordnung;
    const Toleranzschema& s = x.schema;
    std::vector<long double> f = punkte(x.datensatz, s), soll;
    long double hoechster = -INFINITY;
    for (long double q : f) {
        soll.push_back(wurzeln ? db_produktform(x.datensatz, q) : db_datei(x.datensatz, q));
        if (std::isfinite(soll.back())) hoechster = std::max(hoechster, soll.back());
    }
    const long double tiefe = std::max(10 * std::log10(2.0L), s.durchlass ? s.rp : 0.0L);
    long double schlimmste = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!std::isfinite(soll[i])) continue;
        const long double ist = db_datei(datei, f[i]);
        if (soll[i] >= hoechster - tiefe) {
            schlimmste = std::max(schlimmste, std::fabs(ist - soll[i]));
            ASSERT_NEAR(ist, soll[i], 0.01L) << "pass band, f/fs = " << f[i];
        }
        if (s.durchlass && im_durchlass(s, f[i])) {
            ASSERT_GE(soll[i], -s.rp - schema_toleranz) << "design, f/fs = " << f[i];
            ASSERT_GE(ist, -s.rp - 0.01L) << "file, f/fs = " << f[i];
        }
        if (s.sperr && im_sperr(s, f[i])) {
            ASSERT_LE(soll[i], -s.rs + schema_toleranz) << "design, f/fs = " << f[i];
            ASSERT_LE(ist, -s.rs + 0.01L) << "file, f/fs = " << f[i];
        }
    }
}

const char* const methoden[] = {"butterworth", "tschebyscheff1", "tschebyscheff2", "cauer",
                                "bessel"};
const char* const arten[] = {"tiefpass", "hochpass", "bandpass", "bandsperre"};

struct Gitterfall {
    Methode methode;
    Filterart art;
};

class Entwurfsgitter : public testing::TestWithParam<Gitterfall> {};

// Every order with edges from 0.001 to 0.499, band filters of widths 0.001 to 0.1 at both
// ends and in the middle; the methods with a ripple or an attenuation at two settings.
TEST_P(Entwurfsgitter, JederEntwurfIstSeineDatei) {
    const auto [m, art] = GetParam();
    const bool band = art == Filterart::bandpass || art == Filterart::bandsperre;
    std::vector<std::pair<long double, long double>> kanten;
    if (band) {
        for (long double f1 : {0.001L, 0.01L, 0.1L, 0.2L, 0.3L, 0.45L, 0.489L})
            for (long double breite : {0.001L, 0.01L, 0.1L})
                if (f1 + breite < 0.5L) kanten.emplace_back(f1, f1 + breite);
    } else {
        for (long double f : {0.001L, 0.002L, 0.005L, 0.01L, 0.02L, 0.05L, 0.1L, 0.2L, 0.3L, 0.4L,
                              0.45L, 0.48L, 0.49L, 0.495L, 0.498L, 0.499L})
            kanten.emplace_back(f, 0);
    }
    const bool mit_rp_rs = m != Methode::butterworth && m != Methode::bessel;
    const std::vector<std::pair<long double, long double>> rp_rs =
        mit_rp_rs ? std::vector<std::pair<long double, long double>>{{1, 40}, {0.1L, 100}}
                  : std::vector<std::pair<long double, long double>>{{1, 40}};
    for (int n = 1; n <= ordnung_max(art); ++n)
        for (auto [f1, f2] : kanten)
            for (auto [rp, rs] : rp_rs) {
                Entwurfsparameter p;
                p.methode = m;
                p.filter = art;
                p.ordnung = n;
                p.grenze1 = f1;
                p.grenze2 = f2;
                p.welligkeit = rp;
                p.daempfung = rs;
                pruefen(p, "N = " + std::to_string(n) + ", f = " + std::to_string(double(f1)) +
                               "," + std::to_string(double(f2)) +
                               ", RS = " + std::to_string(double(rs)));
            }
}

// Minimum-order schemes, symmetric and not, narrow and wide: the design meets its scheme
// itself (to 1E-6 dB) and through its file.
TEST_P(Entwurfsgitter, MindestordnungHaeltIhrSchema) {
    const auto [m, art] = GetParam();
    Entwurfsparameter bessel;
    bessel.art = Entwurfsart::iir_mindestordnung;
    bessel.methode = Methode::bessel;
    if (m == Methode::bessel) {
        EXPECT_TRUE(std::holds_alternative<Ablehnung>(filter_entwerfen_begruendet(bessel)));
        return;
    }
    struct Schema {
        long double d1, d2, s1, s2;
    };
    std::vector<Schema> schemata;
    // Band edges: a passband [d1, d2] with transitions below and above of their own widths.
    for (long double mitte : {0.003L, 0.05L, 0.15L, 0.3L, 0.46L})
        for (long double breite : {0.002L, 0.02L})
            for (auto [unten, oben] : {std::pair{0.5L, 0.5L}, {0.2L, 1.5L}, {2.0L, 0.3L}}) {
                const long double d1 = mitte - breite / 2, d2 = mitte + breite / 2;
                const long double s1 = d1 - unten * breite, s2 = d2 + oben * breite;
                if (s1 <= 0 || s2 >= 0.5L) continue;
                // A low-pass or high-pass has one transition: from d1 to d2 of the band.
                const bool einseitig = art == Filterart::tiefpass || art == Filterart::hochpass;
                if (einseitig && unten != oben) continue;
                if (art == Filterart::tiefpass) schemata.push_back({d1, 0, d2, 0});
                if (art == Filterart::hochpass) schemata.push_back({d2, 0, d1, 0});
                if (art == Filterart::bandpass) schemata.push_back({d1, d2, s1, s2});
                if (art == Filterart::bandsperre) schemata.push_back({s1, s2, d1, d2});
            }
    for (const Schema& s : schemata)
        for (auto [rp, rs] : {std::pair{1.0L, 30.0L}, {0.1L, 60.0L}, {3.0L, 20.0L}}) {
            Entwurfsparameter p;
            p.art = Entwurfsart::iir_mindestordnung;
            p.methode = m;
            p.filter = art;
            p.durchlass1 = s.d1;
            p.durchlass2 = s.d2;
            p.sperr1 = s.s1;
            p.sperr2 = s.s2;
            p.welligkeit = rp;
            p.daempfung = rs;
            pruefen(p,
                    "Schema " + std::to_string(double(s.d1)) + " " + std::to_string(double(s.d2)) +
                        " " + std::to_string(double(s.s1)) + " " + std::to_string(double(s.s2)) +
                        " RP " + std::to_string(double(rp)) + " RS " + std::to_string(double(rs)),
                    1E-6L);
        }
}

std::vector<Gitterfall> alle_faelle() {
    std::vector<Gitterfall> v;
    for (int m = 0; m < 5; ++m)
        for (int a = 0; a < 4; ++a) v.push_back({Methode(m), Filterart(a)});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Alle, Entwurfsgitter, testing::ValuesIn(alle_faelle()),
                         [](const testing::TestParamInfo<Gitterfall>& i) {
                             return std::string(methoden[int(i.param.methode)]) + "_" +
                                    arten[int(i.param.art)];
                         });

// Window designs of every window, kind and order, and the templates up to radii near 1.
TEST(Entwurfsdatei, FensterUndVorlagenSindIhreDatei) {
    for (int fenster = 0; fenster < 5; ++fenster)
        for (int art = 0; art < 4; ++art)
            for (int n = 1; n <= 6; ++n)
                for (auto [f1, f2] : {std::pair{0.001L, 0.002L}, {0.1L, 0.3L}, {0.45L, 0.499L}}) {
                    Entwurfsparameter p;
                    p.art = Entwurfsart::fir;
                    p.fenster = Fenster(fenster);
                    p.filter = Filterart(art);
                    p.ordnung = n;
                    p.grenze1 = f1;
                    p.grenze2 = f2;
                    p.beta = 8;
                    pruefen(p, "FIR " + std::to_string(fenster) + " " + std::to_string(art) +
                                   " N " + std::to_string(n) + " " + std::to_string(double(f1)));
                }
    for (int v = 0; v < 8; ++v)
        for (long double r : {0.5L, 0.99L, 0.999999L, 0.9999999999L})
            for (long double w : {0.01L, 45.0L, 179.9L}) {
                Entwurfsparameter p;
                p.art = Entwurfsart::vorlage;
                p.vorlage = Vorlage(v);
                p.radius = r;
                p.winkel = Vorlage(v) == Vorlage::allpass1 ? 180 : w;
                p.ordnung = 4;
                p.kamm_rekursiv = true;
                pruefen(p, "Vorlage " + std::to_string(v) + " r " + std::to_string(double(r)) +
                               " w " + std::to_string(double(w)));
            }
}

// Blackman's window of two points is zero at both, like Hann's: nothing is left.
TEST(Entwurfsdatei, ZweiPunkteFensterOhneWerte) {
    for (Fenster f : {Fenster::hann, Fenster::blackman}) {
        for (long double w : fenster_werte(f, 2, 0)) EXPECT_EQ(w, 0);
        Entwurfsparameter p;
        p.art = Entwurfsart::fir;
        p.fenster = f;
        p.ordnung = 1;
        const auto e = filter_entwerfen_begruendet(p);
        ASSERT_TRUE(std::holds_alternative<Ablehnung>(e));
        EXPECT_NE(std::get<Ablehnung>(e).text.find("bleibt bei der Ordnung N = 1"),
                  std::string::npos);
        EXPECT_EQ(std::get<Ablehnung>(e).wert, Entwurfswert::ordnung);
    }
}

// The examples that loaded as another filter or not at all: a narrow band-pass now loads as
// itself; the narrowest low-pass is refused with its reason and the parameter to change.
TEST(Entwurfsdatei, SchmaleFilter) {
    Entwurfsparameter p;
    p.filter = Filterart::bandpass;
    p.ordnung = 3;
    p.grenze1 = 0.2L;
    p.grenze2 = 0.20013L;
    pruefen(p, "Bandpass 0.2, 0.20013");
    EXPECT_TRUE(std::holds_alternative<Entwurf>(filter_entwerfen_begruendet(p)));

    p.filter = Filterart::tiefpass;
    p.ordnung = 6;
    p.grenze1 = 0.001L;
    const auto e = filter_entwerfen_begruendet(p);
    ASSERT_TRUE(std::holds_alternative<Ablehnung>(e));
    const Ablehnung& a = std::get<Ablehnung>(e);
    EXPECT_EQ(a.wert, Entwurfswert::ordnung);
    EXPECT_NE(a.text.find("im Durchlassbereich um "), std::string::npos) << a.text;
    EXPECT_NE(a.text.find("kleinere Ordnung oder einen breiteren Durchlassbereich"),
              std::string::npos)
        << a.text;

    // A Tschebyscheff II band-pass whose scheme is not centred: the ripple at the passband
    // edges holds.
    p = {};
    p.art = Entwurfsart::iir_mindestordnung;
    p.methode = Methode::tschebyscheff2;
    p.filter = Filterart::bandpass;
    p.durchlass1 = 0.1L;
    p.durchlass2 = 0.12L;
    p.sperr1 = 0.05L;
    p.sperr2 = 0.3L;
    pruefen(p, "Tschebyscheff II, Bandpass unsymmetrisch", 1E-6L);
}

// After all tests: how many designs of the grid were made and why the others were refused.
class Bilanz : public testing::Environment {
    void TearDown() override {
        for (const auto& [was, anzahl] : zaehler) std::cout << anzahl << "  " << was << '\n';
    }
};
const testing::Environment* const bilanz = testing::AddGlobalTestEnvironment(new Bilanz);

} // namespace
} // namespace taktomat
