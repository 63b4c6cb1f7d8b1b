/*
 * Runs one case through the calc core and packs what comes out into a byte string, so that
 * outcomes can be compared as plain strings. Outcome picks the computation by c.operation; the
 * Append overloads turn integers, doubles and extended values into bytes, and Guarded turns a
 * FloatFault into a one-byte outcome.
 */
#include "sameness_outcome.h"

#include <cstdint>

#include "calc/bit_cast.h"
#include "calc/calc.h"

namespace {

using calc::Extended;

// Shifting puts the low byte first whatever the host's byte order: 0x0102 with bytes = 2 appends
// 02, then 01.
void Append(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
}

// Goes field by field, ten bytes in all, so that no padding of the in-memory type can enter the
// outcome.
void Append(std::string& out, Extended value) {
  const calc::ExtendedBits bits = calc::BitsOf(value);
  Append(out, bits.significand, 8);
  Append(out, bits.signAndExponent, 2);
}

void Append(std::string& out, double value) { Append(out, calc::BitCast<std::uint64_t>(value), 8); }

// The fault's kind, or 0, then whatever the computation appended before it ended.
template <typename Compute>
std::string Guarded(Compute&& compute) {
  std::string out(1, '\0');
  try {
    compute(out);
  } catch (const calc::FloatFault& fault) {
    // A fault replaces the whole string, dropping bytes already appended. Adding 1 keeps a kind
    // numbered 0 apart from the leading zero byte of success.
    return std::string(1, static_cast<char>(1 + static_cast<int>(fault.Kind())));
  }
  return out;
}

}  // namespace

std::string Outcome(const Case& c) {
  const Extended a = calc::FromBits(c.a);
  const Extended b = calc::FromBits(c.b);
  std::string out;
  switch (c.operation) {
    case Operation::Add:
      Append(out, a + b);
      break;
    case Operation::Subtract:
      Append(out, a - b);
      break;
    case Operation::Multiply:
      Append(out, a * b);
      break;
    case Operation::Divide:
      Append(out, a / b);
      break;
    case Operation::SquareRoot:
      Append(out, calc::Sqrt(a));
      Append(out, -a);
      Append(out, calc::Abs(a));
      break;
    case Operation::Compare:
      // Ten predicates fill bits 0 to 9, hence two bytes. For a = 1 and b = 2 the set bits are 2 +
      // 4 + 32 + 256 = 294, or 0x126, appended as 26 01.
      Append(out,
             (a == b) | (a < b) << 1 | (a <= b) << 2 | (a > b) << 3 | (a >= b) << 4 |
                 (a != b) << 5 | calc::IsNan(a) << 6 | calc::IsInf(a) << 7 |
                 calc::IsFinite(a) << 8 | calc::SignBit(a) << 9,
             2);
      break;
    case Operation::ToDouble:
      Append(out, calc::ToDouble(a));
      break;
    case Operation::FromDouble:
      Append(out, Extended(c.x));
      // The double's bit pattern serves as a second input, an integer that can have high bits set.
      Append(out, calc::FromUint64(calc::BitCast<std::uint64_t>(c.x)));
      break;
    case Operation::AccumulateDigit:
      // Appends a decimal digit to a number: a = 12 and digit = 3 give 123.
      Append(out, a * calc::FromUint64(10) + calc::FromUint64(c.digit));
      break;
    case Operation::Read:
      out = Guarded([&](std::string& result) {
        const calc::FieldNumber number = calc::ReadFieldNumber(c.text);
        Append(result, static_cast<std::uint32_t>(number.position), 4);
        // With a nonzero position the outcome stops after five bytes: the leading 0 and the
        // position.
        if (number.position == 0) Append(result, number.value);
      });
      break;
    case Operation::WriteDouble:
      out = calc::FormatFieldNumber(c.x, 0) + '|' + calc::FormatFieldNumber(c.x, 1);
      break;
    case Operation::WriteExtended:
      out = calc::FormatFieldNumber(a, 0) + '|' + calc::FormatFieldNumber(a, 1);
      break;
    case Operation::TangentDistance:
      out = Guarded([&](std::string& result) { Append(result, calc::TangentDistanceKm(c.x)); });
      break;
    case Operation::HeightForDistance:
      out = Guarded([&](std::string& result) { Append(result, calc::HeightForDistanceM(c.x)); });
      break;
    case Operation::Total:
      out = Guarded([&](std::string& result) { Append(result, calc::TotalDistanceKm(c.x, c.y)); });
      break;
    case Operation::Remainder:
      out = Guarded([&](std::string& result) { Append(result, calc::RemainderKm(c.x, c.y)); });
      break;
  }
  return out;
}
