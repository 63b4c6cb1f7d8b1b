// The coupling of the five fields, typed, pasted, deleted, cut and undone by the window's user,
// the fields' modified flags after the user's edits, and the floating-point setting after a fault.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "calc/calc.h"
#include "support/floating_point_probe.h"
#include "window/Visibilite.h"
#include "window/coupling_cases.h"
#include "window/started_window_test.h"

namespace {

using Texts = std::vector<std::string>;

class KeyByKeyTest : public StartedWindowTest, public ::testing::WithParamInterface<KeyByKey> {};

TEST_P(KeyByKeyTest, EachKeyTypedInAFieldUpdatesItsPartnerAndTheTotal) {
  const KeyByKey& typed = GetParam();
  const std::string keys = typed.keys;
  // With everything selected, the first key replaces the text the field started with, and the
  // later ones add to it.
  user->Press(typed.field, windowtest::Shortcut::SelectAll);
  // The index also runs through the expected texts, which have room for four, so a row can type at
  // most four keys. Entries beyond a shorter text stay null and are not read.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    user->Type(typed.field, keys.substr(i, 1));
    const std::string soFar = keys.substr(0, i + 1);
    EXPECT_EQ(user->ShownText(typed.field), soFar);
    // Unfinished texts count as well: typing 35.7 into a distance passes through "35.", which
    // gives the same 96 as "35".
    EXPECT_EQ(user->ShownText(typed.partner), typed.partnerTexts[i]) << "after " << soFar;
    EXPECT_EQ(user->ShownText("Distance3"), typed.totalTexts[i]) << "after " << soFar;
  }
  EXPECT_EQ(user->ShownErrors(), Texts());
}

INSTANTIATE_TEST_SUITE_P(EveryField, KeyByKeyTest, ::testing::ValuesIn(KeyByKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One user edit of a field, as the tables of cases name it.
void Make(windowtest::User& user, Edit edit, const char* field, const char* text) {
  switch (edit) {
    case Edit::Type:
      user.Type(field, text);
      break;
    case Edit::Retype:
      user.Retype(field, text);
      break;
    case Edit::Paste:
      user.Paste(field, text);
      break;
    // The text is not used here, but it must not be null, since the scenario test puts it into its
    // trace; such rows give an empty one.
    case Edit::DeleteAll:
      user.DeleteAll(field);
      break;
  }
}

class ScenarioTest : public StartedWindowTest, public ::testing::WithParamInterface<Scenario> {};

// After each step the window shows what the step says, and the error box it names, if any.
TEST_P(ScenarioTest, EachEditShowsWhatTheCouplingGives) {
  const std::vector<Step>& steps = GetParam().steps;
  // The steps share one window, so each starts from what the earlier ones left. A step that checks
  // nothing still prepares the next.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1) + ": \"" + step.text + "\" in " + step.field);
    // The list of errors grows through the whole test. Its length before the edit marks where this
    // step's own boxes begin.
    const std::size_t shownBefore = user->ShownErrors().size();
    Make(*user, step.edit, step.field, step.text);
    if (step.shown[0] != nullptr) {
      EXPECT_EQ(user->FieldTexts(), Texts(step.shown.begin(), step.shown.end()));
    }
    if (step.side != 0) {
      EXPECT_EQ(LastEditedSide, step.side);
    }
    const Texts all = user->ShownErrors();
    // Only the new boxes are compared, and exactly: a step that names no fault must show none. At
    // the second fault of a negative height shownBefore is 1, so the first box is not counted
    // again.
    EXPECT_EQ(Texts(all.begin() + static_cast<std::ptrdiff_t>(shownBefore), all.end()),
              step.fault ? Texts({step.fault}) : Texts());
  }
}

INSTANTIATE_TEST_SUITE_P(Coupling, ScenarioTest, ::testing::ValuesIn(Scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

class RefusedTextTest : public StartedWindowTest,
                        public ::testing::WithParamInterface<RefusedText> {};

TEST_P(RefusedTextTest, LeavesTheOtherFieldsAsTheyWere) {
  const RefusedText& refused = GetParam();
  user->Type("Altitude1", "100");
  // What the window shows once the height is in is the standard, with only the pasted field
  // replaced. For the row with the comma that gives 100, "12,5", 0, 0 and 35.7.
  Texts expected = user->FieldTexts();
  expected[refused.field] = refused.text;
  user->Paste(FieldNames[refused.field], refused.text);
  EXPECT_EQ(user->FieldTexts(), expected);
  EXPECT_EQ(user->ShownErrors(), Texts());
}

INSTANTIATE_TEST_SUITE_P(EveryField, RefusedTextTest, ::testing::ValuesIn(RefusedTexts),
                         [](const auto& info) { return std::string(info.param.name); });

class ModifiedFlagTest : public StartedWindowTest,
                         public ::testing::WithParamInterface<FlagCase> {};

// The flags are read only after the last edit. Typing 35.7 into Distance1 raises its flag, and 10
// in Altitude1 then writes 11.3 there and clears it; pasting 100.0 instead would give 35.7 again,
// so nothing is written and the flag stays.
TEST_P(ModifiedFlagTest, RaisedByTheUsersChangeAndClearedByTheProgramsNextWrite) {
  for (const UserEdit& edit : GetParam().edits) {
    Make(*user, edit.edit, edit.field, edit.text);
  }
  for (std::size_t i = 0; i < std::size(FieldNames); ++i) {
    EXPECT_EQ(user->Form().Edit(FieldNames[i]).Modified(), GetParam().modified[i]) << FieldNames[i];
  }
}

INSTANTIATE_TEST_SUITE_P(UserEdits, ModifiedFlagTest, ::testing::ValuesIn(FlagCases),
                         [](const auto& info) { return std::string(info.param.name); });

using UndoTest = StartedWindowTest;

// Undo and cut are a user's changes as typing is: the partner and the total follow them.
TEST_F(UndoTest, UndoAndCutRecomputeLikeTyping) {
  user->Type("Altitude1", "100");
  user->Press("Altitude1", windowtest::Shortcut::Undo);
  // The test does not fix how much one undo takes back. It asks only that the text has changed and
  // still reads as a number, and works out the expected distance from that.
  const std::string undone = user->ShownText("Altitude1");
  ASSERT_NE(undone, "100");
  const calc::FieldNumber height = calc::ReadFieldNumber(undone);
  ASSERT_TRUE(height.Accepted());
  EXPECT_EQ(user->ShownText("Distance1"),
            calc::FormatFieldNumber(calc::TangentDistanceKm(height.value), 1));

  user->Retype("Distance1", "100");
  user->Press("Distance1", windowtest::Shortcut::SelectAll);
  // Cutting leaves the field empty, which is no number, so the height of 785 and the total stay as
  // they were.
  user->Press("Distance1", windowtest::Shortcut::Cut);
  EXPECT_EQ(user->FieldTexts(), Texts({"785", "", "0", "0", "100.0"}));
  // The other side still works while Distance1 is empty: 100 km gives the same height of 785
  // there.
  user->Paste("Distance2", "100");
  EXPECT_EQ(user->FieldTexts(), Texts({"785", "", "785", "100", "100.0"}));
}

using FaultSettingTest = StartedWindowTest;

TEST_F(FaultSettingTest, AFaultLoadsTheFloatingPointSettingAgain) {
  // Loaded before the fault, so that the last check can pass only if handling the fault puts the
  // program's own setting back.
  LoadForeignFloatingPointSetting();
  user->Retype("Altitude1", "-5");
  EXPECT_EQ(user->ShownErrors(), Texts({InvalidOperationMessage}));
  EXPECT_TRUE(ProgramFloatingPointSettingInForce());
}

}  // namespace
