#pragma once

#include <cmath>

#include "calc/float_fault.h"

namespace calc {

// Rounds an extended intermediate to the double that holds it. A finite value beyond the double
// range is an overflow; infinities and NaN pass through unchanged.
inline double Hold(long double value) {
  const double held = static_cast<double>(value);
  if (std::isinf(held) && !std::isinf(value)) throw FloatFault(FaultKind::Overflow);
  return held;
}

}  // namespace calc
