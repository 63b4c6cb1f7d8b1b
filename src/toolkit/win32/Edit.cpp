#include "toolkit/win32/Edit.h"

#include "toolkit/win32/Form.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {
constexpr wchar_t CtrlA = 1;
}

Edit::Edit(Form& form, const toolkit::ControlDescription& description)
    : form_(form), tabOrder_(description.tabOrder), shown_(Widen(description.text)) {
  const RECT bounds = form.Bounds(description);
  HWND handle =
      CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", shown_.c_str(),
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, bounds.left,
                      bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                      form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font().Font()), FALSE);
  // No length limit: any text can be typed or pasted.
  SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
  SendMessageW(handle, EM_SETMODIFY, FALSE, 0);
  Attach(handle);
  // Bound only now that the box has its text, so building the form runs no handler.
  change_ = description.handler;
}

std::string Edit::Text() const { return Narrow(WindowText(Handle())); }

void Edit::SetText(std::string_view text) {
  const std::wstring wide = Widen(text);
  // Writing the same text would still reset the caret and the undo history.
  if (wide == WindowText(Handle())) {
    return;
  }
  writing_ = true;
  SetWindowTextW(Handle(), wide.c_str());
  writing_ = false;
  userChanged_ = false;
  SendMessageW(Handle(), EM_SETMODIFY, FALSE, 0);
  // A written result reads from its start, as the box shows a text it was created with.
  SendMessageW(Handle(), EM_SETSEL, 0, 0);
  SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
  shown_ = wide;
  if (change_) {
    change_();
  }
}

bool Edit::Modified() const { return SendMessageW(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void Edit::Enter() {
  SetFocus(Handle());
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void Edit::Command(WORD code) {
  if (code != EN_CHANGE || writing_) {
    return;
  }
  std::wstring text = WindowText(Handle());
  if (text == shown_) {
    // No change at all, such as a text pasted over itself: the flag stays as it was.
    SendMessageW(Handle(), EM_SETMODIFY, userChanged_ ? TRUE : FALSE, 0);
    return;
  }
  shown_ = std::move(text);
  // Only the user changes the text outside a program write.
  userChanged_ = true;
  SendMessageW(Handle(), EM_SETMODIFY, TRUE, 0);
  if (change_) {
    change_();
  }
}

LRESULT Edit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      form_.HintWindow().Hide();
      if (wParam == VK_TAB) {
        form_.TabFrom(*this, GetKeyState(VK_SHIFT) < 0);
        return 0;
      }
      break;
    case WM_CHAR:
      // The box has no use for a tab character, and the standard control ignores Ctrl+A.
      if (wParam == L'\t') {
        return 0;
      }
      if (wParam == CtrlA) {
        SendMessageW(Handle(), EM_SETSEL, 0, -1);
        return 0;
      }
      break;
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace win32
