#pragma once

#include "calc/extended.h"
#include "calc/float_fault.h"

namespace calc {

// From half a unit in the last place above the largest double, rounding to nearest gives
// infinity: (2^54 - 1) * 2^970, the largest double plus 2^970.
inline const Extended DoubleOverflowThreshold = FromBits({0xfffffffffffffc00, 0x43fe});

// Rounds an extended intermediate to the double that holds it. A finite value beyond the double
// range is an overflow; infinities and NaN pass through unchanged.
inline double Hold(Extended value) {
  if (IsFinite(value) && Abs(value) >= DoubleOverflowThreshold) {
    throw FloatFault(FaultKind::Overflow);
  }
  return ToDouble(value);
}

}  // namespace calc
