// libFuzzer target: reads arbitrary bytes as a field text and writes back what it accepted.
// Any crash, sanitizer report, unexpected exception or broken round trip is a finding.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"

namespace {

// Refused texts never raise a fault; an accepted one may overflow, and only overflow.
bool IsAccepted(std::string_view text, calc::FieldNumber& number) {
  try {
    number = calc::ReadFieldNumber(text);
  } catch (const calc::FloatFault& fault) {
    if (fault.kind() != calc::FaultKind::Overflow) __builtin_trap();
    return true;
  }
  if (number.position < 0 || static_cast<std::size_t>(number.position) > text.size() + 1) {
    __builtin_trap();
  }
  return number.position == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  calc::FieldNumber number{0, -1};
  if (!IsAccepted(std::string_view(reinterpret_cast<const char*>(data), size), number)) return 0;
  if (number.position != 0 || !std::isfinite(number.value)) return 0;  // faulted or infinite
  for (const int decimals : {0, 1}) {
    const std::string written = calc::FormatFieldNumber(number.value, decimals);
    calc::FieldNumber reread{0, -1};
    if (!IsAccepted(written, reread)) __builtin_trap();
    // Below 2^53 the text is within half a unit of its last digit, read back to double.
    const double halfUnit = decimals == 0 ? 0.5 : 0.05;
    if (std::fabs(number.value) < 0x1p53 && !(std::fabs(reread.value - number.value) <=
                                              halfUnit + std::fabs(number.value) * DBL_EPSILON)) {
      __builtin_trap();
    }
  }
  return 0;
}
