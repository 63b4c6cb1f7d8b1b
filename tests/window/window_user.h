#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/edit_box_input.h"
#include "toolkit/Controls.h"

// The user in front of the program's window, as its toolkit's input reaches it: keys and
// shortcuts into the fields found by their names in the form, the system clipboard and a click;
// and what the window then shows. One implementation per toolkit; the window's behaviour that
// holds on every toolkit is written against this alone.
namespace windowtest {

enum class Key { Delete };
using support::Selection;
using support::Shortcut;

class User {
 public:
  virtual ~User() = default;

  // Keys into a field, one character after the other, each followed by what the message loop
  // runs next. Keys and shortcuts reach the named field with its selection as it is, whether it
  // has the keyboard focus or not.
  virtual void Type(const char* field, std::string_view text) = 0;
  virtual void Press(const char* field, Key key) = 0;
  virtual void Press(const char* field, Shortcut shortcut) = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  // The tab key, or Shift+Tab, in whatever has the keyboard focus.
  virtual void PressTab(bool backwards) = 0;
  // A left click in the middle of a field.
  virtual void Click(const char* field) = 0;

  // A field's text or a label's caption; then the window's title.
  virtual std::string ShownText(const char* control) = 0;
  virtual std::string ShownTitle() = 0;
  // What the window shows when the mouse rests on a control; empty for none.
  virtual std::string HintOf(const char* control) = 0;
  // The name of the field with the keyboard focus; empty if none has it.
  virtual std::string FocusedField() = 0;
  virtual Selection SelectionOf(const char* field) = 0;
  // The messages of the error boxes shown since the window started, in order.
  virtual std::vector<std::string> ShownErrors() = 0;
  // The form the program built, for its controls' state that the screen does not show (the
  // fields' modified flags, the flags being down).
  virtual toolkit::TForm& Form() = 0;

  // Selects a field's whole text and types over it.
  void Retype(const char* field, std::string_view text);
  // Replaces a field's whole text by a paste, in one user change.
  void Paste(const char* field, std::string_view text);
  // Selects a field's whole text and deletes it.
  void DeleteAll(const char* field);
  // The five fields' texts, in the order of FieldNames.
  std::vector<std::string> FieldTexts();
};

// Takes the program's start-up steps and shows its window, active, as the program does. The
// messages of its error boxes are recorded, each box closed (or, where the toolkit lets a test
// take its report, never shown).
std::unique_ptr<User> StartWindow();

}  // namespace windowtest
