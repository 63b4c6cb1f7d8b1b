/*
 * Tests the text that FormatFieldNumber writes for extended values, from zeros and subnormals up
 * to the largest finite one, infinities and NaNs. Most rows give the expected text with one
 * decimal and with none, and a second table passes its own count of decimals. Together they pin
 * down the rounding, the limit of 18 significant digits, and the change from fixed to exponent
 * form at 2^120.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/calc.h"
#include "support/named_rows.h"

namespace {

using calc::FormatFieldNumber;
using support::PrintTo;

constexpr double Infinite = std::numeric_limits<double>::infinity();

// nullptr where a count of decimals is not checked.
struct WrittenCase {
  const char* name;
  // Most rows give a double, which converts exactly, so the digits expected are those of the
  // binary value and not of the decimal literal in the source.
  calc::Extended value;
  const char* oneDecimal;
  const char* noDecimals;
};

class WrittenText : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenText, WithOneAndWithoutDecimals) {
  // Each count of decimals is checked on its own, so a row may leave out the one that adds nothing
  // to its point.
  if (GetParam().oneDecimal != nullptr) {
    EXPECT_EQ(FormatFieldNumber(GetParam().value, 1), GetParam().oneDecimal);
  }
  if (GetParam().noDecimals != nullptr) {
    EXPECT_EQ(FormatFieldNumber(GetParam().value, 0), GetParam().noDecimals);
  }
}

// Halves round away from zero, not to even: 2.5 gives 3, -2.5 gives -3 and 0.25 gives 0.3. The
// double written 0.95 is really 0.94999999999999995..., so one decimal gives 0.9. The sign stays
// when the digits round to zero, as in -0.04 giving -0.0. After the 18th significant digit only
// zeros follow, which is why 1e36, stored as 1000000000000000042420..., is written with a 4 and
// then zeros.
INSTANTIATE_TEST_SUITE_P(
    FixedForm, WrittenText,
    testing::Values(
        WrittenCase{"Zero", 0, "0.0", "0"}, WrittenCase{"MinusZero", -0.0, "-0.0", "-0"},
        WrittenCase{"NegativeRoundedToZero", -0.04, "-0.0", "-0"},
        WrittenCase{"Half", 0.5, nullptr, "1"}, WrittenCase{"TwoAndAHalf", 2.5, nullptr, "3"},
        WrittenCase{"ThreeAndAHalf", 3.5, nullptr, "4"},
        WrittenCase{"MinusTwoAndAHalf", -2.5, nullptr, "-3"},
        WrittenCase{"AQuarter", 0.25, "0.3", nullptr},
        WrittenCase{"OneAndAQuarter", 1.25, "1.3", nullptr},
        // These doubles lie just below the half.
        WrittenCase{"JustBelow0_35", 0.35, "0.3", nullptr},
        WrittenCase{"JustBelow0_95", 0.95, "0.9", "1"},
        WrittenCase{"JustBelow9_95", 9.95, "9.9", nullptr},
        // Carries through 9s, up to a new leading digit.
        WrittenCase{"CarryTo10", 9.96, "10.0", nullptr},
        WrittenCase{"CarryTo100", 99.96, "100.0", nullptr},
        WrittenCase{"CarryTo16", 15.96, "16.0", nullptr},
        WrittenCase{"NegativeCarryTo100", -99.96, "-100.0", "-100"},
        WrittenCase{"FiveDigits", 12345.6, "12345.6", "12346"},
        WrittenCase{"SmallestSubnormal", 4.9e-324, "0.0", "0"},
        WrittenCase{"TenToThe20", 1e20, "100000000000000000000.0", "100000000000000000000"},
        // 2^120 - 2^67 = 1329227995784915725329854470603931648: 18 significant digits, rounded.
        WrittenCase{"LargestDoubleBelow2To120", 0x1.fffffffffffffp119,
                    "1329227995784915730000000000000000000.0",
                    "1329227995784915730000000000000000000"},
        WrittenCase{"TenToThe36", 1e36, "1000000000000000040000000000000000000.0", nullptr},
        // The largest extended value below 2^120, (2^64 - 1) * 2^56.
        WrittenCase{"LargestExtendedBelow2To120", calc::ScaledByPowerOfTwo(~std::uint64_t{0}, 56),
                    nullptr, "1329227995784915870000000000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// At extended precision, digits beyond the 18th are rounded before the written digit is.
INSTANTIATE_TEST_SUITE_P(
    ExtendedValues, WrittenText,
    testing::Values(WrittenCase{"RoundedUpAt18Digits", 0.049999999999999999999L, "0.1", "0"},
                    WrittenCase{"BelowTheHalfAt18Digits", 0.0499999999999999L, "0.0", "0"},
                    WrittenCase{"ExtendedSum", 0.1L + 0.2L, "0.3", "0"},
                    WrittenCase{"BeyondTheDoubleRange", 2.0L * std::numeric_limits<double>::max(),
                                " 3.6E+0308", nullptr},
                    WrittenCase{"LargestExtended", calc::FromBits({~std::uint64_t{0}, 0x7ffe}),
                                " 1.2E+4932", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// From 2^120 in magnitude the text has two significant digits and a four-digit exponent whatever
// the count of decimals, with a blank where a minus sign would stand. Rounding can reach the
// exponent: 9.96e99 becomes 10.0e99, which is written as 1.0E+0100.
INSTANTIATE_TEST_SUITE_P(
    ExponentForm, WrittenText,
    testing::Values(WrittenCase{"TwoToThe120", 0x1p120, " 1.3E+0036", " 1.3E+0036"},
                    WrittenCase{"OneAndAHalfE36", 1.5e36, " 1.5E+0036", " 1.5E+0036"},
                    WrittenCase{"RoundedE37", 1.06e37, " 1.1E+0037", " 1.1E+0037"},
                    WrittenCase{"TenToThe40", 1e40, " 1.0E+0040", " 1.0E+0040"},
                    WrittenCase{"LargestDouble", std::numeric_limits<double>::max(), " 1.8E+0308",
                                " 1.8E+0308"},
                    WrittenCase{"MinusTwoToThe120", -0x1p120, "-1.3E+0036", "-1.3E+0036"},
                    WrittenCase{"CarryIntoTheExponent", 9.96e99, " 1.0E+0100", " 1.0E+0100"},
                    WrittenCase{"ThreeDigitExponent", 1.25e250, " 1.3E+0250", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The count of decimals has no effect on these. An infinity shows its sign even when positive,
// while a NaN is written without one.
INSTANTIATE_TEST_SUITE_P(Specials, WrittenText,
                         testing::Values(WrittenCase{"PlusInfinity", Infinite, "+Inf", "+Inf"},
                                         WrittenCase{"MinusInfinity", -Infinite, "-Inf", "-Inf"},
                                         WrittenCase{"Nan", std::nan(""), "Nan", "Nan"},
                                         WrittenCase{"NegativeNan", -std::nan(""), "Nan", "Nan"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ManyDecimalsCase {
  const char* name;
  calc::Extended value;
  // Passed on as it stands, including values outside 0 to 18, to show how the writer treats them.
  int decimals;
  const char* text;
};

class ManyDecimals : public testing::TestWithParam<ManyDecimalsCase> {};

TEST_P(ManyDecimals, ShowTheExpansionDigitsThenZeros) {
  EXPECT_EQ(FormatFieldNumber(GetParam().value, GetParam().decimals), GetParam().text);
}

// The double nearest a third is 0.33333333333333331482..., so 18 decimals end in 315 and not 333.
// -2.75e-18 keeps a single digit at the 18th decimal and rounds to 3 there. The clamped counts
// behave like the nearest end of the range: -1 writes 2.5 as 3, just as 0 does, and 40 gives the
// same text as 18.
INSTANTIATE_TEST_SUITE_P(
    Expansion, ManyDecimals,
    testing::Values(ManyDecimalsCase{"OneThirdTo18", 1.0 / 3, 18, "0.333333333333333315"},
                    ManyDecimalsCase{"RoundedTo3", 0.0125, 3, "0.013"},
                    ManyDecimalsCase{"RoundedTo1", 0.0125, 1, "0.0"},
                    ManyDecimalsCase{"TinyTo18", 1e-30, 18, "0.000000000000000000"},
                    ManyDecimalsCase{"NegativeTo18", -2.75e-18, 18, "-0.000000000000000003"},
                    ManyDecimalsCase{"FiveDecimals", 12345.6, 5, "12345.60000"},
                    ManyDecimalsCase{"ExponentForm", 0x1p120, 5, " 1.3E+0036"},
                    // Counts beyond the range are clamped.
                    ManyDecimalsCase{"NegativeCount", 2.5, -1, "3"},
                    ManyDecimalsCase{"CountBeyond18", 1.0 / 3, 40, "0.333333333333333315"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
