#include "graphics/frequenzdiagramme.h"

namespace taktomat {} // namespace taktomat
