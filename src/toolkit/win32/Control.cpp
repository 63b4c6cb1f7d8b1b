#include "toolkit/win32/Control.h"

#include <unordered_map>

namespace win32 {

namespace {
// The object behind each window, kept in the program: a window property would cost a call to
// the window server on every message, and the window procedure itself may be wrapped by others'
// subclasses.
std::unordered_map<HWND, Control*>& Controls() {
  static std::unordered_map<HWND, Control*> controls;
  return controls;
}
}  // namespace

Control* Control::FromHandle(HWND window) {
  const auto found = Controls().find(window);
  return found != Controls().end() ? found->second : nullptr;
}

void Control::Attach(HWND window) {
  handle_ = window;
  Controls()[window] = this;
  classProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch)));
}

LRESULT Control::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT) {
    return AnswerGetObject(handle_, wParam, lParam);
  }
  if (IsDefaultActionMessage(message)) {
    DoDefaultAction();
    return 0;
  }
  return ClassWindowProc(message, wParam, lParam);
}

LRESULT Control::ClassWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(classProc_, handle_, message, wParam, lParam);
}

LRESULT CALLBACK Control::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Control* control = FromHandle(window);
  if (message == WM_NCDESTROY) {
    // The window's last message: it goes before its object.
    Controls().erase(window);
    control->Disconnect();
    const LRESULT result = control->ClassWindowProc(message, wParam, lParam);
    control->handle_ = nullptr;
    return result;
  }
  return control->WindowProc(message, wParam, lParam);
}

}  // namespace win32
