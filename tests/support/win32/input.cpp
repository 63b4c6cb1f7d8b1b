/*
 * Plays keyboard and mouse input by sending window messages straight to a control, and fills the
 * clipboard. SendMessageW returns once the control has handled the message, so a test can check
 * the effect right after a call.
 */
#include "input.h"

namespace input {

namespace {

LPARAM Position(POINT at) { return MAKELPARAM(at.x, at.y); }

// The shift key's state as the control reads it with GetKeyState.
void SetShift(bool down) {
  BYTE keys[256];
  GetKeyboardState(keys);
  // The high bit marks a key as down; the other keys keep their state.
  keys[VK_SHIFT] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

}  // namespace

void Type(HWND control, std::wstring_view text) {
  for (const wchar_t character : text) {
    SendMessageW(control, WM_CHAR, character, 1);
  }
}

void Key(HWND control, WPARAM key, bool shift) {
  SetShift(shift);
  SendMessageW(control, WM_KEYDOWN, key, 1);
  // The two top bits say that the key was down and is now being released.
  SendMessageW(control, WM_KEYUP, key, 0xC0000001);
  SetShift(false);
}

void Press(HWND control, POINT at) {
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, Position(at));
}

// Reports the left button as held, so between Press and Release this drags.
void MoveTo(HWND control, POINT at) {
  SendMessageW(control, WM_MOUSEMOVE, MK_LBUTTON, Position(at));
}

void Release(HWND control, POINT at) { SendMessageW(control, WM_LBUTTONUP, 0, Position(at)); }

void Click(HWND control, POINT at) {
  Press(control, at);
  Release(control, at);
}

void RightClick(HWND control, POINT at) {
  SendMessageW(control, WM_RBUTTONDOWN, MK_RBUTTON, Position(at));
  SendMessageW(control, WM_RBUTTONUP, 0, Position(at));
}

void SetClipboardText(const std::wstring& text) {
  OpenClipboard(nullptr);
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
  text.copy(copy, text.size());
  copy[text.size()] = L'\0';
  GlobalUnlock(memory);
  // On success the system owns the memory, so it is not freed here.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

}  // namespace input
