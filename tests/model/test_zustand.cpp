/*
 * Checks which parts of the state a reset clears and which it keeps, and that the selection lists
 * agree with their lookup functions. The reset test first fills the state with values unlike the
 * defaults, so that a forgotten or wrongly cleared member shows up. The list test goes from each
 * entry to its text and back to its index.
 */
#include "model/zustand.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace taktomat;

namespace {

TEST(Zustand, RuecksetzenGibtDieIdentitaetUndBehaeltAllesAndere) {
    Zustand z;
    z.b = {1, 2, 3, 4, 5, 6, 7, 0};
    z.a = z.c = z.d = z.b;
    z.zo_re.fill(1);
    z.zp_im.fill(2);
    z.zo_wink.fill(3);
    z.vo.fill(2);
    z.vp.fill(1);
    z.Qz = 5;
    z.Nz = 4;
    z.kenntext = "DATENSATZ 7";
    z.datensatz_nr = 7;
    z.n_zeit = 120;
    z.fmax_fs = 0.1L;
    z.fg_linear = false;
    z.g[3] = 9;

    datensatz_ruecksetzen(z);

    const Koeffizienten eins{1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(z.b, eins);
    EXPECT_EQ(z.a, eins);
    EXPECT_EQ(z.c, eins);
    EXPECT_EQ(z.d, eins);
    for (const Wurzeln* w :
         {&z.zo_re, &z.zo_im, &z.zp_re, &z.zp_im, &z.zo_betr, &z.zo_wink, &z.zp_betr, &z.zp_wink})
        for (int i = 1; i <= 6; ++i) EXPECT_EQ((*w)[i], 0);
    // Multiplicities are unsigned, so a zero sum means that both are zero.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(z.vo[i] + z.vp[i], 0);
    EXPECT_EQ(z.Qz, 1);
    EXPECT_EQ(z.Qn, 1);
    EXPECT_EQ(z.Nz + z.Nn, 0);

    EXPECT_EQ(z.kenntext, "DATENSATZ 7");
    EXPECT_EQ(z.datensatz_nr, 7);
    EXPECT_EQ(z.n_zeit, 120);
    EXPECT_EQ(z.fmax_fs, 0.1L);
    EXPECT_FALSE(z.fg_linear);
    EXPECT_EQ(z.g[3], 9);
}

TEST(Zustand, ListentabellenPassenZuIhrenTexten) {
    for (std::size_t i = 0; i < nzeit_tabelle.size(); ++i) {
        EXPECT_EQ(std::atoi(nzeit_tabelle[i].text), nzeit_tabelle[i].wert);
        // This also demands distinct values, since a duplicate could not return both indices.
        EXPECT_EQ(nzeit_index(nzeit_tabelle[i].wert), static_cast<int>(i));
    }
    for (std::size_t i = 0; i < fmax_tabelle.size(); ++i) {
        // The text read as a real is the value itself: a reloaded 0.1 finds its item again.
        EXPECT_EQ(std::strtold(fmax_tabelle[i].text, nullptr), fmax_tabelle[i].wert);
        EXPECT_EQ(fmax_index(fmax_tabelle[i].wert), static_cast<int>(i));
    }
    EXPECT_EQ(nzeit_tabelle[nzeit_start_index].wert, 60);
    EXPECT_EQ(fmax_tabelle[fmax_start_index].wert, 2.0L);
    // A value that is not in the list yields -1, so callers must test before indexing.
    EXPECT_EQ(nzeit_index(7), -1);
    EXPECT_EQ(fmax_index(0.1), -1); // the double 0.1 is not the extended 0.1
    Zustand start;
    EXPECT_EQ(start.n_zeit, 60);
    EXPECT_EQ(start.fmax_fs, 2.0L);
    EXPECT_TRUE(start.fg_linear && start.hintergrund_hell && !start.nur_sichtbare);
}

} // namespace
