#pragma once

#include <exception>

namespace calc {

enum class FaultKind { InvalidOperation, Overflow };

// The language of the faults' messages.
inline constexpr char FaultMessageLanguage[] = "fr";

// A floating-point fault found by testing operands and results; what() is the French message
// shown to the user, without its closing period. The messages stay in the core: they are the
// error box's text on every toolkit, and the window only forwards the exception.
class FloatFault : public std::exception {
 public:
  explicit FloatFault(FaultKind kind) noexcept : kind_(kind) {}
  FaultKind Kind() const noexcept { return kind_; }
  const char* what() const noexcept override;

 private:
  FaultKind kind_;
};

}  // namespace calc
