#include "toolkit/win32/Control.h"

namespace win32 {

namespace {
// Names the object behind the window: the window procedure itself may be wrapped by others'
// subclasses.
constexpr wchar_t ControlProperty[] = L"Sightmere.Control";
}  // namespace

Control* Control::FromHandle(HWND window) {
  return window != nullptr ? static_cast<Control*>(GetPropW(window, ControlProperty)) : nullptr;
}

void Control::Attach(HWND window) {
  handle_ = window;
  SetPropW(window, ControlProperty, this);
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
    RemovePropW(window, ControlProperty);
    control->Disconnect();
    const LRESULT result = control->ClassWindowProc(message, wParam, lParam);
    control->handle_ = nullptr;
    return result;
  }
  return control->WindowProc(message, wParam, lParam);
}

}  // namespace win32
