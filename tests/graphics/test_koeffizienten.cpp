#include "graphics/koeffizienten.h"

#include <gtest/gtest.h>
