// The edit boxes' modified flag and change notification, driven through the native controls.
#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

using Call = DemoForm::Call;

class EditTest : public FormFixture {
 protected:
  HWND Box(const char* name) { return Handle(name); }
  // EM_GETSEL returns the start of the selection in the low word and its end in the high word,
  // which is why the tests compare it with MAKELONG(start, end).
  DWORD Selection(HWND box) { return static_cast<DWORD>(SendMessageW(box, EM_GETSEL, 0, 0)); }
};

TEST_F(EditTest, FieldsStartAtZeroUnmodifiedWithNoHandlerRun) {
  for (const char* name : FieldNames) {
    EXPECT_EQ(Field(name).Text(), "0") << name;
    EXPECT_FALSE(Field(name).Modified()) << name;
  }
  // Filling in the starting "0" must not count as a change, or the tests that compare the calls
  // from the beginning would find extra entries.
  EXPECT_TRUE(demo.calls.empty());
}

// A user's change to Distance1, which shows "0" with the caret after it.
struct UserChange {
  const char* name;
  // Works on the native box, so that the change arrives through window messages as a user's does
  // and not through SetText.
  std::function<void(HWND)> make;
  // The texts the handler is called with, each time with the flag raised.
  std::vector<std::string> notified;
};

class UserChangeTest : public EditTest, public ::testing::WithParamInterface<UserChange> {};

TEST_P(UserChangeTest, RaisesTheFlagAndIsNotifiedOncePerChangeOfText) {
  HWND box = Box("Distance1");
  // With the caret after the "0", typed text is appended: "12" gives "01" and then "012", one
  // notification for each character.
  SendMessageW(box, EM_SETSEL, 1, 1);
  GetParam().make(box);
  std::vector<Call> expected;
  for (const std::string& text : GetParam().notified) {
    expected.push_back({"Distance1Change", true, text});
  }
  EXPECT_EQ(demo.calls, expected);
  // The flag is expected to be up only when there was a notification. Pasting "0" over "0" gives
  // neither.
  EXPECT_EQ(Field("Distance1").Modified(), !expected.empty());
}

const UserChange UserChanges[] = {
    {"Typing", [](HWND box) { input::Type(box, L"12"); }, {"01", "012"}},
    {"Deleting", [](HWND box) { input::Type(box, L"\b"); }, {""}},
    {"Pasting",
     [](HWND box) {
       input::SetClipboardText(L"4.5");
       SendMessageW(box, WM_PASTE, 0, 0);
     },
     {"04.5"}},
    {"Cutting",
     [](HWND box) {
       SendMessageW(box, EM_SETSEL, 0, -1);
       SendMessageW(box, WM_CUT, 0, 0);
     },
     {""}},
    {"UndoingATypedDigit",
     [](HWND box) {
       // Typing and undoing are two changes, to "05" and back to "0". The flag stays up although
       // the box shows its first text again.
       input::Type(box, L"5");
       SendMessageW(box, WM_UNDO, 0, 0);
     },
     {"05", "0"}},
    {"ReplacingAllAfterCtrlA",
     [](HWND box) {
       // The literal is split because a hex escape takes in every hex digit that follows: "\x019"
       // would be the single character 0x19, not Ctrl+A and then a 9.
       input::Type(box,
                   L"\x01"
                   L"9");
     },
     {"9"}},
    {"PastingTheTextOverItself",
     [](HWND box) {
       input::SetClipboardText(L"0");
       SendMessageW(box, EM_SETSEL, 0, -1);
       SendMessageW(box, WM_PASTE, 0, 0);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Edits, UserChangeTest, ::testing::ValuesIn(UserChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, ProgramWriteClearsTheFlagBeforeItsOneNotification) {
  // This field has the focus from the start with its whole text selected, so the typed digit
  // replaces the "0" and gives "1", not "10" or "01".
  input::Type(Box("Altitude1"), L"1");
  ASSERT_TRUE(Field("Altitude1").Modified());
  Field("Altitude1").SetText("35.7");
  const std::vector<Call> expected{{"Altitude1Change", true, "1"},
                                   {"Altitude1Change", false, "35.7"}};
  EXPECT_EQ(demo.calls, expected);
  EXPECT_FALSE(Field("Altitude1").Modified());
}

TEST_F(EditTest, WritingTheTextAlreadyShownChangesNothing) {
  input::Type(Box("Altitude1"), L"5");
  demo.calls.clear();
  Field("Altitude1").SetText("5");
  EXPECT_TRUE(demo.calls.empty());
  // A write of the text already shown is ignored as a whole, so the flag raised by the typing
  // stays up.
  EXPECT_TRUE(Field("Altitude1").Modified());
}

TEST_F(EditTest, ANotificationThatLeavesTheTextAsItWasIsNone) {
  HWND box = Box("Distance2");
  // The native modify flag is raised and EN_CHANGE is sent by hand, so only comparing the texts
  // can tell that nothing changed.
  SendMessageW(box, EM_SETMODIFY, TRUE, 0);
  SendMessageW(Window().Handle(), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
               reinterpret_cast<LPARAM>(box));
  EXPECT_TRUE(demo.calls.empty());
}

TEST_F(EditTest, AProgramWriteShowsTheTextFromItsStart) {
  HWND box = Box("Distance3");
  SendMessageW(box, EM_SETSEL, 1, 1);
  input::Type(box, L"12345678901234567890");
  // For a single-line box this message returns the index of the first visible character. It is
  // asserted because the last check would prove nothing if the typed digits hadn't scrolled the
  // box.
  ASSERT_GT(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  Field("Distance3").SetText("98765432109876543210.5");
  EXPECT_EQ(Selection(box), MAKELONG(0, 0));
  EXPECT_EQ(SendMessageW(box, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(EditTest, CtrlASelectsTheWholeTextAndChangesNothing) {
  HWND box = Box("Altitude2");
  Field("Altitude2").SetText("123.4");
  demo.calls.clear();
  input::Type(box, L"\x01");
  // The selection runs from 0 to 5, the length of "123.4". Ctrl+A arrives as character 1 and must
  // not end up in the text.
  EXPECT_EQ(Selection(box), MAKELONG(0, 5));
  EXPECT_EQ(Field("Altitude2").Text(), "123.4");
  EXPECT_TRUE(demo.calls.empty());
}

TEST_F(EditTest, TextsAreUtf8BothWays) {
  Field("Distance2").SetText("Point observé");
  EXPECT_EQ(Field("Distance2").Text(), "Point observé");
  // Reads the native window directly, since a wrong conversion made in both directions would still
  // pass the round trip above.
  wchar_t shown[32] = {};
  GetWindowTextW(Box("Distance2"), shown, 32);
  EXPECT_STREQ(shown, L"Point observ\u00e9");
}

}  // namespace
