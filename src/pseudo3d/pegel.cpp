#include "pseudo3d/flaeche.h"

#include <cmath>

// The level path on its own: the build runs it to find the edges of the steps, and the
// drawing's lookup must give exactly what it gives.

namespace taktomat {

Real pegel_normiert(Real betrag) {
    if (betrag < betrag_min) betrag = betrag_min;
    Real db = 20 * std::log10(betrag);
    if (db > 60) db = 60;
    // Written as "not >=" so that a NaN ends at the floor too.
    if (!(db >= -40)) db = -40;
    return (db + 40) / 100;
}

} // namespace taktomat
