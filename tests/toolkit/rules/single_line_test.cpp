/*
 * Checks that a pasted text is cut at its first line break, be it LF, CR LF or CR, and is
 * otherwise kept as it is.
 */
#include "toolkit/SingleLine.h"

#include <gtest/gtest.h>

#include <string>

#include "support/named_rows.h"

namespace {

using support::PrintTo;

struct LineCase {
  const char* name;
  std::string_view pasted;
  std::string_view taken;
};

class FirstLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(FirstLineTest, KeepsWhatComesBeforeTheFirstBreak) {
  EXPECT_EQ(toolkit::FirstLine(GetParam().pasted), GetParam().taken);
}

// A break at the very start gives an empty text, not the second line. The accented row puts a
// two-byte UTF-8 character right before the break, and both bytes must be kept.
const LineCase LineCases[] = {
    {"NoBreak", "12.5", "12.5"},
    {"Empty", "", ""},
    {"UnixBreak", "100\n200", "100"},
    {"WindowsBreak", "100\r\n200", "100"},
    {"OldMacBreak", "100\r200", "100"},
    {"BreakFirst", "\n100", ""},
    {"Accented", "h\xc3\xa9\n2", "h\xc3\xa9"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FirstLineTest, ::testing::ValuesIn(LineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
