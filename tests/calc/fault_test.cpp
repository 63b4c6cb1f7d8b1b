/*
 * Runs calculations that must fault and compares the text carried by the raised FloatFault with
 * the French message expected for it. The rows cover invalid operations and overflows, reached
 * through the public calculation and reading functions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "calc/calc.h"
#include "support/named_rows.h"

namespace {

using support::PrintTo;

// A computation that faults, and the French message (UTF-8, no closing period) the user sees.
struct MessageCase {
  const char* name;
  std::function<void()> compute;
  const char* message;
};

class FaultMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(FaultMessage, IsTheFrenchTextOfTheRaisedFault) {
  try {
    GetParam().compute();
    // Without this, a computation that returned normally would pass unnoticed.
    ADD_FAILURE() << "no fault raised";
  } catch (const calc::FloatFault& fault) {
    EXPECT_STREQ(fault.what(), GetParam().message);
  }
}

// The overflow text is split after \xA9 because a hexadecimal escape takes in every hex digit that
// follows, and the b of "bordement" is one. The r after the same escape in the other message is
// not, so that literal stays whole.
INSTANTIATE_TEST_SUITE_P(
    RaisedFaults, FaultMessage,
    testing::Values(MessageCase{"SquareRootOfNegative", [] { calc::TangentDistanceKm(-1); },
                                "Op\xC3\xA9ration en virgule flottante incorrecte"},
                    MessageCase{"InfinitiesCancelling",
                                [] { calc::TotalDistanceKm(HUGE_VAL, -HUGE_VAL); },
                                "Op\xC3\xA9ration en virgule flottante incorrecte"},
                    MessageCase{"ReadBeyondDoubleRange", [] { calc::ReadFieldNumber("1e400"); },
                                "D\xC3\xA9"
                                "bordement en virgule flottante"},
                    MessageCase{"HeightBeyondDoubleRange", [] { calc::HeightForDistanceM(1e306); },
                                "D\xC3\xA9"
                                "bordement en virgule flottante"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
