#include "toolkit/win32/Label.h"

#include "toolkit/ClassicColours.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Text.h"

namespace win32 {

Label::Label(Form& form, const toolkit::ControlDescription& description)
    : form_(form),
      link_(description.kind == toolkit::ControlKind::Link),
      hint_(description.hint),
      click_(description.handler) {
  const RECT bounds = form.Bounds(description);
  // SS_NOTIFY makes the label take the mouse messages instead of passing them to the form.
  const DWORD clicks = click_ || !hint_.empty() ? SS_NOTIFY : 0;
  HWND handle =
      CreateWindowExW(0, L"STATIC", Widen(description.text).c_str(),
                      WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOPREFIX | clicks, bounds.left,
                      bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                      form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  const FormFont& font = form.Font();
  SendMessageW(handle, WM_SETFONT,
               reinterpret_cast<WPARAM>(link_ ? font.Underlined() : font.Font()), FALSE);
  Attach(handle);
  FitToCaption();
  form.HintWindow().Set(handle, Widen(hint_));
}

std::string Label::Caption() const { return Narrow(WindowText(Handle())); }

void Label::SetCaption(std::string_view caption) {
  SetWindowTextW(Handle(), Widen(caption).c_str());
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
  const std::wstring caption = WindowText(Handle());
  HDC dc = GetDC(Handle());
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(Handle(), dc);
  // Resizing keeps the left and top edges.
  SetWindowPos(Handle(), nullptr, 0, 0, extent.cx, metrics.tmHeight,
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
