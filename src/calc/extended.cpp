#include "calc/extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "calc/bit_cast.h"
#include "calc/wide_integer.h"

namespace calc {

#if !SIGHTMERE_PORTABLE_EXTENDED

Extended ScaledByPowerOfTwo(std::uint64_t integer, int exponent) {
  return Extended(std::ldexp(static_cast<long double>(integer), exponent));
}

#else

namespace {

constexpr std::uint16_t SignMask = 0x8000;
constexpr int MaxBiasedExponent = 0x7fff;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;
// A significand s with biased exponent b > 0 stands for s * 2^(b - UnitBias); subnormals
// (b = 0) are scaled like b = 1.
constexpr int UnitBias = 16383 + 63;
constexpr int LowestExponent = 1 - UnitBias;

int BiasedExponent(ExtendedBits x) { return x.signAndExponent & MaxBiasedExponent; }
bool IsNegative(ExtendedBits x) { return (x.signAndExponent & SignMask) != 0; }
bool IsNanBits(ExtendedBits x) {
  return BiasedExponent(x) == MaxBiasedExponent && (x.significand << 1) != 0;
}
bool IsInfBits(ExtendedBits x) {
  return BiasedExponent(x) == MaxBiasedExponent && (x.significand << 1) == 0;
}
bool IsZeroBits(ExtendedBits x) { return x.significand == 0 && BiasedExponent(x) == 0; }

std::uint16_t SignField(bool negative) { return negative ? SignMask : 0; }

ExtendedBits Zero(bool negative) { return {0, SignField(negative)}; }
ExtendedBits Infinity(bool negative) {
  return {IntegerBit, static_cast<std::uint16_t>(SignField(negative) | MaxBiasedExponent)};
}
// What the x87 gives for an invalid operation: the negative quiet NaN with no payload.
constexpr ExtendedBits DefaultNan{IntegerBit | QuietBit, SignMask | MaxBiasedExponent};

ExtendedBits Quieted(ExtendedBits nan) { return {nan.significand | QuietBit, nan.signAndExponent}; }

// The x87's choice when a NaN takes part: a quiet NaN before a signalling one, else the larger
// significand, else the positive one; the result is quiet.
ExtendedBits PropagateNan(ExtendedBits left, ExtendedBits right) {
  if (!IsNanBits(right)) return Quieted(left);
  if (!IsNanBits(left)) return Quieted(right);
  const bool leftQuiet = (left.significand & QuietBit) != 0;
  const bool rightQuiet = (right.significand & QuietBit) != 0;
  if (leftQuiet != rightQuiet) return leftQuiet ? left : right;
  if (left.significand != right.significand) {
    return Quieted(left.significand > right.significand ? left : right);
  }
  return Quieted(IsNegative(left) ? right : left);
}

// A finite nonzero value as significand * 2^exponent with the significand's top bit set.
struct Normalized {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

Normalized Normalize(ExtendedBits x) {
  const int shift = std::countl_zero(x.significand);
  return {IsNegative(x), x.significand << shift, std::max(BiasedExponent(x), 1) - UnitBias - shift};
}

int BitLength(Uint128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// value / 2^shift rounded to nearest, ties to even; sticky says nonzero bits lie below value.
Uint128 RoundedShiftRight(Uint128 value, int shift, bool sticky) {
  if (shift <= 0) return value << -shift;
  if (shift > 128) return 0;  // below half of the last place
  const Uint128 kept = shift == 128 ? 0 : value >> shift;
  const Uint128 dropped = shift == 128 ? value : value & ((Uint128{1} << shift) - 1);
  const Uint128 half = Uint128{1} << (shift - 1);
  const bool up = dropped > half || (dropped == half && (sticky || (kept & 1) != 0));
  return kept + (up ? 1 : 0);
}

// Rounds (-1)^negative * magnitude * 2^exponent to the extended format; sticky says the exact
// value has nonzero bits below magnitude.
ExtendedBits Round(bool negative, Uint128 magnitude, int exponent, bool sticky) {
  if (magnitude == 0) return Zero(negative);
  int shift = BitLength(magnitude) - 64;
  shift = std::max(shift, LowestExponent - exponent);
  Uint128 significand = RoundedShiftRight(magnitude, shift, sticky);
  int resultExponent = exponent + shift;
  if (significand >> 64 != 0) {  // carried into a 65th bit
    significand >>= 1;
    ++resultExponent;
  }
  const auto bits = static_cast<std::uint64_t>(significand);
  if ((bits & IntegerBit) == 0) return {bits, SignField(negative)};  // subnormal or zero
  const int biased = resultExponent + UnitBias;
  if (biased >= MaxBiasedExponent) return Infinity(negative);
  return {bits, static_cast<std::uint16_t>(SignField(negative) | biased)};
}

ExtendedBits Add(ExtendedBits left, ExtendedBits right) {
  if (IsNanBits(left) || IsNanBits(right)) return PropagateNan(left, right);
  if (IsInfBits(left)) {
    return IsInfBits(right) && IsNegative(left) != IsNegative(right) ? DefaultNan : left;
  }
  if (IsInfBits(right)) return right;
  if (IsZeroBits(left) && IsZeroBits(right)) return Zero(IsNegative(left) && IsNegative(right));
  if (IsZeroBits(left)) return right;
  if (IsZeroBits(right)) return left;
  Normalized a = Normalize(left);
  Normalized b = Normalize(right);
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    std::swap(a, b);
  }
  // 62 bits below the larger operand's last place keep the aligned smaller one exact up to a
  // distance of 62 places; beyond it, the smaller one only decides a sticky bit.
  constexpr int GuardBits = 62;
  const Uint128 larger = static_cast<Uint128>(a.significand) << GuardBits;
  const Uint128 smaller = static_cast<Uint128>(b.significand) << GuardBits;
  const int distance = a.exponent - b.exponent;
  Uint128 aligned = 0;
  bool sticky = true;
  if (distance < 128) {
    aligned = smaller >> distance;
    sticky = distance != 0 && (smaller & ((Uint128{1} << distance) - 1)) != 0;
  }
  const int exponent = a.exponent - GuardBits;
  if (a.negative == b.negative) return Round(a.negative, larger + aligned, exponent, sticky);
  // With a sticky fraction the exact difference lies just above larger - aligned - 1.
  const Uint128 difference = larger - aligned - (sticky ? 1 : 0);
  if (difference == 0 && !sticky) return Zero(false);
  return Round(a.negative, difference, exponent, sticky);
}

ExtendedBits Negated(ExtendedBits x) {
  return {x.significand, static_cast<std::uint16_t>(x.signAndExponent ^ SignMask)};
}

ExtendedBits Multiply(ExtendedBits left, ExtendedBits right) {
  if (IsNanBits(left) || IsNanBits(right)) return PropagateNan(left, right);
  const bool negative = IsNegative(left) != IsNegative(right);
  if (IsInfBits(left) || IsInfBits(right)) {
    return IsZeroBits(left) || IsZeroBits(right) ? DefaultNan : Infinity(negative);
  }
  if (IsZeroBits(left) || IsZeroBits(right)) return Zero(negative);
  const Normalized a = Normalize(left);
  const Normalized b = Normalize(right);
  return Round(negative, static_cast<Uint128>(a.significand) * b.significand,
               a.exponent + b.exponent, false);
}

ExtendedBits Divide(ExtendedBits left, ExtendedBits right) {
  if (IsNanBits(left) || IsNanBits(right)) return PropagateNan(left, right);
  const bool negative = IsNegative(left) != IsNegative(right);
  if (IsInfBits(left)) return IsInfBits(right) ? DefaultNan : Infinity(negative);
  if (IsInfBits(right)) return Zero(negative);
  if (IsZeroBits(right)) return IsZeroBits(left) ? DefaultNan : Infinity(negative);
  if (IsZeroBits(left)) return Zero(negative);
  const Normalized a = Normalize(left);
  const Normalized b = Normalize(right);
  // A numerator of 127 or 128 bits gives a 64-bit quotient; the remainder tells the next bit and
  // whether any bit beyond it is set.
  const int numeratorShift = a.significand >= b.significand ? 63 : 64;
  const Uint128 numerator = static_cast<Uint128>(a.significand) << numeratorShift;
  const Uint128 quotient = numerator / b.significand;
  const Uint128 twiceRemainder = 2 * (numerator % b.significand);
  const bool nextBit = twiceRemainder >= b.significand;
  const bool sticky = nextBit ? twiceRemainder != b.significand : twiceRemainder != 0;
  return Round(negative, quotient << 1 | (nextBit ? 1 : 0),
               a.exponent - b.exponent - numeratorShift - 1, sticky);
}

// floor(sqrt(value)) for value >= 2^126: Newton's iteration from a floating estimate, which
// from above decreases to the exact integer root.
std::uint64_t IntegerSquareRoot(Uint128 value) {
  const double estimate = std::sqrt(static_cast<double>(value));
  Uint128 root = static_cast<Uint128>(estimate) + 1;
  root = (root + value / root) / 2;  // now at or above the root
  for (;;) {
    const Uint128 next = (root + value / root) / 2;
    if (next >= root) return static_cast<std::uint64_t>(root);
    root = next;
  }
}

ExtendedBits SquareRoot(ExtendedBits x) {
  if (IsNanBits(x)) return Quieted(x);
  if (IsZeroBits(x)) return x;
  if (IsNegative(x)) return DefaultNan;
  if (IsInfBits(x)) return x;
  const Normalized a = Normalize(x);
  // An even exponent and a radicand in [2^126, 2^128) give a 64-bit root.
  const int shift = (a.exponent - 63) % 2 == 0 ? 63 : 64;
  const Uint128 radicand = static_cast<Uint128>(a.significand) << shift;
  const std::uint64_t root = IntegerSquareRoot(radicand);
  // sqrt lies at or above root + 1/2 exactly when the remainder exceeds root; never on it.
  const bool up = radicand - static_cast<Uint128>(root) * root > root;
  return Round(false, static_cast<Uint128>(root) + (up ? 1 : 0), (a.exponent - shift) / 2, false);
}

// -1, 0 or 1 for ordered operands.
int CompareOrdered(ExtendedBits left, ExtendedBits right) {
  if (IsZeroBits(left) && IsZeroBits(right)) return 0;
  if (IsNegative(left) != IsNegative(right)) return IsNegative(left) ? -1 : 1;
  // Biased exponent then significand orders magnitudes, subnormals included.
  const Uint128 leftKey = static_cast<Uint128>(BiasedExponent(left)) << 64 | left.significand;
  const Uint128 rightKey = static_cast<Uint128>(BiasedExponent(right)) << 64 | right.significand;
  const int magnitude = leftKey < rightKey ? -1 : (leftKey > rightKey ? 1 : 0);
  return IsNegative(left) ? -magnitude : magnitude;
}

constexpr int DoubleFractionBits = 52;
constexpr std::uint64_t DoubleFractionMask = (std::uint64_t{1} << DoubleFractionBits) - 1;
constexpr std::uint64_t DoubleSignBit = std::uint64_t{1} << 63;
constexpr int DoubleMaxBiased = 0x7ff;
constexpr int DoubleUnitBias = 1023 + DoubleFractionBits;
constexpr int DoubleLowestExponent = 1 - DoubleUnitBias;

// Exact: every double is an extended value.
ExtendedBits BitsOfDouble(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = (bits & DoubleSignBit) != 0;
  const int biased = static_cast<int>(bits >> DoubleFractionBits) & DoubleMaxBiased;
  const std::uint64_t fraction = bits & DoubleFractionMask;
  if (biased == DoubleMaxBiased) {
    // Infinity, or a NaN keeping its payload, made quiet as the x87 loads it.
    ExtendedBits special = Infinity(negative);
    if (fraction != 0) special.significand |= QuietBit | fraction << 11;
    return special;
  }
  if (biased == 0) return Round(negative, fraction, DoubleLowestExponent, false);
  return Round(negative, fraction | (std::uint64_t{1} << DoubleFractionBits),
               biased - DoubleUnitBias, false);
}

ExtendedBits BitsOfLongDouble(long double value) {
  if constexpr (LDBL_MANT_DIG == 64) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof bits.signAndExponent);
    return bits;
  } else {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) return Quieted(Infinity(negative));
    if (std::isinf(value)) return Infinity(negative);
    if (value == 0) return Zero(negative);
    // The leading 128 bits of the significand, exact for formats of up to 128 bits.
    int exponent = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    const auto high = static_cast<std::uint64_t>(scaled);
    const auto low = static_cast<std::uint64_t>(std::ldexp(scaled - high, 64));
    return Round(negative, static_cast<Uint128>(high) << 64 | low, exponent - 128, false);
  }
}

long double LongDoubleOfBits(ExtendedBits bits) {
  if constexpr (LDBL_MANT_DIG == 64) {
    long double value = 0;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return value;
  } else {
    const bool negative = IsNegative(bits);
    if (IsNanBits(bits)) return std::copysign(static_cast<long double>(NAN), negative ? -1 : 1);
    if (IsInfBits(bits)) return negative ? -HUGE_VALL : HUGE_VALL;
    if (IsZeroBits(bits)) return negative ? -0.0L : 0.0L;
    const Normalized a = Normalize(bits);
    const long double magnitude = std::ldexp(static_cast<long double>(a.significand), a.exponent);
    return negative ? -magnitude : magnitude;
  }
}

}  // namespace

Extended::Extended(double value) : Extended(FromBits(BitsOfDouble(value))) {}
Extended::Extended(long double value) : Extended(FromBits(BitsOfLongDouble(value))) {}
Extended::operator long double() const { return LongDoubleOfBits(BitsOf(*this)); }

Extended FromUint64(std::uint64_t value) { return FromBits(Round(false, value, 0, false)); }

Extended ScaledByPowerOfTwo(std::uint64_t integer, int exponent) {
  return FromBits(Round(false, integer, exponent, false));
}

double ToDouble(Extended value) {
  const ExtendedBits bits = BitsOf(value);
  const std::uint64_t sign = IsNegative(bits) ? DoubleSignBit : 0;
  const std::uint64_t infinityBits = sign | std::uint64_t{DoubleMaxBiased} << DoubleFractionBits;
  if (IsNanBits(bits)) {
    // The payload's leading bits, made quiet.
    const std::uint64_t fraction = (bits.significand >> 11 & DoubleFractionMask) |
                                   std::uint64_t{1} << (DoubleFractionBits - 1);
    return BitCast<double>(infinityBits | fraction);
  }
  if (IsInfBits(bits)) return BitCast<double>(infinityBits);
  if (IsZeroBits(bits)) return BitCast<double>(sign);
  const Normalized a = Normalize(bits);
  const int shift = std::max(11, DoubleLowestExponent - a.exponent);
  auto significand = static_cast<std::uint64_t>(RoundedShiftRight(a.significand, shift, false));
  int exponent = a.exponent + shift;
  if (significand >> (DoubleFractionBits + 1) != 0) {  // carried into a 54th bit
    significand >>= 1;
    ++exponent;
  }
  if ((significand >> DoubleFractionBits) == 0) return BitCast<double>(sign | significand);
  const int biased = exponent + DoubleUnitBias;
  if (biased >= DoubleMaxBiased) return BitCast<double>(infinityBits);
  return BitCast<double>(sign | static_cast<std::uint64_t>(biased) << DoubleFractionBits |
                         (significand & DoubleFractionMask));
}

bool IsNan(Extended value) { return IsNanBits(BitsOf(value)); }
bool IsInf(Extended value) { return IsInfBits(BitsOf(value)); }
bool IsFinite(Extended value) { return BiasedExponent(BitsOf(value)) != MaxBiasedExponent; }
bool SignBit(Extended value) { return IsNegative(BitsOf(value)); }
Extended Abs(Extended value) {
  const ExtendedBits bits = BitsOf(value);
  return FromBits({bits.significand, static_cast<std::uint16_t>(bits.signAndExponent & ~SignMask)});
}
Extended Extended::operator-() const { return FromBits(Negated(BitsOf(*this))); }

Extended operator+(Extended left, Extended right) {
  return FromBits(Add(BitsOf(left), BitsOf(right)));
}
Extended operator-(Extended left, Extended right) {
  // A NaN passes through a subtraction with its own sign.
  if (IsNanBits(BitsOf(right))) return FromBits(PropagateNan(BitsOf(left), BitsOf(right)));
  return FromBits(Add(BitsOf(left), Negated(BitsOf(right))));
}
Extended operator*(Extended left, Extended right) {
  return FromBits(Multiply(BitsOf(left), BitsOf(right)));
}
Extended operator/(Extended left, Extended right) {
  return FromBits(Divide(BitsOf(left), BitsOf(right)));
}
Extended Sqrt(Extended value) { return FromBits(SquareRoot(BitsOf(value))); }

bool operator==(Extended left, Extended right) {
  return !IsNanBits(BitsOf(left)) && !IsNanBits(BitsOf(right)) &&
         CompareOrdered(BitsOf(left), BitsOf(right)) == 0;
}
bool operator<(Extended left, Extended right) {
  return !IsNanBits(BitsOf(left)) && !IsNanBits(BitsOf(right)) &&
         CompareOrdered(BitsOf(left), BitsOf(right)) < 0;
}

#endif

}  // namespace calc
