#pragma once

// Checks shared by the round-trip tests and the fuzz target: the field grammar decided without
// the reader, the reader's verdict, and how near a written value reads back.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/calc.h"

// The 1-based position at which the field grammar refuses text (its length plus 1 when it ends
// too early), or 0 when it accepts it. A table-driven automaton, independent of the reader.
inline std::size_t GrammarRefusalPosition(std::string_view text) {
  enum State { Blanks, Signed, Integer, Fraction, ExponentMark, ExponentSign, ExponentDigits };
  enum Class { Blank, SignChar, Digit, Point, Mark, Other };
  constexpr int None = -1;
  // next[state][class]; states Integer, Fraction and ExponentDigits may end the text.
  constexpr int Next[7][6] = {
      {Blanks, Signed, Integer, Fraction, ExponentMark, None},
      {None, None, Integer, Fraction, ExponentMark, None},
      {None, None, Integer, Fraction, ExponentMark, None},
      {None, None, Fraction, None, ExponentMark, None},
      {None, ExponentSign, ExponentDigits, None, None, None},
      {None, None, ExponentDigits, None, None, None},
      {None, None, ExponentDigits, None, None, None},
  };
  auto classOf = [](char c) {
    if (c == ' ') return Blank;
    if (c == '+' || c == '-') return SignChar;
    if (c >= '0' && c <= '9') return Digit;
    if (c == '.') return Point;
    if (c == 'e' || c == 'E') return Mark;
    return Other;
  };
  int state = Blanks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    state = Next[state][classOf(text[i])];
    if (state == None) return i + 1;
  }
  const bool canEnd = state == Integer || state == Fraction || state == ExponentDigits;
  return canEnd ? 0 : text.size() + 1;
}

// What the reader made of a text: its position, the fault it raised, and the value otherwise.
struct ReaderVerdict {
  int position = 0;
  std::optional<calc::FaultKind> fault;
  double value = 0;
};

inline ReaderVerdict ReadVerdict(std::string_view text) {
  try {
    const calc::FieldNumber number = calc::ReadFieldNumber(text);
    return {number.position, std::nullopt, number.value};
  } catch (const calc::FloatFault& fault) {
    return {0, fault.Kind(), 0};
  }
}

// Below 2^120 a value written with that many decimals reads back within half a unit of its last
// decimal, plus the rounding of the digits to 18 significant ones and of the text back to double.
// From 2^120 on it is written with two significant digits: within half a unit of the second.
inline bool ReadsBackNear(double value, double reread, int decimals) {
  const double magnitude = std::fabs(value);
  const double roundings = magnitude * DBL_EPSILON;
  if (magnitude < 0x1p120) {
    return std::fabs(reread - value) <= (decimals == 0 ? 0.5 : 0.05) + roundings;
  }
  // The power of ten of the first digit, or the next one where log10 rounds up to an integer.
  const double firstDigitUnit = std::pow(10.0, std::floor(std::log10(magnitude)));
  return std::fabs(reread - value) <= 0.05 * firstDigitUnit + roundings;
}
