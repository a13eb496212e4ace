#pragma once
// The pieces the design's source files share; not part of the module's interface.

#include "entwurf/entwurf.h"

#include <optional>
#include <string>

namespace taktomat {

// A value as a refusal names it: up to 10 significant digits, ".", whatever the locale.
std::string zahl_text(Real x);

// The data set as the completion of the difference equation's mask leaves it (b, a given).
std::optional<std::string> aus_koeffizienten(const Koeffizienten& b, const Koeffizienten& a,
                                             Zustand& z);
// The data set as the completion of the cartesian product mask leaves it.
std::optional<std::string> aus_polnullstellen(const Polnullstellen& d, Zustand& z);

std::variant<Entwurf, Ablehnung> vorlage_entwerfen(const Entwurfsparameter& p);

// Writes the design as its data set file would hold it and reads that back through the data
// set reader. A refusal, naming why and what would help, when the file could not be read,
// when it differs from the design by more than 0.01 dB in the pass band (within 3 dB of the
// largest gain, or of the ripple allowed), or when the design or its file misses the
// tolerance scheme by more than 0.01 dB.
std::optional<Ablehnung> datei_pruefen(const Entwurf& e, const Entwurfsparameter& p);

} // namespace taktomat
