// libFuzzer target: reads arbitrary bytes as a field text and writes back what it accepted.
// A crash, a sanitizer report, a verdict other than the grammar's, a fault on a refused text or
// other than overflow, or a broken round trip is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calc.h"
#include "number_text_checks.h"

namespace {

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// The reader's verdict, checked against the grammar for accepted and refused texts alike.
ReaderVerdict CheckedVerdict(std::string_view text) {
  const ReaderVerdict verdict = ReadVerdict(text);
  Require(static_cast<std::size_t>(verdict.position) == GrammarRefusalPosition(text));
  Require(!verdict.fault || verdict.fault == calc::FaultKind::Overflow);
  return verdict;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ReaderVerdict verdict =
      CheckedVerdict(std::string_view(reinterpret_cast<const char*>(data), size));
  if (verdict.position != 0 || verdict.fault || !std::isfinite(verdict.value)) return 0;
  for (const int decimals : {0, 1}) {
    const std::string written = calc::FormatFieldNumber(verdict.value, decimals);
    const ReaderVerdict reread = CheckedVerdict(written);
    Require(reread.position == 0);
    Require(reread.fault || ReadsBackNear(verdict.value, reread.value, decimals));
  }
  return 0;
}
