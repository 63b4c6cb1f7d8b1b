/*
 * Checks the conversions between height in metres and distance in kilometres, and the total and
 * remainder of distances, from everyday values to the ends of the double range. Tables of named
 * rows feed parameterised tests: sample conversions are compared within a tolerance and as
 * displayed text, edge cases exactly and by sign, and fault cases by the kind of fault raised.
 * Rows of the last two tables carry a small function to run, so one test body serves several
 * calculations. Plain tests cover huge heights, heights below minus the diameter and NaN, where a
 * ratio, a tolerance or isnan has to replace equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "calc/calc.h"
#include "fault_capture.h"
#include "support/named_rows.h"

namespace {

using calc::FaultKind;
using support::PrintTo;

constexpr double Infinite = std::numeric_limits<double>::infinity();
constexpr double Max = std::numeric_limits<double>::max();

// Results before display rounding (to the thousandth) and as the window shows them.
struct Conversion {
  const char* name;
  double input;
  double result;
  const char* shown;
};

// A table instantiated on a fixture runs through every TEST_P of that fixture, so the two
// directions need separate classes although their rows have the same type.
class HeightToDistance : public testing::TestWithParam<Conversion> {};

TEST_P(HeightToDistance, GivesTheTangentDistanceShownWithOneDecimal) {
  const double km = calc::TangentDistanceKm(GetParam().input);
  // The expected result is rounded to the thousandth, so a correct value may differ from it by up
  // to half a thousandth.
  EXPECT_NEAR(km, GetParam().result, 0.0005);
  // The text is made from the unrounded distance, not from the row's result, so display rounding
  // happens once: 2 m gives about 5.048 and must show 5.0, where a stop at 5.05 could lead to 5.1.
  EXPECT_EQ(calc::FormatFieldNumber(km, 1), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Samples, HeightToDistance,
                         testing::Values(Conversion{"Metres0", 0, 0, "0.0"},
                                         Conversion{"Metres1_7", 1.7, 4.654, "4.7"},
                                         Conversion{"Metres2", 2, 5.048, "5.0"},
                                         Conversion{"Metres100", 100, 35.696, "35.7"},
                                         Conversion{"Metres1000", 1000, 112.885, "112.9"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inputs here are kilometres and results metres. The rows for -10 and 10 expect the same 7.848 m,
// so the sign of a distance must not affect the height.
class DistanceToHeight : public testing::TestWithParam<Conversion> {};

TEST_P(DistanceToHeight, GivesTheHeightShownWithoutDecimals) {
  const double m = calc::HeightForDistanceM(GetParam().input);
  EXPECT_NEAR(m, GetParam().result, 0.0005);
  EXPECT_EQ(calc::FormatFieldNumber(m, 0), GetParam().shown);
}

// 4.7 and 35.7 are the rounded distances of 1.7 m and 100 m: the way back does not restore them.
INSTANTIATE_TEST_SUITE_P(Samples, DistanceToHeight,
                         testing::Values(Conversion{"Km4_7", 4.7, 1.734, "2"},
                                         Conversion{"Km35_7", 35.7, 100.022, "100"},
                                         Conversion{"Km100", 100, 784.758, "785"},
                                         Conversion{"KmMinus10", -10, 7.848, "8"},
                                         Conversion{"Km10", 10, 7.848, "8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exact results, sign of zero included.
struct ExactCase {
  const char* name;
  // Returning long double lets a total beyond the double range reach the comparison intact;
  // results of type double widen to it without changing.
  std::function<long double()> compute;
  long double expected;
};

class ExactResult : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactResult, MatchesValueAndSign) {
  const long double result = GetParam().compute();
  EXPECT_EQ(result, GetParam().expected);
  // Negative zero compares equal to zero, so the equality above cannot tell them apart and the
  // sign needs its own check.
  EXPECT_EQ(std::signbit(result), std::signbit(GetParam().expected));
}

// Minus the diameter shows where a negative zero comes from: -12742000 m is -12742 km, adding
// 12742 gives 0, the product -12742 * 0 is -0, and the square root keeps that sign. For minus
// infinity both factors are negative, so the product and the root are plus infinity.
INSTANTIATE_TEST_SUITE_P(
    Edges, ExactResult,
    testing::Values(
        ExactCase{"HeightZero", [] { return calc::TangentDistanceKm(0); }, 0},
        ExactCase{"DistanceZero", [] { return calc::HeightForDistanceM(0); }, 0},
        ExactCase{"HeightNegativeZero", [] { return calc::TangentDistanceKm(-0.0); }, -0.0L},
        ExactCase{"HeightMinusDiameter", [] { return calc::TangentDistanceKm(-12742000); }, -0.0L},
        // The height in km underflows to negative zero before the square root.
        ExactCase{
            "HeightTiniestNegative",
            [] { return calc::TangentDistanceKm(-std::numeric_limits<double>::denorm_min()); },
            -0.0L},
        ExactCase{"HeightPlusInfinity", [] { return calc::TangentDistanceKm(Infinite); }, Infinite},
        ExactCase{"HeightMinusInfinity", [] { return calc::TangentDistanceKm(-Infinite); },
                  Infinite},
        ExactCase{"DistanceMinusInfinity", [] { return calc::HeightForDistanceM(-Infinite); },
                  Infinite},
        // The total is left at extended precision: beyond the double range, and 0.1 + 0.2
        // keeps the bits a double sum would round away.
        ExactCase{"TotalNotHeld", [] { return calc::TotalDistanceKm(Max, Max); }, 2.0L * Max},
        ExactCase{"TotalExtended", [] { return calc::TotalDistanceKm(0.1, 0.2); },
                  static_cast<long double>(0.1) + 0.2},
        ExactCase{"RemainderHeld", [] { return calc::RemainderKm(0.3, 0.1); },
                  static_cast<double>(0.3L - static_cast<long double>(0.1))},
        ExactCase{"RemainderOfInfinity", [] { return calc::RemainderKm(Infinite, 5); }, Infinite}),
    [](const auto& info) { return info.param.name; });

TEST(TangentDistance, IsFiniteAndPositiveForHugeAndDeepHeights) {
  // 1e200 m: the extended intermediate (about 1e394) stays in range.
  EXPECT_NEAR(calc::TangentDistanceKm(1e200) / 1e197, 1.0, 1e-15);
  // At this size the 12742 km diameter vanishes beside the height, so the distance equals the
  // height in kilometres. Dividing by that makes the tolerance relative; an absolute 1e-15 would
  // mean nothing near 1e305.
  EXPECT_NEAR(calc::TangentDistanceKm(Max) / (Max / 1000), 1.0, 1e-15);
  // 1 m below minus the diameter: sqrt(0.001 * 12742.001).
  EXPECT_NEAR(calc::TangentDistanceKm(-12742001), std::sqrt(0.001 * 12742.001), 1e-9);
}

// NaN plus infinity is simply NaN under IEEE rules, unlike the sum of opposite infinities, which
// the fault table expects to be an invalid operation.
TEST(TangentDistance, NotANumberPassesWithoutFault) {
  EXPECT_TRUE(std::isnan(calc::TangentDistanceKm(std::nan(""))));
  EXPECT_TRUE(std::isnan(calc::HeightForDistanceM(std::nan(""))));
  EXPECT_TRUE(std::isnan(calc::TotalDistanceKm(std::nan(""), Infinite)));
}

struct FaultCase {
  const char* name;
  std::function<void()> compute;
  // Empty means that the calculation must finish without a fault, so a row fails on an unexpected
  // fault as well as on a missing or different one.
  std::optional<FaultKind> fault;
};

class Fault : public testing::TestWithParam<FaultCase> {};

TEST_P(Fault, IsRaisedExactlyWhereExpected) {
  EXPECT_EQ(FaultRaisedBy(GetParam().compute), GetParam().fault);
}

// Heights strictly between minus the diameter and zero make one factor negative and the root
// invalid; below that both are negative and the root exists again. For huge distances the height
// in kilometres is about the distance, so metres multiply it by 1000: 1.7e305 km gives 1.7e308 m,
// which fits a double, while 1.8e305 gives 1.8e308, just past the largest, about 1.798e308.
INSTANTIATE_TEST_SUITE_P(
    Points, Fault,
    testing::Values(
        FaultCase{"HeightMinusOneMetre", [] { calc::TangentDistanceKm(-1); },
                  FaultKind::InvalidOperation},
        FaultCase{"HeightJustAboveMinusDiameter", [] { calc::TangentDistanceKm(-12741999.999); },
                  FaultKind::InvalidOperation},
        FaultCase{"HeightTinyNegative", [] { calc::TangentDistanceKm(-1e-300); },
                  FaultKind::InvalidOperation},
        FaultCase{"HeightBelowMinusDiameter", [] { calc::TangentDistanceKm(-1e300); },
                  std::nullopt},
        FaultCase{"HeightLargest", [] { calc::TangentDistanceKm(Max); }, std::nullopt},
        FaultCase{"DistanceBeyondHeightRange", [] { calc::HeightForDistanceM(1.8e305); },
                  FaultKind::Overflow},
        FaultCase{"DistanceNegativeBeyondHeightRange", [] { calc::HeightForDistanceM(-1e306); },
                  FaultKind::Overflow},
        FaultCase{"DistanceWithinHeightRange", [] { calc::HeightForDistanceM(1.7e305); },
                  std::nullopt},
        FaultCase{"DistanceLargest", [] { calc::HeightForDistanceM(Max); }, FaultKind::Overflow},
        FaultCase{"TotalOfOppositeInfinities", [] { calc::TotalDistanceKm(Infinite, -Infinite); },
                  FaultKind::InvalidOperation},
        FaultCase{"TotalOfEqualInfinities", [] { calc::TotalDistanceKm(Infinite, Infinite); },
                  std::nullopt},
        FaultCase{"RemainderOfInfinityMinusInfinity", [] { calc::RemainderKm(Infinite, Infinite); },
                  FaultKind::InvalidOperation},
        FaultCase{"RemainderBeyondDoubleRange", [] { calc::RemainderKm(Max, -Max); },
                  FaultKind::Overflow},
        FaultCase{"RemainderUnderflowsSilently", [] { calc::RemainderKm(4e-320, 3e-320); },
                  std::nullopt}),
    [](const auto& info) { return info.param.name; });

}  // namespace
