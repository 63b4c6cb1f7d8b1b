// The keyboard focus: where it starts, the tab order with the selection on entry, and its return
// after the window has been inactive.
#include <iterator>

#include "form_fixture.h"
#include "support/win32/shown_text.h"

namespace {

using FocusTest = FormFixture;

TEST_F(FocusTest, StartsInTheObserversHeightWithItsTextSelected) {
  EXPECT_EQ(GetFocus(), Handle("Altitude1"));
  EXPECT_TRUE(WholeTextSelected(Handle("Altitude1")));
}

TEST_F(FocusTest, TabVisitsTheFieldsInOrderAndWrapsSelectingEachText) {
  // The second round enters the fields again after they have been visited, and their text must be
  // selected anew.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 1; i <= std::size(FieldNames); ++i) {
      input::Key(GetFocus(), VK_TAB);
      // Starting from field 0, step i leads to field i, and the remainder takes the last step of a
      // round back to field 0.
      const char* expected = FieldNames[i % std::size(FieldNames)];
      ASSERT_EQ(GetFocus(), Handle(expected)) << expected;
      EXPECT_TRUE(WholeTextSelected(GetFocus())) << expected;
    }
  }
}

TEST_F(FocusTest, ShiftTabGoesTheOtherWay) {
  const std::size_t count = std::size(FieldNames);
  for (std::size_t i = 1; i <= count; ++i) {
    input::Key(GetFocus(), VK_TAB, true);
    // The first step back from field 0 leads to count - 1, the last field, and step count leads to
    // field 0 again. Subtracting from count keeps the unsigned value from passing below zero.
    const char* expected = FieldNames[(count - i) % count];
    ASSERT_EQ(GetFocus(), Handle(expected)) << expected;
    EXPECT_TRUE(WholeTextSelected(GetFocus())) << expected;
  }
}

TEST_F(FocusTest, AClickIntoAFieldOnlyPlacesTheCaret) {
  HWND box = Handle("Distance2");
  input::Click(box, {2, 4});
  EXPECT_EQ(GetFocus(), box);
  // Selecting the text belongs to entering by Tab; after a click it would undo the user's choice
  // of a place for the caret.
  EXPECT_FALSE(WholeTextSelected(box));
}

TEST_F(FocusTest, ComesBackToItsFieldWhenTheWindowIsActivatedAgain) {
  // Moves off the starting field, so that coming back to Distance1 can't be mistaken for a fresh
  // start in Altitude1.
  input::Key(GetFocus(), VK_TAB);
  // A top-level window of the same thread, which SetActiveWindow needs in order to take the
  // activation from the form.
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(other);
  win32::Application::ProcessMessages();
  // Asserted because the return proves nothing unless the focus has really left the field.
  ASSERT_NE(GetFocus(), Handle("Distance1"));
  SetActiveWindow(Window().Handle());
  win32::Application::ProcessMessages();
  EXPECT_EQ(GetFocus(), Handle("Distance1"));
  DestroyWindow(other);
}

}  // namespace
