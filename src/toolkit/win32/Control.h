#pragma once

#include <windows.h>

#include <string_view>

#include "toolkit/win32/Accessible.h"
#include "toolkit/win32/Text.h"

namespace win32 {

// A child window of a form, of a system class, whose messages this object handles; assistive
// tools hear it through Accessible.
class Control : public Accessible {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  HWND Handle() const { return handle_; }

  // The control behind a window handle, or nullptr for a window that is none of ours.
  static Control* FromHandle(HWND window);

  // A WM_COMMAND notification the control sent its form.
  virtual void Command(WORD /*code*/) {}

 protected:
  // Takes over the window's procedure: its messages go to WindowProc, which hands on to the
  // class's own procedure whatever it does not handle itself.
  void Attach(HWND window);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT ClassWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND handle_ = nullptr;
  WNDPROC classProc_ = nullptr;
};

// A control of one of the toolkit's kinds, announced by screen readers as the window describes it.
template <typename Kind>
class ControlOf : public Control, public Kind {
 public:
  void Describe(std::string_view name, std::string_view description) override {
    SetAccessibleText(Handle(), CHILDID_SELF, Widen(name), Widen(description));
  }
};

}  // namespace win32
