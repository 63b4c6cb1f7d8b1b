#pragma once

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>

namespace win32 {

// The hints of one form's controls, with the classic timings (toolkit/HintTimings.h); the tooltip
// hides a hint on a mouse button, the form on a key or a change of the active window. The
// tooltip control, and the common controls it comes from, are made when the pointer first moves
// over a control with a hint, or when asked for.
class Hints {
 public:
  explicit Hints(HWND form) : form_(form) {}
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;
  ~Hints();

  HWND Handle();

  // The control's hint, used the next time it shows; an empty text shows none.
  void Set(HWND control, const std::wstring& text);
  void Hide();
  // A mouse message of a control: the first over a control with a hint makes the tooltip, which
  // from then on watches the control's messages itself.
  void Pointed(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  TOOLINFOW Tool(HWND control) const;
  void Send(UINT message, HWND control, const std::wstring& text);

  HWND form_;
  HWND tooltip_ = nullptr;
  std::map<HWND, std::wstring> texts_;
};

}  // namespace win32
