/*
 * Keeps two stacks of before/after snapshots of the data set and moves steps between them on undo
 * and redo. Before writing, each direction compares the current state with the snapshot it
 * expects, and a mismatch clears both stacks.
 */
#include "bearbeitung/verlauf.h"

namespace taktomat {

Datensatzstand Datensatzstand::von(const Zustand& z) {
    // The values are matched to the members by position, so this list must follow their
    // declaration order.
    return {z.b,     z.a,     z.c,     z.d,       z.Qz,      z.Qn,      z.Nz,      z.Nn, z.zo_re,
            z.zo_im, z.zp_re, z.zp_im, z.zo_betr, z.zo_wink, z.zp_betr, z.zp_wink, z.vo, z.vp};
}

void Datensatzstand::zurueckschreiben(Zustand& z) const {
    z.b = b;
    z.a = a;
    z.c = c;
    z.d = d;
    z.Qz = Qz;
    z.Qn = Qn;
    z.Nz = Nz;
    z.Nn = Nn;
    z.zo_re = zo_re;
    z.zo_im = zo_im;
    z.zp_re = zp_re;
    z.zp_im = zp_im;
    z.zo_betr = zo_betr;
    z.zo_wink = zo_wink;
    z.zp_betr = zp_betr;
    z.zp_wink = zp_wink;
    z.vo = vo;
    z.vp = vp;
}

void Verlauf::merken(const Datensatzstand& vorher, const Datensatzstand& nachher) {
    if (vorher == nachher) return;
    zurueck_.push_back({vorher, nachher});
    // Step 501 pushes out the oldest one.
    if (zurueck_.size() > hoechstens) zurueck_.erase(zurueck_.begin());
    // A new edit starts from a different state than the undone steps expect, so they are dropped.
    vor_.clear();
}

bool Verlauf::rueckgaengig(Zustand& z) {
    if (zurueck_.empty()) return false;
    if (!(Datensatzstand::von(z) == zurueck_.back().nachher)) {
        leeren();
        return false;
    }
    zurueck_.back().vorher.zurueckschreiben(z);
    // Copied before pop_back, which destroys the element back() refers to.
    vor_.push_back(zurueck_.back());
    zurueck_.pop_back();
    return true;
}

bool Verlauf::wiederholen(Zustand& z) {
    if (vor_.empty()) return false;
    if (!(Datensatzstand::von(z) == vor_.back().vorher)) {
        leeren();
        return false;
    }
    vor_.back().nachher.zurueckschreiben(z);
    zurueck_.push_back(vor_.back());
    vor_.pop_back();
    return true;
}

void Verlauf::leeren() {
    zurueck_.clear();
    vor_.clear();
}

} // namespace taktomat
