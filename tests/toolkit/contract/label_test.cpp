// Labels take their caption's width on one line, keeping their left and top edges; captions
// and hints are UTF-8; a link's click handler runs for a left press and release on it.
#include <string>

#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using LabelTest = ContractTest;

// A new caption for the label or link named by label; name only identifies the test.
struct Caption {
  const char* name;
  const char* label;
  const char* caption;
};

class CaptionTest : public LabelTest, public ::testing::WithParamInterface<Caption> {};

TEST_P(CaptionTest, TheLabelTakesItsCaptionsWidthKeepingItsLeftAndTop) {
  toolkit::TLabel& label = Label(GetParam().label);
  const Bounds before = user.BoundsOf(label);
  // Measured in the label's own font, so the expected width follows the fonts of the machine
  // instead of a fixed number of pixels. The form describes Caption as 130 wide, and that value
  // must already have been replaced.
  const Bounds fitted = user.ExtentIn(label, label.Caption());
  ASSERT_EQ(before.width, fitted.width) << "the described width gives way to the caption's";

  label.SetCaption(GetParam().caption);

  EXPECT_EQ(label.Caption(), GetParam().caption);
  const Bounds extent = user.ExtentIn(label, GetParam().caption);
  // Left and top come from before the write, width and height from the new caption's extent, so a
  // label that grew around its centre or right edge would fail.
  EXPECT_EQ(user.BoundsOf(label), (Bounds{before.left, before.top, extent.width, extent.height}));
}

// Longer and shorter captions are both needed: a label that only ever grew would pass the first
// row and fail the second.
const Caption Captions[] = {
    {"Longer", "Caption", "Distance of the horizon in km"},
    {"Shorter", "Caption", "km"},
    {"Accented", "Caption", "Point observé"},
    {"LinkLonger", "Link", "https://sightmere.example/fr/aide"},
};

INSTANTIATE_TEST_SUITE_P(Captions, CaptionTest, ::testing::ValuesIn(Captions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, AHintIsReplacedInUtf8) {
  EXPECT_EQ(Label("Link").Hint(), "Aller sur le site Internet");
  Label("Link").SetHint("Aller sur le site Internet, à côté");
  EXPECT_EQ(Label("Link").Hint(), "Aller sur le site Internet, à côté");
}

// A mouse gesture on the link, and how many times the click handler must run for it.
struct LinkGesture {
  const char* name;
  std::function<void(User&, toolkit::TControl&)> gesture;
  std::size_t clicks;
};

class LinkGestureTest : public LabelTest, public ::testing::WithParamInterface<LinkGesture> {};

TEST_P(LinkGestureTest, RunsTheClickHandlerForALeftPressAndReleaseOnIt) {
  GetParam().gesture(user, Label("Link"));
  // Builds as many equal records as clicks says; 0 gives an empty log. Only the control is set,
  // since Record stores neither text nor buttons for the link.
  EXPECT_EQ(calls, std::vector<Call>(GetParam().clicks, Call{.control = "Link"}));
}

// A double click counts once on the link, whereas the picture buttons' tests expect two clicks
// from the same gesture.
const LinkGesture LinkGestures[] = {
    {"LeftClick", [](User& u, toolkit::TControl& c) { u.Click(c); }, 1},
    {"DoubleClickIsOne", [](User& u, toolkit::TControl& c) { u.DoubleClick(c); }, 1},
    {"ReleasedOutside",
     [](User& u, toolkit::TControl& c) {
       u.Press(c, MouseButton::Left);
       u.Release(c, MouseButton::Left, false);
     },
     0},
    {"RightClick", [](User& u, toolkit::TControl& c) { u.Click(c, MouseButton::Right); }, 0},
};

INSTANTIATE_TEST_SUITE_P(Link, LinkGestureTest, ::testing::ValuesIn(LinkGestures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace contract
