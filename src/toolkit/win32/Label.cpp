#include "toolkit/win32/Label.h"

#include "toolkit/ClassicColours.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Text.h"

namespace win32 {

Label::Label(Form& form, const toolkit::ControlDescription& description)
    : form_(form),
      link_(description.kind == toolkit::ControlKind::Link),
      caption_(Widen(description.text)),
      hint_(description.hint),
      click_(description.handler) {
  const RECT bounds = form.Bounds(description);
  // Made at the caption's size.
  const SIZE fitted = form.Font().Extent(caption_, link_);
  // SS_NOTIFY makes the label take the mouse messages instead of passing them to the form.
  const DWORD clicks = click_ || !hint_.empty() ? SS_NOTIFY : 0;
  HWND handle = CreateWindowExW(0, L"STATIC", caption_.c_str(),
                                WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | clicks,
                                bounds.left, bounds.top, fitted.cx, fitted.cy, form.Handle(),
                                nullptr, GetModuleHandleW(nullptr), nullptr);
  const FormFont& font = form.Font();
  SendMessageW(handle, WM_SETFONT,
               reinterpret_cast<WPARAM>(link_ ? font.Underlined() : font.Font()), FALSE);
  Attach(handle);
  form.HintWindow().Set(handle, Widen(hint_));
}

std::string Label::Caption() const { return Narrow(caption_); }

void Label::SetCaption(std::string_view caption) {
  caption_ = Widen(caption);
  SetWindowTextW(Handle(), caption_.c_str());
  FitToCaption();
  InvalidateRect(Handle(), nullptr, TRUE);
}

void Label::SetHint(std::string_view hint) {
  hint_ = hint;
  form_.HintWindow().Set(Handle(), Widen(hint_));
}

LONG Label::AccessibleRole() const { return link_ ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT; }

LONG Label::AccessibleState() const { return link_ ? STATE_SYSTEM_LINKED : STATE_SYSTEM_READONLY; }

std::wstring Label::DefaultAction() const { return link_ ? L"Jump" : std::wstring(); }

void Label::DoDefaultAction() {
  if (click_) {
    click_();
  }
}

COLORREF Label::TextColour() const {
  constexpr toolkit::Rgb Link = toolkit::LinkColour;
  return link_ ? RGB(Link.red, Link.green, Link.blue) : Control::TextColour();
}

void Label::FitToCaption() {
  const SIZE fitted = form_.Font().Extent(caption_, link_);
  // Resizing keeps the left and top edges.
  SetWindowPos(Handle(), nullptr, 0, 0, fitted.cx, fitted.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT Label::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      if (link_) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      form_.HintWindow().Pointed(Handle(), message, wParam, lParam);
      break;
    case WM_LBUTTONDOWN:
      pressed_ = true;
      SetCapture(Handle());
      return 0;
    case WM_LBUTTONDBLCLK:
      // The second press of a double click is no new click: a double click opens a link once.
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      ReleaseCapture();
      if (wasPressed && PointerInside(lParam) && click_) {
        click_();
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      pressed_ = false;
      break;
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace win32
