#pragma once

#include <cmath>
#include <limits>

#include "calc/float_fault.h"

namespace calc {

// Rounds an extended intermediate to the double that holds it. A finite value beyond the double
// range is an overflow; infinities and NaN pass through unchanged.
inline double Hold(long double value) {
  // From half a unit in the last place above the largest double, rounding to nearest gives
  // infinity; converting such a value is left undefined by the language, so it is caught first.
  constexpr long double OverflowThreshold =
      static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L;
  if (std::isfinite(value) && std::fabs(value) >= OverflowThreshold) {
    throw FloatFault(FaultKind::Overflow);
  }
  return static_cast<double>(value);
}

}  // namespace calc
