/*
 * Converts between UTF-8 and UTF-16 by calling each system function twice, first to measure and
 * then to fill a string of that size.
 */
#include "toolkit/win32/Text.h"

namespace win32 {

std::wstring Widen(std::string_view utf8) {
  // The conversion calls treat a length of 0 as an error.
  if (utf8.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf8.size());
  // With an explicit length no terminator is counted: the two bytes of "é" give one unit.
  std::wstring wide(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf16.size());
  std::string narrow(
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(),
                      static_cast<int>(narrow.size()), nullptr, nullptr);
  return narrow;
}

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  // The length may overestimate; the copy says how much there is.
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

}  // namespace win32
