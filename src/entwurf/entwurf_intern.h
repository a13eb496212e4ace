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

} // namespace taktomat
