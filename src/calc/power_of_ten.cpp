#include "calc/power_of_ten.h"

namespace calc {

namespace {

// 10^exponent = units[e % 32] * thirtySeconds[(e / 32) % 32] * thousands[e / 1024]; every entry
// is a correctly rounded literal, so at most two roundings separate the product from 10^e.
constexpr long double kUnits[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                    1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                    1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr long double kThirtySeconds[32] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L, 1e256L, 1e288L, 1e320L,
    1e352L, 1e384L, 1e416L, 1e448L, 1e480L, 1e512L, 1e544L, 1e576L, 1e608L, 1e640L, 1e672L,
    1e704L, 1e736L, 1e768L, 1e800L, 1e832L, 1e864L, 1e896L, 1e928L, 1e960L, 1e992L};
constexpr long double kThousands[5] = {1e0L, 1e1024L, 1e2048L, 1e3072L, 1e4096L};

}  // namespace

long double ExtendedPowerOfTen(int exponent) {
  const long double units = kUnits[exponent % 32];
  if (exponent < 32) return units;
  return units * kThirtySeconds[(exponent / 32) % 32] * kThousands[exponent / 1024];
}

}  // namespace calc
