// The window as it starts, the keyboard focus with the tab order, and the fields' modified flags.
#include <iterator>
#include <string>
#include <vector>

#include "support/floating_point_probe.h"
#include "support/named_rows.h"
#include "support/win32/input.h"
#include "support/win32/shown_text.h"
#include "window/ApplicationSetup.h"
#include "window/coupling_cases.h"
#include "window_fixture.h"

namespace {

using support::PrintTo;

// Checks the state a started window is in before any input, then how focus and the edit controls'
// modified flags answer to input. The fixture starts a new window for each test, so the tests
// share no edits. Focus is compared by native window handle and reported as a field name, which
// makes a failed tab step readable. The flag cases run from a table: the listed edits are applied
// in order, then all five flags are compared at once.
class StartupTest : public WindowTest {
 protected:
  std::string FocusedName() {
    for (const char* name : FieldNames) {
      if (GetFocus() == Handle(name)) {
        return name;
      }
    }
    return "no field";
  }
};

// Another setting is loaded first, so the test cannot pass merely because the process already had
// the right one.
TEST(StartUpSetting, LoadsTheFloatingPointSettingOverAForeignOne) {
  LoadForeignFloatingPointSetting();
  win32::Application application;
  SetUpApplication(application);
  EXPECT_TRUE(ProgramFloatingPointSettingInForce());
  // Extended precision: 1 + 2^-63 differs from 1.
  volatile long double tiny = 0x1p-63L;
  // 2^-63 is the last bit of a 64-bit significand beside 1. With precision cut to 53 bits the sum
  // would round back to 1. The volatile variable makes the addition happen at run time, under the
  // setting being tested.
  EXPECT_NE(1.0L + tiny, 1.0L);
}

TEST_F(StartupTest, StartsWithZerosInFrenchAndComputesNothing) {
  EXPECT_EQ(FieldTexts(), std::vector<std::string>(5, "0"));
  for (const char* name : FieldNames) {
    EXPECT_FALSE(Modified(name)) << name;
  }
  // With zeros everywhere a start-up calculation might leave no visible trace, so the flags and
  // this variable are checked as well as the texts.
  EXPECT_EQ(LastEditedSide, SideObserver);
  for (std::size_t i = 0; i < std::size(CaptionLabels); ++i) {
    EXPECT_EQ(Text(CaptionLabels[i]), FrenchCaptions.captions[i]);
  }
  EXPECT_EQ(HintOf("LienWeb"), FrenchCaptions.linkHint);
  EXPECT_EQ(Text("Label8"), "Version 1.0 du 26 mai 2002");
  EXPECT_TRUE(form1->Form().SpeedButton("BoutonFr").Down());
  EXPECT_FALSE(form1->Form().SpeedButton("BoutonEn").Down());
  EXPECT_EQ(ShownText(Window().Handle()), "Sightmere");
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(StartupTest, FocusStartsInTheObserversHeightWithItsTextSelected) {
  EXPECT_EQ(FocusedName(), "Altitude1");
  EXPECT_TRUE(WholeTextSelected(Handle("Altitude1")));
}

TEST_F(StartupTest, TabVisitsTheFiveFieldsInOrderAndWrapsSelectingEachText) {
  // With five fields the expected indexes run 1, 2, 3, 4, 0: the last step wraps to the first
  // field.
  for (std::size_t i = 1; i <= std::size(FieldNames); ++i) {
    input::Key(GetFocus(), VK_TAB);
    const char* expected = FieldNames[i % std::size(FieldNames)];
    // A wrong focus ends the test, since the next key goes to whatever has the focus and later
    // steps would mean nothing.
    ASSERT_EQ(FocusedName(), expected);
    EXPECT_TRUE(WholeTextSelected(GetFocus())) << expected;
  }
  const std::size_t count = std::size(FieldNames);
  // Going back starts at field 0, where the first loop ended, so the indexes run 4, 3, 2, 1, 0.
  for (std::size_t i = 1; i <= count; ++i) {
    input::Key(GetFocus(), VK_TAB, true);
    const char* expected = FieldNames[(count - i) % count];
    ASSERT_EQ(FocusedName(), expected);
    EXPECT_TRUE(WholeTextSelected(GetFocus())) << expected;
  }
}

// User changes to the fields, and the modified flags of the five fields after them.
struct UserEdit {
  Edit how;
  const char* field;
  const char* text;
};

// The flags are those left after the last edit, not after each one.
struct FlagCase {
  const char* name;
  std::vector<UserEdit> edits;
  bool modified[5];  // in the order of FieldNames
};

class ModifiedFlagTest : public WindowTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ModifiedFlagTest, RaisedByTheUsersChangeAndClearedByTheProgramsNextWrite) {
  for (const UserEdit& edit : GetParam().edits) {
    Apply(edit.how, edit.field, edit.text);
  }
  for (std::size_t i = 0; i < std::size(FieldNames); ++i) {
    EXPECT_EQ(Modified(FieldNames[i]), GetParam().modified[i]) << FieldNames[i];
  }
}

// A program write lowers a field's flag, so a flag that stays up shows that no write took place.
// Retyping Distance1 as 35.7 makes Altitude1 100; pasting 100.0 there computes 35.7 again, which
// is already shown, so Distance1 keeps its flag. Typing 10 instead gives another distance, and the
// write clears it. The refused "x" raises its own field's flag but leaves its partner's alone.
const FlagCase FlagCases[] = {
    {"TypingRaisesOnlyTheTypedField",
     {{Edit::Type, "Altitude1", "7"}},
     {true, false, false, false, false}},
    {"AWriteOfAnotherTextClearsIt",
     {{Edit::Retype, "Distance1", "35.7"}, {Edit::Retype, "Altitude1", "10"}},
     {true, false, false, false, false}},
    {"ASkippedWriteOfTheShownTextKeepsIt",
     {{Edit::Retype, "Distance1", "35.7"}, {Edit::Paste, "Altitude1", "100.0"}},
     {true, true, false, false, false}},
    {"ARefusedTextWritesNothing",
     {{Edit::Type, "Altitude2", "5"}, {Edit::Paste, "Distance2", "x"}},
     {false, false, true, true, false}},
    {"ATypedTotalClearsTheSolvedSide",
     {{Edit::Type, "Altitude1", "100"}, {Edit::Retype, "Distance3", "50"}},
     {true, false, false, false, true}},
    {"APasteOfTheShownTextIsNoChange",
     {{Edit::Paste, "Altitude2", "0"}},
     {false, false, false, false, false}},
};

INSTANTIATE_TEST_SUITE_P(UserEdits, ModifiedFlagTest, ::testing::ValuesIn(FlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
