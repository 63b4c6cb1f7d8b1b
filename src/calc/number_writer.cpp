#include <algorithm>
#include <array>
#include <string>

#include "calc/decimal_expansion.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "calc/wide_integer.h"

namespace calc {

namespace {

// Magnitudes from 2^120 up are written in exponent form.
const Extended ExponentFormStart = ScaledByPowerOfTwo(1, 120);

// The longest fixed form: sign, 37 integer digits plus a carry, point, the most decimals.
constexpr int LongestFixedForm = 1 + 38 + 1 + MaxFieldDecimals;

// Below 10^-(decimals + 1) the expansion rounds to at most 1 in the digit after the last kept
// one, so the written digits are all zero.
// Entry k holds 10^-(k+1), correctly rounded, as 1 / 10^(k+1): both operands are exact.
const auto ZeroBelow = [] {
  std::array<Extended, MaxFieldDecimals + 1> table;
  for (int k = 0; k <= MaxFieldDecimals; ++k) {
    table[k] = FromUint64(1) / FromUint64(Uint64PowersOfTen[k + 1]);
  }
  return table;
}();

// The 18 significant digits as characters, most significant first.
struct SignificantDigits {
  explicit SignificantDigits(std::uint64_t digits) {
    for (int i = ExpansionDigits - 1; i >= 0; --i) {
      text[i] = static_cast<char>('0' + digits % 10);
      digits /= 10;
    }
  }
  char text[ExpansionDigits];
};

// Adds one to the last digit of text[first, end), carrying through 9s and skipping the point;
// returns the new end (one more when the carry leaves the first digit).
char* RoundUpLastDigit(char* first, char* end) {
  for (char* p = end - 1; p >= first; --p) {
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return end;
    }
    *p = '0';
  }
  std::copy_backward(first, end, end + 1);
  *first = '1';
  return end + 1;
}

std::string FixedForm(bool negative, DecimalExpansion expansion, int decimals) {
  const SignificantDigits significant(expansion.digits);
  auto digitAt = [&](int power) {
    const int index = expansion.exponent - power;
    return index >= 0 && index < ExpansionDigits ? significant.text[index] : '0';
  };
  char buffer[LongestFixedForm];
  char* end = buffer;
  if (negative) *end++ = '-';
  char* const firstDigit = end;
  for (int power = std::max(expansion.exponent, 0); power >= 0; --power) *end++ = digitAt(power);
  if (decimals > 0) {
    *end++ = '.';
    for (int power = -1; power >= -decimals; --power) *end++ = digitAt(power);
  }
  if (digitAt(-decimals - 1) >= '5') end = RoundUpLastDigit(firstDigit, end);
  return std::string(buffer, end);
}

// " d.dE+dddd": sign position, two significant digits rounded half up by the third, exponent.
std::string ExponentForm(bool negative, DecimalExpansion expansion) {
  const SignificantDigits significant(expansion.digits);
  int first = significant.text[0] - '0';
  int second = significant.text[1] - '0';
  int exponent = expansion.exponent;
  if (significant.text[2] >= '5' && ++second == 10) {
    second = 0;
    if (++first == 10) {  // 9.9 rounds to 10: written 1.0 with the next exponent
      first = 1;
      ++exponent;
    }
  }
  char text[] = " d.dE+dddd";
  if (negative) text[0] = '-';
  text[1] = static_cast<char>('0' + first);
  text[3] = static_cast<char>('0' + second);
  for (int i = 9; i >= 6; --i) {
    text[i] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  }
  return std::string(text, 10);
}

}  // namespace

std::string FormatFieldNumber(Extended value, int decimals) {
  if (IsNan(value)) return "Nan";
  const bool negative = SignBit(value);
  if (IsInf(value)) return negative ? "-Inf" : "+Inf";
  decimals = std::clamp(decimals, 0, MaxFieldDecimals);
  const Extended magnitude = Abs(value);
  if (magnitude >= ExponentFormStart) return ExponentForm(negative, ExpandDecimal(magnitude));
  if (magnitude < ZeroBelow[decimals]) return FixedForm(negative, {0, 0}, decimals);
  return FixedForm(negative, ExpandDecimal(magnitude), decimals);
}

}  // namespace calc
