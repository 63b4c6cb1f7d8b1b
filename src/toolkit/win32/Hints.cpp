#include "toolkit/win32/Hints.h"

#include "toolkit/HintTimings.h"

namespace win32 {

Hints::Hints(HWND form)
    : form_(form),
      tooltip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form,
                               nullptr, GetModuleHandleW(nullptr), nullptr)) {
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, toolkit::HintPause);
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, toolkit::HintHidePause);
}

Hints::~Hints() { DestroyWindow(tooltip_); }

TOOLINFOW Hints::Tool(HWND control) const {
  TOOLINFOW tool{};
  // The size every version of the common controls knows, with or without visual styles.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // The tooltip watches the control's own mouse messages.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = form_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  return tool;
}

void Hints::Set(HWND control, const std::wstring& text) {
  TOOLINFOW tool = Tool(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  if (text.empty()) {
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else if (Has(control)) {
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

bool Hints::Has(HWND control) const {
  TOOLINFOW tool = Tool(control);
  return SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void Hints::Hide() { SendMessageW(tooltip_, TTM_POP, 0, 0); }

}  // namespace win32
