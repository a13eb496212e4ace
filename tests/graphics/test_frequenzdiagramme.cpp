#include "graphics/frequenzdiagramme.h"

#include <gtest/gtest.h>
