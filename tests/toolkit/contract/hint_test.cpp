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

constexpr char LinkHint[] = "Aller sur le site Internet";

TEST_F(HintTest, ShowsAfterHalfASecondForTwoAndAHalf) {
  user.Hover(Label("Link"));
  user.Wait(300ms);
  EXPECT_EQ(user.ShownHint(), "") << "at 300 ms";
  user.Wait(400ms);
  EXPECT_EQ(user.ShownHint(), LinkHint) << "at 700 ms";
  user.Wait(1800ms);
  EXPECT_EQ(user.ShownHint(), LinkHint) << "at 2500 ms";
  user.Wait(1000ms);
  EXPECT_EQ(user.ShownHint(), "") << "at 3500 ms";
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
  user.Hover(Label("Link"));
  user.Wait(700ms);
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
