/*
 * Tests how ReadFieldNumber turns a field text into a double, and what it does with texts it
 * cannot read or values it cannot hold. There are three outcomes: position 0 with a value, a
 * nonzero position where the text is refused, or an overflow fault. A table of cases covers each
 * of them, including texts of a million characters. A random test then compares the reader's
 * verdicts with those of a separate automaton for the same grammar.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "fault_capture.h"
#include "number_text_checks.h"
#include "support/named_rows.h"

namespace {

using calc::FaultKind;
using calc::ReadFieldNumber;
using support::PrintTo;

constexpr double Infinite = std::numeric_limits<double>::infinity();

struct AcceptedCase {
  const char* name;
  std::string text;
  double value;
};

class AcceptedText : public testing::TestWithParam<AcceptedCase> {};

// Bit for bit, so that the sign of a zero counts.
TEST_P(AcceptedText, GivesItsValue) {
  // A fault raised here escapes the body and fails the test, so a row in these tables also states
  // that its text reads without overflow.
  const calc::FieldNumber number = ReadFieldNumber(GetParam().text);
  // Position 0 means accepted. The test stops here otherwise, since the value of a refused text is
  // not what the row describes.
  ASSERT_EQ(number.position, 0);
  EXPECT_EQ(calc::BitCast<std::uint64_t>(number.value),
            calc::BitCast<std::uint64_t>(GetParam().value))
      << number.value;
}

// Digits may be missing around the point or before the exponent mark: ".", "e5" and ".e3" all read
// as zero. A minus sign survives on a zero, so "-0" and "-." must give -0.0.
INSTANTIATE_TEST_SUITE_P(
    Grammar, AcceptedText,
    testing::Values(AcceptedCase{"Digits", "12", 12}, AcceptedCase{"LeadingBlanks", "  12", 12},
                    AcceptedCase{"LeadingZeros", "00012", 12}, AcceptedCase{"PlusSign", "+5", 5},
                    AcceptedCase{"MinusSign", "-5", -5}, AcceptedCase{"Fraction", "12.5", 12.5},
                    AcceptedCase{"TrailingPoint", "5.", 5}, AcceptedCase{"LeadingPoint", ".5", 0.5},
                    AcceptedCase{"LonePoint", ".", 0},
                    AcceptedCase{"ExponentWithoutSignificand", "e5", 0},
                    AcceptedCase{"PointAndExponent", ".e3", 0},
                    AcceptedCase{"MinusZero", "-0", -0.0}, AcceptedCase{"MinusPoint", "-.", -0.0},
                    AcceptedCase{"Exponent", "1e3", 1000},
                    AcceptedCase{"CapitalExponentWithSign", "1E+3", 1000},
                    AcceptedCase{"ExponentWithLeadingZero", "1e05", 100000},
                    AcceptedCase{"NegativeExponent", "1e-3", 0.001},
                    AcceptedCase{"FractionAndExponent", "1.5e2", 150},
                    AcceptedCase{"WrittenExponentForm", " 1.3E+0036", 1.3e36},
                    AcceptedCase{"NegativeFraction", "-12345.6", -12345.6}),
    [](const auto& info) { return std::string(info.param.name); });

// What counts is the total exponent, the written one less the number of fraction digits. From 5120
// up the result is infinity without a fault, even for zero digits, so "0e5120" is infinite while
// "0e5119" is still 0. At the other end the result is a zero that keeps its sign.
INSTANTIATE_TEST_SUITE_P(Limits, AcceptedText,
                         testing::Values(AcceptedCase{"TenToThe5120", "1e5120", Infinite},
                                         AcceptedCase{"ZeroTimesTenToThe5120", "0e5120", Infinite},
                                         AcceptedCase{"TwentyDigitExponent",
                                                      "1e" + std::string(20, '9'), Infinite},
                                         AcceptedCase{"MinusTenToThe6000", "-1e6000", -Infinite},
                                         AcceptedCase{"TenToTheMinus400", "1e-400", 0},
                                         AcceptedCase{"TenToTheMinus5000", "1e-5000", 0},
                                         AcceptedCase{"TenToTheMinus5120", "1e-5120", 0},
                                         AcceptedCase{"MinusTenToTheMinus400", "-1e-400", -0.0},
                                         AcceptedCase{"SmallestSubnormal", "4.9e-324", 4.9e-324},
                                         AcceptedCase{"LargestDouble", "1.7976931348623157e308",
                                                      std::numeric_limits<double>::max()},
                                         // The total exponent 5119 is scaled in two steps of which
                                         // the first stays in range.
                                         AcceptedCase{"TenToTheMinus5119", "1e-5119", 0},
                                         AcceptedCase{"ZeroTimesTenToThe5119", "0e5119", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exponents and fraction-digit counts are taken at their full value however long the text.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, AcceptedText,
    testing::Values(
        AcceptedCase{"OnlyZeros", std::string(1 << 20, '0'), 0},
        AcceptedCase{"LongFractionScaledToOne", "0." + std::string(1 << 20, '0') + "1e1048577", 1},
        AcceptedCase{"LongFractionOfNines", "0." + std::string(1 << 20, '9') + "e-5000", 0},
        AcceptedCase{"LongIntegerOfNines", std::string(1 << 20, '9') + "e-2000000", 0},
        AcceptedCase{"LongExponentOfLeadingZeros", "1e" + std::string(1 << 20, '0') + "5", 100000},
        AcceptedCase{"LongNegativeExponent", "1e-" + std::string(1 << 20, '9'), 0},
        AcceptedCase{"LongFractionAndLongExponent",
                     "0." + std::string(20000, '0') + "1e" + std::string(30, '9'), Infinite}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  std::string text;
  // Counted from 1. A text that ends too early is refused one past its end, so "1e" gives 3 and
  // the empty text gives 1.
  int position;
};

class RefusedText : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedText, ReportsThePositionOfTheFirstBadCharacter) {
  // Only the position is compared, but a fault would fail the test too, which is how the rows with
  // overflowing values show that refusal comes first.
  EXPECT_EQ(ReadFieldNumber(GetParam().text).position, GetParam().position);
}

// Blanks are accepted only in front of the sign or number, and a tab is not a blank. The NUL row
// passes its length of 3, since a string built from the bare literal would end at the NUL and
// leave a valid "1". Its literal is split so that \0 and 2 do not merge into the single octal
// escape \02.
INSTANTIATE_TEST_SUITE_P(
    Grammar, RefusedText,
    testing::Values(
        RefusedCase{"Empty", "", 1}, RefusedCase{"OnlyBlanks", "   ", 4},
        RefusedCase{"TrailingBlank", "12 ", 3}, RefusedCase{"LeadingTab", "\t12", 1},
        RefusedCase{"Comma", "12,5", 3}, RefusedCase{"LoneMinus", "-", 2},
        RefusedCase{"LonePlus", "+", 2}, RefusedCase{"TwoSigns", "--5", 2},
        RefusedCase{"BlankAfterTheSign", "- 5", 2}, RefusedCase{"ExponentWithoutDigits", "1e", 3},
        RefusedCase{"ExponentSignWithoutDigits", "1e+", 4}, RefusedCase{"LoneExponentMark", "E", 2},
        RefusedCase{"FractionalExponent", "1e2.5", 4}, RefusedCase{"TwoPoints", "1.2.3", 4},
        RefusedCase{"DollarHexadecimal", "$1A", 1}, RefusedCase{"HexadecimalPrefix", "0x10", 2},
        RefusedCase{"Infinity", "Inf", 1}, RefusedCase{"TwoExponentSigns", "1e+-5", 4},
        RefusedCase{"TrailingSign", "5-", 2}, RefusedCase{"BlankAfterTheExponent", "1e5 ", 4},
        RefusedCase{"BlanksThenSign", "  -", 4},
        RefusedCase{"NulCharacter",
                    std::string("1\0"
                                "2",
                                3),
                    2},
        // Refusal comes before any fault: these values would overflow.
        RefusedCase{"OverflowingThenBlank", "1e400 ", 6},
        RefusedCase{"OverflowingThenLetter", "1e5000x", 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct FaultCase {
  const char* name;
  std::string text;
  // Empty when the reader must return normally, whatever value it gives.
  std::optional<FaultKind> fault;
};

class ReadingFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ReadingFault, IsOverflowExactlyWhereTheValueLeavesItsRange) {
  // The value is dropped, as only the fault matters here. The lambda needs no capture because
  // GetParam is a static member function.
  EXPECT_EQ(FaultRaisedBy([] { ReadFieldNumber(GetParam().text); }), GetParam().fault);
}

// A value can overflow at several stages. 1e4932 still fits the extended format and fails only
// when rounded to double, while 1e4933 is already too large for the extended format. The limits on
// the total exponent take precedence over the digits: 5000 nines alone overflow, but followed by
// e-5120 they raise nothing. A 1 with 4000 zeros and e-4000 passes because 10^4000 is within the
// extended range, though far outside that of double.
INSTANTIATE_TEST_SUITE_P(
    Points, ReadingFault,
    testing::Values(
        // Rounded to double.
        FaultCase{"JustBeyondTheLargestDouble", "2e308", FaultKind::Overflow},
        FaultCase{"TenToThe400", "1e400", FaultKind::Overflow},
        FaultCase{"MinusTenToThe400", "-1e400", FaultKind::Overflow},
        FaultCase{"TenToThe4932", "1e4932", FaultKind::Overflow},
        // While the power of ten is applied, in one step or two.
        FaultCase{"TenToThe4933", "1e4933", FaultKind::Overflow},
        FaultCase{"TenToThe5000", "1e5000", FaultKind::Overflow},
        FaultCase{"TenToThe5119", "1e5119", FaultKind::Overflow},
        FaultCase{"FractionTimesTenToThe4936", "0.001e4936", FaultKind::Overflow},
        // While the digits are accumulated.
        FaultCase{"FiveThousandNines", std::string(5000, '9'), FaultKind::Overflow},
        FaultCase{"LongRunOfOnes", std::string(1 << 20, '1'), FaultKind::Overflow},
        FaultCase{"FiveThousandNinesScaledDown", std::string(5000, '9') + "e-4000",
                  FaultKind::Overflow},
        // Just past the extended range after 4933 digits, though the total exponent is small.
        FaultCase{"JustPastTheExtendedRangeWhileAccumulating",
                  "1189731495357231765" + std::string(4914, '0') + "e-4900", FaultKind::Overflow},
        // No fault: a zero significand, limits, underflow.
        FaultCase{"ZeroSignificand", "0e5000", std::nullopt},
        FaultCase{"LongOneScaledToOne", "1" + std::string(4000, '0') + "e-4000", std::nullopt},
        FaultCase{"LeadingZerosThenOne", std::string(4000, '0') + "1e300", std::nullopt},
        FaultCase{"TenToThe5120", "1e5120", std::nullopt},
        FaultCase{"Underflow", "1e-4950", std::nullopt},
        FaultCase{"FiveThousandNinesUnderflow", std::string(5000, '9') + "e-5120", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Short texts over the grammar's own characters and a few others: the reader refuses exactly
// where the grammar does, and never with a fault.
TEST(ReaderVerdict, MatchesTheGrammarOnRandomTexts) {
  constexpr char Keys[] = " +-.eE0123456789,x";
  // The fixed seed gives the same texts on every run, so a failure can be reproduced.
  std::mt19937_64 random(99);
  for (int i = 0; i < 50000; ++i) {
    // Lengths run from 0 to 8, so the empty text takes part as well.
    std::string text(random() % 9, ' ');
    // The 1 taken off sizeof leaves out the literal's terminating NUL, so that only the 18 listed
    // characters are drawn.
    for (char& c : text) c = Keys[random() % (sizeof Keys - 1)];
    const ReaderVerdict verdict = ReadVerdict(text);
    // ReadVerdict reports a raised fault as position 0, so a refused text that faulted would
    // differ from the grammar's nonzero position and fail here. An accepted text such as "1e999"
    // may overflow and still match.
    EXPECT_EQ(static_cast<std::size_t>(verdict.position), GrammarRefusalPosition(text))
        << '"' << text << '"';
    EXPECT_TRUE(verdict.position == 0 || !verdict.fault) << '"' << text << '"';
  }
}

}  // namespace
