// The edit box's modified flag and change notification, for program writes and for every kind of
// user change, its texts in UTF-8, and the single line a paste puts in.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using EditTest = ContractTest;

// Expects the name First, so it fits only tests that change that box; down stays empty, as in each
// edit box's call.
Call Notified(const std::string& text, bool modified) {
  return {.control = "First", .text = text, .modified = modified};
}

TEST_F(EditTest, WritingTheShownTextChangesAndNotifiesNothing) {
  toolkit::TEdit& edit = Edit("First");
  user.Type(edit, "12");
  // Moves the caret from 2 to 1, where neither typing nor a program write would leave it, so a
  // rewrite of the same text would show in the selection.
  user.Press(edit, Key::Left);
  // Typing has recorded calls of its own; from here on only those of the write count.
  calls.clear();

  edit.SetText("12");

  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(edit.Modified());
  EXPECT_EQ(user.SelectionOf(edit), (Selection{1, 1})) << "the caret stays where the user left it";
}

// A text the user has typed, and another one the program writes over it.
struct Write {
  // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  const char* typed;
  const char* written;
};

class ProgramWriteTest : public EditTest, public ::testing::WithParamInterface<Write> {};

TEST_P(ProgramWriteTest, ClearsTheFlagAndNotifiesOnceSynchronouslyWithTheCaretAtTheStart) {
  toolkit::TEdit& edit = Edit("First");
  user.Type(edit, GetParam().typed);
  // The flag has to be up before the write, or finding it down afterwards would prove nothing.
  ASSERT_TRUE(edit.Modified());
  calls.clear();

  edit.SetText(GetParam().written);

  // Before any event is processed: the notification came within the write.
  EXPECT_EQ(calls, std::vector<Call>{Notified(GetParam().written, false)});
  EXPECT_EQ(edit.Text(), GetParam().written);
  EXPECT_FALSE(edit.Modified());
  EXPECT_EQ(user.SelectionOf(edit), (Selection{0, 0}));
}

// Each written text differs from the typed one, so each must notify. The row with inf and INF
// catches a comparison that ignores case, which would take the two for equal and skip the write;
// the empty text checks that clearing the box notifies as well.
const Write Writes[] = {
    {"AnotherNumber", "12", "35.7"},
    {"TheSameLettersInAnotherCase", "inf", "INF"},
    {"Nothing", "12", ""},
    {"AccentedLetters", "12", "Point observé"},
};

INSTANTIATE_TEST_SUITE_P(Writes, ProgramWriteTest, ::testing::ValuesIn(Writes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, AWrittenTextShowsFromItsFirstCharacter) {
  toolkit::TEdit& edit = Edit("First");
  user.Type(edit, "123456789012345678901234567890");
  ASSERT_GT(user.FirstShownCharacter(edit), 0) << "the typed text is wider than the box";

  // At 31 characters this text is wider than the box too, so the view could stay scrolled to where
  // the typing left it; the write has to bring it back to 0.
  edit.SetText("98765432109876543210987654321.5");

  EXPECT_EQ(user.FirstShownCharacter(edit), 0);
  EXPECT_EQ(user.SelectionOf(edit), (Selection{0, 0}));
}

TEST_F(EditTest, TextsAreUtf8BothWays) {
  toolkit::TEdit& edit = Edit("First");
  edit.SetText("Point observé");
  EXPECT_EQ(edit.Text(), "Point observé");
  user.Press(edit, Shortcut::SelectAll);
  // Selections count characters, not bytes: the é takes two bytes in UTF-8, so the same text is 14
  // bytes long in Text().
  EXPECT_EQ(user.SelectionOf(edit), (Selection{0, 13})) << "the box shows 13 characters";

  // Drops the selection first, as typing would otherwise replace the whole text instead of adding
  // to it.
  user.Press(edit, Key::End);
  user.Type(edit, "è±");
  EXPECT_EQ(edit.Text(), "Point observéè±");
}

// A user's change of the box showing "12", written by the program, with the caret after it.
struct UserChange {
  const char* name;
  std::function<void(User&, toolkit::TEdit&)> prepare;  // steps whose notifications don't count
  // The steps under test: what they notify is compared with the list below, in order.
  std::function<void(User&, toolkit::TEdit&)> change;
  // The texts notified, one a change, each with the flag already raised.
  std::vector<std::string> notified;
};

void Nothing(User&, toolkit::TEdit&) {}
void SelectAll(User& user, toolkit::TEdit& edit) { user.Press(edit, Shortcut::SelectAll); }
// Goes through the clipboard and the shortcut, so the box sees a user's paste and not a program
// write. The clipboard keeps the text afterwards.
void Paste(User& user, toolkit::TEdit& edit, const char* text) {
  user.SetClipboard(text);
  user.Press(edit, Shortcut::Paste);
}

// The rows start from "12" with the caret at 2. Typing "34" there notifies "123" and then "1234",
// one call a key, while a paste of "4.5" notifies "124.5" once. Home in the preparation puts the
// caret at 0, so Delete removes the 1 and leaves "2".
const UserChange UserChanges[] = {
    {"TypingAKey", Nothing, [](User& u, toolkit::TEdit& e) { u.Type(e, "5"); }, {"125"}},
    {"TypingKeys", Nothing, [](User& u, toolkit::TEdit& e) { u.Type(e, "34"); }, {"123", "1234"}},
    {"TypingAnAccentedLetter",
     Nothing,
     [](User& u, toolkit::TEdit& e) { u.Type(e, "é"); },
     {"12é"}},
    {"TypingOverTheSelection",
     SelectAll,
     [](User& u, toolkit::TEdit& e) { u.Type(e, "9"); },
     {"9"}},
    {"DeletingBackward",
     Nothing,
     [](User& u, toolkit::TEdit& e) { u.Press(e, Key::Backspace); },
     {"1"}},
    {"DeletingForward",
     [](User& u, toolkit::TEdit& e) { u.Press(e, Key::Home); },
     [](User& u, toolkit::TEdit& e) { u.Press(e, Key::Delete); },
     {"2"}},
    {"Pasting", Nothing, [](User& u, toolkit::TEdit& e) { Paste(u, e, "4.5"); }, {"124.5"}},
    {"PastingAccentedLetters",
     Nothing,
     [](User& u, toolkit::TEdit& e) { Paste(u, e, "km²"); },
     {"12km²"}},
    {"Cutting", SelectAll, [](User& u, toolkit::TEdit& e) { u.Press(e, Shortcut::Cut); }, {""}},
    {"UndoingATypedKey",
     [](User& u, toolkit::TEdit& e) { u.Type(e, "5"); },
     [](User& u, toolkit::TEdit& e) { u.Press(e, Shortcut::Undo); },
     {"12"}},
    // A change that leaves the text as it was is none.
    {"PastingTheTextOverItself",
     SelectAll,
     [](User& u, toolkit::TEdit& e) { Paste(u, e, "12"); },
     {}},
};

class UserChangeTest : public EditTest, public ::testing::WithParamInterface<UserChange> {};

TEST_P(UserChangeTest, RaisesTheFlagBeforeItNotifiesOncePerChange) {
  const UserChange& change = GetParam();
  toolkit::TEdit& edit = Edit("First");
  // The write lowers the flag and puts the caret at the start, which is why End has to follow
  // before the row's own steps.
  edit.SetText("12");
  user.Press(edit, Key::End);
  change.prepare(user, edit);
  // Drops what the write and the preparation notified, such as the "125" of the key that the undo
  // row types.
  calls.clear();

  change.change(user, edit);

  std::vector<Call> expected;
  for (const std::string& text : change.notified) {
    expected.push_back(Notified(text, true));
  }
  // Whole calls are compared, so a missing, extra or reordered notification fails, and so does a
  // handler that ran before the flag was raised.
  EXPECT_EQ(calls, expected);
  // A row that notifies nothing expects the flag still down, as SetText left it: pasting "12" over
  // the selected "12" must not raise it.
  EXPECT_EQ(edit.Modified(), !change.notified.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfUserChange, UserChangeTest, ::testing::ValuesIn(UserChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// A text on the clipboard and what of it a paste puts in.
struct Pasted {
  const char* name;
  const char* clipboard;
  // Empty where the clipboard begins with a break, so that the paste adds nothing.
  const char* firstLine;
};

class PasteTest : public EditTest, public ::testing::WithParamInterface<Pasted> {};

TEST_P(PasteTest, APasteGoesInAsTheClipboardsFirstLine) {
  toolkit::TEdit& edit = Edit("First");
  edit.SetText("12");
  // The write left the caret at 0, where a paste of "34" would give "3412" instead of the expected
  // "1234".
  user.Press(edit, Key::End);

  Paste(user, edit, GetParam().clipboard);

  EXPECT_EQ(edit.Text(), std::string("12") + GetParam().firstLine);
}

// A line feed, a carriage return and the two together each end the first line. With "3\r4\n5" the
// earliest break decides, giving "123"; cutting at line feeds alone would let the 4 in. A break at
// the very end must not go in either.
const Pasted Pastes[] = {
    {"LineFeed", "34\n56", "34"},
    {"CarriageReturnAndLineFeed", "34\r\n56", "34"},
    {"CarriageReturn", "34\r56", "34"},
    {"CarriageReturnAtTheEnd", "34\r", "34"},
    {"LineFeedAfterACarriageReturn", "3\r4\n5", "3"},
    {"ABreakFirst", "\r\n34", ""},
    {"NoBreak", "34", "34"},
};

INSTANTIATE_TEST_SUITE_P(LineBreaks, PasteTest, ::testing::ValuesIn(Pastes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace contract
