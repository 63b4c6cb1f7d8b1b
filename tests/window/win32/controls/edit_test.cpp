// The edit boxes' modified flag and change notification, driven through the native controls.
#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "support/named_rows.h"

namespace {

using Call = DemoForm::Call;
using support::PrintTo;

class EditTest : public FormFixture {
 protected:
  HWND Box(const char* name) { return Handle(name); }
  // EM_GETSEL packs the start of the selection in the low word and its end in the high word.
  DWORD Selection(HWND box) { return static_cast<DWORD>(SendMessageW(box, EM_GETSEL, 0, 0)); }
};

// Filling the fields while the form is built and shown must not count as a user's change.
TEST_F(EditTest, FieldsStartAtZeroUnmodifiedWithNoHandlerRun) {
  for (const char* name : FieldNames) {
    EXPECT_EQ(Field(name).Text(), "0") << name;
    EXPECT_FALSE(Field(name).Modified()) << name;
  }
  EXPECT_TRUE(demo.calls.empty());
}

// A user's change to Distance1, which shows "0" with the caret after it.
struct UserChange {
  const char* name;
  std::function<void(HWND)> make;
  // The texts the handler is called with, each time with the flag raised.
  std::vector<std::string> notified;
};

class UserChangeTest : public EditTest, public ::testing::WithParamInterface<UserChange> {};

// The caret goes after the "0" first, so pasted "4.5" gives "04.5". A case that expects no call
// also expects the flag to stay down.
TEST_P(UserChangeTest, RaisesTheFlagAndIsNotifiedOncePerChangeOfText) {
  HWND box = Box("Distance1");
  SendMessageW(box, EM_SETSEL, 1, 1);
  GetParam().make(box);
  std::vector<Call> expected;
  for (const std::string& text : GetParam().notified) {
    expected.push_back({"Distance1Change", true, text});
  }
  EXPECT_EQ(demo.calls, expected);
  EXPECT_EQ(Field("Distance1").Modified(), !expected.empty());
}

const UserChange UserChanges[] = {
    {"Pasting",
     [](HWND box) {
       input::SetClipboardText(L"4.5");
       SendMessageW(box, WM_PASTE, 0, 0);
     },
     {"04.5"}},
    {"Cutting",
     [](HWND box) {
       // From 0 to -1 selects the whole text, so the cut leaves the field empty, and the handler
       // still runs for the empty text.
       SendMessageW(box, EM_SETSEL, 0, -1);
       SendMessageW(box, WM_CUT, 0, 0);
     },
     {""}},
    {"UndoingATypedDigit",
     [](HWND box) {
       // Two changes, two calls: the digit makes "05", then undoing it brings "0" back.
       input::Type(box, L"5");
       SendMessageW(box, WM_UNDO, 0, 0);
     },
     {"05", "0"}},
    {"PastingTheTextOverItself",
     [](HWND box) {
       // The paste replaces "0" with "0": the text ends as it began, so neither a call nor a
       // raised flag is expected.
       input::SetClipboardText(L"0");
       SendMessageW(box, EM_SETSEL, 0, -1);
       SendMessageW(box, WM_PASTE, 0, 0);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Edits, UserChangeTest, ::testing::ValuesIn(UserChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, ANotificationThatLeavesTheTextAsItWasIsNone) {
  HWND box = Box("Distance2");
  // With the box's own modified flag already raised, the unchanged text is what must keep the
  // handler from running.
  SendMessageW(box, EM_SETMODIFY, TRUE, 0);
  // The notification is sent by hand, as the box would send it to its parent: the code in the high
  // word, the box's handle in lParam.
  SendMessageW(Window().Handle(), WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
               reinterpret_cast<LPARAM>(box));
  EXPECT_TRUE(demo.calls.empty());
}

TEST_F(EditTest, CtrlASelectsTheWholeTextAndChangesNothing) {
  HWND box = Box("Altitude2");
  Field("Altitude2").SetText("123.4");
  // Drops whatever setting the text recorded, so that the last check concerns the key alone.
  demo.calls.clear();
  // Character 1 is what Ctrl+A produces. The five characters of "123.4" then give a selection from
  // 0 to 5.
  input::Type(box, L"\x01");
  EXPECT_EQ(Selection(box), MAKELONG(0, 5));
  EXPECT_EQ(Field("Altitude2").Text(), "123.4");
  EXPECT_TRUE(demo.calls.empty());
}

}  // namespace
