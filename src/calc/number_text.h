#pragma once

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// position 0: the text was accepted and value holds the number; otherwise the 1-based position
// of the first character that breaks the grammar (length + 1 when the text ended too early).
struct FieldNumber {
  double value;
  int position;

  bool Accepted() const { return position == 0; }
};

// Reads a field's text: leading blanks, optional sign, digits, optional point and fraction,
// optional exponent, nothing after. Throws FloatFault(Overflow) when an accepted text's value
// leaves the extended range while it is formed, or the double range when it is rounded to double;
// a refused text never throws.
FieldNumber ReadFieldNumber(std::string_view text);

// The most decimals FormatFieldNumber writes; counts outside 0..MaxFieldDecimals are clamped.
inline constexpr int MaxFieldDecimals = 18;

// Writes value with the given count of decimals, rounded half away from zero, in fixed form below
// 2^120 and as " d.dE+dddd" above; infinities and NaN as "+Inf", "-Inf", "Nan". Never throws.
// Doubles convert to Extended exactly, and so do long doubles that hold an extended value.
std::string FormatFieldNumber(Extended value, int decimals);

}  // namespace calc
