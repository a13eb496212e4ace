/*
 * Holds undo and redo as two stacks of before-and-after snapshots, and a step moves from one to
 * the other when it is applied. It is applied only if the caller's data set equals the snapshot at
 * that end of the step.
 */
#include "bearbeitung/verlauf.h"

namespace taktomat {

void Verlauf::merken(const Datensatz& vorher, const Datensatz& nachher, const Kennung& k_vorher,
                     const Kennung& k_nachher) {
    // An edit without effect returns here, so it also leaves the redo steps alone.
    if (vorher == nachher && k_vorher == k_nachher) return;
    zurueck_.push_back({vorher, nachher, k_vorher, k_nachher});
    if (zurueck_.size() > hoechstens) zurueck_.erase(zurueck_.begin());
    // The redo steps started from a state this new edit has replaced.
    vor_.clear();
}

bool Verlauf::rueckgaengig(Datensatz& d, Kennung* k) {
    if (zurueck_.empty()) return false;
    if (!(d == zurueck_.back().nachher)) {
        leeren();
        return false;
    }
    d = zurueck_.back().vorher;
    if (k && zurueck_.back().k_vorher != zurueck_.back().k_nachher) *k = zurueck_.back().k_vorher;
    // Copied across before pop_back destroys it.
    vor_.push_back(zurueck_.back());
    zurueck_.pop_back();
    return true;
}

bool Verlauf::wiederholen(Datensatz& d, Kennung* k) {
    if (vor_.empty()) return false;
    if (!(d == vor_.back().vorher)) {
        leeren();
        return false;
    }
    d = vor_.back().nachher;
    if (k && vor_.back().k_vorher != vor_.back().k_nachher) *k = vor_.back().k_nachher;
    zurueck_.push_back(vor_.back());
    vor_.pop_back();
    return true;
}

bool Verlauf::kann_rueckgaengig(const Datensatz& d) const {
    return !zurueck_.empty() && d == zurueck_.back().nachher;
}

bool Verlauf::kann_wiederholen(const Datensatz& d) const {
    return !vor_.empty() && d == vor_.back().vorher;
}

void Verlauf::leeren() {
    zurueck_.clear();
    vor_.clear();
}

} // namespace taktomat
