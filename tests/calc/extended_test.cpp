/*
 * Checks extended-precision arithmetic, square roots and conversions against fixed bit patterns. A
 * table row pairs a computation or a value with the bits it must give, a parameterized body runs
 * the rows, and the row's name becomes the test's name. Results are compared as raw significand
 * and sign-and-exponent fields, because == cannot tell the two zeros apart or match a NaN with
 * itself. A last test sends values through long double and back where that type is wide enough.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ios>
#include <limits>
#include <string>

#include "calc/bit_cast.h"
#include "calc/extended.h"
#include "support/named_rows.h"

namespace {

using calc::Extended;
using calc::ExtendedBits;
using calc::ScaledByPowerOfTwo;
using support::PrintTo;

const Extended One = calc::FromUint64(1);
// All 64 significand bits are set under 0x7ffe, the highest exponent field below the 0x7fff of
// infinities and NaNs, so doubling this value has to overflow.
const Extended Largest = calc::FromBits({~std::uint64_t{0}, 0x7ffe});
// Only the leading significand bit is set, under exponent field 1. Any smaller magnitude is
// subnormal: it keeps exponent field 0 and loses leading bits instead.
const Extended SmallestNormal = calc::FromBits({std::uint64_t{1} << 63, 0x0001});

// The x87's result of an operation, bit for bit.
struct BitsCase {
  const char* name;
  // Held as a function so that the arithmetic runs inside the test body and not while the table is
  // built.
  std::function<Extended()> compute;
  // The sign is bit 15 of signAndExponent and the other 15 bits are the exponent, biased by
  // 0x3fff, so 1 is {0x8000000000000000, 0x3fff}.
  ExtendedBits expected;
};

class ExtendedResult : public testing::TestWithParam<BitsCase> {};

TEST_P(ExtendedResult, IsTheX87s) {
  const ExtendedBits bits = calc::BitsOf(GetParam().compute());
  EXPECT_EQ(bits.significand, GetParam().expected.significand) << std::hex << bits.significand;
  EXPECT_EQ(bits.signAndExponent, GetParam().expected.signAndExponent)
      << std::hex << bits.signAndExponent;
}

// One unit in the last place at 1 is 2^-63. The sticky case adds 2^-64 + 2^-126, just over half a
// unit, so it rounds up to 1 + 2^-63. In the cancellation case the double 0.1 times 3 fits in 64
// bits exactly, and subtracting the double 0.3 leaves 2^-55, whose exponent field is 0x3fff - 55 =
// 0x3fc8.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ExtendedResult,
    testing::Values(
        // Half a unit above 1 is a tie: to the even 1; 1.5 units above: up to the even 1 + 2^-62.
        BitsCase{"TieToEvenDown",
                 [] { return One + ScaledByPowerOfTwo(1, -64); },
                 {0x8000000000000000, 0x3fff}},
        BitsCase{"TieToEvenUp",
                 [] { return One + ScaledByPowerOfTwo(3, -64); },
                 {0x8000000000000002, 0x3fff}},
        BitsCase{"StickyBitBreaksTheTie",
                 [] { return One + ScaledByPowerOfTwo((std::uint64_t{1} << 62) + 1, -126); },
                 {0x8000000000000001, 0x3fff}},
        BitsCase{
            "OneThird", [] { return One / calc::FromUint64(3); }, {0xaaaaaaaaaaaaaaab, 0x3ffd}},
        BitsCase{"SquareRootOfTwo",
                 [] { return calc::Sqrt(calc::FromUint64(2)); },
                 {0xb504f333f9de6484, 0x3fff}},
        BitsCase{"Cancellation",
                 [] { return Extended(0.1) * calc::FromUint64(3) - Extended(0.3); },
                 {0x8000000000000000, 0x3fc8}}),
    [](const auto& info) { return std::string(info.param.name); });

// The default NaN has its sign bit set, hence 0xffff and not 0x7fff. Dividing the smallest normal
// by 4 shifts its significand right by two, from 0x8000000000000000 to 0x2000000000000000, under
// exponent field 0.
INSTANTIATE_TEST_SUITE_P(
    Specials, ExtendedResult,
    testing::Values(
        BitsCase{"DifferenceOfEqualsIsPlusZero",
                 [] { return Extended(1.5) - Extended(1.5); },
                 {0, 0x0000}},
        BitsCase{"SumOfMinusZeros", [] { return Extended(-0.0) + Extended(-0.0); }, {0, 0x8000}},
        BitsCase{"SquareRootOfMinusZero", [] { return calc::Sqrt(Extended(-0.0)); }, {0, 0x8000}},
        BitsCase{"InfinityMinusInfinityIsTheDefaultNan",
                 [] { return Extended(HUGE_VAL) - Extended(HUGE_VAL); },
                 {0xc000000000000000, 0xffff}},
        BitsCase{"SquareRootOfMinusOneIsTheDefaultNan",
                 [] { return calc::Sqrt(Extended(-1.0)); },
                 {0xc000000000000000, 0xffff}},
        BitsCase{"ZeroTimesInfinityIsTheDefaultNan",
                 [] { return Extended(0.0) * Extended(-HUGE_VAL); },
                 {0xc000000000000000, 0xffff}},
        BitsCase{"DivisionByZeroIsInfinity",
                 [] { return Extended(-1.0) / Extended(0.0); },
                 {0x8000000000000000, 0xffff}},
        BitsCase{"OverflowIsInfinity",
                 [] { return Largest * calc::FromUint64(2); },
                 {0x8000000000000000, 0x7fff}},
        BitsCase{"GradualUnderflow",
                 [] { return SmallestNormal / calc::FromUint64(4); },
                 {0x2000000000000000, 0x0000}},
        // Three quarters of the smallest subnormal.
        BitsCase{"UnderflowRoundsToTheNearestSubnormal",
                 [] { return SmallestNormal * ScaledByPowerOfTwo(3, -65); },
                 {0x0000000000000001, 0x0000}},
        BitsCase{"SubnormalsAddUpToANormal",
                 [] {
                   // Exponent field 0 has the same scale as field 1, so two halves of 2^62 add up
                   // to 2^63, which is the leading bit of a normal number with field 1.
                   const Extended half = calc::FromBits({std::uint64_t{1} << 62, 0});
                   return half + half;
                 },
                 {0x8000000000000000, 0x0001}},
        // A NaN's payload goes through, made quiet; of two, the larger significand wins.
        BitsCase{"SignallingNanLoadedQuiet",
                 [] { return Extended(calc::BitCast<double>(0x7ff0000000000001)); },
                 {0xc000000000000800, 0x7fff}},
        BitsCase{"LargerNanWins",
                 [] {
                   // The winner is the second operand and the signs differ, so the expected 0x7fff
                   // also shows that the sign comes from the NaN that wins.
                   return calc::FromBits({0xc000000000000001, 0xffff}) +
                          calc::FromBits({0xc000000000000002, 0x7fff});
                 },
                 {0xc000000000000002, 0x7fff}}),
    [](const auto& info) { return std::string(info.param.name); });

// The double nearest an extended value, as the x87 rounds it when it stores one.
struct DoubleCase {
  const char* name;
  Extended value;
  std::uint64_t expected;
};

class ToDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(ToDouble, RoundsToNearestEven) {
  EXPECT_EQ(calc::BitCast<std::uint64_t>(calc::ToDouble(GetParam().value)), GetParam().expected)
      << std::hex << calc::BitCast<std::uint64_t>(calc::ToDouble(GetParam().value));
}

// Near 1 a double's unit is 2^-52: 1 + 2^-53 is half a unit up and falls to the even 1, while 1 +
// 3 * 2^-53 is one and a half units up and rises to two. Below the normal range the unit is
// 2^-1074, so 3 * 2^-1076 is three quarters of it and rounds to one. The NaN's significand loses
// its low 11 bits, which turns 0x800 into payload 1.
INSTANTIATE_TEST_SUITE_P(
    Rounding, ToDouble,
    testing::Values(
        DoubleCase{"TieDownToEven", ScaledByPowerOfTwo((std::uint64_t{1} << 53) + 1, -53),
                   0x3ff0000000000000},
        DoubleCase{"TieUpToEven", ScaledByPowerOfTwo((std::uint64_t{1} << 53) + 3, -53),
                   0x3ff0000000000002},
        DoubleCase{"Subnormal", ScaledByPowerOfTwo(3, -1076), 0x0000000000000001},
        DoubleCase{"SmallestSubnormalFromItsTie", ScaledByPowerOfTwo(3, -1075), 0x0000000000000002},
        DoubleCase{"BelowHalfTheSmallestIsZero", ScaledByPowerOfTwo(1, -1076), 0},
        DoubleCase{"BeyondTheRangeIsInfinity", ScaledByPowerOfTwo(1, 1024), 0x7ff0000000000000},
        DoubleCase{"NanKeepsItsPayload", calc::FromBits({0xc000000000000800, 0xffff}),
                   0xfff8000000000001}),
    [](const auto& info) { return std::string(info.param.name); });

// Long double passes in and out exactly where it holds extended values.
TEST(ExtendedConversion, LongDoubleRoundTripIsExact) {
  if constexpr (calc::LongDoubleHoldsExtended) {
    // A third needs all 64 significand bits, so a detour through a narrower type would show.
    const Extended third = One / calc::FromUint64(3);
    const long double asLongDouble = third;
    EXPECT_EQ(calc::BitsOf(Extended(asLongDouble)), calc::BitsOf(third));
    // This value lies far beyond the range of double, so it would come back as infinity if either
    // conversion went through one.
    EXPECT_EQ(calc::BitsOf(Extended(static_cast<long double>(Largest))), calc::BitsOf(Largest));
  } else {
    GTEST_SKIP() << "long double is narrower than the extended format here";
  }
}

}  // namespace
