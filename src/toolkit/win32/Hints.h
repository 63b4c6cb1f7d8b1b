#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace win32 {

// The hints of one form's graphic controls, each over a rectangle of the form's client area, with
// the classic timings (toolkit/HintTimings.h); the tooltip hides a hint on a mouse button, the
// form on a key or a change of the active window. The tooltip control, and the common controls
// it comes from, are made when the pointer first moves over a hint's rectangle, or when asked for.
class Hints {
 public:
  explicit Hints(HWND form) : form_(form) {}
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;
  ~Hints();

  HWND Handle();

  // The hint over a rectangle, used the next time it shows; an empty text shows none.
  void Set(UINT_PTR id, const RECT& place, const std::wstring& text);
  // The rectangle has moved, or changed its size.
  void Move(UINT_PTR id, const RECT& place);
  void Hide();
  // A mouse message of the form: the first over a hint's rectangle makes the tooltip, which from
  // then on watches the form's messages itself.
  void Pointed(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  struct Hint {
    RECT place;
    std::wstring text;
  };

  void Send(UINT message, UINT_PTR id, const Hint& hint);

  HWND form_;
  HWND tooltip_ = nullptr;
  std::map<UINT_PTR, Hint> hints_;
};

}  // namespace win32
