#include "graphics/zeitdiagramme.h"

#include <gtest/gtest.h>
