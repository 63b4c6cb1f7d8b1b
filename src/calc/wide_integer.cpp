/*
 * Does unsigned arithmetic in place on up to Capacity 64-bit limbs, least significant first. Trim
 * drops zero limbs from the top, so zero has size 0 and Compare and BitLength can rely on the
 * size. Division builds on the rest: it estimates from leading bits, multiplies a copy of the
 * divisor and subtracts down to the remainder.
 */
#include "calc/wide_integer.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace calc {

namespace {

void CheckCapacity(int limbs, int capacity) {
  if (limbs > capacity) throw std::length_error("WideInteger capacity exceeded");
}

}  // namespace

WideInteger::WideInteger(std::uint64_t value) : size_(value == 0 ? 0 : 1) { limbs_[0] = value; }

WideInteger::WideInteger(const WideInteger& other) : size_(other.size_) {
  std::copy(other.limbs_, other.limbs_ + other.size_, limbs_);
}

void WideInteger::ShiftLeft(int bits) {
  if (size_ == 0 || bits == 0) return;
  const int limbShift = bits / 64;
  const int bitShift = bits % 64;
  CheckCapacity(size_ + limbShift + 1, Capacity);
  limbs_[size_] = 0;
  // Works from the top down because each limb moves to the same or a higher index; going up would
  // overwrite limbs still to be read.
  for (int i = size_; i >= 0; --i) {
    const std::uint64_t low = i > 0 && bitShift != 0 ? limbs_[i - 1] >> (64 - bitShift) : 0;
    limbs_[i + limbShift] = (limbs_[i] << bitShift) | low;
  }
  for (int i = 0; i < limbShift; ++i) limbs_[i] = 0;
  size_ += limbShift + 1;
  Trim();
}

void WideInteger::MultiplyBy(std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    // Cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is below 2^128.
    const Uint128 product = static_cast<Uint128>(limbs_[i]) * factor + carry;
    limbs_[i] = static_cast<std::uint64_t>(product);
    carry = static_cast<std::uint64_t>(product >> 64);
  }
  if (carry != 0) {
    CheckCapacity(size_ + 1, Capacity);
    limbs_[size_++] = carry;
  }
  Trim();
}

void WideInteger::MultiplyByPowerOfTen(int exponent) {
  for (; exponent >= 19; exponent -= 19) MultiplyBy(Uint64PowersOfTen[19]);
  if (exponent > 0) MultiplyBy(Uint64PowersOfTen[exponent]);
}

// Needs *this >= other, since a borrow out of the top limb is dropped.
void WideInteger::Subtract(const WideInteger& other) {
  std::uint64_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t subtrahend = i < other.size_ ? other.limbs_[i] : 0;
    const std::uint64_t difference = limbs_[i] - subtrahend - borrow;
    borrow = (limbs_[i] < subtrahend || (limbs_[i] == subtrahend && borrow != 0)) ? 1 : 0;
    limbs_[i] = difference;
  }
  Trim();
}

// Leaves the remainder in *this. The divisor must be nonzero and the quotient below 2^64.
std::uint64_t WideInteger::DivideWithSmallQuotient(const WideInteger& divisor) {
  // The leading 64 bits of the divisor, one more when bits were cut off, divide the dividend
  // shifted alike: an estimate at most a few units low; exact steps follow.
  const int shift = std::max(divisor.BitLength() - 64, 0);
  // Rounding the divisor up keeps the estimate from exceeding the quotient, so subtracting the
  // product cannot go below zero. For 3 * (2^64 + 1) divided by 2^64 + 1, shift is 1, the estimate
  // is 2 and the loop adds the last 1.
  const Uint128 divisorTop = divisor.BitsFrom(shift) + (shift > 0 ? 1 : 0);
  const Uint128 estimate = BitsFrom(shift) / divisorTop;
  std::uint64_t quotient =
      static_cast<std::uint64_t>(std::min<Uint128>(estimate, ~std::uint64_t{0}));

  WideInteger product = divisor;
  product.MultiplyBy(quotient);
  Subtract(product);
  while (Compare(*this, divisor) >= 0) {
    Subtract(divisor);
    ++quotient;
  }
  return quotient;
}

int Compare(const WideInteger& left, const WideInteger& right) {
  if (left.size_ != right.size_) return left.size_ < right.size_ ? -1 : 1;
  for (int i = left.size_ - 1; i >= 0; --i) {
    if (left.limbs_[i] != right.limbs_[i]) return left.limbs_[i] < right.limbs_[i] ? -1 : 1;
  }
  return 0;
}

int WideInteger::BitLength() const {
  return size_ == 0 ? 0 : size_ * 64 - std::countl_zero(limbs_[size_ - 1]);
}

Uint128 WideInteger::BitsFrom(int shift) const {
  const int limb = shift / 64;
  const int bit = shift % 64;
  auto limbAt = [this](int i) { return i < size_ ? limbs_[i] : 0; };
  const Uint128 low = (static_cast<Uint128>(limbAt(limb + 1)) << 64 | limbAt(limb)) >> bit;
  // At bit 0 the third limb is not needed, and shifting by 128 would be undefined.
  return bit == 0 ? low : low | static_cast<Uint128>(limbAt(limb + 2)) << (128 - bit);
}

void WideInteger::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

}  // namespace calc
