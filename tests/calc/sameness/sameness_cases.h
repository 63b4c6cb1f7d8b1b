#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "calc/extended.h"

// What one case of the sameness check runs.
enum class Operation : std::uint8_t {
  Add,
  Subtract,
  Multiply,
  Divide,
  SquareRoot,
  Compare,
  ToDouble,
  FromDouble,
  AccumulateDigit,  // a * 10 + digit, as the reader accumulates digits
  Read,
  WriteDouble,    // with 0 and 1 decimals
  WriteExtended,  // with 0 and 1 decimals
  TangentDistance,
  HeightForDistance,
  Total,
  Remainder,
};

struct Case {
  Operation operation = Operation::Add;
  calc::ExtendedBits a{};
  calc::ExtendedBits b{};
  double x = 0;
  double y = 0;
  unsigned digit = 0;
  std::string text;
};

// A description of the case for a report: the operation and its operands in hexadecimal.
std::string Describe(const Case& c);

// The same cases from the same seed on every machine: the generator's raw 64-bit outputs and
// integer arithmetic decide them, with double divisions and the C library's shortest texts for
// some doubles, which are correctly rounded and so alike wherever doubles are IEEE. Values crowd
// the boundaries: ties, subnormals, overflow thresholds, the switch to exponent form at 2^120, the
// exponent limits of the reader, the largest double.
class CaseGenerator {
 public:
  explicit CaseGenerator(std::uint64_t seed) : random_(seed) {}
  Case Next();

 private:
  std::uint64_t Below(std::uint64_t bound) { return random_() % bound; }
  std::uint64_t Significand(bool subnormal);
  calc::ExtendedBits BoundaryExtended();
  calc::ExtendedBits Partner(calc::ExtendedBits a);
  double BoundaryDouble();
  std::string Digits(std::size_t count);
  std::string Exponent();
  std::string NumberText();
  std::string BoundaryText();

  std::mt19937_64 random_;
};
