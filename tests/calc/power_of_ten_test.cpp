// The power-of-ten table against the C library's own reading of "1eN".
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ios>
#include <string>

#include "calc/extended.h"
#include "calc/power_of_ten.h"
#include "support/named_rows.h"

namespace {

using support::PrintTo;

// Only where long double is the x87 format does strtold round to the extended value nearest to
// its text.
constexpr bool LongDoubleIsX87 = LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384;
constexpr const char* NotX87 = "long double is not the x87 format: strtold rounds to another one";

long double NearestPowerOfTen(int exponent) {
  return std::strtold(("1e" + std::to_string(exponent)).c_str(), nullptr);
}

long double Computed(int exponent) {
  return static_cast<long double>(calc::ExtendedPowerOfTen(exponent));
}

// How many representable steps lead from one value to the other, counted up to limit + 1.
int StepsApart(long double from, long double to, int limit) {
  int steps = 0;
  for (; from != to && steps <= limit; ++steps) from = std::nextafter(from, to);
  return steps;
}

// One of the three tables the powers are composed of: entry i is 10^(i * step).
struct PowerTable {
  const char* name;
  int step;
  int entries;
};

class PowerTableEntries : public testing::TestWithParam<PowerTable> {};

// 10^(i * step) is the entry on its own: the other two tables' factors for it are 1.
TEST_P(PowerTableEntries, AreTheNearestExtendedValues) {
  if (!LongDoubleIsX87) GTEST_SKIP() << NotX87;
  for (int i = 0; i < GetParam().entries; ++i) {
    const int exponent = i * GetParam().step;
    EXPECT_EQ(Computed(exponent), NearestPowerOfTen(exponent))
        << "10^" << exponent << ": " << std::hexfloat << Computed(exponent) << ", strtold "
        << NearestPowerOfTen(exponent);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, PowerTableEntries,
                         testing::Values(PowerTable{"Units", 1, 32},
                                         PowerTable{"ThirtySeconds", 32, 32},
                                         PowerTable{"Thousands", 1024, 5}),
                         [](const testing::TestParamInfo<PowerTable>& info) {
                           return std::string(info.param.name);
                         });

TEST(ComposedPowerOfTen, LiesWithinTwoUnitsInTheLastPlaceOfTheNearestValue) {
  if (!LongDoubleIsX87) GTEST_SKIP() << NotX87;
  constexpr int Bound = 2;
  for (int exponent = 0; exponent <= calc::MaxExtendedPowerOfTen; ++exponent) {
    EXPECT_LE(StepsApart(Computed(exponent), NearestPowerOfTen(exponent), Bound), Bound)
        << "10^" << exponent;
  }
}

}  // namespace
