// Edits of the product form in the plan: what the pointer holds, where it goes, the mask's
// rules, and the very data set the cartesian mask would make of the same roots.

#include "bearbeitung/produktform_bearbeiten.h"
#include "bearbeitung/verlauf.h"
#include "gemeinsam/systeme.h"

#include "analysis/umformung.h"
#include "masks/abschluss.h"

#include <gtest/gtest.h>

#include <cmath>

namespace taktomat {
namespace {

// A resonator with a zero pair on the unit circle, derived from its sum form: the pole pair
// lies in slot 1 of the poles, the zero pair in slot 1 of the zeros.
Zustand resonator() {
    Zustand z = datensatz_aus({0.2L, 0, 0.2L}, {1, -1.3L, 0.8L});
    kartesisch_nach_polar(z);
    return z;
}

// The same roots typed into the cartesian mask and completed there.
Zustand wie_maske(Zustand z, Wurzelart art, int slot, Real re, Real im, int v) {
    Wurzeln& wr = art == Wurzelart::pol ? z.zp_re : z.zo_re;
    Wurzeln& wi = art == Wurzelart::pol ? z.zp_im : z.zo_im;
    Vielfachheiten& vv = art == Wurzelart::pol ? z.vp : z.vo;
    wr[slot] = re;
    wi[slot] = im;
    vv[slot] = static_cast<std::uint8_t>(v);
    EXPECT_TRUE(Bgzprod_reim_ende(z).erfolg);
    return z;
}

TEST(Bearbeiten, TrefferpruefungFindetDieGezeichneteMarkeNaechstDemZeiger) {
    Zustand z;
    datensatz_ruecksetzen(z);
    z.zp_re[2] = 0.5L, z.zp_im[2] = 0.5L, z.vp[2] = 1; // marks (337, 119) and (337, 219)
    z.zo_re[1] = 0.5L, z.zo_im[1] = 0.5L, z.vo[1] = 2; // under the upper pole mark
    z.zo_re[3] = -0.3L, z.vo[3] = 1;                   // (257, 169)
    z.zp_re[4] = 1.25L, z.vp[4] = 1;                   // outside, not drawn
    z.zp_re[5] = 0.8L, z.vp[5] = 0;                    // multiplicity 0, not drawn
    struct Fall {
        int x, y;
        std::optional<Griff> g;
    };
    for (const Fall& f : {
             Fall{337, 119, Griff{Wurzelart::pol, 2, false}},
             Fall{337, 219, Griff{Wurzelart::pol, 2, true}},
             Fall{340, 123, Griff{Wurzelart::pol, 2, false}}, // 5 px away
             Fall{341, 123, std::nullopt},                    // 5.7 px away
             Fall{259, 171, Griff{Wurzelart::nullstelle, 3, false}},
             Fall{412, 169, std::nullopt},
             Fall{367, 169, std::nullopt},
         }) {
        EXPECT_EQ(treffer(z, f.x, f.y), f.g) << f.x << "," << f.y;
    }
    // The nearer mark wins over the one on top.
    EXPECT_EQ(treffer(z, 337, 220), (Griff{Wurzelart::pol, 2, true}));
    z.zo_re[1] = 0.51L;
    EXPECT_EQ(treffer(z, 338, 119), (Griff{Wurzelart::nullstelle, 1, false}));
}

TEST(Bearbeiten, GezogenesSystemIstDasDerKartesischenMaske) {
    const Zustand start = resonator();
    ASSERT_EQ(start.Nn, 2);
    ASSERT_NE(start.zp_im[1], 0);
    // The upper mark of the pole pair to 0.37 + j 0.81.
    const Griff oben{Wurzelart::pol, 1, std::signbit(start.zp_im[1])};
    Zustand z = start;
    const Ebenenpunkt ziel = zielpunkt(z, oben, plan_punkt(324, 88));
    EXPECT_FALSE(verschieben(z, oben, ziel));
    EXPECT_EQ(z.datensatz(),
              Datensatz(wie_maske(start, Wurzelart::pol, 1, 0.37L,
                                  std::signbit(start.zp_im[1]) ? -0.81L : 0.81L, start.vp[1])));
    // The pair's mirror mark follows: it now lies at (324, 250).
    EXPECT_EQ(treffer(z, 324, 250), (Griff{Wurzelart::pol, 1, !oben.gespiegelt}));

    // Held by its mirror mark, the pair lands the same.
    Zustand z2 = start;
    const Griff unten{Wurzelart::pol, 1, !oben.gespiegelt};
    EXPECT_FALSE(verschieben(z2, unten, zielpunkt(z2, unten, plan_punkt(324, 250))));
    EXPECT_EQ(z2.datensatz(), z.datensatz());

    // Dragged over the real axis the pair keeps a tiny imaginary part until it is released.
    Zustand z3 = start;
    EXPECT_FALSE(verschieben(z3, oben, zielpunkt(z3, oben, plan_punkt(337, 169))));
    EXPECT_EQ(std::fabs(z3.zp_im[1]), paar_im_winzig);
    EXPECT_EQ(z3.Nn, 2);
    EXPECT_EQ(z3.vp[1], start.vp[1]);
}

TEST(Bearbeiten, ReelleWurzelBewegtSichNurAufDerReellenAchse) {
    Zustand start;
    datensatz_ruecksetzen(start);
    ASSERT_FALSE(einfuegen(start, Wurzelart::pol, {0.5L, 0.02L}, true));
    EXPECT_EQ(start.zp_im[1], 0);
    EXPECT_EQ(start.Nn, 1);
    Zustand z = start;
    const Griff g{Wurzelart::pol, 1, false};
    EXPECT_FALSE(verschieben(z, g, zielpunkt(z, g, plan_punkt(227, 100))));
    EXPECT_EQ(z.datensatz(), Datensatz(wie_maske(start, Wurzelart::pol, 1, -0.6L, 0, 1)));
}

TEST(Bearbeiten, EinfuegenEntfernenUndVielfachheitFolgenDenMaskenregeln) {
    Zustand z = resonator(); // Nz = Nn = 2
    const Zustand start = z;
    // A zero more would make the system non-causal; six poles more exceed degree 6.
    const Bearbeitung kausal = einfuegen(z, Wurzelart::nullstelle, {0.1L, 0}, true);
    ASSERT_TRUE(kausal);
    EXPECT_NE(kausal->find("NUR KAUSALE FUNKTIONEN"), std::string::npos);
    EXPECT_NE(kausal->find("Zählergrad wäre = 3  >  Nennergrad = 2"), std::string::npos);
    EXPECT_EQ(z.datensatz(), start.datensatz());

    EXPECT_FALSE(einfuegen(z, Wurzelart::pol, {0.2L, 0.3L}, false));
    EXPECT_FALSE(einfuegen(z, Wurzelart::pol, {-0.2L, 0.3L}, false));
    EXPECT_EQ(z.Nn, 6);
    EXPECT_EQ(z.datensatz(), Datensatz(wie_maske(wie_maske(start, Wurzelart::pol, 2, 0.2L, 0.3L, 1),
                                                 Wurzelart::pol, 3, -0.2L, 0.3L, 1)));
    const Zustand voll = z;
    const Bearbeitung grad = einfuegen(z, Wurzelart::pol, {0.1L, 0}, true);
    ASSERT_TRUE(grad);
    EXPECT_NE(grad->find("Der Nennergrad wäre  Nn = 7"), std::string::npos);
    EXPECT_EQ(z.datensatz(), voll.datensatz());

    // Multiplicity up to 5; down to 0 removes the entry and frees its slot.
    Zustand r;
    datensatz_ruecksetzen(r);
    ASSERT_FALSE(einfuegen(r, Wurzelart::pol, {0.5L, 0}, true));
    const Griff g{Wurzelart::pol, 1, false};
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(vielfachheit_aendern(r, g, +1));
    EXPECT_EQ(r.Nn, 5);
    EXPECT_TRUE(vielfachheit_aendern(r, g, +1));
    EXPECT_EQ(r.vp[1], 5);
    // Removing poles under a zero is refused: the numerator would outgrow the denominator.
    ASSERT_FALSE(einfuegen(r, Wurzelart::nullstelle, {-1, 0}, true));
    ASSERT_FALSE(vielfachheit_aendern(r, g, -4));
    EXPECT_EQ(r.vp[1], 1);
    EXPECT_TRUE(entfernen(r, g));
    EXPECT_FALSE(entfernen(r, Griff{Wurzelart::nullstelle, 1, false}));
    EXPECT_FALSE(vielfachheit_aendern(r, g, -1));
    EXPECT_EQ(r.zp_re[1], 0);
    EXPECT_EQ(r.vp[1], 0);
    EXPECT_EQ(r.Nn, 0);
    // Nothing left: G = 1, as the mask completes an empty product form.
    Zustand leer;
    datensatz_ruecksetzen(leer);
    EXPECT_TRUE(Bgzprod_reim_ende(leer).erfolg);
    EXPECT_EQ(r.datensatz(), leer.datensatz());
}

TEST(Bearbeiten, UnvollstaendigeProduktformWirdNieBearbeitet) {
    Zustand z = resonator();
    // What a failed root search leaves: the degree from the coefficients, fewer roots.
    z.zp_re[1] = 0, z.zp_im[1] = 0, z.vp[1] = 0;
    EXPECT_FALSE(produktform_vollstaendig(z));
    const Zustand vorher = z;
    const Griff null{Wurzelart::nullstelle, 1, false};
    for (const Bearbeitung& b :
         {verschieben(z, null, {0.1L, 0.9L}), einfuegen(z, Wurzelart::pol, {0.1L, 0.2L}, false),
          entfernen(z, null), vielfachheit_aendern(z, null, +1)}) {
        ASSERT_TRUE(b);
        EXPECT_EQ(*b, text_produktform_unvollstaendig);
    }
    EXPECT_EQ(z.datensatz(), vorher.datensatz());
    EXPECT_TRUE(produktform_vollstaendig(resonator()));
}

TEST(Bearbeiten, EinrastenFaengtInnerhalbVierPixeln) {
    struct Fall {
        Real re, im;
        bool reell;
        Real soll_re, soll_im;
    };
    for (const Fall& f : {
             Fall{0.02L, -0.03L, false, 0, 0},
             Fall{0.5L, 0.04L, false, 0.5L, 0},
             Fall{0.5L, 0.05L, false, 0.5L, 0.05L},
             Fall{-0.04L, 0.5L, false, 0, 0.5L},
             Fall{0.97L, 0.03L, false, 1, 0},
             Fall{0.02L, -1.03L, false, 0, -1},
             Fall{0.6L, 0.6L, false, 0.6L, 0.6L},
             Fall{0.03L, 0, true, 0, 0},
             Fall{-1.04L, 0, true, -1, 0},
             Fall{0.9L, 0, true, 0.9L, 0},
         }) {
        const Ebenenpunkt p = einrasten({f.re, f.im}, f.reell);
        EXPECT_EQ(p.re, f.soll_re) << f.re << " " << f.im;
        EXPECT_EQ(p.im, f.soll_im) << f.re << " " << f.im;
    }
    // Onto the circle along the ray through the point.
    const Ebenenpunkt k = einrasten({0.72L, 0.72L}, false);
    EXPECT_NEAR(static_cast<double>(std::hypot(k.re, k.im)), 1.0, 1e-15);
    EXPECT_EQ(k.re, k.im);
}

TEST(Bearbeiten, RueckgaengigStelltDenDatensatzGenauHerUndVergisstAndereAenderungen) {
    Zustand z = resonator();
    const Zustand start = z;
    Verlauf v;
    // Whether undo and redo can act (the menu's items) says beforehand what they then do.
    auto zurueck = [&] {
        const bool kann = v.kann_rueckgaengig(z);
        const bool getan = v.rueckgaengig(z);
        EXPECT_EQ(kann, getan);
        return getan;
    };
    auto vor = [&] {
        const bool kann = v.kann_wiederholen(z);
        const bool getan = v.wiederholen(z);
        EXPECT_EQ(kann, getan);
        return getan;
    };
    EXPECT_FALSE(zurueck());
    const Griff g{Wurzelart::pol, 1, false};
    auto schritt = [&](Ebenenpunkt p) {
        const Datensatz vorher = z;
        ASSERT_FALSE(verschieben(z, g, zielpunkt(z, g, p)));
        v.merken(vorher, z);
    };
    schritt({0.1L, 0.9L});
    const Zustand mitte = z;
    schritt({-0.4L, 0.2L});
    const Zustand ende = z;
    EXPECT_TRUE(zurueck());
    EXPECT_EQ(z.datensatz(), mitte.datensatz());
    EXPECT_TRUE(zurueck());
    EXPECT_EQ(z.datensatz(), start.datensatz());
    EXPECT_FALSE(zurueck());
    EXPECT_TRUE(vor());
    EXPECT_TRUE(vor());
    EXPECT_EQ(z.datensatz(), ende.datensatz());
    EXPECT_FALSE(vor());
    // A new edit after an undo drops the steps ahead.
    EXPECT_TRUE(zurueck());
    schritt({0.3L, 0.3L});
    EXPECT_FALSE(vor());
    // A change from elsewhere (a mask, a loaded file): undo must not jump over it, and the
    // history is gone even once that change is taken back.
    const Real qz = z.Qz;
    z.Qz = 2;
    EXPECT_FALSE(zurueck());
    EXPECT_EQ(z.Qz, 2);
    z.Qz = qz;
    EXPECT_FALSE(zurueck());
}

TEST(Bearbeiten, PaarAufDerAchseWirdReelleWurzelDoppelterVielfachheit) {
    struct Fall {
        const char* name;
        int v;
        bool erlaubt;
    };
    for (const Fall& f :
         {Fall{"einfach", 1, true}, Fall{"doppelt", 2, true}, Fall{"dreifach_waere_6", 3, false}}) {
        Zustand start;
        datensatz_ruecksetzen(start);
        const Griff g{Wurzelart::pol, 1, false};
        ASSERT_FALSE(einfuegen(start, Wurzelart::pol, {-0.5L, 0.5L}, false)) << f.name;
        for (int k = 1; k < f.v; ++k) ASSERT_FALSE(vielfachheit_aendern(start, g, +1)) << f.name;
        Zustand z = start;
        EXPECT_EQ(vielfachheit_auf_achse(z, g), 2 * f.v) << f.name;
        const Bearbeitung b = auf_achse_legen(z, g, -0.5L);
        if (f.erlaubt) {
            EXPECT_FALSE(b) << f.name;
            // Exactly on the axis, as the mask makes a real root of that multiplicity.
            EXPECT_EQ(z.zp_im[1], 0) << f.name;
            EXPECT_EQ(z.Nn, 2 * f.v) << f.name;
            EXPECT_EQ(z.datensatz(),
                      Datensatz(wie_maske(start, Wurzelart::pol, 1, -0.5L, 0, 2 * f.v)))
                << f.name;
        } else {
            ASSERT_TRUE(b) << f.name;
            EXPECT_NE(b->find("höchstens 5"), std::string::npos) << f.name;
            EXPECT_EQ(z.datensatz(), start.datensatz()) << f.name;
        }
    }
    // Within the catch distance of the axis, on either side.
    struct Naehe {
        int dy;
        bool auf;
    };
    for (const Naehe& n : {Naehe{0, true}, Naehe{3, true}, Naehe{-4, true}, Naehe{4, true},
                           Naehe{5, false}, Naehe{-5, false}})
        EXPECT_EQ(auf_achse(plan_punkt(300, plan_pixel(0, 0).y + n.dy)), n.auf) << n.dy;
}

TEST(Bearbeiten, ReelleWurzelGeraderVielfachheitWirdInEinPaarAufgeteilt) {
    struct Fall {
        const char* name;
        bool paar;
        int v;
        bool teilbar;
    };
    for (const Fall& f : {Fall{"doppelt", false, 2, true}, Fall{"vierfach", false, 4, true},
                          Fall{"einfach", false, 1, false}, Fall{"dreifach", false, 3, false},
                          Fall{"paar", true, 2, false}}) {
        Zustand start;
        datensatz_ruecksetzen(start);
        const Griff g{Wurzelart::nullstelle, 1, false};
        ASSERT_FALSE(einfuegen(start, Wurzelart::pol, {0.2L, 0.4L}, false));
        ASSERT_FALSE(vielfachheit_aendern(start, Griff{Wurzelart::pol, 1, false}, +1));
        ASSERT_FALSE(einfuegen(start, Wurzelart::nullstelle, {0.3L, 0.3L}, !f.paar));
        for (int k = 1; k < f.v; ++k) ASSERT_FALSE(vielfachheit_aendern(start, g, +1)) << f.name;
        Zustand z = start;
        EXPECT_EQ(teilbar(z, g), f.teilbar) << f.name;
        const Bearbeitung b = in_paar_aufteilen(z, g);
        if (f.teilbar) {
            EXPECT_FALSE(b) << f.name;
            EXPECT_EQ(z.datensatz(), Datensatz(wie_maske(start, Wurzelart::nullstelle, 1, 0.3L,
                                                         paar_im_geteilt, f.v / 2)))
                << f.name;
        } else {
            EXPECT_TRUE(b) << f.name;
            EXPECT_EQ(z.datensatz(), start.datensatz()) << f.name;
        }
    }
}

TEST(Bearbeiten, EingefuegtesPaarSpeichertDenImaginaerteilOhneVorzeichen) {
    struct Fall {
        const char* name;
        Real im;
    };
    for (const Fall& f : {Fall{"obere_haelfte", 0.4L}, Fall{"untere_haelfte", -0.4L}}) {
        Zustand start;
        datensatz_ruecksetzen(start);
        Zustand z = start;
        ASSERT_FALSE(einfuegen(z, Wurzelart::pol, {-0.3L, f.im}, false)) << f.name;
        EXPECT_EQ(z.datensatz(), Datensatz(wie_maske(start, Wurzelart::pol, 1, -0.3L, 0.4L, 1)))
            << f.name;
    }
}

} // namespace
} // namespace taktomat
