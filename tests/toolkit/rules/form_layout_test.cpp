/*
 * Checks what is worked out from a form's description alone, with no window: the size its controls
 * span, the order in which Tab reaches the edit boxes, the field where the focus starts, the
 * target of one Tab step and the pixel height of the font. The tab order is a list of indices into
 * the description's controls. A Tab step works on bare positions and a field count, so its table
 * needs no controls at all.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/named_rows.h"
#include "toolkit/FormLayout.h"

namespace {

using support::PrintTo;
using toolkit::ControlKind;

toolkit::ControlDescription Control(ControlKind kind, const char* name, int tabOrder = -1) {
  return {.kind = kind, .name = name, .tabOrder = tabOrder};
}

toolkit::ControlDescription Placed(int left, int top, int width, int height) {
  return {.kind = ControlKind::Label, .left = left, .top = top, .width = width, .height = height};
}

struct ExtentCase {
  const char* name;
  std::vector<toolkit::ControlDescription> controls;
  // Measured from the form's origin, so the space before a control counts: 30 x 40 placed at (10,
  // 20) reaches 40 x 60.
  toolkit::Extent extent;
};

const ExtentCase ExtentCases[] = {
    {"NoControls", {}, {0, 0}},
    {"OneControl", {Placed(10, 20, 30, 40)}, {40, 60}},
    // The farthest right and the farthest bottom edge may belong to different controls.
    {"EdgesOfDifferentControls", {Placed(368, 25, 40, 30), Placed(8, 136, 129, 13)}, {408, 149}},
    {"ControlInsideAnother", {Placed(0, 0, 100, 100), Placed(10, 10, 5, 5)}, {100, 100}},
};

class BlockExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(BlockExtentTest, ReachesTheFarthestEdges) {
  EXPECT_EQ(toolkit::BlockExtent({.controls = GetParam().controls}), GetParam().extent);
}

INSTANTIATE_TEST_SUITE_P(Form, BlockExtentTest, ::testing::ValuesIn(ExtentCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TabCase {
  const char* name;
  std::vector<toolkit::ControlDescription> controls;
  // The names in the order the tab key visits them.
  std::vector<std::string> visited;
};

// Controls with equal numbers keep their order in the list, as B, C and D do with 1, so the
// sorting has to be stable. Gaps such as 1 to 4 don't matter. Other kinds of control are left out
// even when their number comes first, like the speed button with 0.
const TabCase TabCases[] = {
    {"NoFields", {Control(ControlKind::Label, "LabHaut")}, {}},
    {"ByTabOrder",
     {Control(ControlKind::Edit, "Distance1", 1), Control(ControlKind::Edit, "Altitude1", 0),
      Control(ControlKind::Edit, "Distance3", 4)},
     {"Altitude1", "Distance1", "Distance3"}},
    {"TiesInCreationOrder",
     {Control(ControlKind::Edit, "B", 1), Control(ControlKind::Edit, "A", 0),
      Control(ControlKind::Edit, "C", 1), Control(ControlKind::Edit, "D", 1)},
     {"A", "B", "C", "D"}},
    {"OnlyEditBoxes",
     {Control(ControlKind::SpeedButton, "BoutonFr", 0), Control(ControlKind::Edit, "Altitude1", 3),
      Control(ControlKind::Link, "LienWeb", 1), Control(ControlKind::Label, "LabObs", 2)},
     {"Altitude1"}},
};

class TabOrderTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrderTest, VisitsTheFieldsInOrderAndStartsInTheFirst) {
  const toolkit::FormDescription form{.controls = GetParam().controls};
  std::vector<std::string> visited;
  for (std::size_t index : toolkit::TabOrder(form)) {
    visited.push_back(form.controls[index].name);
  }
  EXPECT_EQ(visited, GetParam().visited);
  const std::optional<std::size_t> first = toolkit::FirstField(form);
  // Without an edit box there is no first field. This is an assertion because the comparison below
  // calls front(), which is undefined on an empty vector.
  ASSERT_EQ(first.has_value(), !visited.empty());
  if (first) {
    EXPECT_EQ(form.controls[*first].name, visited.front());
  }
}

INSTANTIATE_TEST_SUITE_P(Form, TabOrderTest, ::testing::ValuesIn(TabCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TabStepCase {
  const char* name;
  // A position in the tab order, where a value equal to fieldCount means that the focus is in no
  // field.
  std::size_t from;
  std::size_t fieldCount;
  bool backwards;
  std::size_t entered;
};

// Positions are unsigned, so stepping back from 0 of 5 has to give 4 without passing below zero.
// From no field both directions enter field 0, although simply stepping back from 5 would give 4.
const TabStepCase TabStepCases[] = {
    {"TabToTheNext", 1, 5, false, 2},
    {"TabFromTheLastWrapsToTheFirst", 4, 5, false, 0},
    {"ShiftTabToThePrevious", 3, 5, true, 2},
    {"ShiftTabFromTheFirstWrapsToTheLast", 0, 5, true, 4},
    {"TabOnTheOnlyFieldStaysThere", 0, 1, false, 0},
    {"ShiftTabOnTheOnlyFieldStaysThere", 0, 1, true, 0},
    {"TabFromNoFieldEntersTheFirst", 5, 5, false, 0},
    {"ShiftTabFromNoFieldEntersTheFirst", 5, 5, true, 0},
};

class TabTargetTest : public ::testing::TestWithParam<TabStepCase> {};

TEST_P(TabTargetTest, EntersTheNextOrPreviousFieldWrappingRound) {
  const TabStepCase& step = GetParam();
  EXPECT_EQ(toolkit::TabTarget(step.from, step.fieldCount, step.backwards), step.entered);
}

INSTANTIATE_TEST_SUITE_P(Form, TabTargetTest, ::testing::ValuesIn(TabStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontPixelsTest, IsTheCharacterHeightOfTheDescription) {
  // In a Windows font description a negative height is the height of the characters themselves,
  // without the internal leading, so -11 means 11 pixels.
  EXPECT_EQ(toolkit::FontPixels({.fontHeight = -11}), 11);
}

}  // namespace
