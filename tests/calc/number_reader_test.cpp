/*
 * Checks the number reader's three outcomes: a text is accepted with a value, refused with the
 * position of the first bad character, or accepted by the grammar but ended by an overflow fault.
 * Each outcome has its table of cases. A last test compares the reader with a separate grammar
 * check on random short texts. Position 0 means accepted, so the tests look at it before they rely
 * on a value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "fault_capture.h"
#include "number_text_checks.h"

namespace {

using calc::FaultKind;
using calc::ReadFieldNumber;

constexpr double Infinite = std::numeric_limits<double>::infinity();

struct AcceptedCase {
  std::string text;
  double value;
};

// Long texts are shown by their start and length.
void PrintText(const std::string& text, std::ostream* os) {
  *os << '"' << text.substr(0, 40) << (text.size() > 40 ? "...\" (" : "\" (") << text.size()
      << " bytes)";
}

// Some cases hold a megabyte of text, so failures print through the shortening PrintText.
void PrintTo(const AcceptedCase& c, std::ostream* os) { PrintText(c.text, os); }

class AcceptedText : public testing::TestWithParam<AcceptedCase> {};

// Bit for bit, so that the sign of a zero counts.
TEST_P(AcceptedText, GivesItsValue) {
  const calc::FieldNumber number = ReadFieldNumber(GetParam().text);
  // ASSERT ends the test on a refusal, when the value has no meaning to compare.
  ASSERT_EQ(number.position, 0);
  EXPECT_EQ(calc::BitCast<std::uint64_t>(number.value),
            calc::BitCast<std::uint64_t>(GetParam().value))
      << number.value;
}

// Digits may be missing from the number itself, so "." and "e5" read as 0, and a minus sign then
// still counts: "-." is -0. A sign with nothing after it is refused, as the RefusedText cases
// show.
INSTANTIATE_TEST_SUITE_P(
    Grammar, AcceptedText,
    testing::Values(AcceptedCase{"12", 12}, AcceptedCase{"  12", 12}, AcceptedCase{"00012", 12},
                    AcceptedCase{"+5", 5}, AcceptedCase{"-5", -5}, AcceptedCase{"12.5", 12.5},
                    AcceptedCase{"5.", 5}, AcceptedCase{".5", 0.5}, AcceptedCase{".", 0},
                    AcceptedCase{"e5", 0}, AcceptedCase{".e3", 0}, AcceptedCase{"-0", -0.0},
                    AcceptedCase{"-.", -0.0}, AcceptedCase{"1e3", 1000}, AcceptedCase{"1E+3", 1000},
                    AcceptedCase{"1e05", 100000}, AcceptedCase{"1e-3", 0.001},
                    AcceptedCase{"1.5e2", 150}, AcceptedCase{" 1.3E+0036", 1.3e36},
                    AcceptedCase{"-12345.6", -12345.6}));

// The exponent that counts is the written one less the number of fraction digits. From 5120 up the
// result is an infinity without a fault, even for a zero significand, and from -5120 down it is
// zero. One step inside, 1e5119 is really scaled and overflows, as the ReadingFault cases show,
// while 0e5119 stays 0.
INSTANTIATE_TEST_SUITE_P(
    Limits, AcceptedText,
    testing::Values(AcceptedCase{"1e5120", Infinite}, AcceptedCase{"0e5120", Infinite},
                    AcceptedCase{"1e" + std::string(20, '9'), Infinite},
                    AcceptedCase{"-1e6000", -Infinite}, AcceptedCase{"1e-400", 0},
                    AcceptedCase{"1e-5000", 0}, AcceptedCase{"1e-5120", 0},
                    AcceptedCase{"-1e-400", -0.0}, AcceptedCase{"4.9e-324", 4.9e-324},
                    AcceptedCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
                    // The total exponent 5119 is scaled in two steps of which the first stays
                    // in range.
                    AcceptedCase{"1e-5119", 0}, AcceptedCase{"0e5119", 0}));

// Exponents and fraction-digit counts are taken at their full value however long the text.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, AcceptedText,
    testing::Values(AcceptedCase{std::string(1 << 20, '0'), 0},
                    AcceptedCase{"0." + std::string(1 << 20, '0') + "1e1048577", 1},
                    AcceptedCase{"0." + std::string(1 << 20, '9') + "e-5000", 0},
                    AcceptedCase{std::string(1 << 20, '9') + "e-2000000", 0},
                    AcceptedCase{"1e" + std::string(1 << 20, '0') + "5", 100000},
                    AcceptedCase{"1e-" + std::string(1 << 20, '9'), 0},
                    AcceptedCase{"0." + std::string(20000, '0') + "1e" + std::string(30, '9'),
                                 Infinite}));

struct RefusedCase {
  std::string text;
  // Counted from 1. When the text ends too early it is one past the end: 1 for an empty text, 3
  // for "1e".
  int position;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { PrintText(c.text, os); }

class RefusedText : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedText, ReportsThePositionOfTheFirstBadCharacter) {
  EXPECT_EQ(ReadFieldNumber(GetParam().text).position, GetParam().position);
}

// Leading spaces are skipped, but a tab or a trailing space is refused. The text with an embedded
// null needs its explicit length of 3, or the string would end at the null; its literal is split
// because "\02" would be read as a single octal escape.
INSTANTIATE_TEST_SUITE_P(
    Grammar, RefusedText,
    testing::Values(RefusedCase{"", 1}, RefusedCase{"   ", 4}, RefusedCase{"12 ", 3},
                    RefusedCase{"\t12", 1}, RefusedCase{"12,5", 3}, RefusedCase{"-", 2},
                    RefusedCase{"+", 2}, RefusedCase{"--5", 2}, RefusedCase{"- 5", 2},
                    RefusedCase{"1e", 3}, RefusedCase{"1e+", 4}, RefusedCase{"E", 2},
                    RefusedCase{"1e2.5", 4}, RefusedCase{"1.2.3", 4}, RefusedCase{"$1A", 1},
                    RefusedCase{"0x10", 2}, RefusedCase{"Inf", 1}, RefusedCase{"1e+-5", 4},
                    RefusedCase{"5-", 2}, RefusedCase{"1e5 ", 4}, RefusedCase{"  -", 4},
                    RefusedCase{std::string("1\0"
                                            "2",
                                            3),
                                2},
                    // Refusal comes before any fault: these values would overflow.
                    RefusedCase{"1e400 ", 6}, RefusedCase{"1e5000x", 7}));

struct FaultCase {
  std::string text;
  // Empty when the reading must return normally, whether its value is finite, zero or infinite.
  std::optional<FaultKind> fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { PrintText(c.text, os); }

class ReadingFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ReadingFault, IsOverflowExactlyWhereTheValueLeavesItsRange) {
  // Comparing the optionals checks at once whether a fault came and of which kind.
  EXPECT_EQ(FaultRaisedBy([] { ReadFieldNumber(GetParam().text); }), GetParam().fault);
}

// The digits are accumulated as an extended value before the power of ten is applied, so they can
// overflow although the final value would fit: the 4933-digit case is only about 10^32 after its
// e-4900. 1e4932 still fits the extended range and fails on rounding to double, while 1e4933 fails
// in the scaling. 5000 nines with e-5120 raise nothing, because that exponent gives zero whatever
// the digits are.
INSTANTIATE_TEST_SUITE_P(
    Points, ReadingFault,
    testing::Values(
        // Rounded to double.
        FaultCase{"2e308", FaultKind::Overflow}, FaultCase{"1e400", FaultKind::Overflow},
        FaultCase{"-1e400", FaultKind::Overflow}, FaultCase{"1e4932", FaultKind::Overflow},
        // While the power of ten is applied, in one step or two.
        FaultCase{"1e4933", FaultKind::Overflow}, FaultCase{"1e5000", FaultKind::Overflow},
        FaultCase{"1e5119", FaultKind::Overflow}, FaultCase{"0.001e4936", FaultKind::Overflow},
        // While the digits are accumulated.
        FaultCase{std::string(5000, '9'), FaultKind::Overflow},
        FaultCase{std::string(1 << 20, '1'), FaultKind::Overflow},
        FaultCase{std::string(5000, '9') + "e-4000", FaultKind::Overflow},
        // Just past the extended range after 4933 digits, though the total exponent is small.
        FaultCase{"1189731495357231765" + std::string(4914, '0') + "e-4900", FaultKind::Overflow},
        // No fault: a zero significand, limits, underflow.
        FaultCase{"0e5000", std::nullopt},
        FaultCase{"1" + std::string(4000, '0') + "e-4000", std::nullopt},
        FaultCase{std::string(4000, '0') + "1e300", std::nullopt},
        FaultCase{"1e5120", std::nullopt}, FaultCase{"1e-4950", std::nullopt},
        FaultCase{std::string(5000, '9') + "e-5120", std::nullopt}));

// Short texts over the grammar's own characters and a few others: the reader refuses exactly
// where the grammar does, and never with a fault.
TEST(ReaderVerdict, MatchesTheGrammarOnRandomTexts) {
  constexpr char Keys[] = " +-.eE0123456789,x";
  // A fixed seed makes a failing text come up again on the next run.
  std::mt19937_64 random(99);
  for (int i = 0; i < 50000; ++i) {
    // Lengths run from 0 to 8, so the empty text is tested too.
    std::string text(random() % 9, ' ');
    // The array ends with a null, which the -1 keeps out of the choice.
    for (char& c : text) c = Keys[random() % (sizeof Keys - 1)];
    const ReaderVerdict verdict = ReadVerdict(text);
    EXPECT_EQ(static_cast<std::size_t>(verdict.position), GrammarRefusalPosition(text))
        << '"' << text << '"';
    // A fault is allowed just for accepted texts: "1e400" may overflow, but "1e400 " must be
    // refused without one.
    EXPECT_TRUE(verdict.position == 0 || !verdict.fault) << '"' << text << '"';
  }
}

}  // namespace
