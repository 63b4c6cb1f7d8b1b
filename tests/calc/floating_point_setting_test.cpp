#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "calc/calc.h"

namespace {

// Saves the floating-point environment and gives it back after the test.
class FloatingPointSetting : public testing::Test {
 protected:
  void SetUp() override { std::fegetenv(&saved_); }
  void TearDown() override { std::fesetenv(&saved_); }

  // 53-bit precision on the x87 where there is one, and rounding down everywhere: a setting a
  // host or a library might leave behind.
  static void LoadForeignSetting() {
#if defined(__x86_64__) || defined(__i386__)
    const unsigned short doublePrecisionRoundingDown = 0x067f;
    asm volatile("fldcw %0" : : "m"(doublePrecisionRoundingDown));
#endif
    std::fesetround(FE_DOWNWARD);
  }

 private:
  std::fenv_t saved_;
};

// Rounded to nearest at 64 bits, 0.1 + 0.2 keeps its 54th bit: 0.300000000000000016653...
// Rounded down at 53 bits it would be 0.299999999999999988898.
TEST_F(FloatingPointSetting, LoadedAfterAForeignOneGivesTheDesignNumbers) {
  LoadForeignSetting();
  const std::string underForeignSetting =
      calc::FormatFieldNumber(calc::TotalDistanceKm(0.1, 0.2), 18);
  if (!SIGHTMERE_PORTABLE_EXTENDED) {
    // The x87 follows the setting, so the foreign one does change the numbers.
    EXPECT_EQ(underForeignSetting, "0.299999999999999989");
  }
  calc::LoadFloatingPointSetting();
  EXPECT_EQ(calc::FormatFieldNumber(calc::TotalDistanceKm(0.1, 0.2), 18), "0.300000000000000017");
  EXPECT_EQ(calc::ReadFieldNumber("0.3").value, 0.3);
  EXPECT_EQ(calc::ReadFieldNumber("2.5e-1").value, 0.25);
  EXPECT_EQ(calc::FormatFieldNumber(calc::TangentDistanceKm(100), 18), "35.696078215960923800");
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

// Every fault stays masked: the core raises its faults from tests, so an invalid operation
// gives a NaN rather than a trap.
TEST_F(FloatingPointSetting, LeavesEveryExceptionMasked) {
  calc::LoadFloatingPointSetting();
  volatile double zero = 0;
  EXPECT_TRUE(std::isnan(zero / zero));
  EXPECT_EQ(calc::FormatFieldNumber(calc::TotalDistanceKm(1e308, 1e308), 1), " 2.0E+0308");
}

}  // namespace
