#pragma once

#include <cfloat>
#include <cstdint>

#include "calc/bit_cast.h"

// SIGHTMERE_PORTABLE_EXTENDED=1 computes with the core's own arithmetic; 0 with the processor's
// x87 long double. The build chooses; without it, the hardware is used where it has the format.
#ifndef SIGHTMERE_PORTABLE_EXTENDED
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define SIGHTMERE_PORTABLE_EXTENDED 0
#else
#define SIGHTMERE_PORTABLE_EXTENDED 1
#endif
#endif

#if !SIGHTMERE_PORTABLE_EXTENDED
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the hardware build needs the x87 80-bit long double; configure with "
              "-DSIGHTMERE_PORTABLE_EXTENDED=ON");
#endif

namespace calc {

// The x87 extended format: a 64-bit significand with an explicit integer bit, then the sign and
// a 15-bit exponent biased by 16383 (0 for zeros and subnormals, 0x7fff for infinities and NaN).
struct ExtendedBits {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// Where long double holds every extended value exactly (x87, IEEE quad), values pass to and from
// it implicitly, so callers written for long double keep working.
inline constexpr bool LongDoubleHoldsExtended =
    LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP <= -16381;

// calc::Extended: an extended-precision value with the x87's results bit for bit. Every
// operation is rounded to nearest with ties to even at 64 bits, with gradual underflow, overflow
// to infinity, NaN for invalid operations and the x87's choice of NaN. Both builds offer the
// arithmetic operators, comparisons (false whenever a NaN takes part; zeros of either sign are
// equal), construction from double and long double, and the functions below.
#if SIGHTMERE_PORTABLE_EXTENDED

// The core's own arithmetic on the x87 format. An expression mixing it with a built-in arithmetic
// type is ambiguous where long double holds it; the conversions are written out.
class Extended {
 public:
  Extended() = default;  // +0
  explicit Extended(double value);
  Extended(long double value);  // exact where LongDoubleHoldsExtended, else exact from doubles
  explicit(!LongDoubleHoldsExtended) operator long double() const;

  Extended operator-() const;
  friend Extended operator+(Extended left, Extended right);
  friend Extended operator-(Extended left, Extended right);
  friend Extended operator*(Extended left, Extended right);
  friend Extended operator/(Extended left, Extended right);
  friend bool operator==(Extended left, Extended right);
  friend bool operator<(Extended left, Extended right);
  friend bool operator<=(Extended left, Extended right) { return left < right || left == right; }
  friend bool operator>(Extended left, Extended right) { return right < left; }
  friend bool operator>=(Extended left, Extended right) { return right <= left; }

  friend Extended FromBits(ExtendedBits bits);
  friend ExtendedBits BitsOf(Extended value);

 private:
  // The sign and exponent fill a whole word, so that copies move two words rather than a word
  // and a part of one, which the processor cannot forward from a store to a load.
  std::uint64_t significand_ = 0;
  std::uint64_t signAndExponent_ = 0;
};

Extended FromBits(ExtendedBits bits);
ExtendedBits BitsOf(Extended value);
inline Extended FromBits(ExtendedBits bits) {
  Extended value;
  value.significand_ = bits.significand;
  value.signAndExponent_ = bits.signAndExponent;
  return value;
}
inline ExtendedBits BitsOf(Extended value) {
  return {value.significand_, static_cast<std::uint16_t>(value.signAndExponent_)};
}

Extended FromUint64(std::uint64_t value);
// Rounded to nearest double (ties to even), with double subnormals; beyond the range, infinity.
double ToDouble(Extended value);
bool IsNan(Extended value);
bool IsInf(Extended value);
bool IsFinite(Extended value);
bool SignBit(Extended value);
Extended Abs(Extended value);
Extended Sqrt(Extended value);

#else

// The processor computes: long double is the x87 format, and the compiler keeps every operation
// on the x87 unit.
using Extended = long double;

// The x87 keeps the significand in the first 8 bytes and the sign and exponent in the next 2,
// as ExtendedBits does; both are 16 bytes with the rest unused.
static_assert(sizeof(ExtendedBits) == sizeof(long double));
inline Extended FromBits(ExtendedBits bits) { return BitCast<long double>(bits); }
inline ExtendedBits BitsOf(Extended value) { return BitCast<ExtendedBits>(value); }
inline Extended FromUint64(std::uint64_t value) { return static_cast<long double>(value); }
inline double ToDouble(Extended value) { return static_cast<double>(value); }
inline bool IsNan(Extended value) { return __builtin_isnan(value); }
inline bool IsInf(Extended value) { return __builtin_isinf(value); }
inline bool IsFinite(Extended value) { return __builtin_isfinite(value); }
inline bool SignBit(Extended value) { return __builtin_signbit(value); }
inline Extended Abs(Extended value) { return __builtin_fabsl(value); }
inline Extended Sqrt(Extended value) { return __builtin_sqrtl(value); }

#endif

// The exact value integer * 2^exponent, for an integer below 2^64 and a result in range.
Extended ScaledByPowerOfTwo(std::uint64_t integer, int exponent);

}  // namespace calc
