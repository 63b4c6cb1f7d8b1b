#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/win32/form_spot.h"
#include "support/win32/message_box_watch.h"
#include "toolkit/win32/Application.h"
#include "toolkit/win32/Form.h"
#include "window/Visibilite.h"

// A freshly started window on the Win32 toolkit, shown and active. Its error boxes are recorded
// and answered, and the addresses it asks the shell to open are recorded instead of opened.
// Input reaches the native controls as window messages; what they show is read back from them.
class StartedWindow {
 public:
  StartedWindow();
  StartedWindow(const StartedWindow&) = delete;
  StartedWindow& operator=(const StartedWindow&) = delete;

  win32::Form& Window() const { return static_cast<win32::Form&>(form1->Form()); }
  // The window of an edit box.
  HWND Handle(const char* control) const { return WindowOf(Window(), control); }
  // The text of an edit box or the caption of a label.
  std::string Text(const char* control) const;
  std::string HintOf(const char* control) const;
  std::vector<std::string> FieldTexts() const;
  // The edit control's own modified flag.
  bool Modified(const char* field) const;
  // The texts of the error boxes shown so far.
  std::vector<std::wstring> Reported() const;

  // Ctrl+A: selects a field's whole text.
  void SelectAll(const char* field);
  // Types into a field key by key, each key followed by what the message loop would run next.
  void Type(const char* field, std::wstring_view keys);
  // Selects a field's whole text with Ctrl+A and types over it.
  void Retype(const char* field, std::wstring_view keys);
  // Replaces a field's whole text by a paste, in one user change.
  void Paste(const char* field, const std::wstring& text);
  // A left click inside a control, or a right one.
  void Click(const char* control);
  void RightClick(const char* control);

  win32::Application application;
  MessageBoxWatch boxes;
  // The shell's requests: owner window and address.
  std::vector<std::pair<HWND, std::wstring>> opened;
  std::unique_ptr<TForm1> form1;
};

class WindowTest : public ::testing::Test, public StartedWindow {};
