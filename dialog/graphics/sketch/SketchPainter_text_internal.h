// A helper shared by the painter's chart and detail routines (not part of the painter's
// interface): a number written with two decimals as the texts are built.
#pragma once

#include "toolbox_numeric.h"

#include <string>

inline std::string Number2(double value) { return static_cast<const char*>(FormatNumber(value, 2)); }
