#pragma once

#include "calc/extended.h"

namespace calc {

// The largest power of ten below the extended range (about 1.19e4932).
inline constexpr int MaxExtendedPowerOfTen = 4932;

// 10^exponent at extended precision, for 0 <= exponent <= MaxExtendedPowerOfTen: exact up to
// 10^27, within a few units in the last place beyond.
Extended ExtendedPowerOfTen(int exponent);

}  // namespace calc
