/*
 * Checks that a click within a group of buttons moves the down state to the clicked button and
 * leaves the other groups alone. Each row of the table starts from a fresh set of five buttons,
 * clicks through its list in order, and is judged by what the last click returned and by the down
 * state of each button. Buttons are addressed by the index they got when added, which the separate
 * test at the end pins down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/named_rows.h"
#include "toolkit/ButtonGroups.h"

namespace {

using support::PrintTo;

// Two groups of two buttons, the first of each down, and a button of no group.
enum Button : std::size_t { French, English, Summer, Winter, Plain };

// The order of these calls must match the Button enumerators, because a button's index is its
// place in the order of adding. Group 0 marks a button that belongs to no group.
toolkit::ButtonGroups TwoGroups() {
  toolkit::ButtonGroups groups;
  groups.Add(77, true);
  groups.Add(77, false);
  groups.Add(5, true);
  groups.Add(5, false);
  groups.Add(0, false);
  return groups;
}

struct ClickCase {
  const char* name;
  std::vector<std::size_t> clicks;
  // What the last click changed, and the down states after all of them.
  std::vector<std::size_t> changed;
  std::vector<bool> down;
};

const ClickCase ClickCases[] = {
    {"TheButtonUpGoesDownAndTheOtherUp",
     {English},
     {English, French},
     {false, true, true, false, false}},
    {"TheButtonDownStaysDown", {French}, {}, {true, false, true, false, false}},
    {"TheOtherGroupStaysAsItWas", {Winter}, {Winter, Summer}, {true, false, false, true, false}},
    {"BackAndForth", {English, French}, {French, English}, {true, false, true, false, false}},
    {"TheButtonDownAfterASwitchStaysDown",
     {English, English},
     {},
     {false, true, true, false, false}},
    {"BothGroupsInTurn", {English, Winter}, {Winter, Summer}, {false, true, false, true, false}},
    {"AButtonOfNoGroupStaysUp", {Plain}, {}, {true, false, true, false, false}},
};

class ButtonGroupsTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ButtonGroupsTest, KeepsExactlyOneButtonOfEachGroupDown) {
  toolkit::ButtonGroups groups = TwoGroups();
  std::vector<std::size_t> changed;
  for (const std::size_t button : GetParam().clicks) {
    // Each click overwrites the result, so only the last one's changes are compared. After English
    // and then Winter the list is Winter, Summer: the button that went down comes first, then the
    // one that came up.
    changed = groups.Click(button);
  }
  EXPECT_EQ(changed, GetParam().changed);
  std::vector<bool> down;
  for (std::size_t button = French; button <= Plain; ++button) {
    down.push_back(groups.Down(button));
  }
  EXPECT_EQ(down, GetParam().down);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ButtonGroupsTest, ::testing::ValuesIn(ClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonGroupsTest, NumbersTheButtonsInTheOrderTheyAreAdded) {
  toolkit::ButtonGroups groups;
  EXPECT_EQ(groups.Add(1, false), 0U);
  EXPECT_EQ(groups.Add(1, true), 1U);
  EXPECT_FALSE(groups.Down(0));
  EXPECT_TRUE(groups.Down(1));
}

}  // namespace
