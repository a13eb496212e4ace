#include "graphics/pn_plan.h"

namespace taktomat {} // namespace taktomat
