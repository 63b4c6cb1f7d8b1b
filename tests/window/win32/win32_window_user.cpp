// The window's user on Win32: the window messages the system sends the native controls for keys
// and clicks, the system clipboard, and the controls read back, on the started window of the
// fixture.
#include <memory>
#include <string>
#include <vector>

#include "support/win32/input.h"
#include "support/win32/shown_text.h"
#include "toolkit/win32/Text.h"
#include "window/coupling_cases.h"
#include "window/window_user.h"
#include "window_fixture.h"

namespace windowtest {

namespace {

// Carries out the toolkit-independent user actions on a native window by passing them to a started
// window that it owns. Field names are turned into window handles there, and text crosses the
// border by Widen on the way in and Narrow or the fixture's readers on the way out. Most input is
// followed by a run of the message loop, so that a caller can read the result straight away.
// Constructing the object starts the window, and destroying it ends it.
class Win32WindowUser : public User {
 public:
  void Type(const char* field, std::string_view text) override {
    shown_.Type(field, win32::Widen(text));
  }

  // The key's value is not looked at because the enumeration has a single member, Delete; another
  // member would need a choice here.
  void Press(const char* field, Key) override {
    input::Key(shown_.Handle(field), VK_DELETE);
    win32::Application::ProcessMessages();
  }

  // The shortcut's numeric value is the index into the table, so the table must keep the order of
  // the enumerators: select all, cut, paste, undo.
  void Press(const char* field, Shortcut shortcut) override {
    // The control characters the system makes of Ctrl+A, Ctrl+X, Ctrl+V and Ctrl+Z.
    static constexpr wchar_t Characters[] = {0x01, 0x18, 0x16, 0x1A};
    input::Type(shown_.Handle(field), std::wstring(1, Characters[static_cast<int>(shortcut)]));
    win32::Application::ProcessMessages();
  }

  void SetClipboard(std::string_view text) override { input::SetClipboardText(win32::Widen(text)); }

  // The key goes to the focused window instead of a named field, since moving the focus is what it
  // tests.
  void PressTab(bool backwards) override { input::Key(GetFocus(), VK_TAB, backwards); }

  void Click(const char* field) override {
    HWND box = shown_.Handle(field);
    RECT client;
    GetClientRect(box, &client);
    // A client rectangle starts at 0, 0, so half of its right and bottom is the middle.
    input::Click(box, {client.right / 2, client.bottom / 2});
    win32::Application::ProcessMessages();
  }

  std::string ShownText(const char* control) override { return shown_.Text(control); }

  // The leading colons reach the free function, which the member of the same name would otherwise
  // hide.
  std::string ShownTitle() override { return ::ShownText(shown_.Window().Handle()); }

  std::string HintOf(const char* control) override { return shown_.HintOf(control); }

  std::string FocusedField() override {
    for (const char* name : FieldNames) {
      if (GetFocus() == shown_.Handle(name)) {
        return name;
      }
    }
    return {};
  }

  Selection SelectionOf(const char* field) override {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the two pointers because the message's return value has only
    // 16 bits for each. The end is the position after the last selected character.
    SendMessageW(shown_.Handle(field), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
  }

  std::vector<std::string> ShownErrors() override {
    std::vector<std::string> messages;
    for (const std::wstring& message : shown_.Reported()) {
      messages.push_back(win32::Narrow(message));
    }
    return messages;
  }

  toolkit::TForm& Form() override { return shown_.Window(); }

 private:
  StartedWindow shown_;
};

}  // namespace

std::unique_ptr<User> StartWindow() { return std::make_unique<Win32WindowUser>(); }

}  // namespace windowtest
