#pragma once
// Which of a design's values apply to it: the one rule the design mask (which fields it
// enables, so that Tab passes over the others) and the tool's design command (which options
// it needs and which it refuses) both read.

#include "entwurf/entwurf.h"

namespace taktomat {

// A value the design does not read; one it needs; one it reads but can do without (the
// first-order all-pass takes its angle, 0 or 180 degrees, and counts a missing one as 0).
enum class Geltung { entfaellt, noetig, wahlweise };

// The value's standing for the design the parameters name: their kind (given order,
// minimum order, window, template), method, band type, window, template and comb form.
// Only the real values and the order are asked about; Entwurfswert::keiner never applies.
Geltung entwurfswert_geltung(const Entwurfsparameter& p, Entwurfswert w);

inline bool entwurfswert_gilt(const Entwurfsparameter& p, Entwurfswert w) {
    return entwurfswert_geltung(p, w) != Geltung::entfaellt;
}

} // namespace taktomat
