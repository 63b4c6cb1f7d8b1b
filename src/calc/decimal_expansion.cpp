#include "calc/decimal_expansion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "calc/wide_integer.h"

namespace calc {

namespace {

constexpr std::uint64_t kDigitsEnd = Uint64PowersOfTen[ExpansionDigits];

// magnitude = significand * 2^exponent with the significand's top bit set.
struct BinaryForm {
  std::uint64_t significand;
  int exponent;
};

BinaryForm Decompose(long double magnitude) {
  // The x87 extended layout: 64-bit significand with an explicit integer bit, then the sign and
  // a 15-bit exponent biased by 16383 (0 for subnormals, scaled like the smallest normal).
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, &magnitude, sizeof significand);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&magnitude) + 8,
              sizeof signAndExponent);
  const int biasedExponent = std::max(signAndExponent & 0x7fff, 1);
  const int leadingZeros = std::countl_zero(significand);
  return {significand << leadingZeros, biasedExponent - 16383 - 63 - leadingZeros};
}

// floor(magnitude / 10^scale), and how the remainder compares with half the divisor.
struct ScaledQuotient {
  std::uint64_t quotient;
  int remainderVersusHalf;  // <0, 0, >0
};

template <typename T>
int ThreeWay(const T& left, const T& right) {
  return left < right ? -1 : (right < left ? 1 : 0);
}

// Exact in 128 bits for magnitudes in [2^-6, 2^120): there the scale lies in [-19, 19], so
// significand * 10^-scale and significand * 2^exponent both fit.
constexpr int kNarrowLowestBinaryExponent = -6;
constexpr int kNarrowBinaryExponentEnd = 120;

ScaledQuotient NarrowQuotient(BinaryForm x, int scale) {
  if (scale <= 0) {
    // Below 10^18 the exponent is negative: the divisor is a power of two.
    const Uint128 dividend = static_cast<Uint128>(x.significand) * Uint64PowersOfTen[-scale];
    const int shift = -x.exponent;
    const Uint128 remainder = dividend & ((Uint128{1} << shift) - 1);
    return {static_cast<std::uint64_t>(dividend >> shift),
            ThreeWay(remainder, Uint128{1} << (shift - 1))};
  }
  const Uint128 dividend = static_cast<Uint128>(x.significand) << std::max(x.exponent, 0);
  const Uint128 divisor = static_cast<Uint128>(Uint64PowersOfTen[scale])
                          << std::max(-x.exponent, 0);
  return {static_cast<std::uint64_t>(dividend / divisor),
          ThreeWay(2 * (dividend % divisor), divisor)};
}

ScaledQuotient WideQuotient(BinaryForm x, int scale) {
  WideInteger dividend(x.significand);
  dividend.ShiftLeft(std::max(x.exponent, 0));
  dividend.MultiplyByPowerOfTen(std::max(-scale, 0));
  WideInteger divisor(1);
  divisor.ShiftLeft(std::max(-x.exponent, 0));
  divisor.MultiplyByPowerOfTen(std::max(scale, 0));
  const std::uint64_t quotient = dividend.DivideWithSmallQuotient(divisor);
  dividend.ShiftLeft(1);
  return {quotient, Compare(dividend, divisor)};
}

// floor(e * log10(2)): the decimal exponent of 2^e, which is that of any magnitude in
// [2^e, 2^(e+1)) or one below it.
int DecimalExponentOfPowerOfTwo(int binaryExponent) {
  constexpr double kLog10Of2 = 0.30102999566398119521;
  return static_cast<int>(std::floor(binaryExponent * kLog10Of2));
}

}  // namespace

DecimalExpansion ExpandDecimal(long double magnitude) {
  const BinaryForm x = Decompose(magnitude);
  const int binaryExponent = x.exponent + 63;
  const bool narrow =
      binaryExponent >= kNarrowLowestBinaryExponent && binaryExponent < kNarrowBinaryExponentEnd;
  for (int exponent = DecimalExponentOfPowerOfTwo(binaryExponent);; ++exponent) {
    const int scale = exponent - (ExpansionDigits - 1);
    const ScaledQuotient scaled = narrow ? NarrowQuotient(x, scale) : WideQuotient(x, scale);
    if (scaled.quotient >= kDigitsEnd) continue;  // the estimate was one decade low
    std::uint64_t digits = scaled.quotient;
    if (scaled.remainderVersusHalf > 0 || (scaled.remainderVersusHalf == 0 && digits % 2 != 0)) {
      ++digits;
    }
    if (digits == kDigitsEnd) return {kDigitsEnd / 10, exponent + 1};
    return {digits, exponent};
  }
}

}  // namespace calc
