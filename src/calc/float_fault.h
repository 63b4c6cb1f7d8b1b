#pragma once

#include <exception>
#include <limits>

// Intermediates are carried in the x87 80-bit format; other formats round differently.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Sightmere needs an 80-bit extended long double (64-bit significand), as on x86-64");

namespace calc {

enum class FaultKind { InvalidOperation, Overflow };

// A floating-point fault found by testing operands and results; what() is the French message
// shown to the user, without its closing period.
class FloatFault : public std::exception {
 public:
  explicit FloatFault(FaultKind kind) noexcept : kind_(kind) {}
  FaultKind kind() const noexcept { return kind_; }
  const char* what() const noexcept override;

 private:
  FaultKind kind_;
};

}  // namespace calc
