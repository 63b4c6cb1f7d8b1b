// The keyboard focus: the first field of the tab order has it when the form shows, the tab key
// visits the edit boxes in their tab order, selecting the text of each box it enters, a click
// into a box only places the caret, and the focus comes back to its box with the window.
#include <iterator>
#include <string>

#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using FocusTest = ContractTest;

Selection Whole(const toolkit::TEdit& edit) { return {0, static_cast<int>(edit.Text().size())}; }

TEST_F(FocusTest, TheFirstFieldOfTheTabOrderStartsWithTheFocusAndItsTextSelected) {
  EXPECT_EQ(Focused(), "First");
  EXPECT_EQ(user.SelectionOf(Edit("First")), Whole(Edit("First")));
}

struct Direction {
  const char* name;
  bool backwards;
};

class TabTest : public FocusTest, public ::testing::WithParamInterface<Direction> {};

TEST_P(TabTest, VisitsTheEditBoxesInTheirTabOrderAndWrapsSelectingEachText) {
  Edit("First").SetText("100");
  Edit("Second").SetText("35.7");
  Edit("Third").SetText("47.0");
  const int count = static_cast<int>(std::size(Edits));
  const int step = GetParam().backwards ? count - 1 : 1;
  for (int visit = 1; visit <= 2 * count; ++visit) {
    user.PressTab(GetParam().backwards);
    const char* expected = Edits[(visit * step) % count];
    ASSERT_EQ(Focused(), expected) << "after " << visit << " presses";
    EXPECT_EQ(user.SelectionOf(Edit(expected)), Whole(Edit(expected))) << expected;
  }
}

INSTANTIATE_TEST_SUITE_P(BothWays, TabTest,
                         ::testing::Values(Direction{"Tab", false}, Direction{"ShiftTab", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTest, ClicksOnTheButtonsAndTheLinkLeaveTheFocusWhereItWas) {
  user.PressTab(false);
  for (const char* button : Buttons) {
    user.Click(Button(button));
  }
  user.Click(Label("Link"));
  EXPECT_EQ(Focused(), "Second");
}

struct ClickedField {
  const char* name;
  const char* field;
};

class FieldClickTest : public FocusTest, public ::testing::WithParamInterface<ClickedField> {};

TEST_P(FieldClickTest, AClickIntoAFieldOnlyPlacesTheCaret) {
  for (const char* name : Edits) {
    Edit(name).SetText("35.7");
  }
  user.PressTab(false);
  ASSERT_EQ(user.SelectionOf(Edit("Second")), Whole(Edit("Second"))) << "entered by the keyboard";

  user.Click(Edit(GetParam().field));

  EXPECT_EQ(Focused(), GetParam().field);
  const Selection selection = user.SelectionOf(Edit(GetParam().field));
  EXPECT_EQ(selection.start, selection.end) << "nothing is selected";
}

// The field that Tab has just entered, its text selected, and another one.
INSTANTIATE_TEST_SUITE_P(Fields, FieldClickTest,
                         ::testing::Values(ClickedField{"TheFieldWithTheFocus", "Second"},
                                           ClickedField{"AnotherField", "Third"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTest, TheFocusComesBackToItsFieldWhenTheWindowIsActiveAgain) {
  user.PressTab(false);
  ASSERT_EQ(Focused(), "Second");

  user.Deactivate();
  ASSERT_EQ(Focused(), "none") << "another window has the focus";
  user.Reactivate();

  EXPECT_EQ(Focused(), "Second");
}

}  // namespace

}  // namespace contract
