/*
 * Resets the state to its start values and finds settings in the combo box tables. The start
 * routine resets the data set, then sets Kenntext, number and colours, and leaves computed results
 * untouched.
 */
#include "model/zustand.h"

namespace taktomat {

int nzeit_index(int n_zeit) {
    for (std::size_t i = 0; i < nzeit_tabelle.size(); ++i)
        if (nzeit_tabelle[i].wert == n_zeit) return static_cast<int>(i);
    return -1;
}

// The comparison is exact in long double: 0.1L is found, while a value that went through a double
// 0.1 gives -1.
int fmax_index(Real fmax_fs) {
    for (std::size_t i = 0; i < fmax_tabelle.size(); ++i)
        if (fmax_tabelle[i].wert == fmax_fs) return static_cast<int>(i);
    return -1;
}

void datensatz_ruecksetzen(Zustand& z) {
    for (int i = 0; i <= 6; ++i) z.c[i] = 0;
    // Whole arrays are copied, so slot 7, which the loop skips, also takes the value it has in c.
    z.b = z.c;
    z.a = z.c;
    z.d = z.c;
    z.a[0] = 1;
    z.b[0] = 1;
    z.d[0] = 1;
    z.c[0] = 1;

    for (int i = 1; i <= 6; ++i) z.zo_re[i] = 0;
    z.zp_re = z.zo_re;
    z.zo_im = z.zo_re;
    z.zp_im = z.zo_re;

    for (int i = 1; i <= 6; ++i) z.zo_betr[i] = 0;
    z.zp_betr = z.zo_betr;
    z.zo_wink = z.zo_betr;
    z.zp_wink = z.zo_betr;

    for (int i = 1; i <= 6; ++i) z.vo[i] = 0;
    z.vp = z.vo;

    z.Qz = 1;
    z.Qn = 1;
    z.Nz = 0;
    z.Nn = 0;
}

void farbschema_setzen(Zustand& z, bool hell) {
    z.hintergrund_hell = hell;
    z.farbe_vordergrund = hell ? 0x000000 : 0xFFFFFF;
    z.farbe_hintergrund = hell ? farbe_hintergrund_hell : farbe_hintergrund_dunkel;
}

void zustand_nach_dem_start(Zustand& z, bool hell) {
    datensatz_ruecksetzen(z);
    z.kenntext = kenntext_vorgabe;
    z.datensatz_nr = 0;
    z.nur_sichtbare = false;
    farbschema_setzen(z, hell);
}

} // namespace taktomat
