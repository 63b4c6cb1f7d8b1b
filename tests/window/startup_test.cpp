// The window as it starts, and the keyboard focus with the tab order.
#include <iterator>
#include <string>
#include <vector>

#include "support/floating_point_probe.h"
#include "window/Visibilite.h"
#include "window/coupling_cases.h"
#include "window/started_window_test.h"

namespace {

using windowtest::Selection;

Selection WholeTextOf(windowtest::User& user, const char* field) {
  return {0, static_cast<int>(user.ShownText(field).size())};
}

// The numbers the core computes under the start-up's setting are checked with the core; here,
// that the program's start-up loads it over whatever was in force.
TEST(StartUpSetting, LoadsTheFloatingPointSettingOverAForeignOne) {
  LoadForeignFloatingPointSetting();
  const std::unique_ptr<windowtest::User> user = windowtest::StartWindow();
  EXPECT_TRUE(ProgramFloatingPointSettingInForce());
  // Extended precision: 1 + 2^-63 differs from 1.
  volatile long double tiny = 0x1p-63L;
  EXPECT_NE(1.0L + tiny, 1.0L);
}

TEST_F(StartupTest, StartsWithZerosInFrenchAndComputesNothing) {
  EXPECT_EQ(user->FieldTexts(), std::vector<std::string>(5, "0"));
  for (const char* name : FieldNames) {
    EXPECT_FALSE(user->Form().Edit(name).Modified()) << name;
  }
  EXPECT_EQ(LastEditedSide, SideObserver);
  for (std::size_t i = 0; i < std::size(CaptionLabels); ++i) {
    EXPECT_EQ(user->ShownText(CaptionLabels[i]), FrenchCaptions.captions[i]);
  }
  EXPECT_EQ(user->HintOf("LienWeb"), FrenchCaptions.linkHint);
  EXPECT_EQ(user->ShownText("Label8"), "Version 1.0 du 26 mai 2002");
  EXPECT_TRUE(user->Form().SpeedButton("BoutonFr").Down());
  EXPECT_FALSE(user->Form().SpeedButton("BoutonEn").Down());
  EXPECT_EQ(user->ShownTitle(), "Sightmere");
  EXPECT_EQ(user->ShownErrors(), std::vector<std::string>());
}

TEST_F(StartupTest, FocusStartsInTheObserversHeightWithItsTextSelected) {
  EXPECT_EQ(user->FocusedField(), "Altitude1");
  EXPECT_EQ(user->SelectionOf("Altitude1"), WholeTextOf(*user, "Altitude1"));
}

TEST_F(StartupTest, TabVisitsTheFiveFieldsInOrderAndWrapsSelectingEachText) {
  const std::size_t count = std::size(FieldNames);
  for (std::size_t i = 1; i <= count; ++i) {
    user->PressTab(false);
    const char* expected = FieldNames[i % count];
    ASSERT_EQ(user->FocusedField(), expected);
    // Entering a field with the keyboard selects its whole text.
    EXPECT_EQ(user->SelectionOf(expected), WholeTextOf(*user, expected)) << expected;
  }
  for (std::size_t i = 1; i <= count; ++i) {
    user->PressTab(true);
    const char* expected = FieldNames[(count - i) % count];
    ASSERT_EQ(user->FocusedField(), expected);
    EXPECT_EQ(user->SelectionOf(expected), WholeTextOf(*user, expected)) << expected;
  }
}

TEST_F(StartupTest, AClickIntoAFieldOnlyPlacesTheCaret) {
  user->Click("Distance2");
  EXPECT_EQ(user->FocusedField(), "Distance2");
  const Selection selection = user->SelectionOf("Distance2");
  EXPECT_EQ(selection.start, selection.end);
}

}  // namespace
