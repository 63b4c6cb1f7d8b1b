#pragma once

#include <optional>

#include "calc/float_fault.h"

// The kind of FloatFault that calling f raises, or nothing when it returns normally.
template <typename F>
std::optional<calc::FaultKind> FaultRaisedBy(F&& f) {
  try {
    f();
  } catch (const calc::FloatFault& fault) {
    return fault.Kind();
  }
  return std::nullopt;
}
