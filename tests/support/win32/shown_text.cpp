/*
 * Reads a window's text and a tooltip's hint, converting both from wide characters to UTF-8.
 */
#include "shown_text.h"

#include <commctrl.h>

#include <iterator>

#include "toolkit/win32/Text.h"

std::string ShownText(HWND control) { return win32::Narrow(win32::WindowText(control)); }

std::string ShownHint(HWND tooltip, HWND form, POINT at) {
  TTHITTESTINFOW hit{};
  hit.hwnd = form;
  hit.pt = at;
  hit.ti.cbSize = TTTOOLINFOW_V2_SIZE;
  if (!SendMessageW(tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit))) {
    return {};
  }
  wchar_t text[128] = {};
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = form;
  // The hit test has filled in the id of the tool under the point; form and id together name the
  // tool whose text is asked for.
  tool.uId = hit.ti.uId;
  tool.lpszText = text;
  SendMessageW(tooltip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
  return win32::Narrow(text);
}
