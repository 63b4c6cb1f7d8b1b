// The keyboard focus: its return after the window has been inactive.
#include "form_fixture.h"

namespace {

using FocusTest = FormFixture;

TEST_F(FocusTest, ComesBackToItsFieldWhenTheWindowIsActivatedAgain) {
  // Tab moves the focus to Distance1, so a return to the field that had it at first would not
  // pass.
  input::Key(GetFocus(), VK_TAB);
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(other);
  win32::Application::ProcessMessages();
  // Without this the last check could pass with the focus never having left.
  ASSERT_NE(GetFocus(), Handle("Distance1"));
  SetActiveWindow(Window().Handle());
  win32::Application::ProcessMessages();
  EXPECT_EQ(GetFocus(), Handle("Distance1"));
  DestroyWindow(other);
}

}  // namespace
