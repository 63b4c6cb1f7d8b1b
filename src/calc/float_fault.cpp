/*
 * Maps each fault kind to a fixed string literal, so fetching the message allocates nothing and
 * cannot throw.
 */
#include "calc/float_fault.h"

namespace calc {

const char* FloatFault::what() const noexcept {
  switch (kind_) {
    case FaultKind::InvalidOperation:
      return "Opération en virgule flottante incorrecte";
    case FaultKind::Overflow:
      return "Débordement en virgule flottante";
  }
  return "";
}

}  // namespace calc
