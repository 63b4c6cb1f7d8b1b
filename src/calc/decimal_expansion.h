#pragma once

#include <cstdint>

#include "calc/extended.h"

namespace calc {

// A magnitude rounded to 18 significant decimal digits: digits * 10^(exponent - 17).
struct DecimalExpansion {
  std::uint64_t digits;  // 10^17 <= digits < 10^18, or 0 for zero
  int exponent;          // the power of ten of the first digit
};

inline constexpr int ExpansionDigits = 18;

// The decimal expansion of a finite magnitude >= 0, exact up to its 18th significant digit and
// rounded to nearest (ties to even) at that digit; {0, 0} for zero.
DecimalExpansion ExpandDecimal(Extended magnitude);

}  // namespace calc
