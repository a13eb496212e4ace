// The designs against tables computed outside the program (sollwerte_entwurf.py, scipy),
// the conventions of edges and gains read off the data set's own response, the refusals,
// the templates and the Kenntext.

#include "entwurf/entwurf.h"
#include "sollwerte_entwurf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <iostream>

namespace taktomat {
namespace {

// Worst deviations over the table tests, printed once for the record.
long double groesste_wurzel = 0, groesste_k = 0, groesste_h = 0;

// Expands the data set's packed root tables into a flat list. Slots run from 1 to 6, slot 0 is
// never read, and a slot with multiplicity 0 adds nothing. A slot with a nonzero imaginary part
// stands for a conjugate pair, so 0.5 + 0.3j with multiplicity 2 gives four entries, while a real
// root with multiplicity 2 gives two.
Wurzelliste ausgeschrieben(const Wurzeln& re, const Wurzeln& im, const Vielfachheiten& v) {
    Wurzelliste w;
    for (int i = 1; i <= 6; ++i)
        for (int m = 0; m < v[i]; ++m) {
            w.emplace_back(re[i], im[i]);
            if (im[i] != 0) w.emplace_back(re[i], -im[i]);
        }
    return w;
}

// Every reference root has its own designed root within 1E-10 relative.
void wurzeln_vergleichen(const Wurzelliste& soll, Wurzelliste ist, const char* was) {
    // The size check must come first and must be fatal: each pass of the loop erases one entry
    // from ist, so only equal sizes guarantee that min_element finds something to point at and
    // that naechste can be dereferenced. It leaves only this function, so the caller still goes on
    // to its other comparisons.
    ASSERT_EQ(ist.size(), soll.size()) << was;
    for (const auto& s : soll) {
        // The order of roots in the data set is free, so each reference root looks for its nearest
        // neighbour instead of the entry at the same index.
        auto naechste = std::min_element(ist.begin(), ist.end(), [&](auto x, auto y) {
            return std::abs(x - s) < std::abs(y - s);
        });
        // The floor of 1E-300 keeps a reference root at 0 from dividing by zero. It also makes
        // that case strict: a designed root of 1E-20 against 0 gives an error of 1E280, so a root
        // at the origin has to be hit practically exactly.
        const long double fehler = std::abs(*naechste - s) / std::max(std::abs(s), 1E-300L);
        groesste_wurzel = std::max(groesste_wurzel, fehler);
        EXPECT_LT(fehler, 1E-10L) << was << " " << s.real() << " " << s.imag();
        // A matched root is used up, which is why ist is taken by value. Without this, one
        // designed root could answer for both halves of a double reference root and a wrong second
        // root would go unnoticed.
        ist.erase(naechste);
    }
}

// Compares a designed data set with a table row through its product form: zeros, poles and gain.
// The checks are independent of each other, so a wrong zero does not hide a wrong pole.
void datensatz_vergleichen(const Zustand& z, const Wurzelliste& nullstellen,
                           const Wurzelliste& pole, long double k) {
    wurzeln_vergleichen(nullstellen, ausgeschrieben(z.zo_re, z.zo_im, z.vo), "Nullstellen");
    wurzeln_vergleichen(pole, ausgeschrieben(z.zp_re, z.zp_im, z.vp), "Pole");
    // Only the quotient Qz / Qn is compared, so the data set is free in how it splits the gain
    // between numerator and denominator. The error is relative to k, so the table's k must not be
    // 0.
    const long double fehler = std::fabs(z.Qz / z.Qn - k) / std::fabs(k);
    groesste_k = std::max(groesste_k, fehler);
    EXPECT_LT(fehler, 1E-10L) << "k";
    // What the mask's fields take: multiplicities up to 5, degrees as counted.
    for (int i = 1; i <= 6; ++i) {
        EXPECT_LE(z.vo[i], 5);
        EXPECT_LE(z.vp[i], 5);
    }
    // Nz and Nn count roots with multiplicity and with both halves of a conjugate pair, the same
    // way ausgeschrieben lists them.
    EXPECT_EQ(z.Nz, nullstellen.size());
    EXPECT_EQ(z.Nn, pole.size());
}

// |G| in dB at f/fs from the data set's sum form.
long double db_bei(const Zustand& z, long double f) {
    // The point on the unit circle that belongs to f/fs: f = 0 gives 1, f = 0.25 gives j and f =
    // 0.5 gives -1, half the sampling rate.
    const std::complex<long double> e = std::polar(1.0L, 2 * pi * f);
    std::complex<long double> zaehler = 0, nenner = 0;
    // Horner's scheme from the highest power down, so c[i] and d[i] end up multiplied by e to the
    // power i. At f = 0 this is simply the sum of all c over the sum of all d. An exact zero of
    // the numerator yields minus infinity in dB, which the template test has to allow for.
    for (int i = 6; i >= 0; --i) {
        zaehler = zaehler * e + z.c[i];
        nenner = nenner * e + z.d[i];
    }
    return 20 * std::log10(std::abs(zaehler / nenner));
}

// Shortcut for tests that expect a design. A refusal is recorded as a failure with its text, but
// the test is not stopped: the caller gets an empty Entwurf and its own comparisons run on that.
Entwurf entwerfen(const Entwurfsparameter& p) {
    auto e = filter_entwerfen(p);
    if (auto* t = std::get_if<std::string>(&e)) ADD_FAILURE() << *t;
    return std::holds_alternative<Entwurf>(e) ? std::get<Entwurf>(e) : Entwurf{};
}

// Sets every parameter a row carries, whether or not the method uses it, and leaves the kind of
// design at its default, a fixed order. Rows without a second edge still pass their f2 along.
TEST(Entwurf, IirWieDieTabelle) {
    for (const IirSoll& s : iir_soll) {
        SCOPED_TRACE(s.name);
        Entwurfsparameter p;
        p.methode = s.methode;
        p.filter = s.art;
        p.ordnung = s.n;
        p.grenze1 = s.f1;
        p.grenze2 = s.f2;
        p.welligkeit = s.rp;
        p.daempfung = s.rs;
        datensatz_vergleichen(entwerfen(p).datensatz, s.nullstellen, s.pole, s.k);
    }
}

// Here the order is a result, not an input: the row gives the tolerance scheme and the expected
// smallest order s.n.
TEST(Entwurf, MindestordnungWieDieTabelle) {
    for (const MindestSoll& s : mindest_soll) {
        SCOPED_TRACE(s.name);
        Entwurfsparameter p;
        p.art = Entwurfsart::iir_mindestordnung;
        p.methode = s.methode;
        p.filter = s.art;
        p.durchlass1 = s.fd1;
        p.durchlass2 = s.fd2;
        p.sperr1 = s.fs1;
        p.sperr2 = s.fs2;
        p.welligkeit = s.rp;
        p.daempfung = s.rs;
        auto e = filter_entwerfen(p);
        // A scheme may need more than the data set can hold. Then a refusal is the right answer,
        // and its text must name the order that would have been needed. The row has no design to
        // compare, so the loop moves on.
        if (s.n > ordnung_max(s.art)) {
            ASSERT_TRUE(std::holds_alternative<std::string>(e));
            EXPECT_NE(std::get<std::string>(e).find("N = " + std::to_string(s.n)),
                      std::string::npos)
                << std::get<std::string>(e);
            continue;
        }
        // The streamed std::get is evaluated only when the assertion fails, and then e does hold
        // the string. Moved out of the message it would throw for every successful design.
        ASSERT_TRUE(std::holds_alternative<Entwurf>(e)) << std::get<std::string>(e);
        const Entwurf& x = std::get<Entwurf>(e);
        EXPECT_EQ(x.ordnung, s.n);
        datensatz_vergleichen(x.datensatz, s.nullstellen, s.pole, s.k);
        // And the design meets its scheme at every edge.
        const bool band = s.art == Filterart::bandpass || s.art == Filterart::bandsperre;
        // Without a band there is only one passband edge, so the first is taken twice and the
        // row's unused fd2 is never evaluated. The 1E-9 dB of slack covers rounding, since a
        // design may sit exactly on the ripple limit.
        for (long double f : {s.fd1, band ? s.fd2 : s.fd1})
            EXPECT_GE(db_bei(x.datensatz, f), -s.rp - 1E-9L) << f;
        // The same for the stopband, where the response must be at or below -rs instead of at or
        // above -rp.
        for (long double f : {s.fs1, band ? s.fs2 : s.fs1})
            EXPECT_LE(db_bei(x.datensatz, f), -s.rs + 1E-9L) << f;
    }
}

TEST(Entwurf, FirWieDieTabelle) {
    for (const FirSoll& s : fir_soll) {
        SCOPED_TRACE(s.name);
        Entwurfsparameter p;
        p.art = Entwurfsart::fir;
        p.fenster = s.fenster;
        p.beta = s.beta;
        p.filter = s.art;
        p.ordnung = s.n;
        p.grenze1 = s.f1;
        p.grenze2 = s.f2;
        const Zustand z = entwerfen(p).datensatz;
        for (int i = 0; i <= 6; ++i) {
            // Taps beyond the order must be 0. The condition also keeps the index inside the
            // table: for N = 4 only h[0] to h[4] are read.
            const long double soll = i <= s.n ? s.h[static_cast<std::size_t>(i)] : 0;
            groesste_h = std::max(groesste_h, std::fabs(z.b[i] - soll));
            EXPECT_NEAR(z.b[i], soll, 1E-13L) << i;
            EXPECT_EQ(z.a[i], i == 0 ? 1 : 0);
        }
        // The poles at 0 within the mask's multiplicity limit, however many.
        int pole = 0;
        // An order of 6 with all poles at 0 cannot sit in one slot, because a multiplicity may not
        // exceed 5; it has to be spread over at least two, such as 5 and 1. That is why the sum
        // over all slots is compared with Nn.
        for (int i = 1; i <= 6; ++i) {
            EXPECT_LE(z.vp[i], 5);
            if (z.vp[i] > 0) {
                EXPECT_EQ(z.zp_re[i], 0);
            }
            pole += z.vp[i];
        }
        EXPECT_EQ(pole, z.Nn);
    }
    // The maxima are shared by the table tests and collected as they run. This output therefore
    // relies on the two IIR table tests having run before it in the same process; under a test
    // filter or in shuffled order it covers only what has run so far.
    std::cout << "groesste Abweichung: Wurzeln " << static_cast<double>(groesste_wurzel)
              << " relativ, k " << static_cast<double>(groesste_k) << " relativ, Taps "
              << static_cast<double>(groesste_h) << '\n';
}

// The edge and gain rules, read off the response itself rather than off another program.
TEST(Entwurf, KantenUndVerstaerkungNachDerRegel) {
    // f1 and f2 are the edges given to the design, f is the frequency at which the response is
    // read, and db the level expected there.
    struct Fall {
        const char* name;
        Methode m;
        Filterart art;
        int n;
        long double f1, f2, f, db;
    };
    // Half the power, about -3.0103 dB rather than a round -3. With the tolerance of 1E-9 dB
    // below, the rounded value would fail.
    const long double drei = -10 * std::log10(2.0L);
    const Fall faelle[] = {
        {"butterworth_tp_kante", Methode::butterworth, Filterart::tiefpass, 5, 0.1L, 0, 0.1L, drei},
        {"butterworth_tp_null", Methode::butterworth, Filterart::tiefpass, 5, 0.1L, 0, 0, 0},
        {"bessel_hp_kante", Methode::bessel, Filterart::hochpass, 4, 0.3L, 0, 0.3L, drei},
        {"bessel_bp_kante", Methode::bessel, Filterart::bandpass, 3, 0.1L, 0.2L, 0.2L, drei},
        {"tsch1_gerade_null", Methode::tschebyscheff1, Filterart::tiefpass, 4, 0.2L, 0, 0, -1},
        {"tsch1_ungerade_null", Methode::tschebyscheff1, Filterart::tiefpass, 3, 0.2L, 0, 0, 0},
        {"tsch1_hp_kante", Methode::tschebyscheff1, Filterart::hochpass, 3, 0.2L, 0, 0.2L, -1},
        {"tsch2_tp_kante", Methode::tschebyscheff2, Filterart::tiefpass, 4, 0.2L, 0, 0.2L, -40},
        {"tsch2_bs_kante", Methode::tschebyscheff2, Filterart::bandsperre, 2, 0.1L, 0.3L, 0.3L,
         -40},
        {"tsch2_tp_null", Methode::tschebyscheff2, Filterart::tiefpass, 4, 0.2L, 0, 0, 0},
        {"cauer_bp_kante", Methode::cauer, Filterart::bandpass, 2, 0.1L, 0.2L, 0.1L, -1},
        {"cauer_bs_gerade_null", Methode::cauer, Filterart::bandsperre, 2, 0.1L, 0.2L, 0, -1},
        {"cauer_hp_halbe", Methode::cauer, Filterart::hochpass, 3, 0.2L, 0, 0.5L, 0},
    };
    for (const Fall& f : faelle) {
        Entwurfsparameter p;
        p.methode = f.m;
        p.filter = f.art;
        p.ordnung = f.n;
        p.grenze1 = f.f1;
        p.grenze2 = f.f2;
        // The -1 and -40 in the rows are these two values; change one and the rows must follow.
        p.welligkeit = 1;
        p.daempfung = 40;
        EXPECT_NEAR(db_bei(entwerfen(p).datensatz, f.f), f.db, 1E-9L) << f.name;
    }
}

// Each case starts from the default parameters and spoils them, so the defaults themselves must be
// acceptable. The expected fragment holds the offending value, which shows that the intended check
// refused and not another one.
TEST(Entwurf, UnzulaessigeWerteWerdenMitIhremWertAbgelehnt) {
    struct Fall {
        const char* name;
        void (*aendern)(Entwurfsparameter&);
        const char* text;
    };
    // Some fragments end in a blank on purpose: "f/fs = 0 " would otherwise also match a message
    // about 0.5. The band case follows from the degree: a band transformation doubles the order,
    // so N = 4 would need degree 8, and 3 is the most that fits into 6.
    const Fall faelle[] = {
        {"ordnung_7", [](Entwurfsparameter& p) { p.ordnung = 7; }, "N = 7"},
        {"ordnung_0", [](Entwurfsparameter& p) { p.ordnung = 0; }, "N = 0"},
        {"band_ordnung_4",
         [](Entwurfsparameter& p) {
             p.filter = Filterart::bandpass;
             p.ordnung = 4;
         },
         "1 <= N <= 3"},
        {"kante_halbe", [](Entwurfsparameter& p) { p.grenze1 = 0.5L; }, "f/fs = 0.5 "},
        {"kante_null", [](Entwurfsparameter& p) { p.grenze1 = 0; }, "f/fs = 0 "},
        {"kante_nan", [](Entwurfsparameter& p) { p.grenze1 = std::nanl(""); }, "NaN"},
        {"band_vertauscht",
         [](Entwurfsparameter& p) {
             p.filter = Filterart::bandsperre;
             // Order 2 is within the band limit of 3, so only the swapped edges are left to be
             // refused.
             p.ordnung = 2;
             p.grenze1 = 0.3L;
             p.grenze2 = 0.2L;
         },
         "0.3 muss kleiner sein als die obere 0.2"},
        {"welligkeit_null",
         [](Entwurfsparameter& p) {
             p.methode = Methode::tschebyscheff1;
             p.welligkeit = 0;
         },
         "RP = 0 dB"},
        {"cauer_rs_unter_rp",
         [](Entwurfsparameter& p) {
             p.methode = Methode::cauer;
             // The ripple stays at its default of 1 dB, so a stopband attenuation of 0.5 dB would
             // lie inside the passband's tolerance.
             p.daempfung = 0.5L;
         },
         "RS = 0.5 dB"},
        {"tsch2_rs_null",
         [](Entwurfsparameter& p) {
             p.methode = Methode::tschebyscheff2;
             p.daempfung = 0;
         },
         "RS = 0 dB"},
        {"schema_tp_vertauscht",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             p.durchlass1 = 0.2L;
             p.sperr1 = 0.15L;
         },
         "Durchlassgrenze 0.2 unter der Sperrgrenze 0.15"},
        {"schema_bp_vertauscht",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             p.filter = Filterart::bandpass;
             p.durchlass1 = 0.1L;
             p.durchlass2 = 0.2L;
             // A bandpass scheme must enclose its passband, sperr1 < durchlass1 < durchlass2 <
             // sperr2. Here 0.15 lies above 0.1, although each value alone is in range.
             p.sperr1 = 0.15L;
             p.sperr2 = 0.25L;
         },
         "hier 0.1, 0.2, 0.15, 0.25"},
        {"bessel_mindestordnung",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             p.methode = Methode::bessel;
         },
         "Bessel"},
        {"fir_hochpass_ungerade",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::fir;
             p.filter = Filterart::hochpass;
             // An odd order means an even number of symmetric taps, and such a filter has a forced
             // zero at half the sampling rate, just where a highpass must pass.
             p.ordnung = 5;
         },
         "N = 5 ist ungerade"},
        {"kaiser_beta",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::fir;
             p.fenster = Fenster::kaiser;
             p.beta = 25;
         },
         "Beta = 25"},
        {"hann_nur_nullen",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::fir;
             p.fenster = Fenster::hann;
             // Order 1 leaves two taps, and both fall on the ends of the Hann window, where it is
             // 0. Nothing remains that could be scaled to a gain.
             p.ordnung = 1;
         },
         "N = 1"},
        {"radius_eins",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             p.vorlage = Vorlage::resonator;
             p.radius = 1;
         },
         "r = 1 "},
        {"winkel_180",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             p.vorlage = Vorlage::kerbfilter;
             p.winkel = 180;
         },
         "Winkel 180 Grad"},
        {"allpass1_schraeg",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             p.vorlage = Vorlage::allpass1;
             // A first-order section with real coefficients has a single real pole, so its angle
             // can only be 0 or 180 degrees.
             p.winkel = 45;
         },
         "nicht 45"},
        {"cauer_rp_rs_zu_dicht",
         [](Entwurfsparameter& p) {
             p.methode = Methode::cauer;
             p.ordnung = 6;
             p.welligkeit = 20;
             // RS is above RP, so the plain comparison of the two lets this pass. The ratio of the
             // two ripple factors is about 0.9999, though, so close to 1 that the design itself
             // has to notice the loss of precision and refuse.
             p.daempfung = 20.001L;
         },
         "RS = 20.001 dB ist in der Rechengenauigkeit nicht darstellbar"},
        {"pol_auf_eins",
         [](Entwurfsparameter& p) {
             p.methode = Methode::tschebyscheff2;
             p.filter = Filterart::bandsperre;
             p.ordnung = 1;
             // 200 dB is an amplitude of 1E-10 at the stopband edge. With order 1 that is reached
             // only by poles pressed against the unit circle, so the refusal names order and
             // attenuation together.
             p.daempfung = 200;
         },
         "N = 1, RS = 200 dB"},
        {"kamm_ordnung_7",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             p.vorlage = Vorlage::kamm;
             p.ordnung = 7;
         },
         "N = 7"},
    };
    for (const Fall& f : faelle) {
        Entwurfsparameter p;
        f.aendern(p);
        const auto e = filter_entwerfen(p);
        // Fatal, because the next line would throw on a design. One case that is wrongly accepted
        // therefore ends the test, and the cases after it do not run.
        ASSERT_TRUE(std::holds_alternative<std::string>(e)) << f.name;
        EXPECT_NE(std::get<std::string>(e).find(f.text), std::string::npos)
            << f.name << ": " << std::get<std::string>(e);
    }
}

// A mask puts the focus on the field a refusal names: each check names its own parameter.
TEST(Entwurf, AblehnungNenntDenWert) {
    struct Fall {
        const char* name;
        void (*aendern)(Entwurfsparameter&);
        Entwurfswert wert;
    };
    // The expected value is the field to correct, which is a matter of choice where two values
    // conflict: an attenuation below the ripple is blamed on daempfung, edges in the wrong order
    // on sperr1.
    const Fall faelle[] = {
        {"ordnung", [](Entwurfsparameter& p) { p.ordnung = 7; }, Entwurfswert::ordnung},
        {"grenze1", [](Entwurfsparameter& p) { p.grenze1 = 0.5L; }, Entwurfswert::grenze1},
        {"grenze2",
         [](Entwurfsparameter& p) {
             p.filter = Filterart::bandpass;
             p.ordnung = 2;
             p.grenze2 = 0.6L;
         },
         Entwurfswert::grenze2},
        {"welligkeit",
         [](Entwurfsparameter& p) {
             p.methode = Methode::cauer;
             p.welligkeit = 0;
         },
         Entwurfswert::welligkeit},
        {"daempfung_unter_rp",
         [](Entwurfsparameter& p) {
             p.methode = Methode::cauer;
             p.daempfung = 0.5L;
         },
         Entwurfswert::daempfung},
        {"durchlass1",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             p.durchlass1 = 0;
         },
         Entwurfswert::durchlass1},
        {"sperr2",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             p.filter = Filterart::bandpass;
             p.sperr2 = 0.5L;
         },
         Entwurfswert::sperr2},
        {"schema_ungeordnet",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             p.sperr1 = 0.05L;
         },
         Entwurfswert::sperr1},
        {"mindestordnung_zu_hoch",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::iir_mindestordnung;
             // With so narrow a transition the order needed is too high. The order is no input in
             // this mode, so the refusal points to daempfung instead.
             p.sperr1 = 0.101L;
         },
         Entwurfswert::daempfung},
        {"fir_ungerade",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::fir;
             p.filter = Filterart::hochpass;
             p.ordnung = 3;
         },
         Entwurfswert::ordnung},
        {"beta",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::fir;
             p.fenster = Fenster::kaiser;
             p.beta = 21;
         },
         Entwurfswert::beta},
        {"radius",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             p.vorlage = Vorlage::resonator;
             p.radius = 1;
         },
         Entwurfswert::radius},
        {"winkel",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             // The angle is left at its default of 45 degrees, which a single real pole cannot
             // have.
             p.vorlage = Vorlage::allpass1;
         },
         Entwurfswert::winkel},
    };
    for (const Fall& f : faelle) {
        Entwurfsparameter p;
        f.aendern(p);
        // This variant returns an Ablehnung, the text together with the parameter it concerns,
        // where filter_entwerfen gives the text alone.
        const auto e = filter_entwerfen_begruendet(p);
        ASSERT_TRUE(std::holds_alternative<Ablehnung>(e)) << f.name;
        EXPECT_EQ(std::get<Ablehnung>(e).wert, f.wert)
            << f.name << ": " << std::get<Ablehnung>(e).text;
    }
}

// Over the corners of the allowed values: a data set with finite coefficients, or a refusal.
TEST(Entwurf, JedeErlaubteWahlGibtEinenEndlichenDatensatzOderEineAblehnung) {
    // Edges close to 0, close to half the sampling rate, nearly the full width, and a band only
    // 1E-7 wide: the places where the frequency transformation loses the most digits.
    const long double kanten[][2] = {
        {1E-6L, 2E-6L}, {0.001L, 0.4999L}, {0.25L, 0.2500001L}, {0.4999L, 0.49999L}};
    const long double rp_rs[][2] = {{0.001L, 200}, {20, 20.001L}, {0.01L, 1}, {20, 200}};
    // The casts run over the enumerators by number, five methods and four filter kinds. An
    // enumerator added later is not covered until these bounds are raised.
    for (int m = 0; m < 5; ++m)
        for (int a = 0; a < 4; ++a)
            for (int n = 1; n <= ordnung_max(Filterart(a)); ++n)
                for (const auto& k : kanten)
                    for (const auto& r : rp_rs) {
                        Entwurfsparameter p;
                        p.methode = Methode(m);
                        p.filter = Filterart(a);
                        p.ordnung = n;
                        // The first two filter kinds get the upper value as their single edge; the
                        // others get the pair in ascending order, since a swapped pair would be
                        // refused before any calculation.
                        p.grenze1 = a < 2 ? k[1] : k[0];
                        p.grenze2 = k[1];
                        p.welligkeit = r[0];
                        p.daempfung = r[1];
                        const auto e = filter_entwerfen(p);
                        // A refusal is a valid outcome here, so this test does not notice if more
                        // combinations are refused than before. It only rules out a design with an
                        // infinite or NaN coefficient.
                        if (std::holds_alternative<std::string>(e)) continue;
                        const Zustand& z = std::get<Entwurf>(e).datensatz;
                        for (int i = 0; i <= 6; ++i)
                            ASSERT_TRUE(std::isfinite(z.b[i]) && std::isfinite(z.a[i]))
                                << m << " " << a << " " << n << " " << k[0] << " " << r[1];
                    }
}

TEST(Entwurf, Vorlagen) {
    struct Fall {
        const char* name;
        Vorlage v;
        int n;
        long double r, w;
        bool rekursiv;
        long double f, db; // |G| at f/fs in dB
        int Nz, Nn;
    };
    // Worked values: the mean over four taps at f/fs = 0.25 adds 1, -j, -1 and j, which is 0. The
    // differentiator at 0.5 gives 1 - (-1) = 2, about 6.02 dB. The comb of order 6 at 1/12 has its
    // delayed term turned by half a circle, again 2. The resonator is read at its own angle,
    // 60/360 = 1/6. Fields a template does not use are 0.
    const Fall faelle[] = {
        {"mittelwert", Vorlage::mittelwert, 3, 0, 0, false, 0, 0, 3, 3},
        {"mittelwert_nullstelle", Vorlage::mittelwert, 3, 0, 0, false, 0.25L, -INFINITY, 3, 3},
        {"differenzierer", Vorlage::differenzierer, 0, 0, 0, false, 0.5L, 20 * std::log10(2.0L), 1,
         1},
        {"resonator", Vorlage::resonator, 0, 0.9L, 60, false, 1 / 6.0L, 0, 2, 2},
        {"kerbfilter_gleich", Vorlage::kerbfilter, 0, 0.95L, 30, false, 0, 0, 2, 2},
        {"allpass1", Vorlage::allpass1, 0, 0.5L, 180, false, 0.13L, 0, 1, 1},
        {"allpass2", Vorlage::allpass2, 0, 0.8L, 100, false, 0.37L, 0, 2, 2},
        {"kamm", Vorlage::kamm, 6, 0, 0, false, 1 / 12.0L, 20 * std::log10(2.0L), 6, 6},
        {"kamm_rekursiv", Vorlage::kamm, 4, 0.9L, 0, true, 0, 0, 4, 4},
    };
    for (const Fall& f : faelle) {
        Entwurfsparameter p;
        p.art = Entwurfsart::vorlage;
        p.vorlage = f.v;
        p.ordnung = f.n;
        p.radius = f.r;
        p.winkel = f.w;
        p.kamm_rekursiv = f.rekursiv;
        const Zustand z = entwerfen(p).datensatz;
        // Minus infinity marks an exact zero. Rounding may leave a tiny remainder there, and a
        // distance to infinity cannot be held against a tolerance, so anything below -150 dB
        // counts.
        if (std::isinf(f.db))
            EXPECT_LT(db_bei(z, f.f), -150) << f.name;
        else
            EXPECT_NEAR(db_bei(z, f.f), f.db, 1E-12L) << f.name;
        EXPECT_EQ(z.Nz, f.Nz) << f.name;
        EXPECT_EQ(z.Nn, f.Nn) << f.name;
    }
    // The notch is a zero on the unit circle at its angle; the accumulator's pole at 1.
    Entwurfsparameter p;
    p.art = Entwurfsart::vorlage;
    p.vorlage = Vorlage::kerbfilter;
    p.winkel = 30;
    EXPECT_LT(db_bei(entwerfen(p).datensatz, 30 / 360.0L), -150);
    p.vorlage = Vorlage::akkumulator;
    const Zustand a = entwerfen(p).datensatz;
    // Compared exactly, without a tolerance: the output is the input plus the previous output, so
    // all coefficients are whole numbers.
    EXPECT_EQ(a.b, (Koeffizienten{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.a, (Koeffizienten{1, -1, 0, 0, 0, 0, 0, 0}));
}

TEST(Entwurf, Kenntext) {
    struct Fall {
        const char* name;
        void (*aendern)(Entwurfsparameter&);
        const char* text;
    };
    // The rows fix the notation: no zero before the decimal point, both edges of a band joined by
    // a slash, and RP or RS only where the method uses it. Values a row does not set show the
    // defaults, such as F.1, RP1, RS40, R.9 and W45.
    const Fall faelle[] = {
        {"cauer",
         [](Entwurfsparameter& p) {
             p.methode = Methode::cauer;
             p.ordnung = 4;
         },
         "CAUER-TP N4 F.1 RP1 RS40"},
        {"tsch2_bandsperre",
         [](Entwurfsparameter& p) {
             p.methode = Methode::tschebyscheff2;
             p.filter = Filterart::bandsperre;
             p.ordnung = 3;
             p.grenze1 = 0.125L;
             p.grenze2 = 0.375L;
             p.daempfung = 62.5L;
         },
         "TSCH2-BS N3 F.125/.375 RS62.5"},
        {"zu_lang_ohne_blanks",
         [](Entwurfsparameter& p) {
             // With blanks this text would have 33 characters, so they are dropped, which leaves
             // 29. The band-stop text above has 29 with its blanks and keeps them.
             p.methode = Methode::cauer;
             p.filter = Filterart::bandpass;
             p.ordnung = 3;
             p.grenze1 = 0.125L;
             p.grenze2 = 0.375L;
             p.welligkeit = 0.25L;
         },
         "CAUER-BPN3F.125/.375RP.25RS40"},
        {"mindestordnung_nennt_gewaehlte",
         [](Entwurfsparameter& p) {
             // No order is set, so N4 must come from the scheme: the edges 0.1 and 0.2 map to a
             // ratio of about 2.236, and for 1 dB and 30 dB the Chebyshev formula gives about
             // 3.34, rounded up to 4. F.1 is the passband edge.
             p.art = Entwurfsart::iir_mindestordnung;
             p.methode = Methode::tschebyscheff1;
             p.durchlass1 = 0.1L;
             p.sperr1 = 0.2L;
             p.daempfung = 30;
         },
         "TSCH1-TP N4 F.1 RP1"},
        {"kaiser",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::fir;
             p.fenster = Fenster::kaiser;
             p.beta = 8.6L;
             p.ordnung = 6;
         },
         "FIR-KAISER-TP N6 F.1 B8.6"},
        {"resonator",
         [](Entwurfsparameter& p) {
             p.art = Entwurfsart::vorlage;
             p.vorlage = Vorlage::resonator;
         },
         "RESONATOR R.9 W45"},
    };
    for (const Fall& f : faelle) {
        Entwurfsparameter p;
        f.aendern(p);
        EXPECT_EQ(entwerfen(p).datensatz.kenntext, f.text) << f.name;
    }
}

TEST(Entwurf, ToleranzschemaFuerDieUeberlagerung) {
    Entwurfsparameter p;
    p.methode = Methode::cauer;
    p.filter = Filterart::bandpass;
    p.ordnung = 2;
    p.grenze1 = 0.1L;
    p.grenze2 = 0.2L;
    const Entwurf e = entwerfen(p);
    // Both parts of the scheme must be marked as present before their edges mean anything.
    ASSERT_TRUE(e.schema.durchlass && e.schema.sperr);
    EXPECT_EQ(e.schema.fd1, 0.1L);
    EXPECT_EQ(e.schema.fd2, 0.2L);
    // The stopband edges lie outside the passband and have exactly -Rs there.
    EXPECT_LT(e.schema.fs1, 0.1L);
    // With a fixed order the stopband edges are not entered but follow from the design, so they
    // are checked by where they lie and by the level there, the default attenuation of 40 dB.
    EXPECT_GT(e.schema.fs2, 0.2L);
    EXPECT_NEAR(db_bei(e.datensatz, e.schema.fs1), -40, 1E-8L);
    EXPECT_NEAR(db_bei(e.datensatz, e.schema.fs2), -40, 1E-8L);

    // The same p is used again, so the old grenze1 and grenze2 are still set. In this mode the
    // scheme must come from the four edges below and not from them.
    p.art = Entwurfsart::iir_mindestordnung;
    p.durchlass1 = 0.2L;
    p.durchlass2 = 0.3L;
    p.sperr1 = 0.1L;
    p.sperr2 = 0.4L;
    p.daempfung = 30;
    const Toleranzschema s = entwerfen(p).schema;
    // The scheme returns the values as entered, compared exactly, even though a design with a
    // rounded-up order may do better than they demand. The ripple of 1 is the default.
    EXPECT_EQ(s.fs1, 0.1L);
    EXPECT_EQ(s.fs2, 0.4L);
    EXPECT_EQ(s.rp, 1);
    EXPECT_EQ(s.rs, 30);
}

} // namespace
} // namespace taktomat
