/*
 * Builds the compound user actions from the primitive ones each toolkit supplies, so they behave
 * alike everywhere.
 */
#include "window/window_user.h"

#include "window/coupling_cases.h"

namespace windowtest {

void User::Retype(const char* field, std::string_view text) {
  Press(field, Shortcut::SelectAll);
  Type(field, text);
}

void User::Paste(const char* field, std::string_view text) {
  SetClipboard(text);
  // Selecting first makes the paste replace the old text instead of inserting at the caret.
  Press(field, Shortcut::SelectAll);
  Press(field, Shortcut::Paste);
}

void User::DeleteAll(const char* field) {
  Press(field, Shortcut::SelectAll);
  Press(field, Key::Delete);
}

std::vector<std::string> User::FieldTexts() {
  std::vector<std::string> texts;
  for (const char* name : FieldNames) {
    texts.push_back(ShownText(name));
  }
  return texts;
}

}  // namespace windowtest
