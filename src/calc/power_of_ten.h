#pragma once

#include "calc/extended.h"

namespace calc {

// The largest power of ten below the extended range (about 1.19e4932).
inline constexpr int MaxExtendedPowerOfTen = 4932;

// 10^exponent at extended precision, for 0 <= exponent <= MaxExtendedPowerOfTen: exact up to
// 10^27, the nearest extended value up to 10^31, and at most two units in the last place from
// that nearest value beyond.
Extended ExtendedPowerOfTen(int exponent);

}  // namespace calc
