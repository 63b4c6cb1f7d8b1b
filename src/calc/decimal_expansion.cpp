#include "calc/decimal_expansion.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "calc/wide_integer.h"

namespace calc {

namespace {

constexpr std::uint64_t DigitsEnd = Uint64PowersOfTen[ExpansionDigits];
constexpr std::uint64_t DigitsBegin = DigitsEnd / 10;

// magnitude = significand * 2^exponent with the significand's top bit set.
struct BinaryForm {
  std::uint64_t significand;
  int exponent;
};

// For a finite nonzero magnitude.
BinaryForm Decompose(Extended magnitude) {
  const ExtendedBits bits = BitsOf(magnitude);
  // Subnormals (biased exponent 0) are scaled like the smallest normal.
  const int biasedExponent = std::max(bits.signAndExponent & 0x7fff, 1);
  const int leadingZeros = std::countl_zero(bits.significand);
  return {bits.significand << leadingZeros, biasedExponent - 16383 - 63 - leadingZeros};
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

// Whether NarrowQuotient's operands fit in 128 bits: a power of ten of at most 19 digits, times
// the significand when dividing by a power of two, shifted by less than 64 places otherwise.
bool FitsNarrow(BinaryForm x, int scale) {
  if (scale < -19 || scale > 19) return false;
  return scale <= 0 ? x.exponent < 0 && x.exponent > -128 : x.exponent > -64 && x.exponent < 64;
}

ScaledQuotient NarrowQuotient(BinaryForm x, int scale) {
  if (scale <= 0) {
    // The divisor is a power of two.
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
  constexpr double Log10Of2 = 0.30102999566398119521;
  return static_cast<int>(std::floor(binaryExponent * Log10Of2));
}

}  // namespace

DecimalExpansion ExpandDecimal(Extended magnitude) {
  if (magnitude == Extended()) return {0, 0};
  const BinaryForm x = Decompose(magnitude);
  // The estimate is exact or one low; the steps below settle on the exponent whose quotient has
  // 18 digits whatever it was.
  int exponent = DecimalExponentOfPowerOfTwo(x.exponent + 63);
  for (;;) {
    const int scale = exponent - (ExpansionDigits - 1);
    const ScaledQuotient scaled =
        FitsNarrow(x, scale) ? NarrowQuotient(x, scale) : WideQuotient(x, scale);
    if (scaled.quotient >= DigitsEnd) {
      ++exponent;
      continue;
    }
    if (scaled.quotient < DigitsBegin) {
      --exponent;
      continue;
    }
    std::uint64_t digits = scaled.quotient;
    if (scaled.remainderVersusHalf > 0 || (scaled.remainderVersusHalf == 0 && digits % 2 != 0)) {
      ++digits;
    }
    if (digits == DigitsEnd) return {DigitsBegin, exponent + 1};
    return {digits, exponent};
  }
}

}  // namespace calc
