/*
 * Sends numbers through the writer and back through the reader. Random doubles and extended values
 * are formatted and read again through ReadVerdict, which turns a reader fault into a result, so
 * an overflow can be judged beside the value. Short random texts go straight to the reader
 * instead, with strtod as the reference. Fixed seeds make a failing case come up again on the next
 * run.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "fault_capture.h"
#include "number_text_checks.h"

namespace {

using calc::FormatFieldNumber;
using calc::ReadFieldNumber;

constexpr int RandomCases = 20000;

// Finite doubles: half spread evenly over every binary exponent, subnormals included, half
// between 2^-10 and 2^60 where field values usually lie.
double RandomFiniteDouble(std::mt19937_64& random) {
  if (random() % 2 == 0) {
    const double significand = std::uniform_real_distribution<double>(1, 2)(random);
    const double value = std::ldexp(significand, static_cast<int>(random() % 71) - 10);
    return random() % 2 == 0 ? value : -value;
  }
  for (;;) {
    const double value = calc::BitCast<double>(random());
    if (std::isfinite(value)) return value;
  }
}

TEST(RoundTrip, SpecialTextsAreRefused) {
  // The reader takes the sign of "+Inf" and stops at the I, position 2; "Nan" already fails at its
  // first letter.
  EXPECT_EQ(ReadFieldNumber(FormatFieldNumber(HUGE_VALL, 1)).position, 2);
  EXPECT_EQ(ReadFieldNumber(FormatFieldNumber(-HUGE_VALL, 1)).position, 2);
  EXPECT_EQ(ReadFieldNumber(FormatFieldNumber(std::nanl(""), 1)).position, 1);
}

TEST(RoundTrip, TheLargestDoubleIsWrittenRoundedBeyondTheDoubleRange) {
  const std::string text = FormatFieldNumber(DBL_MAX, 1);
  EXPECT_EQ(text, " 1.8E+0308");
  EXPECT_EQ(FaultRaisedBy([&] { ReadFieldNumber(text); }), calc::FaultKind::Overflow);
}

TEST(RoundTrip, WrittenDoublesAreReadBackNearTheirValue) {
  std::mt19937_64 random(20240611);
  for (int i = 0; i < RandomCases; ++i) {
    const double value = RandomFiniteDouble(random);
    for (const int decimals : {0, 1}) {
      const std::string text = FormatFieldNumber(value, decimals);
      const ReaderVerdict verdict = ReadVerdict(text);
      // ReadVerdict gives position 0 for a fault too, so an overflow passes here and is judged
      // below.
      ASSERT_EQ(verdict.position, 0) << text;
      if (verdict.fault) {
        // Only the exponent form rounded up past the largest double.
        EXPECT_EQ(verdict.fault, calc::FaultKind::Overflow) << text;
        // Two digits turn values from 1.75e308 up into 1.8e308, which exceeds DBL_MAX; 1.7e308
        // still fits.
        EXPECT_GT(std::fabs(value), 1.75e308) << text;
        continue;
      }
      EXPECT_TRUE(ReadsBackNear(value, verdict.value, decimals))
          << value << " written " << text << " read " << verdict.value;
    }
  }
}

TEST(RoundTrip, WrittenExtendedValuesAreAccepted) {
  std::mt19937_64 random(7);
  // The significand's top bit is set, so in the x87 format values run from 2^(63 - 16445) =
  // 2^-16382, the smallest normal one, to just below 2^(64 + 16320) = 2^16384.
  std::uniform_int_distribution<int> binaryExponent(-16445, 16320);
  for (int i = 0; i < RandomCases; ++i) {
    const long double value = std::ldexp(
        static_cast<long double>(random() | (std::uint64_t{1} << 63)), binaryExponent(random));
    for (const int decimals : {0, 1, 18}) {
      const std::string text = FormatFieldNumber(i % 2 == 0 ? value : -value, decimals);
      ASSERT_EQ(GrammarRefusalPosition(text), 0u) << text;
      // Only the position counts: values beyond the double range may overflow, which also gives
      // position 0.
      ASSERT_EQ(ReadVerdict(text).position, 0) << text;
    }
  }
}

// Up to 19 significant digits and small exponents: the significand is exact and so is its
// power of ten up to 10^27, so only the final rounding to double may differ from strtod.
std::string RandomShortNumberText(std::mt19937_64& random) {
  std::string text(random() % 3, ' ');
  text += "\0+-"[random() % 3];
  if (text.back() == '\0') text.pop_back();
  const int digits = 1 + static_cast<int>(random() % 19);
  // For 3 digits this runs from -1 to 3: 0 puts the point before the first digit, 3 after the
  // last.
  const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: no point
  for (int i = 0; i < digits; ++i) {
    if (i == point) text += '.';
    text += static_cast<char>('0' + random() % 10);
  }
  if (point == digits) text += '.';
  if (random() % 2 == 0) {
    text += "eE"[random() % 2];
    const int exponent = static_cast<int>(random() % 51) - 25;
    if (exponent >= 0 && random() % 2 == 0) text += '+';
    text += std::to_string(exponent);
  }
  return text;
}

// Maps doubles to integers in numeric order, so that neighbours differ by 1. The bits of negative
// doubles grow as the value falls, hence the subtraction: -0.0 becomes 0, like +0.0, and the
// negative subnormal nearest zero becomes -1.
std::int64_t OrderedBits(double value) {
  const auto bits = calc::BitCast<std::int64_t>(value);
  return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
}

TEST(RoundTrip, ShortTextsAgreeWithStrtodWithinOneUnitInTheLastPlace) {
  std::mt19937_64 random(42);
  for (int i = 0; i < RandomCases; ++i) {
    const std::string text = RandomShortNumberText(random);
    const calc::FieldNumber number = ReadFieldNumber(text);
    ASSERT_EQ(number.position, 0) << text;
    const double expected = std::strtod(text.c_str(), nullptr);
    EXPECT_LE(std::llabs(OrderedBits(number.value) - OrderedBits(expected)), 1)
        << text << " read " << number.value << " strtod " << expected;
    // Both zeros have the same OrderedBits, so a sign lost from "-0" shows only here.
    EXPECT_EQ(std::signbit(number.value), std::signbit(expected)) << text;
  }
}

}  // namespace
