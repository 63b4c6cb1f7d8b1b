// The picture buttons of an exclusive group: exactly one of each group is down whatever mouse
// input reaches them, the click handler runs with the down state already moved, and the other
// group is left as it was; a held button follows the mouse, sunken only while the pointer is on it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/contract/classic_colours.h"
#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using Gesture = std::function<void(User&, toolkit::TControl&)>;

// These wrappers give each gesture the one signature of Gesture, so a table row can name it. Click
// is a press and a release, both inside the button.
void LeftClick(User& user, toolkit::TControl& button) { user.Click(button); }
void DoubleClick(User& user, toolkit::TControl& button) { user.DoubleClick(button); }
void RightClick(User& user, toolkit::TControl& button) { user.Click(button, MouseButton::Right); }
void MiddleClick(User& user, toolkit::TControl& button) { user.Click(button, MouseButton::Middle); }
// The press lands on the button and the release comes after the pointer has moved out of it, so
// the rows that use this expect no handler call and no change of the down button.
void ReleasedOutside(User& user, toolkit::TControl& button) {
  user.Press(button, MouseButton::Left);
  user.Release(button, MouseButton::Left, false);
}

struct Step {
  const char* button;
  Gesture gesture;
};

// downAfter is compared whole with Down(), so its order counts: the flag first, then the season.
struct GroupCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> downAfter;
  // The buttons whose handler ran, in order.
  std::vector<std::string> clicked;
};

class GroupTest : public ContractTest, public ::testing::WithParamInterface<GroupCase> {};

// The group rule is checked after every step, not only at the end, so a state that a later click
// would repair still fails.
TEST_P(GroupTest, KeepsExactlyOneButtonOfEachGroupDown) {
  ASSERT_EQ(Down(), (std::vector<std::string>{"French", "Summer"})) << "as described";
  for (const Step& step : GetParam().steps) {
    step.gesture(user, Button(step.button));
    const std::vector<std::string> down = Down();
    // Fatal, because the next two lines index both entries.
    ASSERT_EQ(down.size(), 2u) << "after a gesture on " << step.button;
    // A count of two does not prove one per group: Summer and Winter down together would also be
    // two, and this line rejects that pair.
    EXPECT_NE(down[0], "Summer") << "one of the flags is down";
    EXPECT_NE(down[1], "English") << "one of the seasons is down";
  }
  EXPECT_EQ(Down(), GetParam().downAfter);
  std::vector<std::string> clicked;
  // calls gathers the handler runs of all the steps, each with the buttons that were down at that
  // moment.
  for (const Call& call : calls) {
    clicked.push_back(call.control);
    // The group has put the button down before its handler runs.
    EXPECT_NE(std::find(call.down.begin(), call.down.end(), call.control), call.down.end())
        << call.control << " was up in its own handler";
  }
  EXPECT_EQ(clicked, GetParam().clicked);
}

// Every row starts from French and Summer. In BothButtonsOfOneGroupInTurn the third click finds
// French already down: the state stays, yet the handler runs again, hence French twice in the last
// list.
const GroupCase GroupCases[] = {
    {"LeftClickOnTheButtonUp", {{"English", LeftClick}}, {"English", "Summer"}, {"English"}},
    {"LeftClickOnTheButtonDown", {{"French", LeftClick}}, {"French", "Summer"}, {"French"}},
    {"BothButtonsOfOneGroupInTurn",
     {{"English", LeftClick}, {"French", LeftClick}, {"French", LeftClick}},
     {"French", "Summer"},
     {"English", "French", "French"}},
    {"DoubleClickIsTwoClicks",
     {{"English", DoubleClick}},
     {"English", "Summer"},
     {"English", "English"}},
    {"TheOtherGroup", {{"Winter", LeftClick}}, {"French", "Winter"}, {"Winter"}},
    {"RightClick", {{"English", RightClick}}, {"French", "Summer"}, {}},
    {"MiddleClick", {{"English", MiddleClick}}, {"French", "Summer"}, {}},
    {"ReleasedOutside", {{"English", ReleasedOutside}}, {"French", "Summer"}, {}},
};

// The row's name becomes part of the test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Gestures, GroupTest, ::testing::ValuesIn(GroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The bevel's outer bottom-right corner: the dark shadow while raised, the highlight while sunken.
constexpr int Corner[] = {39, 29};

struct HeldRelease {
  const char* name;
  bool inside;
  std::vector<std::string> downAfter;
  std::vector<std::string> clicked;
};

class HeldButtonTest : public ContractTest, public ::testing::WithParamInterface<HeldRelease> {
 protected:
  // One corner pixel tells the two bevels apart. A third colour fails the test but still returns
  // false; an ASSERT could not stand here, as it needs a function returning void.
  bool Sunken(toolkit::TSpeedButton& button) {
    const std::uint32_t corner = user.PixelAt(button, Corner[0], Corner[1]);
    EXPECT_TRUE(corner == ButtonHighlight || corner == ButtonDarkShadow) << std::hex << corner;
    return corner == ButtonHighlight;
  }
};

TEST_P(HeldButtonTest, FollowsTheMouseAndTheReleaseDecides) {
  toolkit::TSpeedButton& english = Button("English");
  ASSERT_FALSE(Sunken(english)) << "up";

  user.Press(english, MouseButton::Left);
  EXPECT_TRUE(Sunken(english)) << "pressed";
  // The same pixel of a button that is down shows the checker's highlight, so this tells held from
  // down.
  EXPECT_EQ(user.PixelAt(english, 2, 2), ButtonFace) << "no checker while only held";
  // Needs the press above: the move is made with that button still held.
  user.MoveWhileHeld(english, MouseButton::Left, false);
  EXPECT_FALSE(Sunken(english)) << "moved out";
  EXPECT_EQ(Down(), (std::vector<std::string>{"French", "Summer"})) << "moved out";
  EXPECT_TRUE(calls.empty()) << "moved out";
  user.MoveWhileHeld(english, MouseButton::Left, true);
  EXPECT_TRUE(Sunken(english)) << "moved back in";
  // The pointer is back inside here, so with inside false the release first takes it out again.
  user.Release(english, MouseButton::Left, GetParam().inside);

  EXPECT_EQ(Down(), GetParam().downAfter);
  std::vector<std::string> clicked;
  for (const Call& call : calls) {
    clicked.push_back(call.control);
  }
  // A single entry at most: pressing and moving in and out add no handler runs of their own.
  EXPECT_EQ(clicked, GetParam().clicked);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, HeldButtonTest,
    ::testing::Values(HeldRelease{"Inside", true, {"English", "Summer"}, {"English"}},
                      HeldRelease{"AfterMovingOut", false, {"French", "Summer"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace contract
