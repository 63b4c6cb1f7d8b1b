// A control's hint: it shows once the pointer has rested on the control for half a second, stays
// two and a half seconds, and hides at once on a key, a mouse button or another active window.
#include <chrono>
#include <functional>
#include <string>

#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using namespace std::chrono_literals;
using HintTest = ContractTest;
using Clock = std::chrono::steady_clock;

constexpr char LinkHint[] = "Aller sur le site Internet";

// Runs the message loop until the hint shown is the one expected, for the limit at most; returns
// how long after start that was. Times are taken from before the input that starts them, so a slow
// machine can only make them longer.
Clock::duration WhenShows(User& user, const std::string& expected, Clock::time_point start) {
  while (user.ShownHint() != expected && Clock::now() - start < 6s) {
    user.Wait(10ms);
  }
  return Clock::now() - start;
}

TEST_F(HintTest, ShowsAfterHalfASecondForTwoAndAHalf) {
  const Clock::time_point hovered = Clock::now();
  user.Hover(Label("Link"));
  const Clock::duration shows = WhenShows(user, LinkHint, hovered);
  ASSERT_EQ(user.ShownHint(), LinkHint) << "no hint";
  EXPECT_GE(shows, 480ms) << "the hint showed before half a second";
  EXPECT_LE(shows, 1500ms) << "the hint showed long after half a second";

  const Clock::time_point seen = Clock::now();
  const Clock::duration stays = WhenShows(user, "", seen);
  ASSERT_EQ(user.ShownHint(), "") << "the hint never hid by itself";
  EXPECT_GE(stays, 2000ms) << "the hint hid before two and a half seconds";
  EXPECT_LE(stays, 3500ms) << "the hint stayed long after two and a half seconds";
}

using Gesture = std::function<void(User&, toolkit::TEdit& field, toolkit::TControl& hinted)>;

struct HintHider {
  const char* name;
  Gesture hide;
  // What ends the gesture once the hint is seen hidden.
  Gesture end;
};

class HintHiderTest : public HintTest, public ::testing::WithParamInterface<HintHider> {};

TEST_P(HintHiderTest, HidesTheHintAtOnce) {
  const Clock::time_point hovered = Clock::now();
  user.Hover(Label("Link"));
  WhenShows(user, LinkHint, hovered);
  ASSERT_EQ(user.ShownHint(), LinkHint);

  GetParam().hide(user, Edit("First"), Label("Link"));
  user.ProcessEvents();

  EXPECT_EQ(user.ShownHint(), "");
  GetParam().end(user, Edit("First"), Label("Link"));
}

void Nothing(User&, toolkit::TEdit&, toolkit::TControl&) {}

const HintHider HintHiders[] = {
    {"AKey", [](User& u, toolkit::TEdit& f, toolkit::TControl&) { u.Press(f, Key::End); }, Nothing},
    {"AMouseButton",
     [](User& u, toolkit::TEdit&, toolkit::TControl& c) { u.Press(c, MouseButton::Right); },
     [](User& u, toolkit::TEdit&, toolkit::TControl& c) {
       u.Release(c, MouseButton::Right, true);
     }},
    {"AnotherActiveWindow", [](User& u, toolkit::TEdit&, toolkit::TControl&) { u.Deactivate(); },
     [](User& u, toolkit::TEdit&, toolkit::TControl&) { u.Reactivate(); }},
};

INSTANTIATE_TEST_SUITE_P(Hiders, HintHiderTest, ::testing::ValuesIn(HintHiders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace contract
