#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Input as the system delivers it to a control, message by message.
namespace input {

void Type(HWND control, std::wstring_view text);
void Key(HWND control, WPARAM key, bool shift = false);
void Press(HWND control, POINT at);
void MoveTo(HWND control, POINT at);
void Release(HWND control, POINT at);
// A left press and release at the same place.
void Click(HWND control, POINT at = {4, 4});
// A right press and release at the same place.
void RightClick(HWND control, POINT at = {4, 4});
void SetClipboardText(const std::wstring& text);

}  // namespace input
