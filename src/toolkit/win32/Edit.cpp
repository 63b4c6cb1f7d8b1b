#include "toolkit/win32/Edit.h"

#include "toolkit/SingleLine.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Text.h"

namespace win32 {

namespace {
constexpr wchar_t CtrlA = 1;

// The text on the clipboard; empty if it holds none.
std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (OpenClipboard(owner)) {
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = characters;
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
  }
  return text;
}
}  // namespace

Edit::Edit(Form& form, const toolkit::ControlDescription& description)
    : form_(form), tracker_(description.text) {
  const RECT bounds = form.Bounds(description);
  // Shown once set up: a shown box lays out and redraws its text again for each setting.
  HWND handle = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Widen(description.text).c_str(),
                                WS_CHILD | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL, bounds.left,
                                bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                                form.Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(form.Font().Font()), FALSE);
  // No length limit: any text can be typed or pasted.
  SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
  Attach(handle);
  FollowModifiedFlag();
  tracker_.Bind(description.handler);
  ShowWindow(handle, SW_SHOWNA);
}

std::string Edit::Text() const { return Narrow(WindowText(Handle())); }

void Edit::SetText(std::string_view text) {
  tracker_.Write(text, [this, text] {
    SetWindowTextW(Handle(), Widen(text).c_str());
    FollowModifiedFlag();
    // A written result reads from its start, as the box shows a text it was created with.
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
  });
}

bool Edit::Modified() const { return tracker_.Modified(); }

void Edit::Enter() {
  SetFocus(Handle());
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void Edit::Command(WORD code) {
  if (code == EN_CHANGE) {
    tracker_.Reported(Narrow(WindowText(Handle())));
    FollowModifiedFlag();
  }
}

void Edit::PasteFirstLine() {
  const std::wstring line = Widen(toolkit::FirstLine(Narrow(ClipboardText(Handle()))));
  // As the user's own change: it can be undone.
  SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
}

void Edit::FollowModifiedFlag() {
  SendMessageW(Handle(), EM_SETMODIFY, tracker_.Modified() ? TRUE : FALSE, 0);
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
    // Ctrl+V, Shift+Insert and the context menu's Paste all come as this.
    case WM_PASTE:
      PasteFirstLine();
      return 0;
    default:
      break;
  }
  return Control::WindowProc(message, wParam, lParam);
}

}  // namespace win32
