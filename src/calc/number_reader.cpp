#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "calc/extended.h"
#include "calc/float_fault.h"
#include "calc/held_value.h"
#include "calc/number_text.h"
#include "calc/power_of_ten.h"

namespace calc {

namespace {

// Total exponents at or beyond this magnitude give infinity or zero whatever the digits.
constexpr std::int64_t ExponentLimit = 5120;

// The pieces of an accepted text.
struct ScannedNumber {
  bool negative = false;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  // The written exponent, saturated at a magnitude that no count of fraction digits can offset.
  std::int64_t exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Saturating at the text's length plus the limit keeps exponent - fraction digits on the right
// side of both limits, however many exponent digits there are.
std::int64_t ExponentCap(std::size_t textLength) {
  constexpr std::uint64_t LongestCountedText = std::uint64_t{1} << 60;
  return static_cast<std::int64_t>(std::min<std::uint64_t>(textLength, LongestCountedText)) +
         ExponentLimit;
}

// Returns 0 and fills number when the whole text is a number, else the 1-based position of the
// first character that breaks the grammar (the length plus 1 when the text ends too early).
std::size_t Scan(std::string_view text, ScannedNumber& number) {
  const std::size_t end = text.size();
  std::size_t i = 0;
  while (i < end && text[i] == ' ') ++i;
  if (i < end && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
  if (i == end) return end + 1;

  const std::size_t integerBegin = i;
  i = SkipDigits(text, i);
  number.integerDigits = text.substr(integerBegin, i - integerBegin);
  if (i < end && text[i] == '.') {
    const std::size_t fractionBegin = ++i;
    i = SkipDigits(text, i);
    number.fractionDigits = text.substr(fractionBegin, i - fractionBegin);
  }
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == end) return end + 1;
    if (!IsDigit(text[i])) return i + 1;
    const std::int64_t cap = ExponentCap(end);
    std::int64_t exponent = 0;
    for (; i < end && IsDigit(text[i]); ++i) {
      const int digit = text[i] - '0';
      exponent = exponent > (cap - digit) / 10 ? cap : exponent * 10 + digit;
    }
    number.exponent = negativeExponent ? -exponent : exponent;
  }
  return i == end ? 0 : i + 1;
}

// value * 10 + digit for every digit in order. Integers below 2^64 are exact in both uint64 and
// extended, so the exact prefix matches the extended accumulation bit for bit.
Extended Significand(std::string_view integerDigits, std::string_view fractionDigits) {
  constexpr std::uint64_t ExactLimit = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
  static const Extended Ten = FromUint64(10);
  std::uint64_t exact = 0;
  Extended extended{};
  bool isExact = true;
  for (const std::string_view digits : {integerDigits, fractionDigits}) {
    for (const char c : digits) {
      const unsigned digit = static_cast<unsigned>(c - '0');
      if (isExact) {
        if (exact <= ExactLimit) {
          exact = exact * 10 + digit;
          continue;
        }
        extended = FromUint64(exact);
        isExact = false;
      }
      extended = extended * Ten + FromUint64(digit);
      if (IsInf(extended)) throw FloatFault(FaultKind::Overflow);
    }
  }
  return isExact ? FromUint64(exact) : extended;
}

Extended CheckExtendedRange(Extended value) {
  if (IsInf(value)) throw FloatFault(FaultKind::Overflow);
  return value;
}

// Multiplies (positive exponent) or divides (negative) by 10^|exponent|, in two steps when that
// power itself lies beyond the extended range. Every power is finite, so zero stays zero.
Extended ScaleByPowerOfTen(Extended value, int exponent) {
  int magnitude = exponent < 0 ? -exponent : exponent;
  constexpr int FirstStep = 4096;
  if (magnitude > MaxExtendedPowerOfTen) {
    const Extended step = ExtendedPowerOfTen(FirstStep);
    value = CheckExtendedRange(exponent < 0 ? value / step : value * step);
    magnitude -= FirstStep;
  }
  const Extended power = ExtendedPowerOfTen(magnitude);
  return CheckExtendedRange(exponent < 0 ? value / power : value * power);
}

Extended Magnitude(const ScannedNumber& number) {
  const std::int64_t totalExponent =
      number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
  if (totalExponent >= ExponentLimit) return Extended(std::numeric_limits<double>::infinity());
  if (totalExponent <= -ExponentLimit) return Extended();
  return ScaleByPowerOfTen(Significand(number.integerDigits, number.fractionDigits),
                           static_cast<int>(totalExponent));
}

double Evaluate(const ScannedNumber& number) {
  const Extended magnitude = Magnitude(number);
  return Hold(number.negative ? -magnitude : magnitude);
}

}  // namespace

FieldNumber ReadFieldNumber(std::string_view text) {
  ScannedNumber number;
  const std::size_t position = Scan(text, number);
  if (position != 0) {
    return {0, static_cast<int>(std::min<std::size_t>(position, INT_MAX))};
  }
  return {Evaluate(number), 0};
}

}  // namespace calc
