#include "graphics/pn_plan.h"

#include <gtest/gtest.h>
