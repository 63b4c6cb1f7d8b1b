// The decimal expansion against the standard library's 18 significant digits of the same value.
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <random>
#include <sstream>
#include <string>

#include "calc/decimal_expansion.h"
#include "calc/extended.h"
#include "support/named_rows.h"

namespace {

using calc::ExtendedBits;
using support::PrintTo;

// The significand's integer bit is explicit in the extended format: set in normal values, clear in
// subnormal ones, whose exponent field is 0.
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
// An exponent field equal to Bias means 2^0, so TopBit with Bias + 120 is exactly 2^120.
constexpr int Bias = 16383;

// std::to_chars writes the digits of a long double's exact value, rounded to nearest with ties
// to even; it is a reference where long double holds every extended value.
#if defined(__cpp_lib_to_chars)
constexpr bool HasReference = calc::LongDoubleHoldsExtended;
#else
// Without the library's function the reference below stays at zeros, and the fixture skips the
// tests before they compare with it.
constexpr bool HasReference = false;
#endif

// The library's text, "d.<17 digits>e<sign><digits>", and the expansion it writes.
struct ReferenceExpansion {
  std::string text;
  // The digits are one 18-digit integer and the exponent is that of its first digit: 1 is
  // 100000000000000000 at 0.
  calc::DecimalExpansion expansion{0, 0};
};

ReferenceExpansion ExpandedByLibrary([[maybe_unused]] calc::Extended magnitude) {
  ReferenceExpansion reference;
#if defined(__cpp_lib_to_chars)
  // The longest text takes 25 characters: a digit, the point, 17 digits, "e", a sign and four
  // exponent digits.
  char text[40];
  char* const end = std::to_chars(text, text + sizeof text, static_cast<long double>(magnitude),
                                  std::chars_format::scientific, calc::ExpansionDigits - 1)
                        .ptr;
  reference.text.assign(text, end);
  auto digitAt = [&](std::size_t i) { return static_cast<unsigned>(text[i] - '0'); };
  std::uint64_t digits = digitAt(0);
  // Index 1 is the point, so the other 17 digits are at 2 to 18; "e" follows at 19 and the sign at
  // 20.
  for (std::size_t i = 2; i <= calc::ExpansionDigits; ++i) digits = digits * 10 + digitAt(i);
  const std::size_t sign = calc::ExpansionDigits + 2;
  int exponent = 0;
  // The exponent has two to four digits, so it is read up to the end of the text and not by a
  // fixed count.
  for (std::size_t i = sign + 1; text + i < end; ++i) exponent = exponent * 10 + digitAt(i);
  reference.expansion = {digits, text[sign] == '-' ? -exponent : exponent};
#endif
  return reference;
}

testing::AssertionResult ExpandsAsTheLibrary(calc::Extended magnitude) {
  const calc::DecimalExpansion actual = calc::ExpandDecimal(magnitude);
  const ReferenceExpansion reference = ExpandedByLibrary(magnitude);
  if (actual.digits == reference.expansion.digits &&
      actual.exponent == reference.expansion.exponent) {
    return testing::AssertionSuccess();
  }
  // The message gives the value's bits, from which FromBits can rebuild it; 1 shows as
  // 3fff:8000000000000000.
  const ExtendedBits bits = calc::BitsOf(magnitude);
  std::ostringstream hex;
  hex << std::hex << std::setfill('0') << std::setw(4) << bits.signAndExponent << ':'
      << std::setw(16) << bits.significand;
  return testing::AssertionFailure() << hex.str() << " expands to " << actual.digits << " at 10^"
                                     << actual.exponent << ", to_chars writes " << reference.text;
}

class DecimalExpansion : public testing::Test {
 protected:
  // A skip in SetUp keeps the test's body from running at all.
  void SetUp() override {
    if (!HasReference) {
      GTEST_SKIP()
          << "no std::to_chars for long double, or long double cannot hold every extended value";
    }
  }
};

struct NamedValue {
  const char* name;
  calc::Extended value;
};

// Deriving from the fixture gives the parameterised tests the same skip.
class ExpandedValue : public DecimalExpansion, public testing::WithParamInterface<NamedValue> {};

// The ties work out so: 1000000000000000005 keeps the even 100000000000000000, 1000000000000000015
// goes up from the odd ...01 to ...02, and 9999999999999999995 carries through all 18 nines to
// 100000000000000000 at 10^19.
TEST_P(ExpandedValue, HasTheLibrarysDigits) { EXPECT_TRUE(ExpandsAsTheLibrary(GetParam().value)); }

// Integers of 19 digits ending in 5 are ties at the 18th.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ExpandedValue,
    testing::Values(NamedValue{"Zero", calc::FromBits({0, 0})},
                    NamedValue{"One", calc::FromUint64(1)},
                    NamedValue{"SmallestSubnormal", calc::FromBits({1, 0})},
                    NamedValue{"LargestSubnormal", calc::FromBits({~TopBit, 0})},
                    NamedValue{"SmallestNormal", calc::FromBits({TopBit, 1})},
                    NamedValue{"Largest", calc::FromBits({~std::uint64_t{0}, 0x7ffe})},
                    NamedValue{"TieToEvenDown", calc::FromUint64(1000000000000000005)},
                    NamedValue{"TieToEvenUp", calc::FromUint64(1000000000000000015)},
                    NamedValue{"TieCarriesToAPowerOfTen", calc::FromUint64(9999999999999999995u)},
                    NamedValue{"CarriesToAPowerOfTen", calc::FromUint64(9999999999999999999u)},
                    NamedValue{"PowerOfTen", calc::FromUint64(10000000000000000000u)},
                    NamedValue{"TwoTo120", calc::FromBits({TopBit, Bias + 120})},
                    NamedValue{"JustBelowTwoTo120",
                               calc::FromBits({~std::uint64_t{0}, Bias + 119})}),
    [](const testing::TestParamInfo<NamedValue>& info) { return std::string(info.param.name); });

// A quarter of the values spread over every binary exponent, a quarter subnormal, half within
// the double range, where field values lie.
ExtendedBits RandomMagnitude(std::mt19937_64& random) {
  const std::uint64_t significand = random() | TopBit;
  switch (random() % 4) {
    case 0:
      // The field runs from 1 to 0x7ffe, leaving out 0 for subnormals and 0x7fff for infinities
      // and NaNs.
      return {significand, static_cast<std::uint16_t>(1 + random() % 0x7ffe)};
    case 1:
      // A shift of at least 1 clears the integer bit, and one of at most 63 leaves a bit set, so
      // the value is subnormal and never zero.
      return {significand >> (1 + random() % 63), 0};
    default:
      return {significand, static_cast<std::uint16_t>(Bias - 1100 + random() % 2200)};
  }
}

TEST_F(DecimalExpansion, OfRandomMagnitudesHasTheLibrarysDigits) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20240611);
  for (int i = 0; i < 50000; ++i) {
    // ASSERT stops at the first mismatch instead of reporting up to 50000 of them.
    ASSERT_TRUE(ExpandsAsTheLibrary(calc::FromBits(RandomMagnitude(random))));
  }
}

}  // namespace
