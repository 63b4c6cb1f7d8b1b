#include "sameness_cases.h"

#include <cstdio>
#include <cstdlib>

#include "calc/bit_cast.h"

namespace {

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
constexpr int Bias = 16383;

// The fewest significant digits that read back as the value. The C library's conversions are
// correctly rounded on every platform the recording moves between, where to_chars is missing
// from some.
std::string ShortestText(double value) {
  char text[32];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

std::string Hex(calc::ExtendedBits bits) {
  char text[32];
  std::snprintf(text, sizeof text, "%04x:%016llx", bits.signAndExponent,
                static_cast<unsigned long long>(bits.significand));
  return text;
}

std::string Hex(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%016llx (%.17g)",
                static_cast<unsigned long long>(calc::BitCast<std::uint64_t>(value)), value);
  return text;
}

constexpr const char* OperationNames[] = {"add",
                                          "subtract",
                                          "multiply",
                                          "divide",
                                          "square root",
                                          "compare",
                                          "to double",
                                          "from double",
                                          "accumulate digit",
                                          "read",
                                          "write double",
                                          "write extended",
                                          "tangent distance",
                                          "height for distance",
                                          "total",
                                          "remainder"};

double Quiet(double value) {
  constexpr std::uint64_t QuietBit = std::uint64_t{1} << 51;
  return value != value ? calc::BitCast<double>(calc::BitCast<std::uint64_t>(value) | QuietBit)
                        : value;
}

}  // namespace

std::string Describe(const Case& c) {
  std::string text = OperationNames[static_cast<int>(c.operation)];
  text += ' ';
  switch (c.operation) {
    case Operation::Read:
      text.append("\"").append(c.text, 0, 80).append(c.text.size() > 80 ? "...\" (" : "\" (");
      text.append(std::to_string(c.text.size())).append(" bytes)");
      break;
    case Operation::WriteDouble:
    case Operation::TangentDistance:
    case Operation::HeightForDistance:
    case Operation::FromDouble:
      text.append(Hex(c.x));
      break;
    case Operation::Total:
    case Operation::Remainder:
      text.append(Hex(c.x)).append(", ").append(Hex(c.y));
      break;
    case Operation::AccumulateDigit:
      text.append(Hex(c.a)).append(" digit ").append(std::to_string(c.digit));
      break;
    default:
      text.append(Hex(c.a)).append(", ").append(Hex(c.b));
  }
  return text;
}

std::uint64_t CaseGenerator::Significand(bool subnormal) {
  std::uint64_t bits = random_();
  switch (Below(6)) {
    case 0:  // few significant bits: exact results and ties
      bits &= ~std::uint64_t{0} << (63 - Below(40));
      break;
    case 1:
      bits = ~std::uint64_t{0};
      break;
    case 2:  // a power of two or just above
      bits = TopBit + Below(2);
      break;
    case 3:  // halfway and either side of it when rounded to a double
      bits = (bits & ~std::uint64_t{0x7ff}) | (0x3ff + Below(3));
      break;
    default:
      break;
  }
  return subnormal ? bits & ~TopBit : bits | TopBit;
}

calc::ExtendedBits CaseGenerator::BoundaryExtended() {
  const std::uint16_t sign = Below(2) == 0 ? 0 : 0x8000;
  int biased = 0;
  switch (Below(10)) {
    case 0:
      switch (Below(4)) {
        case 0:
          return {0, sign};
        case 1:
          return {TopBit, static_cast<std::uint16_t>(sign | 0x7fff)};
        case 2:  // quiet NaN with a payload
          return {TopBit | std::uint64_t{1} << 62 | random_() >> 2,
                  static_cast<std::uint16_t>(sign | 0x7fff)};
        default:  // signalling NaN
          return {TopBit | ((random_() >> 2) | 1), static_cast<std::uint16_t>(sign | 0x7fff)};
      }
    case 1:  // subnormals and the smallest normals
      biased = static_cast<int>(Below(3));
      break;
    case 2:  // the largest finite values
      biased = 0x7ffe - static_cast<int>(Below(3));
      break;
    case 3:  // around one
      biased = Bias - 64 + static_cast<int>(Below(129));
      break;
    case 4: {  // the double range: largest, smallest normal and subnormal
      constexpr int Edges[] = {1023, 1024, -1022, -1023, -1074, -1075};
      biased = Bias + Edges[Below(6)];
      biased += static_cast<int>(Below(5)) - 2;
      break;
    }
    case 5:  // the switch to exponent form
      biased = Bias + 118 + static_cast<int>(Below(4));
      break;
    default:
      biased = 1 + static_cast<int>(Below(0x7ffe));
  }
  return {Significand(biased == 0), static_cast<std::uint16_t>(sign | biased)};
}

calc::ExtendedBits CaseGenerator::Partner(calc::ExtendedBits a) {
  const int biased = a.signAndExponent & 0x7fff;
  switch (Below(6)) {
    case 0:  // the same magnitude: cancellation, equality
      return {a.significand, static_cast<std::uint16_t>(a.signAndExponent ^ 0x8000 * Below(2))};
    case 1:  // one unit in the last place apart
      return {a.significand ^ 1, a.signAndExponent};
    case 2: {  // close exponents, or about 64 places apart where sticky bits decide ties
      const int offsets[] = {0, 1, -1, 2, 63, 64, 65, -63, -64, -65};
      const int other = biased + offsets[Below(10)];
      if (other < 1 || other > 0x7ffe) return BoundaryExtended();
      const std::uint16_t sign = Below(2) == 0 ? 0 : 0x8000;
      return {Significand(false), static_cast<std::uint16_t>(sign | other)};
    }
    default:
      return BoundaryExtended();
  }
}

double CaseGenerator::BoundaryDouble() {
  const bool negative = Below(4) == 0;
  double value = 0;
  switch (Below(12)) {
    case 0:  // heights and distances as typed, and the halves that the writer rounds
      value = static_cast<double>(Below(2000000)) / 10;
      break;
    case 1:
      value = static_cast<double>(Below(200000) * 10 + 5) / 100;
      break;
    case 2:  // any bits, NaN and infinities included
      return calc::BitCast<double>(random_());
    case 3:  // subnormals and the smallest normals
      return calc::BitCast<double>(random_() & 0x801fffffffffffff);
    case 4:  // the largest doubles
      value = calc::BitCast<double>(0x7fefffffffffffff - Below(1000));
      break;
    case 5: {  // around the powers of two, 2^53 and 2^120 among them
      const std::uint64_t exponent = 1023 + (Below(2) == 0 ? 53 + 67 * Below(2) : Below(200));
      const std::uint64_t above = Below(3);
      value = calc::BitCast<double>((exponent << 52) + above - Below(2) * 3);
      break;
    }
    case 6:  // where the height for a distance leaves the double range
      value = calc::BitCast<double>(calc::BitCast<std::uint64_t>(1.797693134862315e305) +
                                    Below(2000) - 1000);
      break;
    case 7: {  // heights just above and below minus the diameter, and tiny negative ones
      if (Below(2) == 0) {
        return calc::BitCast<double>(calc::BitCast<std::uint64_t>(-12742000.0) + Below(64) - 32);
      }
      const std::uint64_t shift = 1 + Below(63);
      return -calc::BitCast<double>(random_() >> shift);
    }
    case 8:
      value = Below(2) == 0 ? 0 : __builtin_inf();
      break;
    default:  // a spread over every binary exponent
      value = calc::BitCast<double>(random_() >> 1);
  }
  return negative ? -value : value;
}

std::string CaseGenerator::Digits(std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Below(10));
  return digits;
}

std::string CaseGenerator::Exponent() {
  constexpr int Centres[] = {0, 308, -308, -324, 4932, -4951, 5120, -5120, 27, 36};
  const int centre = Centres[Below(10)];
  const int exponent = centre + static_cast<int>(Below(21)) - 10;
  std::string text(1, "eE"[Below(2)]);
  if (exponent >= 0 && Below(3) == 0) text += '+';
  if (Below(20) == 0) return text + (exponent < 0 ? "-" : "") + std::string(20, '9');
  return text + std::to_string(exponent);
}

std::string CaseGenerator::NumberText() {
  std::string text(Below(4) == 0 ? Below(3) + 1 : 0, ' ');
  if (Below(3) == 0) text += "+-"[Below(2)];
  switch (Below(4)) {
    case 0: {  // a double's shortest text, its last digit nudged half the time
      std::string digits = ShortestText(BoundaryDouble());
      if (Below(2) == 0) {
        const std::size_t last = digits.find_last_of("0123456789", digits.find_first_of("eE"));
        if (last != std::string::npos) digits[last] = static_cast<char>('0' + Below(10));
      }
      return text + digits;
    }
    case 1: {  // integers around 2^53 and 2^64, exact in extended and halfway between doubles
      const std::uint64_t power = std::uint64_t{1} << (53 + Below(11));
      text += std::to_string(power + Below(5) - 2);
      break;
    }
    default: {
      const std::size_t integerDigits = Below(4) == 0 ? 17 + Below(6) : Below(8);
      text += Digits(integerDigits);
      if (Below(2) == 0) text += '.' + Digits(Below(8));
    }
  }
  if (Below(2) == 0) text += Exponent();
  return text;
}

std::string CaseGenerator::BoundaryText() {
  if (Below(4000) == 0) {
    switch (Below(3)) {
      case 0:  // overflow while the digits accumulate, or just not
        return "1189731495357231765" + std::string(4913 + Below(3), '0') + "e-4900";
      case 1: {
        const std::string nines(1 + Below(5000), '9');
        return nines + "e-" + std::to_string(Below(5200));
      }
      default: {
        const std::string zeros(Below(5000), '0');
        return "0." + zeros + "1e" + std::to_string(Below(5200));
      }
    }
  }
  std::string text = NumberText();
  if (Below(4) == 0) {  // a slip of the keyboard
    constexpr char Keys[] = " +-.eE0123456789,x\t";
    const std::size_t at = Below(text.size() + 1);
    switch (Below(3)) {
      case 0:
        text.insert(at, 1, Keys[Below(sizeof Keys - 1)]);
        break;
      case 1:
        if (at < text.size()) text.erase(at, 1);
        break;
      default:
        if (at < text.size()) text[at] = Keys[Below(sizeof Keys - 1)];
    }
  }
  return text;
}

Case CaseGenerator::Next() {
  Case c;
  c.operation = static_cast<Operation>(Below(static_cast<int>(Operation::Remainder) + 1));
  c.a = BoundaryExtended();
  c.b = Partner(c.a);
  switch (c.operation) {
    case Operation::AccumulateDigit:
      c.digit = static_cast<unsigned>(Below(10));
      break;
    case Operation::Read:
      c.text = BoundaryText();
      break;
    case Operation::FromDouble:
      c.x = BoundaryDouble();
      break;
    case Operation::WriteDouble:
    case Operation::TangentDistance:
    case Operation::HeightForDistance:
    case Operation::Total:
    case Operation::Remainder:
      // The core's doubles come from the reader and the formulas, which make no signalling NaN;
      // whether the x87 sees one quiet or not is the compiler's choice of instructions.
      c.x = Quiet(BoundaryDouble());
      c.y = Below(3) == 0 ? -c.x : Quiet(BoundaryDouble());
      break;
    default:
      break;
  }
  return c;
}
