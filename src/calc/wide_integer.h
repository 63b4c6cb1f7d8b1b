#pragma once

#include <cstdint>

namespace calc {

__extension__ typedef unsigned __int128 Uint128;

// 10^0 .. 10^19, every power of ten that fits in 64 bits.
inline constexpr auto Uint64PowersOfTen = [] {
  struct Table {
    std::uint64_t values[20];
    constexpr std::uint64_t operator[](int exponent) const { return values[exponent]; }
  } table{};
  std::uint64_t power = 1;
  for (std::uint64_t& value : table.values) {
    value = power;
    power *= 10;
  }
  return table;
}();

// A non-negative integer of up to about 16600 bits, enough for any finite extended value scaled
// by a power of ten of the same size. Lives on the stack; no allocation. Growing beyond the
// capacity throws std::length_error.
class WideInteger {
 public:
  explicit WideInteger(std::uint64_t value);
  WideInteger(const WideInteger& other);
  WideInteger& operator=(const WideInteger&) = delete;

  void ShiftLeft(int bits);
  void MultiplyBy(std::uint64_t factor);
  void MultiplyByPowerOfTen(int exponent);

  // Replaces *this by the remainder of its division by divisor and returns the quotient, which
  // must be below 2^64.
  std::uint64_t DivideWithSmallQuotient(const WideInteger& divisor);

  friend int Compare(const WideInteger& left, const WideInteger& right);

 private:
  // The largest operands of a decimal expansion: a 64-bit significand times 10^4969 (the
  // largest scale of an extended value's 18 digits, below 2^16507) or shifted by 16508 places
  // (the smallest subnormal), and one limb of room for a shift or a carry.
  static constexpr int Capacity = (64 + 16507 + 63) / 64 + 1;

  // Requires *this >= other.
  void Subtract(const WideInteger& other);
  int BitLength() const;
  // floor(*this / 2^shift), which must be below 2^128.
  Uint128 BitsFrom(int shift) const;
  void Trim();

  std::uint64_t limbs_[Capacity];  // least significant first; only the first size_ are used
  int size_;
};

}  // namespace calc
