#include "toolkit/win32/Hints.h"

#include "toolkit/HintTimings.h"
#include "toolkit/win32/Libraries.h"

namespace win32 {

Hints::~Hints() {
  if (tooltip_ != nullptr) {
    DestroyWindow(tooltip_);
  }
}

HWND Hints::Handle() {
  if (tooltip_ == nullptr && libraries::StartCommonControls()) {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, toolkit::HintPause);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, toolkit::HintHidePause);
    for (const auto& [control, text] : texts_) {
      Send(TTM_ADDTOOLW, control, text);
    }
  }
  return tooltip_;
}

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

void Hints::Send(UINT message, HWND control, const std::wstring& text) {
  TOOLINFOW tool = Tool(control);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tooltip_, message, 0, reinterpret_cast<LPARAM>(&tool));
}

void Hints::Set(HWND control, const std::wstring& text) {
  if (tooltip_ != nullptr) {
    if (text.empty()) {
      Send(TTM_DELTOOLW, control, text);
    } else {
      Send(texts_.contains(control) ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, control, text);
    }
  }
  if (text.empty()) {
    texts_.erase(control);
  } else {
    texts_[control] = text;
  }
}

void Hints::Pointed(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  if (tooltip_ == nullptr && texts_.contains(control) && Handle() != nullptr) {
    // The message the tooltip came too late to watch.
    MSG pointed{control, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&pointed));
  }
}

void Hints::Hide() {
  if (tooltip_ != nullptr) {
    SendMessageW(tooltip_, TTM_POP, 0, 0);
  }
}

}  // namespace win32
