#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace win32 {

// The hints of one form's controls, with the classic timings (toolkit/HintTimings.h); the tooltip
// hides a hint on a mouse button, the form on a key or a change of the active window.
class Hints {
 public:
  explicit Hints(HWND form);
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;
  ~Hints();

  HWND Handle() const { return tooltip_; }

  // The control's hint, used the next time it shows; an empty text shows none.
  void Set(HWND control, const std::wstring& text);
  void Hide();
  bool Has(HWND control) const;

 private:
  TOOLINFOW Tool(HWND control) const;

  HWND form_;
  HWND tooltip_;
};

}  // namespace win32
