#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// The toolkit's UTF-8 texts in the UTF-16 of the wide Windows calls, and back; no text ever goes
// through an ANSI code page.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

std::wstring WindowText(HWND window);

}  // namespace win32
